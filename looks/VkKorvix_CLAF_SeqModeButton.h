#pragma once

#include "VkCLAF_Base.h"

// Look of the five sequencer-mode buttons: nothing behind a button that is off; a faint tint
// of the on colour (alpha 0x14) between two one-pixel bars at the side edges behind one that is
// on. The text in "Robot Bold" at 0.98 of the text area's height; the off text brightens while
// the pointer is over the button.
class VkKorvix_CLAF_SeqModeButton : public VkCLAF_Base
{
public:
    VkKorvix_CLAF_SeqModeButton() = default;
    ~VkKorvix_CLAF_SeqModeButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_CLAF_SeqModeButton)
};
