#include "VkCLAF_FlatButtonMenu.h"

VkCLAF_FlatButtonMenu::~VkCLAF_FlatButtonMenu() = default;

void VkCLAF_FlatButtonMenu::drawComboBox (juce::Graphics& g, int width, int, bool,
                                          int, int, int, int, juce::ComboBox& box)
{
    // Keyed on the width alone: a box whose height alone changed keeps its old area.
    if (width != cachedWidth)
    {
        cachedWidth = width;
        boxArea = box.getLocalBounds().toFloat();
    }

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (boxArea, 4.0f);
}

juce::Font VkCLAF_FlatButtonMenu::getComboBoxFont (juce::ComboBox& box)
{
    // The height follows the box's width, not its height.
    return { "Robot Medium", static_cast<float> (juce::roundToInt (0.93f * static_cast<float> (box.getWidth()))),
             juce::Font::bold };
}

void VkCLAF_FlatButtonMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (0, 0, static_cast<int> (0.98f * static_cast<float> (box.getWidth())), box.getHeight());
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centred);
    label.setMinimumHorizontalScale (0.1f);
    label.setBorderSize (juce::BorderSize<int> (0));
}
