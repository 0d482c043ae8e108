/*
 * Draws a button as the shared flat plate with its text on top, the toggle state choosing the text
 * colour. It keeps no state, so text, colour and size are read afresh at each paint.
 */
#include "VkCLAF_StepButton.h"

#include "VkLookDrawing.h"

VkCLAF_StepButton::~VkCLAF_StepButton() = default;

void VkCLAF_StepButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                              const juce::Colour& backgroundColour,
                                              bool isMouseOverButton, bool isButtonDown)
{
    VkLookDrawing::drawFlatBody (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_StepButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));
    // In a button 24 high the box is 22 high, so "<" is drawn at 21 and other text at 17.
    VkLookDrawing::drawScaledText (g, text, VkLookDrawing::buttonTextArea (button.getWidth(), button.getHeight()),
                                   "Robot Bold", text == "<" ? 0.99f : 0.8f);
}
