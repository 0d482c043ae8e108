/*
 * Draws a rotary knob in layers, from the hover brackets and the track up through disc, pointer
 * and value arc to the name. Geometry that depends only on position and size is built once in
 * rebuild and kept; whatever follows the value, the colours or the hover state is worked out in
 * each paint. The named and plain kinds differ in radius, centre and the closing name strip.
 */
#include "VkKnobPainter.h"

#include "VkLookHelpers.h"
#include "VkLookMath.h"

#include <cmath>

namespace
{
    // The fixed track, whatever the slider's rotary angles: it matches sliders set to these.
    const float trackStart = juce::MathConstants<float>::pi * 1.3f;
    // With 0 pointing up and angles running clockwise, the track covers 1.4π, or 252°, and leaves
    // 108° open around the bottom.
    const float trackEnd = juce::MathConstants<float>::pi * 2.7f;

    void strokeThin (juce::Graphics& g, const juce::Path& path)
    {
        VkLookDrawing::strokeMitred (g, path, 1.0f);
    }
}

// The ring follows the drawn rectangle, while the brackets and the disc's margin follow the
// slider's own bounds. The order matters: the disc is measured from the finished track path.
void VkKnobPainter::rebuild (int x, int y, int width, int height, juce::Rectangle<int> bounds)
{
    const auto fx = static_cast<float> (x), fy = static_cast<float> (y);
    const auto fw = static_cast<float> (width), fh = static_cast<float> (height);

    sliderArea = bounds;

    if (kind == Kind::named)
    {
        // Below the name strip: the knob's radius is 0.37 of the height.
        radius = 0.74f * fh * 0.5f;
        // At height 100 the radius is 37 and the centre lies 62 down, so the knob's circle runs
        // from 25 to 99, clear of the 20 rows of the name strip when y is 0.
        centre = { fx + 0.5f * fw, fy + 0.62f * fh };
    }
    else
    {
        // Whole-number halves less two pixels: 61 by 50 gives min(30, 25) − 2 = 23.
        radius = static_cast<float> (juce::jmin (width / 2, height / 2) - 2);
        centre = { fx + 0.5f * fw, fy + 0.5f * fh };
    }

    trackPath = VkLookDrawing::strokedArc (centre, 0.9f * radius, trackStart, trackEnd, 0.108f * fw);

    const auto w = sliderArea.getWidth();
    bracketPath = VkLookDrawing::cornerBrackets (static_cast<float> (w), static_cast<float> (sliderArea.getHeight()),
                                                 static_cast<float> (VkLookMath::truncProduct (w, 0.14f)));

    // The disc fills the ring less a margin on either side.
    const auto margin = juce::jmax (VkLookMath::truncProduct (w, 0.2f), 1);
    // The width is the measure to use, because the arc passes both its leftmost and rightmost
    // points, whereas its open bottom shortens the height. With a slider 100 wide the margin is
    // 20, so a track 97 across leaves a disc of 57.
    const auto diameter = juce::jmax (trackPath.getBounds().getWidth() - static_cast<float> (2 * margin), 0.0f);
    discArea = { centre.x - diameter / 2.0f, centre.y - diameter / 2.0f, diameter, diameter };

    pointerLength = 0.65f * radius;
    pointerWidth = 0.12f * (radius + radius);
}

void VkKnobPainter::paint (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider)
{
    // The kind is fixed at construction and so need not be part of the key.
    if (cache.needsRebuild (x, y, width, height, slider.getWidth(), slider.getHeight()))
        rebuild (x, y, width, height, slider.getLocalBounds());

    // A disabled slider keeps its resting look under the pointer.
    const auto hovered = slider.isMouseOverOrDragging() && slider.isEnabled();
    const auto valueColour = slider.findColour (juce::Slider::trackColourId);
    const auto faint = valueColour.withAlpha (static_cast<juce::uint8> (0x33));

    if (hovered)
    {
        g.setColour (slider.findColour (juce::Slider::textBoxHighlightColourId));
        strokeThin (g, bracketPath);
    }

    g.setColour (slider.findColour (juce::Slider::textBoxOutlineColourId));
    g.fillPath (trackPath);

    // A proportion of 0.5 between 1.3π and 2.7π gives 2π, which is straight up.
    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;

    if (VkLookHelpers::isDrawable (discArea))
    {
        if (hovered)
        {
            g.setColour (valueColour.withAlpha (static_cast<juce::uint8> (0xb3)));
            g.fillEllipse (discArea);
        }
        else
        {
            g.setColour (faint);
            g.drawEllipse (discArea, 1.0f);
        }
    }

    // Upright at the angle 0, from 0.33 r above the centre to 0.32 r below it; an angle that is
    // not finite has no direction to point in.
    if (std::isfinite (angle))
    {
        juce::Path pointer;
        pointer.addRoundedRectangle (-0.5f * pointerWidth, -0.33f * radius, pointerWidth, pointerLength, 4.0f, 4.0f,
                                     true, true, true, true);
        // The pointer is built around the origin, so it must be turned before it is moved; the
        // other way round it would swing about the component's corner.
        pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centre.x, centre.y));

        if (VkLookHelpers::isDrawable (pointer.getBounds()))
        {
            if (hovered)
            {
                g.setColour (juce::Colour (0xff111111));
                g.fillPath (pointer);
            }
            else
            {
                g.setColour (faint);
                strokeThin (g, pointer);
            }
        }
    }

    g.setColour (valueColour);
    // Radius and thickness must equal those of the track in rebuild, or the value arc would not
    // lie exactly over it.
    g.fillPath (VkLookDrawing::strokedArc (centre, 0.9f * radius, rotaryStartAngle, angle, 0.108f * static_cast<float> (width)));

    if (kind != Kind::named)
        return;

    const auto h = sliderArea.getHeight();
    // A height of 100 leaves a strip of 100 − 80 = 20, and the name's font is then 18 high.
    const juce::Rectangle<int> strip (0, 0, sliderArea.getWidth(), h - juce::jmin (VkLookMath::truncProduct (h, 0.8f), h));

    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    VkLookDrawing::drawFittedLine (g, slider.getName(), strip,
                                   VkLookDrawing::boldFont ("Robot Medium", VkLookMath::truncProduct (strip.getHeight(), 0.94f)));
}
