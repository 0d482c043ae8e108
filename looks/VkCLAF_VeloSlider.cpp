#include "VkCLAF_VeloSlider.h"

#include "VkLookHelpers.h"
#include "VkLookMath.h"

#include <cmath>
#include <limits>

VkCLAF_VeloSlider::~VkCLAF_VeloSlider() = default;

namespace
{
    constexpr auto largestFloat = std::numeric_limits<float>::max();

    // The slider's value in single precision; a finite value beyond the float range is
    // clamped to it rather than becoming infinite.
    float valueOf (juce::Slider& slider)
    {
        const auto value = VkLookDrawing::sliderValue (slider);

        if (! std::isfinite (value))
            return static_cast<float> (value);

        return static_cast<float> (juce::jlimit (-static_cast<double> (largestFloat), static_cast<double> (largestFloat), value));
    }

    // trunc (a × b) in single precision, saturating; a finite value whose product overflows
    // counts as the largest float, so it clamps like any other large value.
    std::optional<int> truncFloatProduct (float a, float b) noexcept
    {
        const auto product = a * b;
        return VkLookMath::truncToInt (std::isfinite (a) && std::isfinite (b) ? juce::jlimit (-largestFloat, largestFloat, product)
                                                                              : product);
    }
}

int VkCLAF_VeloSlider::getSliderThumbRadius (juce::Slider& slider)
{
    return VkLookDrawing::classicSliderThumbRadius (slider.getWidth(), slider.getHeight());
}

void VkCLAF_VeloSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float sliderPos, float, float,
                                          juce::Slider::SliderStyle, juce::Slider& slider)
{
    if (cache.needsRebuild (slider.getWidth(), slider.getHeight()))
    {
        sliderArea = slider.getLocalBounds();
        const auto w = static_cast<float> (sliderArea.getWidth()), h = static_cast<float> (sliderArea.getHeight());

        wedgePath.clear();
        wedgePath.startNewSubPath (0.0f, h);
        wedgePath.lineTo (w, 0.0f);
        wedgePath.lineTo (w, h);
        wedgePath.closeSubPath();
    }

    const auto v = valueOf (slider);
    const auto over = slider.isMouseOverOrDragging();
    const auto background = slider.findColour (juce::Slider::backgroundColourId);
    const auto strong = VkLookHelpers::withAlphaFraction (background, over ? 1.0f : 0.9f);

    // The part left of the position: its corner's x follows the position, its y the value.
    // A position that is not finite gives no part, nor does one so far beyond the slider that
    // the part is not drawable (the framework keeps the position inside the slider).
    const auto right = VkLookMath::truncToInt (sliderPos).value_or (0);
    const auto valueArea = sliderArea.withRight (right);
    const auto corner = truncFloatProduct (static_cast<float> (valueArea.getHeight()), 1.0f - v);

    if (corner.has_value())
    {
        juce::Path valueWedge;
        const auto bottom = static_cast<float> (valueArea.getBottom());
        valueWedge.startNewSubPath (static_cast<float> (valueArea.getX()), bottom);
        valueWedge.lineTo (static_cast<float> (right), static_cast<float> (*corner));
        valueWedge.lineTo (static_cast<float> (right), bottom);
        valueWedge.closeSubPath();

        if (VkLookHelpers::isDrawable (valueWedge.getBounds()))
        {
            g.setColour (strong);
            g.fillPath (valueWedge);
        }
    }

    g.setColour (background);
    g.fillPath (wedgePath);

    // Without the pointer the outline's alpha is 0: nothing to stroke.
    if (over)
    {
        g.setColour (background.withAlpha (static_cast<juce::uint8> (0xe6)));
        g.strokePath (wedgePath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    const auto number = truncFloatProduct (v, 127.0f);

    if (! number.has_value())
        return;

    // The font is a tenth taller than its box.
    const auto boxHeight = VkLookMath::truncProduct (sliderArea.getHeight(), 0.75f);
    g.setColour (strong);
    VkLookDrawing::drawFittedLine (g, juce::String (*number),
                                   { 0, 0, VkLookMath::truncProduct (sliderArea.getWidth(), 0.38f), boxHeight },
                                   VkLookDrawing::boldFont ("Robot Medium", VkLookMath::truncProduct (boxHeight, 1.1f)),
                                   juce::Justification::topLeft, 0.1f);
}
