#pragma once

#include "VkCLAF_Base.h"
#include "VkKnobPainter.h"

// Look of a rotary slider drawn as a named knob: the slider's name in a strip along the top, the
// knob (track, value arc, disc, pointer, brackets while hovered) below it.
class VkKorvix_CLAF_Knob1 : public VkCLAF_Base
{
public:
    VkKorvix_CLAF_Knob1() = default;
    ~VkKorvix_CLAF_Knob1() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;

private:
    VkKnobPainter knob { VkKnobPainter::Kind::named };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_CLAF_Knob1)
};
