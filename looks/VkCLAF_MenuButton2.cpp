/*
 * Shades a rounded body in the background pass, then lays either a triangle or a caption over it
 * in the text pass. Only the background pass refreshes the stored geometry, so the text pass has
 * to follow it for the same button. With one look serving buttons of different sizes, any other
 * order would place the text or triangle by another button's size.
 */
#include "VkCLAF_MenuButton2.h"

VkCLAF_MenuButton2::~VkCLAF_MenuButton2() = default;

void VkCLAF_MenuButton2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                               bool isMouseOverButton, bool isButtonDown)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    const int edges = button.getConnectedEdgeFlags();

    // The connected edges are part of the key because they shape the body's corners; the text area
    // and the triangles depend on the size alone and are simply renewed along with it.
    if (cache.needsRebuild (w, h, edges))
    {
        body.rebuild (w, h, edges);
        textArea = VkLookDrawing::buttonTextArea (w, h);

        // The arrows scale with the inner area but keep the button's origin.
        const auto inner = VkLookDrawing::innerArea (w, h).toFloat();
        leftArrowPath = VkLookDrawing::arrowTriangle (VkLookDrawing::Arrow::left, inner.getWidth(), inner.getHeight());
        rightArrowPath = VkLookDrawing::arrowTriangle (VkLookDrawing::Arrow::right, inner.getWidth(), inner.getHeight());
    }

    body.draw (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_MenuButton2::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();
    const auto arrow = VkLookDrawing::arrowFor (text);

    if (arrow != VkLookDrawing::Arrow::none)
    {
        // This hover test stays true while a drag that began on the button leaves it, so the
        // triangle keeps its highlight until release.
        g.setColour (VkLookDrawing::dimmedOffTextColour (button, button.getState() == juce::Button::buttonDown,
                                                         button.isMouseOverOrDragging(), 0.9f));
        g.fillPath (arrow == VkLookDrawing::Arrow::left ? leftArrowPath : rightArrowPath);
        return;
    }

    g.setColour (juce::Colour (0xffdddddd));
    VkLookDrawing::drawScaledText (g, text, textArea, "Robot Bold", 0.75f);
}
