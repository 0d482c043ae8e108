#pragma once

#include "VkCLAF_Base.h"

// Look of the REZA page's "R" and "C" buttons: a one-pixel frame in buttonOnColourId one pixel
// inside the edge (alpha 0x4c at rest, 0xe6 while hovered or held down), the framed box filled
// in buttonOnColourId while held down, the text in "Robot Bold" sized from the smaller side.
// The toggle state plays no part.
class VkCLAF_RndRstButton : public VkCLAF_Base
{
public:
    VkCLAF_RndRstButton() = default;
    ~VkCLAF_RndRstButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // In textColourOnId while held down, else textColourOffId; font height
    // round(0.95 × min(w, h)), drawn into the framed box.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_RndRstButton)
};
