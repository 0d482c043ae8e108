#include "VkCLAF_RezaSlider.h"

#include "VkLookHelpers.h"
#include "VkLookMath.h"

VkCLAF_RezaSlider::~VkCLAF_RezaSlider() = default;

void VkCLAF_RezaSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float sliderPos, float, float,
                                          juce::Slider::SliderStyle, juce::Slider& slider)
{
    const int w = slider.getWidth();
    const int h = slider.getHeight();

    if (geometry.needsRebuild (w, h))
    {
        const int inset = VkLookMath::truncProduct (w, 0.13f);
        barArea = { inset, 0, juce::jmax (0, w - 2 * inset), h };
        capArea = barArea.withHeight (VkLookMath::truncProduct (h, 0.035f));
    }

    const auto top = VkLookMath::truncToInt (sliderPos);

    if (! top.has_value())
        return;

    // The bar is as tall as the column and the column's clip cuts it, so a top more than a
    // column's height above or below shows nothing either way; limiting it keeps the
    // rectangle's edges within int range.
    const int barTop = juce::jlimit (-h, h, *top);

    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.fillRect (barArea.withY (barTop));

    g.setColour (VkLookHelpers::withAlphaFraction (slider.findColour (juce::Slider::thumbColourId),
                                                   slider.isMouseButtonDown() ? 1.0f : 0.8f));
    g.fillRect (capArea.withY (barTop));
}

void VkCLAF_RezaSlider::drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                                    juce::Slider::SliderStyle, juce::Slider&)
{
}

int VkCLAF_RezaSlider::getSliderThumbRadius (juce::Slider& slider)
{
    return VkLookDrawing::classicSliderThumbRadius (slider.getWidth(), slider.getHeight());
}
