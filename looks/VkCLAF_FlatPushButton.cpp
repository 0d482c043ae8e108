/*
 * Picks the colours of a command button from whether it is held down and leaves the painting to
 * VkLookDrawing. The framework runs the background method first and the text method second, so the
 * caption lies over the plate.
 */
#include "VkCLAF_FlatPushButton.h"

#include "VkLookDrawing.h"

VkCLAF_FlatPushButton::~VkCLAF_FlatPushButton() = default;

void VkCLAF_FlatPushButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool isMouseOverButton, bool isButtonDown)
{
    const auto plate = button.findColour (isButtonDown ? juce::TextButton::buttonOnColourId
                                                       : juce::TextButton::buttonColourId);
    VkLookDrawing::drawFlatBody (g, button, plate, isMouseOverButton, isButtonDown);
}

void VkCLAF_FlatPushButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The flags passed in are ignored: the press is read from the button's own state.
    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getState() == juce::Button::buttonDown));
    VkLookDrawing::drawScaledText (g, button.getButtonText(),
                                   VkLookDrawing::buttonTextArea (button.getWidth(), button.getHeight()),
                                   "Robot Medium", fontFactorFor (button));
}

// Text is compared exactly and before the name, so a button named "goct" that reads "Sync" gets
// 0.95, not 0.75.
float VkCLAF_FlatPushButton::fontFactorFor (const juce::Button& button)
{
    const auto text = button.getButtonText();

    if (text == "Sync")
        return 0.95f;

    if (text == "ReStart" || text == "ReSync")
        return 0.78f;

    if (button.getName() == "goct")
        return 0.75f;

    return 0.85f;
}
