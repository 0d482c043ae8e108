/*
 * Draws a rotary slider as a thin arc with a dot at the value. The arc and its measures are
 * rebuilt only when the area or the angles change, while the colours and the dot are worked out at
 * each paint. The dot reads the cached centre, radius and size, so the rebuild has to come first.
 */
#include "VkCLAF_RezaKnob.h"

#include "VkLookDrawing.h"
#include "VkLookHelpers.h"

#include <cmath>

VkCLAF_RezaKnob::~VkCLAF_RezaKnob() = default;

void VkCLAF_RezaKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                        juce::Slider& slider)
{
    if (geometry.needsRebuild (x, y, width, height, rotaryStartAngle, rotaryEndAngle))
    {
        // A side of 20 pixels or less gives 0 rather than a negative size; radius, line and dot
        // then shrink to 0 too.
        const auto w = static_cast<float> (juce::jmax (width, 20) - 20);
        const auto h = static_cast<float> (juce::jmax (height, 20) - 20);
        knobArea = { static_cast<float> (x) + 10.0f, static_cast<float> (y) + 10.0f, w, h };

        const auto radius = 0.5f * juce::jmin (w, h);
        lineThickness = juce::jmin (0.18f * radius, 2.0f);
        arcRadius = radius - 0.5f * lineThickness;
        dotSize = 4.0f * lineThickness;

        arcPath = VkLookDrawing::strokedArc (knobArea.getCentre(), arcRadius, rotaryStartAngle, rotaryEndAngle, lineThickness);
    }

    // The panel gives the outline colour alpha 0: the look sets the arc's alpha itself.
    const auto arcAlpha = static_cast<juce::uint8> (slider.isMouseOverOrDragging() ? 0xcc : 0x3f);
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId).withAlpha (arcAlpha));

    if (! arcPath.isEmpty())
        g.fillPath (arcPath);

    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;
    // Rotary angles start at 12 o'clock but cos and sin at 3 o'clock, hence the quarter turn taken
    // off.
    const auto theta = angle - 1.5707964f;
    const auto dotX = knobArea.getCentreX() + arcRadius * std::cos (theta);
    const auto dotY = knobArea.getCentreY() + arcRadius * std::sin (theta);

    if (dotSize > 0.0f && VkLookHelpers::isDrawable (dotX) && VkLookHelpers::isDrawable (dotY))
    {
        g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
        g.fillEllipse (dotX - 0.5f * dotSize, dotY - 0.5f * dotSize, dotSize, dotSize);
    }
}
