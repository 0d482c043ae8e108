#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of the menu bar's version caption, "Menu", "Preset" and preset arrows: a shaded rounded
// body (square corners on connected sides); the texts "<" and ">" as filled triangles, any other
// text in "Robot Bold" in the fixed light grey 0xffdddddd.
class VkCLAF_MenuButton2 : public VkCLAF_Base
{
public:
    VkCLAF_MenuButton2() = default;
    ~VkCLAF_MenuButton2() override;

    // Rebuilds the geometry when the button's size or connected edges changed, then shades
    // the body.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Uses the geometry the background pass of the same paint left.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    VkLookDrawing::GeometryCache<int, int, int> cache;   // width, height, connected edges
    VkLookDrawing::ShadedBody body;
    juce::Rectangle<int> textArea;
    juce::Path leftArrowPath, rightArrowPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_MenuButton2)
};
