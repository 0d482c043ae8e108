#include "VkCLAF_OctSlider.h"

#include "VkLookMath.h"

VkCLAF_OctSlider::~VkCLAF_OctSlider() = default;

namespace
{
    // The box a value lights: its whole part toward zero (-0.5 lights box 0), none outside 0
    // to 4 or when the value is not finite.
    std::optional<int> litBox (double value) noexcept
    {
        const auto box = VkLookMath::truncToInt (value);

        if (box.has_value() && *box >= 0 && *box < 5)
            return box;

        return std::nullopt;
    }
}

void VkCLAF_OctSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                         juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto w = slider.getWidth(), h = slider.getHeight();

    if (cache.needsRebuild (w, h))
    {
        outlineArea = { 0, 0, w, h };

        // The gap never drops below a pixel; the row is centred on the middle box.
        const auto boxWidth = VkLookMath::truncProduct (w, 0.133f);
        const auto gap = juce::jmax (VkLookMath::truncProduct (w, 0.04f), 1);
        const auto middleLeft = w / 2 - boxWidth / 2;

        for (int i = 0; i < 5; ++i)
            boxes[static_cast<size_t> (i)] = { middleLeft + (i - 2) * (gap + boxWidth), 0, boxWidth, h };
    }

    const auto lit = litBox (VkLookDrawing::sliderValue (slider));

    for (int i = 0; i < 5; ++i)
    {
        g.setColour (slider.findColour (lit == i ? juce::Slider::trackColourId : juce::Slider::backgroundColourId));
        g.fillRect (boxes[static_cast<size_t> (i)]);
    }

    if (slider.isMouseOverOrDragging())
    {
        g.setColour (slider.findColour (juce::Slider::trackColourId).withAlpha (static_cast<juce::uint8> (0x7a)));
        g.drawRect (outlineArea.toFloat(), 1.0f);
    }
}
