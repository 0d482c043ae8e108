/*
 * Paints a toggle in two passes that share two rectangles. The background pass works out the
 * caption strip and the box from the button's size, stores both and outlines the box; the text
 * pass reads them back for the caption and, while on, the message. It must therefore run after the
 * background pass for the same button, or it would use areas that are empty or belong to another
 * one.
 */
#include "VkCLAF_StepRecButton.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

const char* const VkCLAF_StepRecButton::waitingMessage = "Waiting\n \nfor\n \nMidi Note";

VkCLAF_StepRecButton::~VkCLAF_StepRecButton() = default;

juce::Rectangle<int> VkCLAF_StepRecButton::titleAreaFor (int width, int height)
{
    // Subtracting the truncated share leaves the lost fraction to the strip: height 50 gives 50 −
    // 32 = 18 rows.
    return { 0, 0, juce::jmax (0, width), juce::jmax (0, height - VkLookMath::truncProduct (height, 0.65f)) };
}

juce::Rectangle<int> VkCLAF_StepRecButton::boxAreaFor (int width, int height)
{
    const int t = VkLookMath::truncProduct (height, 0.35f);
    // Height 50 gives t = 17, so the box starts at 18, where the strip ends, and is 48 − 17 = 31
    // high, leaving one row free below.
    return { 1, 1 + t, juce::jmax (0, width - 2), juce::jmax (0, juce::jmax (0, height - 2) - t) };
}

void VkCLAF_StepRecButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    titleArea = titleAreaFor (button.getWidth(), button.getHeight());
    boxArea = boxAreaFor (button.getWidth(), button.getHeight());

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                            : juce::TextButton::buttonColourId));
    g.drawRoundedRectangle (boxArea.toFloat(), 4.0f, 1.0f);
}

void VkCLAF_StepRecButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const bool on = button.getToggleState();
    const bool over = button.isMouseOver();

    g.setColour (button.findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));

    // A strip 18 high gives a caption of 10, or 16 under the pointer.
    const int captionHeight = VkLookMath::truncProduct (titleArea.getHeight(), over ? 0.93f : 0.6f);
    VkLookDrawing::drawFittedLine (g, button.getButtonText(), titleArea, VkLookDrawing::boldFont ("Robot Bold", captionHeight));

    if (on)
    {
        // The framework lays a text with line feeds out line by line, whatever the line limit.
        const int messageHeight = VkLookMath::truncProduct (boxArea.getHeight(), 0.16f);
        VkLookDrawing::drawFittedLine (g, waitingMessage, boxArea, VkLookDrawing::boldFont ("Robot Bold", messageHeight));
    }
}
