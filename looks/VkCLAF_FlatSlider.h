#pragma once

#include "VkCLAF_Base.h"

// Look of a flat bar slider: a plain vertical bar in the track colour from the value's position
// down to the bottom of the slider's area, with a one-pixel line on its top edge when the value
// is exactly 0. No background, thumb or text; hover, mouse button, enabled state and focus
// change nothing.
class VkCLAF_FlatSlider : public VkCLAF_Base
{
public:
    VkCLAF_FlatSlider() = default;
    ~VkCLAF_FlatSlider() override;

    // The bar covers the middle 80 % of (width − 1), shifted half a pixel right, from
    // sliderPos (not limited to the area) to y + height, whatever the style. It is filled
    // twice: in the track colour at alpha 0x0c, then in the track colour as it is.
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // The thumb indent that places the value positions: min(7, height / 2, width / 2) + 2, the
    // rule the bar's positions were designed with (the dark scheme's own rule differs by a pixel).
    int getSliderThumbRadius (juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_FlatSlider)
};
