#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The "Gate Range" frame: the two ends of the gate-length range, read out as 0 to 100. */
class VkRezaSeq_GateBehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_GateBehavePanel();
    ~VkRezaSeq_GateBehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_GateBehavePanel)
};
