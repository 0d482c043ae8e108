/*
 * Paints a flat button in two passes that share rectangles and triangles kept in the look between
 * paints. Both passes classify the text with arrowFor: the background pass draws the triangle for
 * an arrow text, and the text pass draws everything else, so the content is painted once. Each
 * pass refreshes the geometry for the button at hand before using it, so neither depends on the
 * other having run.
 */
#include "VkCLAF_MenuButton.h"

VkCLAF_MenuButton::~VkCLAF_MenuButton() = default;

void VkCLAF_MenuButton::updateGeometry (int width, int height)
{
    // The geometry belongs to the look, not to a button, so the size is checked at each use rather
    // than once at the start.
    if (! cache.needsRebuild (width, height))
        return;

    // A negative size becomes 0 here, which leaves the area empty and lets the isEmpty test skip
    // the frame.
    boundsArea = { 0, 0, juce::jmax (0, width), juce::jmax (0, height) };
    innerArea = VkLookDrawing::innerArea (width, height);
    textArea = VkLookDrawing::buttonTextArea (width, height);

    // Scaled by the inner area but placed from the button's origin, as the shaded menu button does.
    const auto aw = static_cast<float> (innerArea.getWidth());
    const auto ah = static_cast<float> (innerArea.getHeight());
    leftArrowPath = VkLookDrawing::arrowTriangle (VkLookDrawing::Arrow::left, aw, ah);
    rightArrowPath = VkLookDrawing::arrowTriangle (VkLookDrawing::Arrow::right, aw, ah);
}

void VkCLAF_MenuButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool isMouseOverButton, bool isButtonDown)
{
    updateGeometry (button.getWidth(), button.getHeight());

    const auto plate = button.findColour (juce::TextButton::buttonColourId);
    const auto on = button.findColour (juce::TextButton::buttonOnColourId);

    g.fillAll (plate);

    if (isButtonDown)
    {
        g.setColour (on);
        g.fillRect (innerArea);
    }

    // The same colour again: only a translucent plate shows this frame.
    if (! boundsArea.isEmpty())
    {
        g.setColour (plate);
        g.drawRect (boundsArea.toFloat(), 1.0f);
    }

    if (isMouseOverButton && ! innerArea.isEmpty())
    {
        // The cast picks the 0 to 255 overload of withAlpha; a plain int would be ambiguous with
        // the float one. 127 of 255 is about half opacity, and over an opaque pressed fill of the
        // same colour the frame does not show.
        g.setColour (on.withAlpha (static_cast<juce::uint8> (0x7f)));
        g.drawRect (innerArea.toFloat(), 1.0f);
    }

    const auto arrow = VkLookDrawing::arrowFor (button.getButtonText());

    if (arrow == VkLookDrawing::Arrow::none)
        return;

    g.setColour (VkLookDrawing::dimmedOffTextColour (button, isButtonDown, isMouseOverButton, 0.9f));
    g.fillPath (arrow == VkLookDrawing::Arrow::left ? leftArrowPath : rightArrowPath);
}

void VkCLAF_MenuButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();

    if (VkLookDrawing::arrowFor (text) != VkLookDrawing::Arrow::none)
        return;

    updateGeometry (button.getWidth(), button.getHeight());

    // The pressed state is read from the button because the flags passed in are ignored here;
    // false leaves child components out of the hover test.
    g.setColour (VkLookDrawing::dimmedOffTextColour (button, button.getState() == juce::Button::buttonDown,
                                                     button.isMouseOver (false), 0.95f));
    VkLookDrawing::drawScaledText (g, text, textArea, "Robot Bold", 0.75f);
}
