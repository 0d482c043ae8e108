/*
 * Hands the rotary drawing call on unchanged to its own painter of the named kind, which does the
 * drawing and keeps the geometry.
 */
#include "VkKorvix_CLAF_Knob1.h"

VkKorvix_CLAF_Knob1::~VkKorvix_CLAF_Knob1() = default;

void VkKorvix_CLAF_Knob1::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    knob.paint (g, x, y, width, height, sliderPosProportional, rotaryStartAngle, rotaryEndAngle, slider);
}
