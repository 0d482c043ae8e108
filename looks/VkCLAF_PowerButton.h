#pragma once

#include "VkCLAF_Base.h"

// Look of the chainer and MIDI-input on/off switches: a power symbol (a ring open at the top
// and a stem from the top edge to just below the centre) in buttonOnColourId while on, else
// buttonColourId; a one-pixel frame in buttonColourId darkened by 0.1 while hovered or held
// down. No text, no background, nothing cached.
class VkCLAF_PowerButton : public VkCLAF_Base
{
public:
    VkCLAF_PowerButton() = default;
    ~VkCLAF_PowerButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Draws nothing: the button's text is never shown.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    // (m, 0, w − 2m, h − d) with m = trunc(0.447 w) and d = trunc(0.45 h), sizes clamped at 0.
    static juce::Rectangle<int> stemArea (int width, int height);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_PowerButton)
};
