#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Flat look of menu-bar buttons: the button filled and framed in its button colour, the inner
// area filled in the on colour while held down and framed faintly while hovered; "<" and ">"
// are drawn as triangles, any other text centred in "Robot Bold".
class VkCLAF_MenuButton : public VkCLAF_Base
{
public:
    VkCLAF_MenuButton() = default;
    ~VkCLAF_MenuButton() override;

    // Fill, frames and, for "<" and ">", the triangle (on-text colour while held down, else
    // the off-text colour at alpha 255 while highlighted and 230 otherwise). The colour the
    // framework passes is not used: the toggle state plays no part.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Any text but "<" and ">": in the text box (2, 1, w − 4, h − 2) at 0.75 of its height,
    // in the on-text colour while held down, else the off-text colour at alpha 255 while the
    // pointer is over the button and 243 otherwise.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    void updateGeometry (int width, int height);

    VkLookDrawing::GeometryCache<int, int> cache;
    juce::Rectangle<int> boundsArea, innerArea, textArea;
    juce::Path leftArrowPath, rightArrowPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_MenuButton)
};
