#pragma once

#include "VkRadioSelector.h"

/** The "PTTRN" / "MIDI" selector at the left of the chainer/MIDI frame. Its hidden slider
    ("Mod Type") is bound to no parameter; the frame listens to the slider's value and shows the
    pattern chainer for 0 and the MIDI key panel for 1. Every new editor starts on "PTTRN".
    Message thread only. */
class VkPatternKeyWndwSelectButton : public VkRadioSelector<2>
{
public:
    VkPatternKeyWndwSelectButton();
    ~VkPatternKeyWndwSelectButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** "PTTRN" above "MIDI", each half the height (for an odd height the lower one reaches a
        pixel below the selector). */
    virtual void layoutButtons();

    static constexpr int radioGroup = 1017;

    juce::Rectangle<int> sliderArea;   // stays empty: the slider is never seen

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkPatternKeyWndwSelectButton)
};
