#pragma once

#include "VkCLAF_Base.h"

// Look of a rotary slider drawn as a flat number box: a faint bar from the left edge whose
// length follows the value, the slider's name followed by the value in hundredths, and a thin
// outline that grows stronger while the pointer is over the slider. Made for sliders whose
// range is 0 to 1. Keeps nothing between paints.
class VkCLAF_OnOffNumbBox : public VkCLAF_Base
{
public:
    VkCLAF_OnOffNumbBox() = default;
    ~VkCLAF_OnOffNumbBox() override;

    // Draws over the slider's whole bounds from its value; the rectangle, position and angles
    // passed in play no part.
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_OnOffNumbBox)
};
