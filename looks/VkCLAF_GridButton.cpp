/*
 * Paints a grid cell wholly in the background pass; the text pass is left empty so that no caption
 * covers the cell.
 */
#include "VkCLAF_GridButton.h"

#include "VkLookMath.h"

VkCLAF_GridButton::~VkCLAF_GridButton() = default;

void VkCLAF_GridButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool isMouseOverButton, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    // A width of 100 gives a margin of 3 and a cell 94 wide; at 10 the product rounds to 0, so the
    // minimum of 1 applies.
    const int margin = juce::jmax (1, VkLookMath::roundProduct (w, 0.03f));

    const juce::Rectangle<int> cell (margin, 0, juce::jmax (0, w - 2 * margin), juce::jmax (0, h));

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                            : juce::TextButton::buttonColourId));
    g.fillRoundedRectangle (cell.toFloat(), 2.0f);

    // A hovered cell disappears under plain white.
    if (isMouseOverButton)
        g.fillAll (juce::Colours::white);
}

void VkCLAF_GridButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
