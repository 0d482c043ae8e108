#pragma once

#include "VkCLAF_Base.h"

// Look of a label drawn as a solid block in its text colour: the area being painted is filled
// with it and nothing else is drawn. Keeps nothing between paints.
class VkCLAF_StepLed2 : public VkCLAF_Base
{
public:
    VkCLAF_StepLed2() = default;
    ~VkCLAF_StepLed2() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepLed2)
};
