#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a text button whose text "<" or ">" is drawn as a filled triangle pointing left or
// right, with a thin rounded outline only while the button is hovered or pressed. Any other
// text shows nothing but that outline.
class VkCLAF_ArrowButton : public VkCLAF_Base
{
public:
    VkCLAF_ArrowButton() = default;
    ~VkCLAF_ArrowButton() override;

    // While highlighted: the outline (corner 4, square at connected edges) in the colour the
    // framework passes, at alpha 0x7f. Nothing is filled.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // The triangle for "<" or ">" in the on-text colour while pressed, else in the off-text
    // colour, brightened while the pointer is over the button itself.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    void updateTriangles (int width, int height);

    VkLookDrawing::GeometryCache<int, int> cache;
    juce::Path leftTriangle, rightTriangle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_ArrowButton)
};
