#pragma once

#include "VkRadioSelector.h"

/** The sequencer-mode selector of the top panel: four placeholder buttons "----" and "REZA",
    the only type of this edition, lit from the start. Bound to no parameter; its buttons take no
    mouse clicks and no keyboard focus, so nothing the user does changes it. The hidden slider
    ("Seq Type") holds the index that the top panel copies to the sequencer container. */
class VkKorvix_SeqPanel_SeqModeButton : public VkRadioSelector<5>
{
public:
    VkKorvix_SeqPanel_SeqModeButton();
    ~VkKorvix_SeqPanel_SeqModeButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    virtual void layoutButtons();

    static constexpr int rezaIndex = 4;
    static constexpr int radioGroup = 1017;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SeqPanel_SeqModeButton)
};
