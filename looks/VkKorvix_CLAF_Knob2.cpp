/*
 * Hands the rotary drawing call on unchanged to its own painter of the plain kind, which stops
 * before the name strip.
 */
#include "VkKorvix_CLAF_Knob2.h"

VkKorvix_CLAF_Knob2::~VkKorvix_CLAF_Knob2() = default;

void VkKorvix_CLAF_Knob2::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    knob.paint (g, x, y, width, height, sliderPosProportional, rotaryStartAngle, rotaryEndAngle, slider);
}
