/*
 * Paints a two-way toggle entirely in the background pass, upper half first, each half being a
 * fill followed by its caption. The toggle state swaps the fill colours and caption colours
 * between the halves. Nothing is stored between paints: all measures are derived from the button's
 * current size.
 */
#include "VkCLAF_ModSourceButton.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_ModSourceButton::~VkCLAF_ModSourceButton() = default;

void VkCLAF_ModSourceButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                   bool isMouseOverButton, bool)
{
    const auto w = static_cast<float> (button.getWidth());
    const auto h = static_cast<float> (button.getHeight());
    const bool lowerSelected = button.getToggleState();

    // Half the height less a pixel, and nothing at all for 2 pixels or less.
    const auto half = h - juce::jmin (h, 0.5f * h + 1.0f);

    // The alpha is multiplied, so a translucent colour keeps its own share, and this happens
    // before the hover contrast, which therefore works on the already dimmed colour.
    const auto fill = [&button, isMouseOverButton] (juce::Colour colour)
    {
        colour = colour.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);
        return isMouseOverButton ? VkLookDrawing::contrasting (colour, 0.2f) : colour;
    };

    const auto on = fill (button.findColour (juce::TextButton::buttonOnColourId));
    const auto off = fill (button.findColour (juce::TextButton::buttonColourId));

    // A value with no rounded result becomes 0, which gives an empty caption box instead of an
    // arbitrary size.
    const auto round = [] (float value) { return VkLookMath::roundToInt (value).value_or (0); };
    const auto font = juce::Font ("Robot Medium", 0.9f * half, juce::Font::bold);

    // Each half is rounded on its outer corners only.
    juce::Path body;
    body.addRoundedRectangle (0.5f, 0.5f, w, half, 4.0f, 4.0f, true, true, false, false);
    g.setColour (lowerSelected ? off : on);
    g.fillPath (body);

    // The flag marks this half as the selected one, and must match the fill chosen just above or
    // the caption would take the other half's colour.
    g.setColour (VkLookDrawing::brightenedOffTextColour (button, ! lowerSelected));
    VkLookDrawing::drawFittedLine (g, "Mod1", { 0, 0, round (w), round (half) }, font);

    // Without clearing, the next fill would paint the upper half again, over its caption.
    body.clear();
    // For a height of 40 each half is 40 - 21 = 19 high: the upper spans 0.5 to 19.5, this one 20
    // to 39, and its caption box also starts at 20.
    body.addRoundedRectangle (0.5f, (half + 0.5f) + 0.5f, w, half, 4.0f, 4.0f, false, false, true, true);
    g.setColour (lowerSelected ? on : off);
    g.fillPath (body);

    g.setColour (VkLookDrawing::brightenedOffTextColour (button, lowerSelected));
    VkLookDrawing::drawFittedLine (g, "Mod2", { 0, round (half + 1.0f), round (w), round (half) }, font);
}

void VkCLAF_ModSourceButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
