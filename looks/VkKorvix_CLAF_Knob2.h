#pragma once

#include "VkCLAF_Base.h"
#include "VkKnobPainter.h"

// Look of a rotary slider drawn as a plain knob: track, value arc, disc, pointer and brackets
// while hovered, centred in the slider, without text.
class VkKorvix_CLAF_Knob2 : public VkCLAF_Base
{
public:
    VkKorvix_CLAF_Knob2() = default;
    ~VkKorvix_CLAF_Knob2() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;

private:
    VkKnobPainter knob { VkKnobPainter::Kind::plain };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_CLAF_Knob2)
};
