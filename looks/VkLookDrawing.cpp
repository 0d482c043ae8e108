/*
 * Works out the colours, fonts and outlines that the looks share, and paints them into the
 * caller's graphics context. Body colours pass through bodyColour and then contrasting; button
 * text passes from drawScaledText through boldFont to drawFittedLine. Outline builders return an
 * empty path for input they can't draw, and the painting functions test for that. ShadedBody alone
 * keeps state between calls: rebuild stores the geometry that draw reads, so it must run again
 * whenever the size or connected edges change. The text and stroke functions set no colour, so the
 * caller must set it first.
 */
#include "VkLookDrawing.h"

#include "VkCLAF_Base.h"
#include "VkLookHelpers.h"
#include "VkLookMath.h"

#include <cmath>

namespace VkLookDrawing
{
    juce::Rectangle<int> innerArea (int width, int height) noexcept
    {
        // The clamp keeps a tiny control from giving a negative size: a width of 1 gives an area 0
        // wide, which drawFittedLine then skips as empty.
        return { 1, 1, juce::jmax (0, width - 2), juce::jmax (0, height - 2) };
    }

    juce::Rectangle<int> buttonTextArea (int width, int height) noexcept
    {
        return { 2, 1, juce::jmax (0, width - 4), juce::jmax (0, height - 2) };
    }

    int classicSliderThumbRadius (int width, int height) noexcept
    {
        // The 2 is added after the minimum is taken: a 10 × 30 slider gives min (7, 15, 5) + 2 =
        // 7, and a size of zero still gives 2.
        return juce::jmin (7, height / 2, width / 2) + 2;
    }

    juce::Path bodyPath (int width, int height, int connectedEdgeFlags, float cornerSize)
    {
        juce::Path path;
        const auto w = static_cast<float> (width) - 1.0f;
        const auto h = static_cast<float> (height) - 1.0f;

        // A button one pixel wide has w = 0 and leaves with the path still empty, which
        // drawFlatBody takes as its sign to paint nothing.
        if (! (w > 0.0f && h > 0.0f))
            return path;

        const auto connected = [connectedEdgeFlags] (int edges) { return (connectedEdgeFlags & edges) != 0; };
        const auto left = juce::Button::ConnectedOnLeft, right = juce::Button::ConnectedOnRight;
        const auto top = juce::Button::ConnectedOnTop, bottom = juce::Button::ConnectedOnBottom;

        // The four flags go in the order top left, top right, bottom left, bottom right.
        // ConnectedOnLeft alone therefore squares the first and third corners, so that a neighbour
        // on that side joins without a notch.
        path.addRoundedRectangle (0.5f, 0.5f, w, h, cornerSize, cornerSize,
                                  ! connected (left | top), ! connected (right | top),
                                  ! connected (left | bottom), ! connected (right | bottom));
        return path;
    }

    juce::Colour contrasting (juce::Colour colour, float amount) noexcept
    {
        // A brightness of exactly 0.5 counts as light and gets the black overlay.
        const auto overlay = colour.getPerceivedBrightness() >= 0.5f ? juce::Colours::black : juce::Colours::white;
        return colour.overlaidWith (VkLookHelpers::withAlphaFraction (overlay, amount));
    }

    namespace
    {
        juce::Colour bodyColour (juce::Colour base, const juce::Button& button, bool over, bool down,
                                 float saturationWithoutFocus, float alphaWhenEnabled)
        {
            // The disabled factor replaces alphaWhenEnabled and is not multiplied with it, so a
            // disabled shaded body has 0.5 of the base alpha, not 0.45.
            auto colour = base.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : saturationWithoutFocus)
                              .withMultipliedAlpha (button.isEnabled() ? alphaWhenEnabled : 0.5f);

            // This comes after the saturation and alpha steps because contrasting judges the
            // brightness of the adjusted colour. The overlay also adds opacity: an opaque base
            // that is disabled and held down ends at about 1 − 0.5 × 0.8 = 0.6 alpha, not 0.5.
            if (down || over)
                colour = contrasting (colour, down ? 0.2f : 0.1f);

            return colour;
        }
    }

    juce::Colour flatFillColour (juce::Colour base, const juce::Button& button, bool isMouseOverButton, bool isButtonDown)
    {
        return bodyColour (base, button, isMouseOverButton, isButtonDown, 1.0f, 1.0f);
    }

    juce::Colour shadedBodyColour (juce::Colour base, const juce::Button& button, bool isMouseOverButton, bool isButtonDown)
    {
        return bodyColour (base, button, isMouseOverButton, isButtonDown, 0.9f, 0.9f);
    }

    void drawFlatBody (juce::Graphics& g, const juce::Button& button, juce::Colour base,
                       bool isMouseOverButton, bool isButtonDown)
    {
        const auto colour = flatFillColour (base, button, isMouseOverButton, isButtonDown);
        const auto path = bodyPath (button.getWidth(), button.getHeight(), button.getConnectedEdgeFlags());

        if (path.isEmpty())
            return;

        g.setColour (colour);
        g.fillPath (path);
    }

    void ShadedBody::rebuild (int width, int height, int connectedEdgeFlags)
    {
        // The same height − 1 that bodyPath uses, so the shading spans exactly the body. It starts
        // at 0, so a draw before the first rebuild paints nothing.
        shadeHeight = height - 1;
        path = bodyPath (width, height, connectedEdgeFlags);
    }

    void ShadedBody::draw (juce::Graphics& g, const juce::Button& button, juce::Colour base,
                           bool isMouseOverButton, bool isButtonDown) const
    {
        const auto colour = shadedBodyColour (base, button, isMouseOverButton, isButtonDown);

        if (shadeHeight > 0)
            VkCLAF_Base::drawShadedPath (g, path, colour, static_cast<float> (shadeHeight));
    }

    Arrow arrowFor (const juce::String& buttonText) noexcept
    {
        if (buttonText == "<")
            return Arrow::left;

        if (buttonText == ">")
            return Arrow::right;

        return Arrow::none;
    }

    juce::Path arrowTriangle (Arrow arrow, float width, float height)
    {
        juce::Path path;

        // The choices below treat whatever is not left as right, so none has to leave here.
        if (arrow == Arrow::none)
            return path;

        const auto tipX = (arrow == Arrow::left ? 0.3f : 0.7f) * width;
        const auto baseX = (arrow == Arrow::left ? 0.7f : 0.3f) * width;

        path.startNewSubPath (tipX, 0.5f * height);
        path.lineTo (baseX, 0.25f * height);
        path.lineTo (baseX, 0.75f * height);
        path.closeSubPath();
        return path;
    }

    juce::Font boldFont (const juce::String& typeface, int height)
    {
        return { typeface, static_cast<float> (height), juce::Font::bold };
    }

    void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                         const juce::Font& font, juce::Justification justification, float minimumHorizontalScale)
    {
        if (text.isEmpty() || area.isEmpty())
            return;

        // The font stays set in g after the call.
        g.setFont (font);
        g.drawFittedText (text, area, justification, 1, minimumHorizontalScale);
    }

    void drawScaledText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                         const juce::String& typeface, float heightFactor)
    {
        // The height is cut, not rounded: an area 20 high at 0.98 gives 19.6 and so a 19-pixel
        // font.
        drawFittedLine (g, text, area, boldFont (typeface, VkLookMath::truncProduct (area.getHeight(), heightFactor)));
    }

    juce::Colour brightenedOffTextColour (const juce::Button& button, bool useOnColour)
    {
        if (useOnColour)
            return button.findColour (juce::TextButton::textColourOnId);

        const auto off = button.findColour (juce::TextButton::textColourOffId);
        // Asks the button for the pointer's position itself, unlike dimmedOffTextColour, which
        // relies on the flag its caller passes.
        return button.isMouseOver (false) ? off.brighter (0.7f) : off;
    }

    juce::Colour dimmedOffTextColour (const juce::Button& button, bool useOnColour, bool pointerOver, float restingAlpha)
    {
        if (useOnColour)
            return button.findColour (juce::TextButton::textColourOnId);

        // The alpha is replaced, not scaled, so a translucent off colour becomes fully opaque
        // while the pointer is over.
        return VkLookHelpers::withAlphaFraction (button.findColour (juce::TextButton::textColourOffId),
                                                 pointerOver ? 1.0f : restingAlpha);
    }

    juce::Path sideBrackets (float width, float height, float arm)
    {
        juce::Path path;

        path.startNewSubPath (arm, 0.0f);
        path.lineTo (0.0f, 0.0f);
        path.lineTo (0.0f, height);
        path.lineTo (arm, height);

        // A new sub-path, so no line joins the two brackets. With width 100 and arm 5 this one
        // starts at x = 95 and turns back to it at the bottom.
        path.startNewSubPath (width - arm, 0.0f);
        path.lineTo (width, 0.0f);
        path.lineTo (width, height);
        path.lineTo (width - arm, height);
        return path;
    }

    juce::Path cornerBrackets (float width, float height, float arm)
    {
        juce::Path path;

        // The tip is the middle point of one continuous sub-path, so the stroke forms a joint
        // there; two separate lines would leave butt ends and a nick in the corner.
        const auto corner = [&path] (juce::Point<float> start, juce::Point<float> tip, juce::Point<float> end)
        {
            path.startNewSubPath (start);
            path.lineTo (tip);
            path.lineTo (end);
        };

        corner ({ 0.0f, arm }, { 0.0f, 0.0f }, { arm, 0.0f });
        corner ({ 0.0f, height - arm }, { 0.0f, height }, { arm, height });
        corner ({ width, arm }, { width, 0.0f }, { width - arm, 0.0f });
        corner ({ width, height - arm }, { width, height }, { width - arm, height });
        return path;
    }

    void strokeMitred (juce::Graphics& g, const juce::Path& path, float thickness)
    {
        // The negated comparison also catches a NaN thickness. The bounds test keeps coordinates
        // beyond the renderer's range from reaching the stroker.
        if (! (thickness > 0.0f) || ! std::isfinite (thickness) || path.isEmpty()
             || ! VkLookHelpers::isDrawable (path.getBounds()))
            return;

        g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    double sliderValue (juce::Slider& slider)
    {
        // Reading the value object is what avoids the style check; that accessor is not const,
        // hence the non-const slider parameter.
        return static_cast<double> (slider.getValueObject().getValue());
    }

    juce::Path strokedArc (juce::Point<float> centre, float radius, float fromRadians, float toRadians, float thickness)
    {
        juce::Path outline;

        if (! (radius > 0.0f && thickness > 0.0f) || ! std::isfinite (radius) || ! std::isfinite (thickness)
             || ! std::isfinite (fromRadians) || ! std::isfinite (toRadians))
            return outline;

        // Reach adds the whole thickness although the stroke extends only half of it outwards:
        // radius 10 and thickness 4 are tested at 14 while the ink ends at 12.
        const auto reach = radius + thickness;
        if (! VkLookHelpers::isDrawable (juce::Rectangle<float> (centre.x - reach, centre.y - reach, 2.0f * reach, 2.0f * reach)))
            return outline;

        // An arc longer than two turns is cut to two. Far from zero a float angle no longer
        // moves by the framework's step, so both ends are turned back by whole turns first
        // (the same points on the ring); rotary angles never get there.
        constexpr auto turn = juce::MathConstants<double>::twoPi;
        auto from = static_cast<double> (fromRadians), to = static_cast<double> (toRadians);
        // The signed span is taken before from is changed, so the direction survives: 0 to 100
        // radians becomes 0 to about 12.57, and 0 to −100 becomes 0 to about −12.57.
        const auto span = juce::jlimit (-2.0 * turn, 2.0 * turn, to - from);

        // Angles within 32 turns, about 201 radians, pass through untouched. Beyond that, 1000 to
        // 1001 becomes about 0.97 to 1.97.
        if (std::abs (from) > 32.0 * turn)
            from = std::fmod (from, turn);

        // Rebuilt from the limited span, because reducing each end separately could change the
        // arc's length or direction.
        to = from + span;

        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, static_cast<float> (from), static_cast<float> (to), true);

        juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (outline, arc);
        return outline;
    }
}
