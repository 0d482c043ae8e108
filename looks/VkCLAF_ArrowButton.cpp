/*
 * Paints an arrow button in two passes that share one pair of cached triangles. Either pass
 * refreshes the triangles for the button's current size before using them, so the order of the
 * passes does not matter. The button's text picks which triangle is filled, and colours are looked
 * up afresh on each paint.
 */
#include "VkCLAF_ArrowButton.h"

VkCLAF_ArrowButton::~VkCLAF_ArrowButton() = default;

void VkCLAF_ArrowButton::updateTriangles (int width, int height)
{
    if (! cache.needsRebuild (width, height))
        return;

    // Both triangles fill a square of 0.8 of the shorter side, centred in the button.
    const auto w = static_cast<float> (width);
    // For a button of 40 by 20 the side is 16 and the square starts at (12, 2). The left triangle
    // then has its tip at (12, 10) and its upright edge at x = 28.
    const auto h = static_cast<float> (height);
    const auto side = 0.8f * juce::jmin (w, h);
    const auto x0 = w / 2.0f - side / 2.0f;
    const auto y0 = h / 2.0f - side / 2.0f;

    leftTriangle.clear();
    leftTriangle.startNewSubPath (x0, y0 + side / 2.0f);
    leftTriangle.lineTo (x0 + side, y0);
    leftTriangle.lineTo (x0 + side, y0 + side);
    leftTriangle.closeSubPath();

    rightTriangle.clear();
    rightTriangle.startNewSubPath (x0, y0);
    rightTriangle.lineTo (x0 + side, y0 + side / 2.0f);
    rightTriangle.lineTo (x0, y0 + side);
    rightTriangle.closeSubPath();
}

void VkCLAF_ArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                               const juce::Colour& backgroundColour,
                                               bool isMouseOverButton, bool)
{
    updateTriangles (button.getWidth(), button.getHeight());

    if (! isMouseOverButton)
        return;

    const auto outline = VkLookDrawing::bodyPath (button.getWidth(), button.getHeight(),
                                                  button.getConnectedEdgeFlags());
    if (outline.isEmpty())
        return;

    // The cast selects the 8-bit overload of withAlpha; a plain integer would be ambiguous with
    // the float one.
    g.setColour (backgroundColour.withAlpha (static_cast<juce::uint8> (0x7f)));
    VkLookDrawing::strokeMitred (g, outline, 1.0f);
}

void VkCLAF_ArrowButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto arrow = VkLookDrawing::arrowFor (button.getButtonText());

    if (arrow == VkLookDrawing::Arrow::none)
        return;

    // Normally built by the background pass of this paint; a text pass on its own builds them too.
    updateTriangles (button.getWidth(), button.getHeight());

    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getState() == juce::Button::buttonDown));
    g.fillPath (arrow == VkLookDrawing::Arrow::left ? leftTriangle : rightTriangle);
}
