#include "VkCLAF_FlatSlider.h"

#include "VkLookDrawing.h"
#include "VkLookHelpers.h"

VkCLAF_FlatSlider::~VkCLAF_FlatSlider() = default;

void VkCLAF_FlatSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float sliderPos, float, float,
                                          juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto track = slider.findColour (juce::Slider::trackColourId);

    const auto innerWidth = static_cast<float> (width) - 1.0f;
    const auto inset = 0.1f * innerWidth;
    const auto left = (static_cast<float> (x) + 0.5f) + inset;
    const auto barWidth = juce::jmax (0.0f, innerWidth - 2.0f * inset);
    const auto bottom = static_cast<float> (y) + static_cast<float> (height);

    juce::Rectangle<float> bar (left, sliderPos, barWidth,
                                juce::jmax (0.0f, (static_cast<float> (height) - sliderPos) + static_cast<float> (y)));

    // A position far outside the area (only a direct call passes one) keeps the part that can be
    // seen; a NaN position draws nothing.
    if (! VkLookHelpers::isDrawable (bar))
    {
        const auto top = juce::jlimit (-VkLookHelpers::maxCoordinate, VkLookHelpers::maxCoordinate, sliderPos);
        bar = { left, top, barWidth, juce::jmax (0.0f, bottom - top) };

        if (! VkLookHelpers::isDrawable (bar))
            return;
    }

    // A faint layer under the bar: it shows only where the track colour is translucent.
    g.setColour (track.withAlpha (static_cast<juce::uint8> (0x0c)));
    g.fillRect (bar);
    g.setColour (track);
    g.fillRect (bar);

    // The value, not the position: read through the value object, which two-value sliders
    // also answer without complaint. NaN is not 0.
    const auto value = VkLookDrawing::sliderValue (slider);

    if (value == 0.0 && VkLookHelpers::isDrawable (sliderPos))
        g.drawLine ({ left, sliderPos, left + barWidth, sliderPos }, 1.0f);
}

int VkCLAF_FlatSlider::getSliderThumbRadius (juce::Slider& slider)
{
    return VkLookDrawing::classicSliderThumbRadius (slider.getWidth(), slider.getHeight());
}
