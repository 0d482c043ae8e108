/*
 * Hands the plate to the shared flat-body drawing, then draws the text over it in a second pass.
 * Nothing is cached here.
 */
#include "VkCLAF_DarkSeqStepButton.h"

#include "VkLookDrawing.h"

VkCLAF_DarkSeqStepButton::~VkCLAF_DarkSeqStepButton() = default;

void VkCLAF_DarkSeqStepButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                     const juce::Colour& backgroundColour,
                                                     bool isMouseOverButton, bool isButtonDown)
{
    VkLookDrawing::drawFlatBody (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_DarkSeqStepButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The toggle state, not a press of the mouse, chooses between the on-text and the off-text
    // colour.
    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getToggleState()));
    VkLookDrawing::drawScaledText (g, button.getButtonText(),
                                   VkLookDrawing::buttonTextArea (button.getWidth(), button.getHeight()),
                                   "Robot Bold", 0.91f);
}
