#pragma once

#include "VkRadioSelector.h"

/** The pattern selector of the pattern chainer: "1" to "12" in two rows of six, bound through
    its hidden slider ("Seq Dir") to "pattern_snapshot" by the chainer. A click selects the
    pattern once; a pattern change from elsewhere (host, incoming MIDI note, preset, undo)
    lights its button without being sent back, also while the chainer is hidden.
    Message thread only. */
class VkKorvix_SettingPanel_PatternButton : public VkRadioSelector<12>
{
public:
    VkKorvix_SettingPanel_PatternButton();
    ~VkKorvix_SettingPanel_PatternButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int radioGroup = 1015;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SettingPanel_PatternButton)
};
