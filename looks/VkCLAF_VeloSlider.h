#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a linear slider drawn as a velocity wedge: a right triangle rising from the bottom
// left to the top right corner in the slider's background colour, the part left of the slider
// position filled again beneath it nearly opaque, and the value × 127 in the top left corner.
// While the pointer is over the slider that part and the number turn opaque and the wedge gets
// an outline. Made for sliders whose range is 0 to 1.
class VkCLAF_VeloSlider : public VkCLAF_Base
{
public:
    VkCLAF_VeloSlider() = default;
    ~VkCLAF_VeloSlider() override;

    // Draws over the slider's whole bounds; the slider position is taken as a horizontal
    // pixel position whatever the style.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // The radius the positions were designed against (VkLookDrawing::classicSliderThumbRadius).
    int getSliderThumbRadius (juce::Slider& slider) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;   // the slider's width and height
    juce::Rectangle<int> sliderArea;
    juce::Path wedgePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_VeloSlider)
};
