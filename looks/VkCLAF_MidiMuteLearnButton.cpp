/*
 * Draws a toggle as a shaded body with one line of text, the body and text area being recomputed
 * when the size or the connected edges change. The text pass does not check the size itself, so it
 * relies on the background pass having just run for the same button.
 */
#include "VkCLAF_MidiMuteLearnButton.h"

VkCLAF_MidiMuteLearnButton::~VkCLAF_MidiMuteLearnButton() = default;

void VkCLAF_MidiMuteLearnButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                       const juce::Colour& backgroundColour,
                                                       bool isMouseOverButton, bool isButtonDown)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    const int edges = button.getConnectedEdgeFlags();

    if (cache.needsRebuild (w, h, edges))
    {
        body.rebuild (w, h, edges);
        textArea = VkLookDrawing::buttonTextArea (w, h);
    }

    body.draw (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_MidiMuteLearnButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The toggle state takes the place of the pressed state here, so the on-text colour lasts as
    // long as the button is on, not just while it is held.
    g.setColour (VkLookDrawing::dimmedOffTextColour (button, button.getToggleState(), button.isMouseOver(), 0.95f));
    VkLookDrawing::drawScaledText (g, button.getButtonText(), textArea, "Robot Bold", 0.69f);
}
