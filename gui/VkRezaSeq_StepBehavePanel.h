#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The "Step Behavior" frame: after a corner step, the weights of moving clockwise (">"),
    counter-clockwise ("<"), staying ("="), jumping to a random corner ("?") and to the centre ("0"). */
class VkRezaSeq_StepBehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_StepBehavePanel();
    ~VkRezaSeq_StepBehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_StepBehavePanel)
};
