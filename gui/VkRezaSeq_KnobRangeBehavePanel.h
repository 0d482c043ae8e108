#pragma once

#include "VkRezaSeq_BehaveFrame.h"

/** The "Step Octave" frame: the weights of a note's octave offsets -2 to +2. */
class VkRezaSeq_KnobRangeBehavePanel : public VkRezaSeq_BehaveFrame
{
public:
    VkRezaSeq_KnobRangeBehavePanel();
    ~VkRezaSeq_KnobRangeBehavePanel() override;

    static Design makeDesign();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_KnobRangeBehavePanel)
};
