#pragma once

#include "VkCLAF_Base.h"

// Look of the pattern chainer's step numbers: the text centred on one line in "Robot Medium"
// sized from the label's width (0.87 × width, rounded), and a frame one pixel in from the edge
// in the text colour at alpha 0x4a. No background.
class VkCLAF_StepNumbLabel : public VkCLAF_Base
{
public:
    VkCLAF_StepNumbLabel() = default;
    ~VkCLAF_StepNumbLabel() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font; drawLabel does not use it.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepNumbLabel)
};
