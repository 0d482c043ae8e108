/*
 * Draws a button in two separate zones: the background pass paints the bar below, the text pass
 * the framed caption above. Each pass works out its rectangle from the button's current size, so
 * nothing is kept between calls.
 */
#include "VkCLAF_GridButton2.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_GridButton2::~VkCLAF_GridButton2() = default;

void VkCLAF_GridButton2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool, bool)
{
    const int w = button.getWidth();
    const int h = juce::jmax (0, button.getHeight());
    const int inset = juce::jmax (1, VkLookMath::roundProduct (w, 0.03f));
    // The bar's height is what remains below this line, so truncation leaves no gap at the bottom:
    // a height of 50 gives top 24 and a bar 26 high.
    const int top = VkLookMath::truncProduct (h, 0.49f);

    const auto bar = juce::Rectangle<int> (inset, top, juce::jmax (0, w - 2 * inset), h - top).toFloat();

    // An empty bar draws nothing, its outline included.
    if (bar.isEmpty())
        return;

    // Painted in both states, because the tint added when on is translucent and needs this layer
    // beneath it.
    g.setColour (button.findColour (juce::TextButton::buttonColourId));
    g.fillRoundedRectangle (bar, 2.0f);

    if (! button.getToggleState())
        return;

    // The tint replaces the on colour's alpha, so even a transparent on colour tints.
    const auto on = button.findColour (juce::TextButton::buttonOnColourId);
    g.setColour (on.withAlpha (static_cast<juce::uint8> (0x66)));
    g.fillRoundedRectangle (bar, 2.0f);

    g.setColour (on);
    g.drawRoundedRectangle (bar, 2.0f, 1.0f);
}

void VkCLAF_GridButton2::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    auto strip = VkLookDrawing::innerArea (button.getWidth(), button.getHeight());
    // Truncating the part cut away favours the strip: of 30 pixels 19 go and 11 stay.
    strip.removeFromBottom (VkLookMath::truncProduct (strip.getHeight(), 0.65f));

    g.setColour (button.findColour (juce::TextButton::textColourOnId));
    VkLookDrawing::drawScaledText (g, button.getButtonText(), strip, "Robot Bold", 0.83f);

    if (strip.isEmpty())
        return;

    // The frame lies over the text.
    g.setColour (button.findColour (juce::TextButton::textColourOffId));
    g.drawRect (strip.toFloat(), 1.0f);
}
