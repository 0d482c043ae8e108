// The rotary-slider looks that draw the slider themselves: the on/off number box (a faint bar,
// the name and the value in hundredths, an outline), the modulation-depth knob (a split ring,
// a value arc to either side of the top, "-" and "+") and the named and plain knobs (track,
// value arc, disc, pointer, brackets; the named one with the name above).
//
// Deliberate faults these tests caught (each put back):
// - on/off box: the number rounded half away from zero (0.125 showed 13); the NaN check of the
//   number dropped ("Amt-2147483648"); the bar not cut at the right edge (1.5 filled 151 wide);
//   the hover alpha bytes swapped;
// - depth knob: the value arc from +0.1 on both sides (the left arc crossed the top); the
//   signs' box reduced by half the margin; the signs in the track colour without the pointer;
//   the hover test without isEnabled (a disabled parent drew brackets); the cache keyed on the
//   width alone (a taller slider kept its knob where it was);
// - knobs: the disc less one margin instead of two; the pointer rotated after its translation
//   (it swung around the slider's corner); the pointer stroked, not filled, while hovered; the
//   named knob's centre at half the height; its radius from the width; the cache keyed on the
//   width alone.

#include "ButtonBench.h"
#include "DrawnText.h"
#include "LookBench.h"

#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>

#include <cmath>
#include <limits>

using namespace LookBench;

namespace
{
    const auto nanD = std::numeric_limits<double>::quiet_NaN();
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    const auto pi = juce::MathConstants<float>::pi;

    const juce::Colour background (0xff101418), outline (0xff204060), text (0xffe0c0a0), track (0xff30c0ff),
                       highlight (0xff806040);

    class KnobLook : public ::testing::Test
    {
    protected:
        VkCLAF_Base fonts;
        ScopedDefaultLook installed { fonts };
    };

    struct TestKnob
    {
        TestKnob (juce::LookAndFeel& look, int w, int h, const juce::String& name = {})
            : slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox)
        {
            slider.setName (name);
            slider.setColour (juce::Slider::backgroundColourId, background);
            slider.setColour (juce::Slider::textBoxOutlineColourId, outline);
            slider.setColour (juce::Slider::textBoxTextColourId, text);
            slider.setColour (juce::Slider::trackColourId, track);
            slider.setColour (juce::Slider::textBoxHighlightColourId, highlight);
            slider.setRange (-1.0e13, 1.0e13);
            slider.setLookAndFeel (&look);
            slider.setSize (w, h);
        }

        ~TestKnob() { slider.setLookAndFeel (nullptr); }

        juce::Slider slider;
    };

    // Drawn directly at the slider's size with the given position and angles (the framework's
    // own paint checks that its positions are numbers).
    std::unique_ptr<DrawnText::Canvas> drawKnob (juce::LookAndFeel& look, juce::Slider& slider, float position,
                                                 float start = 1.2f * pi, float end = 2.8f * pi)
    {
        auto canvas = std::make_unique<DrawnText::Canvas> (slider.getWidth(), slider.getHeight());
        look.drawRotarySlider (canvas->g, 0, 0, slider.getWidth(), slider.getHeight(), position, start, end, slider);
        return canvas;
    }

    ::testing::AssertionResult boundsNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, float tolerance)
    {
        if (std::abs (actual.getX() - expected.getX()) <= tolerance && std::abs (actual.getY() - expected.getY()) <= tolerance
             && std::abs (actual.getRight() - expected.getRight()) <= tolerance
             && std::abs (actual.getBottom() - expected.getBottom()) <= tolerance)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toString() << " is not within " << tolerance << " of " << expected.toString();
    }

    juce::Rectangle<float> mirrored (juce::Rectangle<float> r, float axis)
    {
        return { 2.0f * axis - r.getRight(), r.getY(), r.getWidth(), r.getHeight() };
    }
}

//==============================================================================
// On/off number box

namespace
{
    struct BoxCase
    {
        double value;
        const char* name;
        const char* shown;   // as drawn: the framework draws no spaces
        int barWidth;
    };

    void PrintTo (const BoxCase& c, std::ostream* os) { *os << '"' << c.name << "\" " << c.value; }

    class OnOffBox : public KnobLook, public ::testing::WithParamInterface<BoxCase> {};
}

TEST_P (OnOffBox, BarAndNameWithHundredths)
{
    const auto& c = GetParam();
    VkCLAF_OnOffNumbBox look;
    TestKnob box (look, 101, 20, c.name);
    if (c.value > 1.0e13)
        box.slider.setRange (0.0, c.value);   // a range that reaches the value
    box.slider.setValue (c.value, juce::dontSendNotification);

    // Through the framework's paint where it takes the value, directly for NaN.
    const auto canvas = std::isnan (c.value) ? drawKnob (look, box.slider, 0.5f) : DrawnText::paint (box.slider);
    const auto fills = canvas->context.fills();

    // The background, the bar if any, the outline's four edges.
    ASSERT_EQ (fills.size(), c.barWidth > 0 ? 6u : 5u);
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 101.0f, 20.0f));
    EXPECT_EQ (fills[0].colour(), background);

    if (c.barWidth > 0)
    {
        EXPECT_EQ (fills[1].bounds, juce::Rectangle<float> (0.0f, 0.0f, static_cast<float> (c.barWidth), 20.0f));
        EXPECT_EQ (fills[1].colour(), juce::Colour (0x3f536c84)) << "outline colour brightened by 0.3, alpha 0x3f";
    }

    EXPECT_EQ (DrawnText::text (canvas->context), juce::String (c.shown));
    for (const auto& glyph : canvas->context.glyphs())
    {
        EXPECT_EQ (glyph.colour(), text);
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 18.0f);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
    }
}

INSTANTIATE_TEST_SUITE_P (Values, OnOffBox, ::testing::Values (
    BoxCase { 0.0, "Amt ", "Amt0", 0 },
    BoxCase { 1.0, "Amt ", "Amt100", 101 },
    BoxCase { 0.5, "Amt ", "Amt50", 50 },           // 50.5 truncated
    BoxCase { 0.125, "Amt ", "Amt12", 12 },         // 12.5 to the even 12
    BoxCase { 0.375, "Amt ", "Amt38", 37 },         // 37.5 to the even 38
    BoxCase { -0.25, "Amt ", "Amt-25", 0 },
    BoxCase { 1.5, "Amt ", "Amt150", 101 },         // cut at the right edge
    BoxCase { 0.5, "", "50", 50 },
    BoxCase { 1.0e12, "Amt ", "Amt2147483647", 101 },
    BoxCase { -1.0e12, "Amt ", "Amt-2147483648", 0 },
    BoxCase { std::numeric_limits<double>::max(), "Amt ", "Amt2147483647", 101 },   // products overflow
    BoxCase { nanD, "Amt ", "Amt", 0 }));           // no number, no bar

TEST_F (KnobLook, OnOffFontFollowsTheHeight)
{
    VkCLAF_OnOffNumbBox look;

    for (auto [h, fontHeight] : { std::pair { 20, 18.0f }, { 9, 8.0f }, { 40, 36.0f } })
    {
        TestKnob box (look, 60, h, "x");
        const auto glyphs = DrawnText::paint (box.slider)->context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << h;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << h;
    }
}

TEST_F (KnobLook, OnOffOutlineStrongerUnderThePointer)
{
    VkCLAF_OnOffNumbBox look;
    TestKnob box (look, 80, 20, "Amt");
    box.slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00204060));   // its alpha is replaced
    box.slider.setValue (0.5);
    ButtonBench::OnDesktop desktop (box.slider);

    auto fills = ButtonBench::paintRecorded (box.slider)->context.fills();
    EXPECT_EQ (fills[1].colour(), juce::Colour (0x3f536c84));
    EXPECT_EQ (fills.back().colour(), juce::Colour (0x47204060));
    EXPECT_EQ (fills.back().bounds.getWidth(), 1.0f) << "the outline's last edge";

    desktop.pointerOver (true);
    fills = ButtonBench::paintRecorded (box.slider)->context.fills();
    EXPECT_EQ (fills.back().colour(), juce::Colour (0xb3204060));
    EXPECT_EQ (fills[1].colour(), juce::Colour (0x3f536c84)) << "the bar as ever";

    const auto image = render (box.slider, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (79, 10), juce::Colour (0xff000000).overlaidWith (background)
                                                              .overlaidWith (juce::Colour (0xb3204060)), 2));
}

//==============================================================================
// Modulation-depth knob

TEST_F (KnobLook, DepthKnob60RingBracketsAndSigns)
{
    VkCLAF_ModDepthKnob look;
    TestKnob knob (look, 60, 60);
    knob.slider.setValue (0.0);   // the middle of the range: no value arc
    ButtonBench::OnDesktop desktop (knob.slider);
    desktop.pointerOver (true);

    const auto canvas = DrawnText::paint (knob.slider);
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 2u) << "brackets and ring, no value arc";

    // Brackets: arms 10.8 long on the slider's edges, 4.2 thick with mitred corners.
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff9d846c)) << "the highlight brightened by 0.3";
    EXPECT_TRUE (boundsNear (fills[0].bounds, { -2.1f, -2.1f, 64.2f, 64.2f }, 0.01f));
    EXPECT_TRUE (hasPointNear (fills[0].path, { 10.8f, 2.1f }, 0.01f));
    EXPECT_TRUE (hasPointNear (fills[0].path, { 49.2f, 62.1f }, 0.01f));

    // Ring: radius 25.2 around (30, 30), 7.8 thick, open at the top and the bottom.
    EXPECT_EQ (fills[1].colour(), outline);
    EXPECT_NEAR (fills[1].bounds.getX(), 0.9f, 0.05f);
    EXPECT_NEAR (fills[1].bounds.getRight(), 59.1f, 0.05f);
    EXPECT_FALSE (fills[1].path.contains (30.0f, 4.8f)) << "the top gap";
    EXPECT_FALSE (fills[1].path.contains (30.0f, 55.2f)) << "the bottom gap";
    EXPECT_TRUE (fills[1].path.contains (4.8f, 30.0f));
    EXPECT_TRUE (fills[1].path.contains (55.2f, 30.0f));

    // Signs in the box (17, 17, 26, 26): "-" at its left edge, "+" at its right, 22 high.
    EXPECT_EQ (DrawnText::text (canvas->context), "-+");
    const auto glyphs = canvas->context.glyphs();
    ASSERT_EQ (glyphs.size(), 2u);
    EXPECT_FLOAT_EQ (glyphs[0].origin.x, 17.0f);
    EXPECT_GT (glyphs[1].origin.x, 30.0f);
    EXPECT_LT (glyphs[1].origin.x, 43.0f);
    for (const auto& glyph : glyphs)
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 22.0f);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
        EXPECT_EQ (glyph.colour(), juce::Colour (0xff2289b6)) << "the track colour darkened by 0.4 under the pointer";
    }
}

namespace
{
    struct ArcCase
    {
        float position;
        bool drawn;
        float start, end;   // clockwise from the top
    };

    void PrintTo (const ArcCase& c, std::ostream* os) { *os << c.position; }

    class DepthArc : public KnobLook, public ::testing::WithParamInterface<ArcCase> {};

    // A point on the ring's centre line (radius 25.2 around (30, 30)).
    juce::Point<float> onRing (float angle)
    {
        return { 30.0f + 25.2f * std::sin (angle), 30.0f - 25.2f * std::cos (angle) };
    }
}

TEST_P (DepthArc, FromTheTopTowardTheSideOfThePosition)
{
    const auto& c = GetParam();
    VkCLAF_ModDepthKnob look;
    TestKnob knob (look, 60, 60);

    // The span 1.6π: the arc reaches 0.8π either side of the top.
    const auto fills = drawKnob (look, knob.slider, c.position)->context.fills();
    ASSERT_EQ (fills.size(), c.drawn ? 2u : 1u);

    if (! c.drawn)
        return;

    const auto& arc = fills[1];
    EXPECT_EQ (arc.colour(), track.withAlpha (static_cast<juce::uint8> (0xf3)));

    // 0.2 rad on the ring is 5 pixels, beyond the round ends (3.9).
    const auto direction = c.end > c.start ? 1.0f : -1.0f;
    const auto side = c.start > 0.0f ? 1.0f : -1.0f;
    EXPECT_TRUE (arc.path.contains (onRing (0.5f * (c.start + c.end))));
    EXPECT_FALSE (arc.path.contains (onRing (c.end + 0.2f * direction))) << "ends at " << c.end;
    EXPECT_FALSE (arc.path.contains (onRing (-0.2f * side))) << "never on the other side of the top";
}

INSTANTIATE_TEST_SUITE_P (Positions, DepthArc, ::testing::Values (
    ArcCase { 1.0f, true, 0.1f, 0.8f * pi },
    ArcCase { 0.0f, true, -0.1f, -0.8f * pi },
    ArcCase { 0.75f, true, 0.1f, 0.4f * pi },
    ArcCase { 0.25f, true, -0.1f, -0.4f * pi },
    ArcCase { 0.51f, true, 0.1f, 0.016f * pi },     // back from 0.1 to about 0.05
    ArcCase { 0.5f, false, 0.0f, 0.0f },
    ArcCase { nanF, false, 0.0f, 0.0f }));

TEST_F (KnobLook, DepthArcsMirrorEachOther)
{
    VkCLAF_ModDepthKnob look;
    TestKnob knob (look, 60, 60);

    for (auto position : { 1.0f, 0.9f, 0.6f })
    {
        const auto right = drawKnob (look, knob.slider, position)->context.fills()[1].bounds;
        const auto left = drawKnob (look, knob.slider, 1.0f - position)->context.fills()[1].bounds;
        EXPECT_TRUE (boundsNear (left, mirrored (right, 30.0f), 0.05f)) << position;
    }
}

TEST_F (KnobLook, DepthSignsAndBracketsFollowHoverAndEnablement)
{
    VkCLAF_ModDepthKnob look;
    juce::Component parent;
    TestKnob knob (look, 60, 60);
    parent.setSize (60, 60);
    parent.addAndMakeVisible (knob.slider);
    knob.slider.setValue (0.0);
    ButtonBench::OnDesktop desktop (parent);

    const auto signColour = [&]
    {
        const auto canvas = DrawnText::paint (knob.slider);
        return std::pair { canvas->context.glyphs()[0].colour(), canvas->context.fills().size() };
    };

    EXPECT_EQ (signColour(), std::pair (juce::Colour (0xffa08972), size_t { 1 })) << "text colour darkened, no brackets";

    desktop.pointerOver (true);
    ASSERT_TRUE (knob.slider.isMouseOverOrDragging());
    EXPECT_EQ (signColour(), std::pair (juce::Colour (0xff2289b6), size_t { 2 }));

    parent.setEnabled (false);
    EXPECT_EQ (signColour(), std::pair (juce::Colour (0xffa08972), size_t { 1 })) << "a disabled parent: not hovered";
}

TEST_F (KnobLook, DepthBracketsThinUnder15Pixels)
{
    VkCLAF_ModDepthKnob look;
    TestKnob knob (look, 14, 14);
    ButtonBench::OnDesktop desktop (knob.slider);
    desktop.pointerOver (true);

    const auto fills = drawKnob (look, knob.slider, 0.5f)->context.fills();
    ASSERT_FALSE (fills.empty());
    EXPECT_TRUE (boundsNear (fills[0].bounds, { -0.5f, -0.5f, 15.0f, 15.0f }, 0.01f)) << "0.07 × 14 is below 1";
}

TEST_F (KnobLook, DepthHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_ModDepthKnob look;
    TestKnob knob (look, 60, 60);
    knob.slider.setValue (0.0);
    ButtonBench::paintRecorded (knob.slider);

    knob.slider.setSize (60, 80);
    const auto ring = ButtonBench::paintRecorded (knob.slider)->context.fills()[0].bounds;
    EXPECT_NEAR (ring.getCentreY(), 40.0f, 0.05f);
    EXPECT_NEAR (ring.getX(), 0.9f, 0.05f) << "the radius from the smaller half";
}

//==============================================================================
// Named and plain knobs

namespace
{
    // The fills of a knob: [brackets,] track, disc, pointer, value arc.
    struct KnobFills
    {
        explicit KnobFills (std::vector<DrawOp> all) : fills (std::move (all)) {}

        const DrawOp& fromEnd (size_t i) const { return fills[fills.size() - 1 - i]; }
        const DrawOp& valueArc() const { return fromEnd (0); }
        const DrawOp& pointer() const { return fromEnd (1); }
        const DrawOp& disc() const { return fromEnd (2); }
        const DrawOp& trackFill() const { return fromEnd (3); }

        std::vector<DrawOp> fills;
    };
}

TEST_F (KnobLook, PlainKnob60)
{
    VkKorvix_CLAF_Knob2 look;
    TestKnob knob (look, 60, 60, "Rate");
    ButtonBench::OnDesktop desktop (knob.slider);
    desktop.pointerOver (true);

    // Upright pointer: angles −π to π at the position 0.5.
    const auto canvas = drawKnob (look, knob.slider, 0.5f, -pi, pi);
    const KnobFills knobFills (canvas->context.fills());
    ASSERT_EQ (knobFills.fills.size(), 5u);
    EXPECT_TRUE (canvas->context.glyphs().empty()) << "no text";

    // Brackets: arms of 8, 1 thick, in the highlight colour as it is.
    EXPECT_EQ (knobFills.fills[0].colour(), highlight);
    EXPECT_TRUE (boundsNear (knobFills.fills[0].bounds, { -0.5f, -0.5f, 61.0f, 61.0f }, 0.01f));
    EXPECT_TRUE (hasPointNear (knobFills.fills[0].path, { 8.0f, 0.5f }, 0.01f));

    // Track: radius 25.2 around (30, 30), 6.48 thick, about 56.9 wide.
    EXPECT_EQ (knobFills.trackFill().colour(), outline);
    EXPECT_NEAR (knobFills.trackFill().bounds.getWidth(), 56.9f, 0.05f);
    EXPECT_NEAR (knobFills.trackFill().bounds.getCentreX(), 30.0f, 0.01f);

    // Disc: 56.9 less twice the margin 12, filled under the pointer.
    const auto disc = knobFills.disc();
    EXPECT_EQ (disc.colour(), track.withAlpha (static_cast<juce::uint8> (0xb3)));
    EXPECT_NEAR (disc.bounds.getWidth(), 32.9f, 0.05f);
    EXPECT_NEAR (disc.bounds.getCentreX(), 30.0f, 0.01f);
    EXPECT_NEAR (disc.bounds.getCentreY(), 30.0f, 0.01f);

    // Pointer: 6.72 wide, 18.2 long, from 0.33 r above the centre; opaque 0xff111111.
    EXPECT_EQ (knobFills.pointer().colour(), juce::Colour (0xff111111));
    EXPECT_TRUE (boundsNear (knobFills.pointer().bounds, { 26.64f, 20.76f, 6.72f, 18.2f }, 0.01f));

    // The value arc in the track colour as it is.
    EXPECT_EQ (knobFills.valueArc().colour(), track);
}

TEST_F (KnobLook, NamedKnob60)
{
    VkKorvix_CLAF_Knob1 look;
    TestKnob knob (look, 60, 60, "Rate");

    const auto canvas = drawKnob (look, knob.slider, 0.5f, -pi, pi);
    const KnobFills knobFills (canvas->context.fills());
    ASSERT_EQ (knobFills.fills.size(), 4u) << "no brackets at rest";

    // r = 22.2 around (30, 37.2): the pointer runs from 37.2 − 7.326 down 14.43.
    EXPECT_TRUE (boundsNear (knobFills.pointer().bounds, { 30.0f - 2.664f - 0.5f, 37.2f - 7.326f - 0.5f, 5.328f + 1.0f, 14.43f + 1.0f }, 0.05f))
        << "stroked 1 thick at rest";
    EXPECT_EQ (knobFills.pointer().colour(), track.withAlpha (static_cast<juce::uint8> (0x33)));
    EXPECT_EQ (knobFills.disc().colour(), track.withAlpha (static_cast<juce::uint8> (0x33)));
    EXPECT_NEAR (knobFills.trackFill().bounds.getCentreX(), 30.0f, 0.01f);
    EXPECT_NEAR (knobFills.trackFill().bounds.getWidth(), 2.0f * (0.9f * 22.2f) + 6.48f, 0.1f);

    // The name in the strip (0, 0, 60, 12), 11 high.
    EXPECT_EQ (DrawnText::text (canvas->context), "Rate");
    for (const auto& glyph : canvas->context.glyphs())
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 11.0f);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
        EXPECT_EQ (glyph.colour(), text);
        EXPECT_LE (glyph.origin.y, 12.0f);
    }

    // Wider than high: the radius still follows the height (0.37 of 60), the track 0.108 of the width.
    knob.slider.setSize (80, 60);
    const KnobFills wide (drawKnob (look, knob.slider, 0.5f, -pi, pi)->context.fills());
    EXPECT_NEAR (wide.trackFill().bounds.getWidth(), 2.0f * (0.9f * 22.2f) + 8.64f, 0.1f);
    EXPECT_NEAR (wide.trackFill().bounds.getCentreX(), 40.0f, 0.01f);
}

TEST_F (KnobLook, KnobPointerTurnsWithTheValue)
{
    VkKorvix_CLAF_Knob2 look;
    TestKnob knob (look, 60, 60);

    // A quarter turn clockwise: the pointer's far end (0.33 r) to the right of the centre.
    const KnobFills quarter (drawKnob (look, knob.slider, 0.25f, 0.0f, 2.0f * pi)->context.fills());
    EXPECT_TRUE (boundsNear (quarter.pointer().bounds, { 30.0f - 8.96f - 0.5f, 30.0f - 3.36f - 0.5f, 18.2f + 1.0f, 6.72f + 1.0f }, 0.05f));

    // A position that is not a number has no direction: no pointer, no value arc.
    const auto fills = drawKnob (look, knob.slider, nanF, 0.0f, 2.0f * pi)->context.fills();
    EXPECT_EQ (fills.size(), 2u) << "the track and the disc";
}

TEST_F (KnobLook, KnobValueArcFromTheStartAngle)
{
    VkKorvix_CLAF_Knob2 look;
    TestKnob knob (look, 60, 60);

    // With the track's own angles, the whole range covers the track exactly.
    const KnobFills full (drawKnob (look, knob.slider, 1.0f, 1.3f * pi, 2.7f * pi)->context.fills());
    EXPECT_TRUE (boundsNear (full.valueArc().bounds, full.trackFill().bounds, 0.01f));

    // Half of it ends at the top: the arc stays left of the centre but for its round end.
    const KnobFills half (drawKnob (look, knob.slider, 0.5f, 1.3f * pi, 2.7f * pi)->context.fills());
    EXPECT_NEAR (half.valueArc().bounds.getRight(), 33.24f, 0.05f);

    // The framework's default angles start the arc 0.1π before the track.
    const KnobFills wide (drawKnob (look, knob.slider, 1.0f)->context.fills());
    EXPECT_GT (wide.valueArc().bounds.getBottom(), full.trackFill().bounds.getBottom() + 1.0f);
}

TEST_F (KnobLook, KnobsDrawnAsRestingWhenDisabled)
{
    for (auto named : { false, true })
    {
        VkKorvix_CLAF_Knob1 namedLook;
        VkKorvix_CLAF_Knob2 plainLook;
        juce::LookAndFeel& look = named ? static_cast<juce::LookAndFeel&> (namedLook) : plainLook;
        juce::Component parent;
        TestKnob knob (look, 60, 60, "Rate");
        parent.setSize (60, 60);
        parent.addAndMakeVisible (knob.slider);
        ButtonBench::OnDesktop desktop (parent);
        desktop.pointerOver (true);
        ASSERT_TRUE (knob.slider.isMouseOverOrDragging());

        EXPECT_EQ (KnobFills (ButtonBench::paintRecorded (knob.slider)->context.fills()).pointer().colour(), juce::Colour (0xff111111));

        parent.setEnabled (false);
        const KnobFills disabled (ButtonBench::paintRecorded (knob.slider)->context.fills());
        EXPECT_EQ (disabled.fills.size(), 4u) << "no brackets";
        EXPECT_EQ (disabled.pointer().colour(), track.withAlpha (static_cast<juce::uint8> (0x33)));
        EXPECT_EQ (disabled.disc().colour(), track.withAlpha (static_cast<juce::uint8> (0x33)));
    }
}

TEST_F (KnobLook, KnobHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkKorvix_CLAF_Knob2 plainLook;
    TestKnob plain (plainLook, 60, 60);
    plain.slider.setRotaryParameters (0.0f, 2.0f * pi, true);
    plain.slider.setRange (0.0, 1.0);
    plain.slider.setValue (0.0);
    ButtonBench::paintRecorded (plain.slider);
    plain.slider.setSize (60, 80);
    const KnobFills taller (ButtonBench::paintRecorded (plain.slider)->context.fills());
    EXPECT_NEAR (taller.pointer().bounds.getY(), 40.0f - 9.24f - 0.5f, 0.05f);

    VkKorvix_CLAF_Knob1 namedLook;
    TestKnob named (namedLook, 60, 60, "Rate");
    DrawnText::paint (named.slider);
    named.slider.setSize (60, 65);
    const auto canvas = DrawnText::paint (named.slider);
    EXPECT_FLOAT_EQ (canvas->context.glyphs()[0].font.getHeight(), 12.0f) << "the strip 65 − 52 = 13 high";
}
