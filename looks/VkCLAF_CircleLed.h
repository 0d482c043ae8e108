#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look that draws a label as a circular LED: a ring inscribed in the label, filled in the
// label's background colour, and the label's text small and bold in its bottom-right corner in
// the text colour. The REZA knob units' ring labels wear it; lighting the played step is a
// change of the background colour, which shows at the next paint.
class VkCLAF_CircleLed : public VkCLAF_Base
{
public:
    VkCLAF_CircleLed() = default;
    ~VkCLAF_CircleLed() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

private:
    VkLookDrawing::GeometryCache<int, int> geometry;   // the label's width and height
    juce::Rectangle<int> textArea;
    juce::Path ringPath;                               // the ring's outline, ready to fill

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_CircleLed)
};
