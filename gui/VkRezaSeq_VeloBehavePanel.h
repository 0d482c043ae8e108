#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The "Velo Range" frame: the two ends of the velocity range, read out as 0 to 127. */
class VkRezaSeq_VeloBehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_VeloBehavePanel();
    ~VkRezaSeq_VeloBehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_VeloBehavePanel)
};
