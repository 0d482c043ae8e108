#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The "Prob" frame: the chance that a step plays a note, read out as 0 to 100. */
class VkRezaSeq_ProbBehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_ProbBehavePanel();
    ~VkRezaSeq_ProbBehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_ProbBehavePanel)
};
