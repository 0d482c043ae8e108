/*
 * Paints a slider as a flat number box: background, value text, then corner brackets while the
 * pointer is on it. The text comes from valueText, which reads the slider's value and picks scale,
 * offset and suffix by the slider's name. The position and angles passed to the drawing call play
 * no part.
 */
#include "VkCLAF_NumbBoxSlider.h"

#include "VkLookHelpers.h"
#include "VkLookMath.h"

#include <cmath>
#include <limits>

VkCLAF_NumbBoxSlider::~VkCLAF_NumbBoxSlider() = default;

namespace
{
    // n + offset without overflow: clamped to the int range like n itself.
    juce::String offsetNumber (int n, int offset)
    {
        const auto sum = static_cast<juce::int64> (n) + offset;
        return juce::String (static_cast<int> (juce::jlimit<juce::int64> (std::numeric_limits<int>::min(),
                                                                          std::numeric_limits<int>::max(), sum)));
    }
}

juce::String VkCLAF_NumbBoxSlider::valueText (const juce::Slider& slider)
{
    const auto sliderName = slider.getName();
    const auto value = slider.getValue();
    // These names act as keys, so renaming a slider changes how its value reads. A "gate" of 0.25
    // scales to 25 and shows "25%", while an unlisted name is not scaled, so 40 shows "40%".
    const bool percentOfOne = sliderName == "gate" || sliderName == "acclev" || sliderName == "swing";
    const auto n = VkLookMath::roundScaled (value, sliderName == "velo" ? 127.0 : percentOfOne ? 100.0 : 1.0);

    // A value that cannot be rounded to an int gives an empty text, leaving the box blank.
    if (! n.has_value())
        return {};

    // Steps count from 0 in the slider and from 1 on screen.
    if (sliderName == "step")
        return offsetNumber (*n, 1);

    if (sliderName == "velo")
        return juce::String (*n);

    // 12 is the neutral value: 19 shows "+7 cent", 12 "0 cent" and 5 "-7 cent". The plus is added
    // by hand because the number conversion writes only a minus.
    if (sliderName == "transp")
        return (*n > 12 ? "+" : "") + offsetNumber (*n, -12) + " cent";

    return juce::String (*n) + "%";
}

void VkCLAF_NumbBoxSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int height, float, float, float,
                                             juce::Slider& slider)
{
    const int w = slider.getWidth();
    const int h = slider.getHeight();

    // The passed height is in the key beside the slider's own size because the bracket thickness
    // follows it, while the arms follow the slider's height.
    if (geometry.needsRebuild (w, h, height))
    {
        const auto arm = static_cast<float> (VkLookMath::truncProduct (h, 0.3f));
        bracketPath = VkLookDrawing::cornerBrackets (static_cast<float> (w), static_cast<float> (h), arm);
        // Heights below 12 get the one-pixel minimum; 20 gives 1.8.
        bracketThickness = juce::jmax (0.09f * static_cast<float> (height), 1.0f);
    }

    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    VkLookDrawing::drawFittedLine (g, valueText (slider), { 0, 0, w, h },
                                   VkLookDrawing::boldFont ("Robot Medium", VkLookMath::truncProduct (h, 0.93f)),
                                   juce::Justification::centred, 0.3f);

    // A stroke wider than any drawable area would take the renderer's integers out of range.
    if (slider.isMouseOverOrDragging() && VkLookHelpers::isDrawable (bracketThickness))
    {
        g.setColour (slider.findColour (juce::Slider::textBoxOutlineColourId));
        VkLookDrawing::strokeMitred (g, bracketPath, bracketThickness);
    }
}
