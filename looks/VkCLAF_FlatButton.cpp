/*
 * Draws a plate through the shared flat-body helper and then the text, whose colour follows the
 * toggle state and whose size comes from a factor looked up per button.
 */
#include "VkCLAF_FlatButton.h"

#include "VkLookDrawing.h"

VkCLAF_FlatButton::~VkCLAF_FlatButton() = default;

void VkCLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                              bool isMouseOverButton, bool isButtonDown)
{
    VkLookDrawing::drawFlatBody (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getToggleState()));
    VkLookDrawing::drawScaledText (g, button.getButtonText(),
                                   VkLookDrawing::buttonTextArea (button.getWidth(), button.getHeight()),
                                   "Robot Medium", fontFactorFor (button));
}

// The text is tested before the names, so a button named "goct" that shows "Sync" gets 0.95, not
// 0.75.
float VkCLAF_FlatButton::fontFactorFor (const juce::Button& button)
{
    if (button.getButtonText() == "Sync")
        return 0.95f;

    if (button.getName() == "goct")
        return 0.75f;

    if (button.getName() == "knobrange")
        return 0.71f;

    return 0.85f;
}
