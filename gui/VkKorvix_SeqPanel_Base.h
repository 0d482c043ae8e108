#pragma once

#include "VkKorvix_GuiCommon.h"

/** The base of every sequencer page: the page's bounds and its right-hand display area, both
    computed by the page's computeLayout at the start of its resized. */
class VkKorvix_SeqPanel_Base : public VkKorvix_GuiCommon
{
public:
    VkKorvix_SeqPanel_Base();
    ~VkKorvix_SeqPanel_Base() override;

    /** Computes every layout rectangle of the page from its current size. */
    virtual void computeLayout() = 0;

    juce::Rectangle<int> pageBounds;
    juce::Rectangle<int> seqArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SeqPanel_Base)
};
