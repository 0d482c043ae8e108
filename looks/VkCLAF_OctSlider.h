#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

#include <array>

// Look of a linear slider drawn as a row of five equal boxes across the slider, the box at the
// value's whole part lit in the track colour, the others in the background colour; a thin
// outline while the pointer is over the slider. No thumb, track or text.
class VkCLAF_OctSlider : public VkCLAF_Base
{
public:
    VkCLAF_OctSlider() = default;
    ~VkCLAF_OctSlider() override;

    // Lays the boxes over the slider's whole bounds (not the track area passed in); the style
    // and the thumb positions play no part.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;   // the slider's width and height
    juce::Rectangle<int> outlineArea;
    std::array<juce::Rectangle<int>, 5> boxes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_OctSlider)
};
