#pragma once

#include "VkCLAF_Base.h"

// Look of a button as one cell of a grid: a rounded cell in the button's off or on colour by
// its toggle state, narrowed by a small margin at both sides; the whole button white while it
// is highlighted. No text.
class VkCLAF_GridButton : public VkCLAF_Base
{
public:
    VkCLAF_GridButton() = default;
    ~VkCLAF_GridButton() override;

    // Margin round(0.03 × width), at least 1, at the left and right; corner 2. The colour the
    // framework passes, the pressed flag, focus, enabled state and connected edges play no part.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Draws nothing: a grid cell shows no text.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_GridButton)
};
