// The label looks drawn as LEDs and lamps (step LED, filled step LED, step LED label) and as
// text (text label, bracketed note display).
//
// Deliberate faults these tests caught (each put back):
// - step LED: the inset from 0.24 in double precision (27 wide gave 5, not 6); the inset from
//   the height on the vertical sides; the inner ellipse filled in the background colour; the
//   cache keyed on the width alone (a taller label kept its flat dot);
// - filled step LED: the fill in the background colour;
// - step LED label: the frame from the label's position in its parent (shifted off the label);
//   the fill before the frame (an opaque background left the frame showing);
// - text label: the font height truncated (25 gave 23, not 24); the text area without the
//   border;
// - note display: the tint's alpha multiplied instead of replaced; the font height rounded half
//   up (15 gave 17); the bracket thickness from the width; the brackets' arms from the height;
//   the cache keyed on the width alone.

#include "DrawnText.h"
#include "LookBench.h"

#include <VkCLAF_StepLed.h>
#include <VkCLAF_StepLed2.h>
#include <VkCLAF_StepLedLabel.h>
#include <VkCLAF_TextLabel.h>
#include <VkKorvix_CLAF_NoteDispLabel.h>

using namespace LookBench;

namespace
{
    const juce::Colour ledBackground (0xff3080c0), ledText (0xfff0e040);

    class LabelLook : public ::testing::Test
    {
    protected:
        VkCLAF_Base fonts;
        ScopedDefaultLook installed { fonts };
    };

    struct TestLabel
    {
        TestLabel (juce::LookAndFeel& look, int w, int h, const juce::String& text = {})
            : label ("label", text)
        {
            label.setLookAndFeel (&look);
            label.setSize (w, h);
        }

        ~TestLabel() { label.setLookAndFeel (nullptr); }

        void colours (juce::Colour background, juce::Colour textColour)
        {
            label.setColour (juce::Label::backgroundColourId, background);
            label.setColour (juce::Label::textColourId, textColour);
        }

        juce::Label label;
    };

    ::testing::AssertionResult boundsNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, float tolerance)
    {
        if (std::abs (actual.getX() - expected.getX()) <= tolerance && std::abs (actual.getY() - expected.getY()) <= tolerance
             && std::abs (actual.getRight() - expected.getRight()) <= tolerance
             && std::abs (actual.getBottom() - expected.getBottom()) <= tolerance)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toString() << " is not within " << tolerance << " of " << expected.toString();
    }
}

//==============================================================================
// Step LED

namespace
{
    struct LedCase
    {
        int w, h;
        juce::Rectangle<int> ledArea, inner;
    };

    void PrintTo (const LedCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

    class StepLedSizes : public LabelLook, public ::testing::WithParamInterface<LedCase> {};
}

TEST_P (StepLedSizes, InsetFromTheWidthOnEverySide)
{
    const auto& c = GetParam();
    VkCLAF_StepLed look;
    TestLabel led (look, c.w, c.h, "text never drawn");
    led.colours (ledBackground, ledText);

    const auto canvas = DrawnText::paint (led.label);
    const auto fills = canvas->context.fills();
    EXPECT_TRUE (canvas->context.glyphs().empty());

    // The outer outline, the inner outline (both 1 thick), then the inner ellipse filled.
    ASSERT_EQ (fills.size(), 3u);
    EXPECT_TRUE (boundsNear (fills[0].bounds, c.ledArea.toFloat().expanded (0.5f), 0.1f));
    if (c.inner.getHeight() > 0)   // a flat ellipse is stroked as a line, with butt ends
    {
        EXPECT_TRUE (boundsNear (fills[1].bounds, c.inner.toFloat().expanded (0.5f), 0.1f));
    }
    EXPECT_TRUE (boundsNear (fills[2].bounds, c.inner.toFloat(), 0.001f));
    EXPECT_EQ (fills[0].colour(), ledBackground);
    EXPECT_EQ (fills[1].colour(), ledBackground);
    EXPECT_EQ (fills[2].colour(), ledText);
}

INSTANTIATE_TEST_SUITE_P (Sizes, StepLedSizes, ::testing::Values (
    LedCase { 20, 20, { 1, 1, 18, 18 }, { 5, 5, 10, 10 } },
    LedCase { 27, 27, { 1, 1, 25, 25 }, { 7, 7, 13, 13 } },    // 0.24 × 25 in single precision: 6
    LedCase { 7, 7, { 1, 1, 5, 5 }, { 2, 2, 3, 3 } },
    LedCase { 6, 6, { 1, 1, 4, 4 }, { 1, 1, 4, 4 } },          // no inset: the inner ellipse is the outer one
    LedCase { 12, 30, { 1, 1, 10, 28 }, { 3, 3, 6, 24 } },
    LedCase { 40, 10, { 1, 1, 38, 8 }, { 10, 10, 20, 0 } }));  // the inset beyond half the height

TEST_F (LabelLook, StepLedOnAndOffByItsColours)
{
    VkCLAF_StepLed look;
    TestLabel led (look, 20, 20);

    // Lit: the dot in the text colour inside the ring.
    led.colours (ledBackground, ledText);
    auto image = render (led.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (10, 10), ledText, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (3, 10), juce::Colours::black, 2)) << "between the ellipses";

    // Dark: a transparent text colour leaves the outlines alone.
    led.colours (ledBackground, juce::Colours::transparentBlack);
    image = render (led.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (10, 10), juce::Colours::black, 2));
    EXPECT_GT (image.getPixelAt (5, 10).getBrightness(), 0.2f) << "the inner outline";

    // A transparent background: the dot alone.
    led.colours (juce::Colours::transparentBlack, ledText);
    image = render (led.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (10, 10), ledText, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (1, 10), juce::Colours::black, 2)) << "no ring";
}

TEST_F (LabelLook, StepLedHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_StepLed look;
    TestLabel led (look, 20, 20);
    DrawnText::paint (led.label);

    led.label.setSize (20, 40);
    const auto fills = DrawnText::paint (led.label)->context.fills();
    ASSERT_EQ (fills.size(), 3u);
    EXPECT_TRUE (boundsNear (fills[2].bounds, { 5.0f, 5.0f, 10.0f, 30.0f }, 0.001f));
}

TEST_F (LabelLook, LedLooksGiveTheLabelsOwnFont)
{
    VkCLAF_StepLed led;
    VkCLAF_StepLed2 filled;
    VkCLAF_StepLedLabel lamp;
    VkCLAF_TextLabel textLook;
    VkKorvix_CLAF_NoteDispLabel note;
    juce::Label label;
    label.setFont (juce::Font ("Gloria", 31.0f, juce::Font::italic));

    for (auto* look : std::initializer_list<juce::LookAndFeel*> { &led, &filled, &lamp, &textLook, &note })
        EXPECT_EQ (look->getLabelFont (label), label.getFont());
}

//==============================================================================
// Filled step LED

TEST_F (LabelLook, FilledStepLedFillsThePartBeingPainted)
{
    VkCLAF_StepLed2 look;
    TestLabel led (look, 30, 20, "never drawn");
    led.colours (ledBackground, juce::Colour (0x80ff0000));

    // Blended over what lies below; no text, no background.
    const auto canvas = DrawnText::paint (led.label, juce::Colours::black);
    EXPECT_TRUE (canvas->context.glyphs().empty());
    ASSERT_EQ (canvas->context.fills().size(), 1u);
    EXPECT_EQ (canvas->context.fills()[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 30.0f, 20.0f));
    EXPECT_TRUE (coloursNear (canvas->image.getPixelAt (15, 10), juce::Colour (0xff800000), 2));

    // A repaint of part of the label fills only that part.
    juce::Image image (juce::Image::ARGB, 30, 20, true);
    {
        juce::Graphics g (image);
        g.reduceClipRegion (5, 5, 10, 10);
        led.label.paintEntireComponent (g, true);
    }
    EXPECT_EQ (image.getPixelAt (10, 10).getAlpha(), 0x80);
    EXPECT_EQ (image.getPixelAt (20, 10).getAlpha(), 0);

    // A transparent text colour changes nothing.
    led.colours (ledBackground, juce::Colours::transparentBlack);
    EXPECT_TRUE (coloursNear (render (led.label, juce::Colours::black).getPixelAt (15, 10), juce::Colours::black, 0));
}

//==============================================================================
// Step LED label

TEST_F (LabelLook, StepLedLabelFrameThenBackground)
{
    VkCLAF_StepLedLabel look;
    TestLabel lamp (look, 40, 20, "never drawn");

    // The look's own colours: a transparent background, the frame in the default text colour.
    auto image = render (lamp.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), juce::Colours::white, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (39, 10), juce::Colours::white, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 0), juce::Colours::white, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 19), juce::Colours::white, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 10), juce::Colours::black, 0));

    // An opaque background covers the frame; a translucent one is blended over it.
    lamp.colours (ledBackground, ledText);
    image = render (lamp.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), ledBackground, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 10), ledBackground, 2));

    lamp.colours (juce::Colour (0x800000ff), ledText);
    image = render (lamp.label, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), ledText.overlaidWith (juce::Colour (0x800000ff)), 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (20, 10), juce::Colour (0xff000080), 2));

    // Disabled: the same picture.
    lamp.label.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (lamp.label, juce::Colours::black), image));
}

TEST_F (LabelLook, StepLedLabelFramesItsOwnBoundsAwayFromTheParentsOrigin)
{
    VkCLAF_StepLedLabel look;
    juce::Component parent;
    parent.setSize (200, 100);
    TestLabel lamp (look, 40, 20);
    parent.addAndMakeVisible (lamp.label);
    lamp.label.setTopLeftPosition (50, 30);

    const auto image = render (parent, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 40), juce::Colours::white, 2)) << "left edge";
    EXPECT_TRUE (coloursNear (image.getPixelAt (89, 40), juce::Colours::white, 2)) << "right edge";
    EXPECT_TRUE (coloursNear (image.getPixelAt (70, 30), juce::Colours::white, 2)) << "top edge";
    EXPECT_TRUE (coloursNear (image.getPixelAt (70, 49), juce::Colours::white, 2)) << "bottom edge";
    EXPECT_TRUE (coloursNear (image.getPixelAt (70, 40), juce::Colours::black, 0));
}

//==============================================================================
// Text label

TEST_F (LabelLook, TextLabelFontIs94PercentOfTheHeightRoundedToEven)
{
    VkCLAF_TextLabel look;

    for (auto [h, fontHeight] : { std::pair { 20, 19.0f }, { 25, 24.0f }, { 50, 47.0f }, { 75, 70.0f }, { 100, 94.0f } })
    {
        TestLabel label (look, 200, h, "Ab");
        label.label.setColour (juce::Label::textColourId, ledText);
        const auto canvas = DrawnText::paint (label.label);

        EXPECT_EQ (DrawnText::text (canvas->context), "Ab") << h;
        EXPECT_TRUE (canvas->context.fills().empty()) << "no background, no outline";
        for (const auto& glyph : canvas->context.glyphs())
        {
            EXPECT_FLOAT_EQ (glyph.font.getHeight(), fontHeight) << h;
            EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
            EXPECT_EQ (glyph.colour(), ledText);
        }
    }
}

TEST_F (LabelLook, TextLabelCentresWithinTheBorder)
{
    VkCLAF_TextLabel look;
    TestLabel label (look, 100, 20, "x");

    label.label.setBorderSize (juce::BorderSize<int> (0));
    const auto centred = DrawnText::paint (label.label)->context.glyphs().at (0).origin.x;

    label.label.setBorderSize (juce::BorderSize<int> (0, 40, 0, 0));
    EXPECT_NEAR (DrawnText::paint (label.label)->context.glyphs().at (0).origin.x, centred + 20.0f, 0.5f);

    // A border that leaves no area, or an empty text: nothing at all.
    label.label.setBorderSize (juce::BorderSize<int> (10, 5, 10, 5));
    EXPECT_TRUE (DrawnText::paint (label.label)->context.ops.empty());
    label.label.setBorderSize (juce::BorderSize<int> (1, 60, 1, 40));
    EXPECT_TRUE (DrawnText::paint (label.label)->context.ops.empty());
    label.label.setBorderSize (juce::BorderSize<int> (1, 5, 1, 5));
    label.label.setText ({}, juce::dontSendNotification);
    EXPECT_TRUE (DrawnText::paint (label.label)->context.ops.empty());
}

TEST_F (LabelLook, TextLabelIgnoresTheLabelsFontAndJustification)
{
    VkCLAF_TextLabel look;
    TestLabel label (look, 120, 24, "Swing");
    const auto plain = render (label.label, juce::Colours::black);

    label.label.setFont (juce::Font ("Gloria", 40.0f, juce::Font::italic));
    label.label.setJustificationType (juce::Justification::bottomLeft);
    label.label.setMinimumHorizontalScale (1.0f);
    label.label.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (label.label, juce::Colours::black), plain));
}

//==============================================================================
// Bracketed note display

TEST_F (LabelLook, NoteDisplay120x20ThenTaller)
{
    VkKorvix_CLAF_NoteDispLabel look;
    TestLabel note (look, 120, 20, "C#3");
    note.colours (juce::Colour (0x8040c0a0), ledText);

    auto canvas = DrawnText::paint (note.label);
    auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 2u);

    // The tint: the background colour at alpha 0x0c over the whole label.
    EXPECT_EQ (fills[0].colour(), juce::Colour (0x0c40c0a0));
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 120.0f, 20.0f));

    // Brackets with arms of 18, stroked 2.6 thick (mitred, butt ends) in the colour as it is.
    EXPECT_EQ (fills[1].colour(), juce::Colour (0x8040c0a0));
    EXPECT_TRUE (boundsNear (fills[1].bounds, { -1.3f, -1.3f, 122.6f, 22.6f }, 0.01f));
    for (auto p : { juce::Point<float> (18.0f, 1.3f), { 18.0f, 21.3f }, { 102.0f, -1.3f }, { 102.0f, 18.7f } })
        EXPECT_TRUE (hasPointNear (fills[1].path, p, 0.01f)) << p.toString();

    EXPECT_EQ (DrawnText::text (canvas->context), "C#3");
    for (const auto& glyph : canvas->context.glyphs())
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 22.0f);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Black");
        EXPECT_EQ (glyph.colour(), ledText);
    }

    // Taller at the same width: the text and the brackets follow at once.
    note.label.setSize (120, 30);
    canvas = DrawnText::paint (note.label);
    fills = canvas->context.fills();
    EXPECT_FLOAT_EQ (canvas->context.glyphs().at (0).font.getHeight(), 33.0f);
    EXPECT_TRUE (boundsNear (fills.at (1).bounds, { -1.95f, -1.95f, 123.9f, 33.9f }, 0.01f));

    // Narrower: arms of 6.
    note.label.setSize (40, 30);
    fills = DrawnText::paint (note.label)->context.fills();
    EXPECT_TRUE (hasPointNear (fills.at (1).path, { 6.0f, 1.95f }, 0.01f));
}

TEST_F (LabelLook, NoteDisplayFontAndBracketThicknessByHeight)
{
    VkKorvix_CLAF_NoteDispLabel look;

    for (auto [h, fontHeight, thickness] : { std::tuple { 15, 16.0f, 1.95f }, { 25, 28.0f, 3.25f }, { 35, 38.0f, 4.55f },
                                             { 20, 22.0f, 2.6f }, { 7, 8.0f, 1.0f }, { 8, 9.0f, 1.04f } })
    {
        TestLabel note (look, 60, h, "D");
        note.colours (juce::Colour (0xff40c0a0), ledText);
        const auto canvas = DrawnText::paint (note.label);
        const auto glyphs = canvas->context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << h;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << h;
        EXPECT_NEAR (canvas->context.fills().back().bounds.getY(), -0.5f * thickness, 0.001f) << h;
    }
}

TEST_F (LabelLook, NoteDisplayWithDefaultColoursAndWithoutText)
{
    VkKorvix_CLAF_NoteDispLabel look;
    TestLabel note (look, 60, 20);

    // The default background is transparent black: a black tint at 0x0c, invisible brackets.
    const auto canvas = DrawnText::paint (note.label);
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 2u);
    EXPECT_EQ (fills[0].colour(), juce::Colour (0x0c000000));
    EXPECT_EQ (fills[1].colour().getAlpha(), 0);
    EXPECT_TRUE (canvas->context.glyphs().empty());

    // A border that leaves no text area: tint and brackets only.
    note.label.setText ("E", juce::dontSendNotification);
    note.label.setBorderSize (juce::BorderSize<int> (10, 5, 10, 5));
    EXPECT_TRUE (DrawnText::paint (note.label)->context.glyphs().empty());
}
