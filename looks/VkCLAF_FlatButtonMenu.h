#pragma once

#include "VkCLAF_Base.h"

// Look of combo boxes drawn as flat buttons: a rounded box in the box's background colour,
// no frame, no arrow, the selected text centred in "Robot Medium" sized from the box's width.
class VkCLAF_FlatButtonMenu : public VkCLAF_Base
{
public:
    VkCLAF_FlatButtonMenu() = default;
    ~VkCLAF_FlatButtonMenu() override;

    // Fills the cached box area; the cache is rebuilt only when the drawn width changes.
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;

    juce::Font getComboBoxFont (juce::ComboBox& box) override;

    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

private:
    juce::Rectangle<float> boxArea;
    int cachedWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_FlatButtonMenu)
};
