#include "VkCLAF_RezaKnob.h"

#include "VkLookHelpers.h"

#include <cmath>

VkCLAF_RezaKnob::~VkCLAF_RezaKnob() = default;

namespace
{
    // The framework keeps rotary angles within [0, 4π); far beyond that the arc would take
    // millions of segments, or never end once a step no longer changes the angle.
    bool anglesUsable (float start, float end) noexcept
    {
        const auto limit = 8.0f * juce::MathConstants<float>::pi;
        return std::abs (start) <= limit && std::abs (end) <= limit;   // false for NaN too
    }
}

void VkCLAF_RezaKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                        juce::Slider& slider)
{
    if (geometry.needsRebuild (x, y, width, height, rotaryStartAngle, rotaryEndAngle))
    {
        const auto w = static_cast<float> (juce::jmax (width, 20) - 20);
        const auto h = static_cast<float> (juce::jmax (height, 20) - 20);
        knobArea = { static_cast<float> (x) + 10.0f, static_cast<float> (y) + 10.0f, w, h };

        const auto radius = 0.5f * juce::jmin (w, h);
        lineThickness = juce::jmin (0.18f * radius, 2.0f);
        arcRadius = radius - 0.5f * lineThickness;
        dotSize = 4.0f * lineThickness;

        arcPath.clear();
        if (VkLookHelpers::isDrawable (knobArea) && anglesUsable (rotaryStartAngle, rotaryEndAngle))
            arcPath.addCentredArc (knobArea.getCentreX(), knobArea.getCentreY(), arcRadius, arcRadius, 0.0f,
                                   rotaryStartAngle, rotaryEndAngle, true);
    }

    // The panel gives the outline colour alpha 0: the look sets the arc's alpha itself.
    const auto arcAlpha = static_cast<juce::uint8> (slider.isMouseOverOrDragging() ? 0xcc : 0x3f);
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId).withAlpha (arcAlpha));

    if (! arcPath.isEmpty())
        g.strokePath (arcPath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved,
                                                     juce::PathStrokeType::rounded));

    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;
    const auto theta = angle - 1.5707964f;
    const auto dotX = knobArea.getCentreX() + arcRadius * std::cos (theta);
    const auto dotY = knobArea.getCentreY() + arcRadius * std::sin (theta);

    if (dotSize > 0.0f && VkLookHelpers::isDrawable (dotX) && VkLookHelpers::isDrawable (dotY))
    {
        g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
        g.fillEllipse (dotX - 0.5f * dotSize, dotY - 0.5f * dotSize, dotSize, dotSize);
    }
}
