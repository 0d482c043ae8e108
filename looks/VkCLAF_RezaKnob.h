#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of the REZA pitch knobs: a thin arc over the whole rotary range, inset 10 pixels from the
// knob's area, faint at rest and stronger while the pointer is over the knob or drags it, and a
// round dot on the arc at the value. No disc, pointer, value arc or text.
class VkCLAF_RezaKnob : public VkCLAF_Base
{
public:
    VkCLAF_RezaKnob() = default;
    ~VkCLAF_RezaKnob() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    // The area passed in and the rotary angles.
    VkLookDrawing::GeometryCache<int, int, int, int, float, float> geometry;
    juce::Rectangle<float> knobArea;
    float lineThickness = 0.0f;
    float arcRadius = 0.0f;
    float dotSize = 0.0f;
    juce::Path arcPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_RezaKnob)
};
