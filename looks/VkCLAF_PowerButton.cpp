/*
 * Draws a button as a power symbol, choosing one colour from the toggle state for both ring and
 * stem. The background call does all the painting and works out its geometry from the button's
 * current size each time. The text call is empty, so the button's text cannot cover the symbol.
 */
#include "VkCLAF_PowerButton.h"

#include "VkLookMath.h"

VkCLAF_PowerButton::~VkCLAF_PowerButton() = default;

juce::Rectangle<int> VkCLAF_PowerButton::stemArea (int width, int height)
{
    // For a 30 × 30 button both side margins are trunc(13.41) = 13 and the bottom cut is 13,
    // leaving a stem at (13, 0) that is 4 wide and 17 high.
    juce::Rectangle<int> stem (juce::jmax (0, width), juce::jmax (0, height));
    const int m = VkLookMath::truncProduct (width, 0.447f);

    stem.removeFromLeft (m);
    stem.removeFromRight (m);
    stem.removeFromBottom (VkLookMath::truncProduct (height, 0.45f));
    return stem;
}

void VkCLAF_PowerButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isMouseOverButton, bool)
{
    const auto off = button.findColour (juce::TextButton::buttonColourId);
    g.setColour (button.getToggleState() ? button.findColour (juce::TextButton::buttonOnColourId) : off);

    const auto w = static_cast<float> (button.getWidth());
    const auto h = static_cast<float> (button.getHeight());

    // Both radii follow the width; the angles run clockwise from 12 o'clock, leaving a gap of
    // 72 degrees at the top.
    const auto r = 0.45f * w;
    const auto pi = juce::MathConstants<float>::pi;
    juce::Path ring;
    // The hole takes 0.69 of the radius, so the band is 0.31 of it thick.
    ring.addPieSegment (0.5f * w - r, 0.5f * h - r, r + r, r + r, pi / 5.0f, 9.0f * pi / 5.0f, 0.69f);
    g.fillPath (ring);

    g.fillRoundedRectangle (stemArea (button.getWidth(), button.getHeight()).toFloat(), 3.0f);

    if (isMouseOverButton)
    {
        g.setColour (off.darker (0.1f));
        g.drawRect (juce::Rectangle<float> (w, h), 1.0f);
    }
}

void VkCLAF_PowerButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
