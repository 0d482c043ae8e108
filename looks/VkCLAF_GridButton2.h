#pragma once

#include "VkCLAF_Base.h"

// Look of a grid button with a caption: a framed caption strip at the top with the button's
// text, and a bar over the lower half, tinted and outlined in the on colour while the button is
// toggled on. Only the toggle state changes the drawing.
class VkCLAF_GridButton2 : public VkCLAF_Base
{
public:
    VkCLAF_GridButton2() = default;
    ~VkCLAF_GridButton2() override;

    // The bar: inset round(0.03 × width) (at least 1) at the sides, from trunc(0.49 × height)
    // to the bottom, corner 2, in buttonColourId; when on, again in buttonOnColourId at alpha
    // 0x66 and outlined in buttonOnColourId as it is.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // The strip: the inner area less its lower 0.65; the text in "Robot Bold" at 0.83 of the
    // strip's height in textColourOnId whatever the toggle, framed in textColourOffId.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_GridButton2)
};
