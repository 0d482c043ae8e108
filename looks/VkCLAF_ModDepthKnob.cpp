/*
 * Draws a knob whose value arc grows from the top to either side, in layers: hover brackets, split
 * ring, value arc, then the two signs. The ring, brackets and measures are kept between paints,
 * while the value arc is built anew each time because it follows the position. Colours are also
 * looked up at every paint, so changing one needs no rebuild.
 */
#include "VkCLAF_ModDepthKnob.h"

#include "VkLookMath.h"

VkCLAF_ModDepthKnob::~VkCLAF_ModDepthKnob() = default;

void VkCLAF_ModDepthKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    // Kept out of the cached block because the value arc needs it at each paint; a width of 40
    // gives 5.2.
    const auto ringThickness = 0.13f * static_cast<float> (width);

    // Both sizes are in the key: the ring follows the rectangle passed in, the brackets and signs
    // the slider's own bounds.
    if (cache.needsRebuild (x, y, width, height, slider.getWidth(), slider.getHeight()))
    {
        sliderArea = slider.getLocalBounds();
        // The halves are integer divisions: 41 by 40 gives 20 and 20, so the radius is 18 and the
        // arcs are built at 0.9 of it, 16.2.
        radius = static_cast<float> (juce::jmin (width / 2, height / 2) - 2);
        centre = { 0.5f * static_cast<float> (width) + static_cast<float> (x),
                   0.5f * static_cast<float> (height) + static_cast<float> (y) };

        trackPath = VkLookDrawing::strokedArc (centre, 0.9f * radius, leftArcStart, leftArcEnd, ringThickness);
        trackPath.addPath (VkLookDrawing::strokedArc (centre, 0.9f * radius, rightArcStart, rightArcEnd, ringThickness));

        const auto w = static_cast<float> (sliderArea.getWidth());
        bracketPath = VkLookDrawing::cornerBrackets (w, static_cast<float> (sliderArea.getHeight()), 0.18f * w);
        // The floor of one pixel takes effect for widths below 15, where 0.07 of the width is less
        // than 1.
        bracketThickness = juce::jmax (0.07f * static_cast<float> (width), 1.0f);
    }

    const auto hovered = slider.isMouseOverOrDragging() && slider.isEnabled();
    const auto trackColour = slider.findColour (juce::Slider::textBoxOutlineColourId);
    const auto valueColour = slider.findColour (juce::Slider::trackColourId);
    const auto textColour = slider.findColour (hovered ? juce::Slider::trackColourId : juce::Slider::textBoxTextColourId);

    if (hovered)
    {
        g.setColour (slider.findColour (juce::Slider::textBoxHighlightColourId).brighter (0.3f));
        VkLookDrawing::strokeMitred (g, bracketPath, bracketThickness);
    }

    g.setColour (trackColour);
    g.fillPath (trackPath);

    // From just beside the top toward the side the position lies on; none at the middle (nor
    // for a position that is not a number).
    const auto reach = (rotaryEndAngle - rotaryStartAngle) * (sliderPosProportional + (-0.5f));

    // With a span of 2.8 radians, position 0.25 gives a reach of -0.7 and an arc from -0.1 to
    // -0.7; position 0.75 mirrors it from 0.1 to 0.7.
    if (sliderPosProportional < 0.5f || sliderPosProportional > 0.5f)
    {
        const auto start = sliderPosProportional < 0.5f ? -0.1f : 0.1f;
        g.setColour (valueColour.withAlpha (static_cast<juce::uint8> (0xf3)));
        g.fillPath (VkLookDrawing::strokedArc (centre, 0.9f * radius, start, reach, ringThickness));
    }

    // The margin comes from the width but is taken off all four sides. A 100 by 100 slider loses
    // about 29 on each, leaving about 42 and a font height of about 35.
    const auto margin = VkLookMath::truncProduct (sliderArea.getWidth(), 0.29f);
    const auto signs = sliderArea.reduced (margin);
    const auto font = VkLookDrawing::boldFont ("Robot Bold", VkLookMath::truncProduct (signs.getHeight(), 0.85f));

    g.setColour (textColour.darker (0.4f));
    // Both signs share one box and are kept apart only by their justification.
    VkLookDrawing::drawFittedLine (g, "-", signs, font, juce::Justification::left);
    VkLookDrawing::drawFittedLine (g, "+", signs, font, juce::Justification::right);
}
