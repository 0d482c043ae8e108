/*
 * Paints a framed button in two steps that share the same inner box: the background call draws
 * fill and frame, then the text call puts one line of text over them. Nothing is kept between
 * paints, so each call derives its box from the button's current size.
 */
#include "VkCLAF_RndRstButton.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_RndRstButton::~VkCLAF_RndRstButton() = default;

void VkCLAF_RndRstButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool isMouseOverButton, bool isButtonDown)
{
    const auto box = VkLookDrawing::innerArea (button.getWidth(), button.getHeight());
    const auto on = button.findColour (juce::TextButton::buttonOnColourId);

    if (isButtonDown)
    {
        g.setColour (on);
        g.fillRect (box);
    }

    // Drawn after the fill, in the same colour, so the frame only stands out while the button is
    // up.
    g.setColour (on.withAlpha (static_cast<juce::uint8> (isMouseOverButton ? 0xe6 : 0x4c)));
    g.drawRect (box.toFloat(), 1.0f);
}

void VkCLAF_RndRstButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    // A 40 × 20 button gets a font height of 19, from its height.
    const int fontHeight = VkLookMath::roundProduct (h > w ? w : h, 0.95f);

    g.setColour (button.findColour (button.getState() == juce::Button::buttonDown ? juce::TextButton::textColourOnId
                                                                                  : juce::TextButton::textColourOffId));
    VkLookDrawing::drawFittedLine (g, button.getButtonText(), VkLookDrawing::innerArea (w, h),
                                   VkLookDrawing::boldFont ("Robot Bold", fontHeight));
}
