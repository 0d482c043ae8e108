#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of the REZA page's column sliders (step behaviours and ranges): a translucent bar in
// the track colour from the value down to the bottom of the column, inset from both sides, with
// a cap of a few rows in the thumb colour across its top (alpha 0.8, 1.0 while a mouse button is
// down on the column). No track, thumb, text or background.
class VkCLAF_RezaSlider : public VkCLAF_Base
{
public:
    VkCLAF_RezaSlider() = default;
    ~VkCLAF_RezaSlider() override;

    // Every style is drawn as a vertical column; sliderPos, truncated, is the bar's top.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

    void drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // The column positions assume the classic radius (9 for a 20 × 100 column).
    int getSliderThumbRadius (juce::Slider& slider) override;

private:
    VkLookDrawing::GeometryCache<int, int> geometry;   // the slider's width and height
    juce::Rectangle<int> barArea;                      // y is set at each draw
    juce::Rectangle<int> capArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_RezaSlider)
};
