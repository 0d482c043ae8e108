#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a rotary slider drawn as a bipolar depth knob: a ring split into a left and a right
// half by gaps at the top and the bottom, a value arc from the top to the left below the middle
// of the range and to the right above it, a "-" and a "+" inside the ring, and corner brackets
// while the pointer is over the enabled slider.
class VkCLAF_ModDepthKnob : public VkCLAF_Base
{
public:
    VkCLAF_ModDepthKnob() = default;
    ~VkCLAF_ModDepthKnob() override;

    // The ring and the value arc fill the rectangle passed in; the brackets and signs the
    // slider's bounds. Of the rotary angles only their span counts: the value arc reaches half
    // of it on either side of the top.
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;

private:
    // The half rings, clockwise from 12 o'clock: gaps of 0.16π at the top and the bottom.
    const float leftArcStart = juce::MathConstants<float>::pi * 1.08f;
    const float leftArcEnd = juce::MathConstants<float>::pi * 1.92f;
    const float rightArcStart = juce::MathConstants<float>::pi * 2.08f;
    const float rightArcEnd = juce::MathConstants<float>::pi * 2.92f;

    // The drawn rectangle and the slider's size.
    VkLookDrawing::GeometryCache<int, int, int, int, int, int> cache;
    float radius = 0.0f;
    juce::Point<float> centre;
    float bracketThickness = 0.0f;
    juce::Path trackPath, bracketPath;
    juce::Rectangle<int> sliderArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_ModDepthKnob)
};
