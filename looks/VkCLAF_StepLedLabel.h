#pragma once

#include "VkCLAF_Base.h"

// Look of a label drawn as a lamp without text: a 1-pixel frame along its edges in the text
// colour, then the background colour laid over the area being painted. An opaque background
// shows a solid lamp, a transparent one the frame alone. Keeps nothing between paints.
class VkCLAF_StepLedLabel : public VkCLAF_Base
{
public:
    VkCLAF_StepLedLabel() = default;
    ~VkCLAF_StepLedLabel() override;

    // The frame follows the label's own bounds, wherever the label sits in its parent.
    void drawLabel (juce::Graphics& g, juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepLedLabel)
};
