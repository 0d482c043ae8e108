#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a vertical linear slider: the whole slider filled in its background colour, a
// horizontal thumb bar in the track colour that moves with the position, and the slider's name
// across a strip near the top in "Robot Bold Italic". While the pointer is over the slider the
// background is left out and the thumb is only outlined.
class VkCLAF_VerticalSlider : public VkCLAF_Base
{
public:
    VkCLAF_VerticalSlider() = default;
    ~VkCLAF_VerticalSlider() override;

    // Every linear style is drawn as a vertical slider with one thumb, laid out over the
    // slider's whole bounds; the position is spread over the height argument.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // Fills the slider's bounds in its background colour (the look's own drawing does not
    // call it; only code that calls it directly gets it).
    void drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // The radius the positions were designed against (VkLookDrawing::classicSliderThumbRadius).
    int getSliderThumbRadius (juce::Slider& slider) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;   // the slider's width and height
    juce::Rectangle<int> backgroundArea, thumbArea, nameArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_VerticalSlider)
};
