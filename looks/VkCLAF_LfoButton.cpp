/*
 * Replaces a button's caption with a line drawing of the waveform the caption names. Both drawing
 * passes first bring the shapes up to date for the size of the button in hand, because one look
 * object may serve several buttons. The text pass then picks a shape by the caption and strokes it
 * over the plate. Shapes and line thickness are members derived from the same icon square, so they
 * change together.
 */
#include "VkCLAF_LfoButton.h"

#include <initializer_list>

VkCLAF_LfoButton::~VkCLAF_LfoButton() = default;

namespace
{
    // The path is left open, so stroking it draws no line from the last point back to the first.
    juce::Path polyline (std::initializer_list<juce::Point<float>> points)
    {
        juce::Path path;
        bool first = true;

        for (auto p : points)
        {
            if (first)
                path.startNewSubPath (p);
            else
                path.lineTo (p);

            first = false;
        }
        return path;
    }
}

void VkCLAF_LfoButton::updateWaveforms (int width, int height)
{
    if (! cache.needsRebuild (width, height))
        return;

    // An icon square of 0.85 of the shorter side, centred horizontally; its levels are measured
    // from the button's top, not centred.
    const auto w = static_cast<float> (width);
    // For a button of 100 by 40, a is 34, the icon runs from x 33 to 67, and its levels are 6.8 at
    // the top and 31.62 at the bottom.
    const auto a = 0.85f * juce::jmin (w, static_cast<float> (height));
    const auto x0 = w * 0.5f - a * 0.5f;
    const auto cx = x0 + a * 0.5f;
    const auto x1 = x0 + a;
    const auto s = 0.165f * a;
    const auto upper = 0.2f * a;
    const auto lower = 0.93f * a;

    // This path is extended in place, so the old curve must go first; the other shapes are
    // replaced by assignment.
    sinePath.clear();
    sinePath.startNewSubPath (x0, lower);
    // A quadratic curve passes only halfway towards its control point: with that point at -0.5 a
    // the peak lies at 0.215 a, close to the upper level of the other shapes.
    sinePath.quadraticTo (cx, -0.5f * a, x1, lower);

    trianglePath = polyline ({ { x0, lower }, { cx, upper }, { x1, lower } });
    rampUpPath = polyline ({ { x0, lower }, { x1, upper } });
    rampDownPath = polyline ({ { x0, upper }, { x1, lower } });
    squarePath = polyline ({ { x0, upper }, { cx, upper }, { cx, lower }, { x1, lower } });

    const auto middle = 0.5f * a, high = 0.4f * a, low = 0.71f * a;
    // Six held levels joined by vertical jumps, each jump being two points with the same x. Five
    // steps are 0.165 a wide; the last takes the remaining 0.175 a, so the drawing ends exactly at
    // x1.
    randomPath = polyline ({ { x0, middle }, { x0 + s, middle }, { x0 + s, high }, { x0 + 2 * s, high },
                             { x0 + 2 * s, lower }, { x0 + 3 * s, lower }, { x0 + 3 * s, low }, { x0 + 4 * s, low },
                             { x0 + 4 * s, upper }, { x0 + 5 * s, upper }, { x0 + 5 * s, middle }, { x1, middle } });

    // Thin buttons still get a visible line.
    strokeThickness = juce::jmax (0.08f * a, 1.0f);
}

// Returns a reference to a member, so a later rebuild for another size changes what the caller
// sees. Nothing adds to noPath, which lets the caller treat an unknown name as an empty drawing.
const juce::Path& VkCLAF_LfoButton::waveformFor (const juce::String& buttonText, int width, int height)
{
    updateWaveforms (width, height);

    // Exact, case-sensitive names.
    if (buttonText == "Sin")  return sinePath;
    if (buttonText == "Tri")  return trianglePath;
    if (buttonText == "Up")   return rampUpPath;
    if (buttonText == "Down") return rampDownPath;
    if (buttonText == "Squ")  return squarePath;
    if (buttonText == "Rnd")  return randomPath;

    return noPath;
}

void VkCLAF_LfoButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                             const juce::Colour& backgroundColour,
                                             bool isMouseOverButton, bool isButtonDown)
{
    updateWaveforms (button.getWidth(), button.getHeight());
    VkLookDrawing::drawFlatBody (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_LfoButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // This call also refreshes strokeThickness, so it has to come before the stroke below.
    const auto& waveform = waveformFor (button.getButtonText(), button.getWidth(), button.getHeight());

    if (waveform.isEmpty())
        return;

    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getToggleState()));
    VkLookDrawing::strokeMitred (g, waveform, strokeThickness);
}
