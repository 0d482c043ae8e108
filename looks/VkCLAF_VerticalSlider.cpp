#include "VkCLAF_VerticalSlider.h"

#include "VkLookHelpers.h"
#include "VkLookMath.h"

#include <limits>

VkCLAF_VerticalSlider::~VkCLAF_VerticalSlider() = default;

namespace
{
    // The top of a thumb `thumbHeight` high for a position on a slider drawn with the height
    // argument `height`: a position of 0 puts it at 0, one of `height` at
    // height − 2 × (thumbHeight / 2), linearly between. A height of 0 or less, or a position
    // that gives no finite result, leaves it at 0; beyond the int range it is clamped.
    int thumbTop (float sliderPos, int height, int thumbHeight) noexcept
    {
        if (height <= 0)
            return 0;

        const auto h = static_cast<float> (height);
        const auto half = static_cast<float> (VkLookMath::truncProduct (thumbHeight, 0.5f));
        const auto centre = VkLookMath::truncToInt (((h - half) - half) * sliderPos / h + half);

        if (! centre.has_value())
            return 0;

        const auto top = static_cast<long long> (*centre) - static_cast<long long> (half);
        return static_cast<int> (juce::jmax (top, static_cast<long long> (std::numeric_limits<int>::min())));
    }
}

int VkCLAF_VerticalSlider::getSliderThumbRadius (juce::Slider& slider)
{
    return VkLookDrawing::classicSliderThumbRadius (slider.getWidth(), slider.getHeight());
}

void VkCLAF_VerticalSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int height, float sliderPos, float, float,
                                              juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto w = slider.getWidth(), h = slider.getHeight();

    if (cache.needsRebuild (w, h))
    {
        backgroundArea = { 0, 0, w, h };
        nameArea = { 0, VkLookMath::truncProduct (h, 0.08f), w, VkLookMath::truncProduct (h, 0.2f) };

        const auto inset = VkLookMath::truncProduct (w, 0.09f);
        thumbArea = { inset, 0, juce::jmax (0, w - 2 * inset), VkLookMath::truncProduct (h, 0.085f) };
    }

    const auto track = slider.findColour (juce::Slider::trackColourId);
    const auto over = slider.isMouseOverOrDragging();

    // Under the pointer whatever lies beneath the slider shows through.
    if (! over)
    {
        g.setColour (slider.findColour (juce::Slider::backgroundColourId));
        g.fillRect (backgroundArea);
    }

    thumbArea.setY (thumbTop (sliderPos, height, thumbArea.getHeight()));

    // A thumb millions of pixels away is not on the slider: nothing to draw.
    if (VkLookHelpers::isDrawable (thumbArea.toFloat()))
    {
        g.setColour (track);

        if (over)
            g.drawRect (thumbArea.toFloat(), 1.0f);
        else
            g.fillRect (thumbArea);
    }

    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    VkLookDrawing::drawFittedLine (g, slider.getName(), nameArea,
                                   VkLookDrawing::boldFont ("Robot Bold Italic", VkLookMath::truncProduct (nameArea.getHeight(), 0.99f)));
}

void VkCLAF_VerticalSlider::drawLinearSliderBackground (juce::Graphics& g, int, int, int, int, float, float, float,
                                                        juce::Slider::SliderStyle, juce::Slider& slider)
{
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.fillRect (slider.getLocalBounds());
}
