#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The frame of the centre step: the weights of the steps 0 to 6 that follow step 0. */
class VkRezaSeq_Step0BehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_Step0BehavePanel();
    ~VkRezaSeq_Step0BehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_Step0BehavePanel)
};
