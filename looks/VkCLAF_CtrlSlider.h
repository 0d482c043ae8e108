#pragma once

#include "VkCLAF_Base.h"

// Look of the hidden index sliders behind the radio-button selectors: a linear slider in any
// style draws nothing of itself. Rotary drawing, text boxes and layout stay the framework's.
class VkCLAF_CtrlSlider : public VkCLAF_Base
{
public:
    VkCLAF_CtrlSlider() = default;
    ~VkCLAF_CtrlSlider() override;

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

    void drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                     float sliderPos, float minSliderPos, float maxSliderPos,
                                     juce::Slider::SliderStyle style, juce::Slider& slider) override;

    void drawLinearSliderThumb (juce::Graphics& g, int x, int y, int width, int height,
                                float sliderPos, float minSliderPos, float maxSliderPos,
                                juce::Slider::SliderStyle style, juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_CtrlSlider)
};
