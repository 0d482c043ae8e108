// The looks of the panels' small buttons: power switch, randomise/reset and step record,
// painted through the framework's own button painting.
//
// Deliberate faults these tests caught (each put back):
// - the ring's radius from the height; the ring a full circle (no gap at the top);
// - the stem's bottom cut rounded instead of truncated (13.5 gave 14);
// - the hover frame from the on colour;
// - the R/C box filled while hovered too; its font truncated (22.8 gave 22); its text colour
//   chosen by the toggle state;
// - the step-record strip taken as trunc(0.35 h) (63, not 64, at 180);
// - the message drawn while off; the hovered caption factor 0.9.

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_PowerButton.h>
#include <VkCLAF_RndRstButton.h>
#include <VkCLAF_StepRecButton.h>

using namespace LookBench;
using namespace ButtonBench;

namespace
{
    // Holds a button together with the look that paints it. The look is declared before the
    // button, so it is constructed first and destroyed last, and the destructor detaches it while
    // both still exist.
    template <typename Look>
    struct LookedButton
    {
        LookedButton (const juce::String& text, int w, int h, juce::uint32 on, juce::uint32 off,
                      juce::uint32 textOn, juce::uint32 textOff)
            : button (text)
        {
            button.setLookAndFeel (&look);
            setButtonColours (button, on, off, textOn, textOff);
            button.setSize (w, h);
        }

        ~LookedButton() { button.setLookAndFeel (nullptr); }

        // Paints the button as it is now and returns the recording. The next call replaces the
        // canvas, so a reference from an earlier call must not be used after it; the lists of
        // fills and glyphs are copied out for that reason.
        Canvas& paint()
        {
            canvas = paintRecorded (button);
            return *canvas;
        }

        Look look;
        juce::TextButton button;
        std::unique_ptr<Canvas> canvas;
    };
}

//==============================================================================
// Power switch

namespace
{
    // The chainer's colours: pink brightened by 0.15 when on, pink at alpha 0x3f when off.
    constexpr juce::uint32 powerOn = 0xfff2a8b2, powerOff = 0x3ff19ca7;

    // Without a caption by default, so what is painted is the switch alone.
    struct PowerButton : LookedButton<VkCLAF_PowerButton>
    {
        explicit PowerButton (int w = 30, int h = 30)
            : LookedButton ("", w, h, powerOn, powerOff, 0xff0a0a0a, 0xb3f19ca7) {}
    };

    // Opaque, so that the expected result of painting the translucent off colour can be worked out
    // with overlaidWith.
    const auto background = juce::Colour (0xff0a0a0a);
}

// At 30 × 30 the outer radius is 0.45 × 30 = 13.5 around (15, 15). The pixel (9, 3) lies about
// 12.7 from the centre, within the ring's band, so a closed circle would paint it; it stays empty
// because the ring is open at the top.
TEST (PowerButton, RingAndStemInTheColourOfTheToggle)
{
    for (bool on : { false, true })
    {
        PowerButton b;
        b.button.setToggleState (on, juce::dontSendNotification);
        const auto fill = background.overlaidWith (juce::Colour (on ? powerOn : powerOff));
        const auto image = render (b.button, background);

        EXPECT_TRUE (coloursNear (image.getPixelAt (15, 26), fill, 2)) << "the ring's bottom";
        EXPECT_TRUE (coloursNear (image.getPixelAt (4, 15), fill, 2)) << "the ring's left";
        EXPECT_TRUE (coloursNear (image.getPixelAt (15, 5), fill, 2)) << "the stem";
        EXPECT_TRUE (coloursNear (image.getPixelAt (15, 20), background, 2)) << "inside the ring, below the stem";
        EXPECT_TRUE (coloursNear (image.getPixelAt (9, 3), background, 2)) << "the gap at the top";
    }
}

// A radius taken from the height would be 0.45 × 50 = 22.5 and leave the first pixel empty. The
// three rows sit 9.5, 13.5 and 5.5 below the centre: within the band, outside it and inside the
// hole.
TEST (PowerButton, RingRadiiFollowTheWidth)
{
    // 25 × 50: radius 11.25 from the width, centred at (12.5, 25); the ring's band runs from
    // 7.76 to 11.25 below the centre.
    PowerButton b (25, 50);
    const auto fill = background.overlaidWith (juce::Colour (powerOff));
    const auto image = render (b.button, background);
    EXPECT_TRUE (coloursNear (image.getPixelAt (12, 34), fill, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (12, 38), background, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (12, 30), background, 2));
}

TEST (PowerButton, StemCoversItsRectangle)
{
    // 30 × 30: m = trunc(13.41) = 13, d = trunc(13.5) = 13, so the stem is (13, 0, 4, 17).
    PowerButton b;
    // The on colour is opaque, so places where stem and ring might meet cannot come out darker
    // than the expected fill.
    b.button.setToggleState (true, juce::dontSendNotification);
    const auto fill = background.overlaidWith (juce::Colour (powerOn));
    const auto image = render (b.button, background);

    // Full columns between the rounded corners (the corner size of 3 is cut to 2 by the width).
    for (int y = 2; y <= 14; ++y)
    {
        // Rows 2 and 14, next to the rounded ends, are checked in the two middle columns alone;
        // the rows between them in the full width, x 13 to 16.
        for (int x = (y > 2 && y < 14 ? 13 : 14); x <= (y > 2 && y < 14 ? 16 : 15); ++x)
            EXPECT_TRUE (coloursNear (image.getPixelAt (x, y), fill, 2)) << x << ", " << y;

        EXPECT_TRUE (coloursNear (image.getPixelAt (12, y), background, 2)) << "left of the stem at " << y;
        EXPECT_TRUE (coloursNear (image.getPixelAt (17, y), background, 2)) << "right of the stem at " << y;
    }

    // Near the lower end the corners narrow the stem, so the middle columns are used. Row 18 is
    // past its end but still inside the ring's hole, so nothing else paints there.
    for (int x = 14; x <= 15; ++x)
    {
        EXPECT_TRUE (coloursNear (image.getPixelAt (x, 15), fill, 2)) << "the stem reaches row 16";
        EXPECT_TRUE (coloursNear (image.getPixelAt (x, 18), background, 2)) << "and ends at 17";
    }

    // The left edge is m = trunc (0.447 × width) and the stem's width is what remains between two
    // such margins, 30 - 2 × 13 = 4. The height is the button's height less trunc (0.45 × height),
    // 30 - 13 = 17.
    EXPECT_EQ (VkCLAF_PowerButton::stemArea (30, 30), juce::Rectangle<int> (13, 0, 4, 17));
    EXPECT_EQ (VkCLAF_PowerButton::stemArea (40, 40), juce::Rectangle<int> (17, 0, 6, 22));   // 0.45 × 40 is 18 exactly
    // Unequal sides show which side each value comes from: 50 wide gives m = 22 and a width of 6,
    // and 25 high gives 25 - trunc (11.25) = 14.
    EXPECT_EQ (VkCLAF_PowerButton::stemArea (50, 25), juce::Rectangle<int> (22, 0, 6, 14));
    EXPECT_EQ (VkCLAF_PowerButton::stemArea (25, 50), juce::Rectangle<int> (11, 0, 3, 28));
}

// The frame keeps the off colour, darkened by 0.1, even when the button is on. Both sample pixels
// lie on the button's outermost edge, beyond the ring's radius of 13.5, so the frame alone can
// colour them.
TEST (PowerButton, FrameInTheDarkenedOffColourWhileHovered)
{
    for (bool on : { false, true })
    {
        PowerButton b;
        b.button.setToggleState (on, juce::dontSendNotification);

        EXPECT_TRUE (coloursNear (render (b.button, background).getPixelAt (0, 15), background, 0)) << "no frame at rest";

        for (auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
        {
            b.button.setState (state);
            const auto frame = background.overlaidWith (juce::Colour (powerOff).darker (0.1f));
            const auto image = render (b.button, background);
            EXPECT_TRUE (coloursNear (image.getPixelAt (0, 15), frame, 2)) << on;
            EXPECT_TRUE (coloursNear (image.getPixelAt (29, 29), frame, 2)) << on;
        }
    }
}

// The caption and the disabled state are changed together and compared with an untouched button.
// The glyph check also covers text that would be drawn but could not be seen in the pixels.
TEST (PowerButton, TextAndEnablementChangeNothing)
{
    PowerButton plain;
    const auto reference = render (plain.button, background);

    PowerButton other;
    other.button.setButtonText ("On");
    other.button.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (other.button, background), reference));
    EXPECT_TRUE (other.paint().context.glyphs().empty());
}

//==============================================================================
// Randomise and reset

namespace
{
    // The on and off colours share one hue and differ in alpha, so the tests compare the alpha as
    // well to tell them apart.
    constexpr juce::uint32 accent = 0xff25b7c0, accentTranslucent = 0x2825b7c0;
    constexpr juce::uint32 rrTextOn = 0xff0a0a0a, rrTextOff = 0xb325b7c0;

    struct RndRstButton : LookedButton<VkCLAF_RndRstButton>
    {
        explicit RndRstButton (int w = 30, int h = 30)
            : LookedButton ("R", w, h, accent, accentTranslucent, rrTextOn, rrTextOff) {}
    };

    // One button state with what it should paint: the frame's alpha on the accent colour, whether
    // the box is filled, and the text colour.
    struct RndRstCase
    {
        juce::Button::ButtonState state;
        bool toggled;
        int frameAlpha;
        bool filled;
        juce::uint32 text;
    };

    // Names the case in GoogleTest's messages. It has to be in the same namespace as the struct,
    // where argument-dependent lookup finds it.
    void PrintTo (const RndRstCase& c, std::ostream* os)
    {
        *os << (c.state == juce::Button::buttonOver ? "over" : c.state == juce::Button::buttonDown ? "down" : "rest")
            << (c.toggled ? " toggled" : "");
    }

    class RndRst : public ::testing::TestWithParam<RndRstCase> {};
}

TEST_P (RndRst, FrameFillAndTextByState)
{
    const auto& c = GetParam();
    RndRstButton b;
    b.button.setToggleState (c.toggled, juce::dontSendNotification);
    b.button.setState (c.state);

    const auto& canvas = b.paint();
    const auto fills = canvas.context.fills();
    // The frame is the accent colour with its alpha replaced, 0x4c at rest and 0xe6 while hovered
    // or held down.
    const auto frame = juce::Colour (accent).withAlpha (static_cast<juce::uint8> (c.frameAlpha));

    // The fill of the inset box, then the frame's four strips.
    ASSERT_EQ (fills.size(), c.filled ? 5u : 4u);
    // The fill comes first and the frame on top of it. At 30 × 30 the box is inset by 1 pixel,
    // leaving 28 × 28.
    if (c.filled)
    {
        EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (1.0f, 1.0f, 28.0f, 28.0f));
        EXPECT_EQ (fills[0].colour(), juce::Colour (accent));
    }

    juce::Rectangle<float> frameArea;
    // Skips the fill when there is one and joins the strips, so that their outer bounds can be
    // compared without depending on the order in which they are drawn.
    for (size_t i = c.filled ? 1 : 0; i < fills.size(); ++i)
    {
        EXPECT_EQ (fills[i].colour(), frame);
        frameArea = frameArea.isEmpty() ? fills[i].bounds : frameArea.getUnion (fills[i].bounds);
    }
    EXPECT_EQ (frameArea, juce::Rectangle<float> (1.0f, 1.0f, 28.0f, 28.0f));

    const auto glyphs = canvas.context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (c.text));
}

// Hovering strengthens the frame without filling the box; holding the button down does both and
// switches to the on text colour.
INSTANTIATE_TEST_SUITE_P (States, RndRst, ::testing::Values (
    RndRstCase { juce::Button::buttonNormal, false, 0x4c, false, rrTextOff },
    RndRstCase { juce::Button::buttonNormal, true, 0x4c, false, rrTextOff },   // the toggle plays no part
    RndRstCase { juce::Button::buttonOver, false, 0xe6, false, rrTextOff },
    RndRstCase { juce::Button::buttonDown, false, 0xe6, true, rrTextOn }));

// The heights fit 0.95 × the smaller side, rounded with halves going to the even number: 24 gives
// 22.8 and so 23, 30 gives 28.5 and so 28, 50 gives 47.5 and so 48. For 60 × 25 and 25 × 60 the 25
// decides, 23.75 giving 24.
TEST (RndRst, FontHeightFromTheSmallerSide)
{
    for (auto [w, h, fontHeight] : { std::tuple { 20, 20, 19.0f }, { 24, 24, 23.0f }, { 30, 30, 28.0f }, { 50, 50, 48.0f },
                                     { 60, 25, 24.0f }, { 25, 60, 24.0f } })
    {
        RndRstButton b (w, h);
        const auto glyphs = b.paint().context.glyphs();
        ASSERT_FALSE (glyphs.empty());
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << w << "x" << h;
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    }
}

TEST (RndRst, PixelsAtRestAndHeldDown)
{
    const auto panel = juce::Colour (0xff0a0a0a);
    RndRstButton b;
    // The caption is removed because its letter could cover the centre pixel that is read below.
    b.button.setButtonText ("");

    auto image = render (b.button, panel);
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 15), panel, 0)) << "the outermost ring is never painted";
    EXPECT_TRUE (coloursNear (image.getPixelAt (1, 15), panel.overlaidWith (juce::Colour (accent).withAlpha (juce::uint8 (0x4c))), 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (15, 15), panel, 0)) << "no fill at rest";

    // The accent colour is opaque, so the filled centre no longer depends on the panel behind it.
    b.button.setState (juce::Button::buttonDown);
    image = render (b.button, panel);
    EXPECT_TRUE (coloursNear (image.getPixelAt (15, 15), juce::Colour (accent), 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (0, 15), panel, 0));
}

//==============================================================================
// Step record

namespace
{
    // The four colours are all different, so a recorded colour shows both its role and the toggle
    // state it belongs to.
    struct StepRecButton : LookedButton<VkCLAF_StepRecButton>
    {
        StepRecButton (int w, int h)
            : LookedButton ("Step Rec", w, h, 0xffe04040, 0xff808080, 0xfff0f0f0, 0xffa0a0a0) {}
    };

    // Returns the distinct baselines of the glyphs of one font height, in order of first
    // appearance; the size of the result is the number of text lines. Caption and message differ
    // in height, which is how they are told apart. The exact comparison suits the whole-number
    // heights used here.
    std::vector<float> baselines (const std::vector<DrawOp>& glyphs, float fontHeight)
    {
        std::vector<float> ys;
        for (const auto& glyph : glyphs)
            if (glyph.font.getHeight() == fontHeight && std::find (ys.begin(), ys.end(), glyph.origin.y) == ys.end())
                ys.push_back (glyph.origin.y);
        return ys;
    }

    // One button size with its title strip, its message box and three font heights: caption at
    // rest, caption under the pointer, and message.
    struct StepRecCase
    {
        int w, h;
        juce::Rectangle<int> strip, box;
        float caption, captionOver, message;
    };

    void PrintTo (const StepRecCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

    class StepRec : public ::testing::TestWithParam<StepRecCase> {};
}

TEST_P (StepRec, StripBoxAndFonts)
{
    const auto& c = GetParam();
    EXPECT_EQ (VkCLAF_StepRecButton::titleAreaFor (c.w, c.h), c.strip);
    EXPECT_EQ (VkCLAF_StepRecButton::boxAreaFor (c.w, c.h), c.box);

    StepRecButton b (c.w, c.h);
    // The message is drawn only while the button is on, and the outline then takes the on colour
    // that is looked up below.
    b.button.setToggleState (true, juce::dontSendNotification);
    // Lets the test move the pointer over the button further down. Declared after the button, so
    // it is destroyed before it.
    OnDesktop desktop (b.button);

    // The outline is stroked on the box's edges: half a pixel either side.
    const auto& canvas = b.paint();
    const auto outlines = fillsOfColour (canvas, juce::Colour (0xffe04040));
    ASSERT_EQ (outlines.size(), 1u);
    const auto expected = c.box.toFloat().expanded (0.5f);
    EXPECT_NEAR (outlines[0].bounds.getX(), expected.getX(), 0.001f);
    EXPECT_NEAR (outlines[0].bounds.getY(), expected.getY(), 0.001f);
    EXPECT_NEAR (outlines[0].bounds.getRight(), expected.getRight(), 0.001f);
    EXPECT_NEAR (outlines[0].bounds.getBottom(), expected.getBottom(), 0.001f);

    const auto glyphs = canvas.context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), c.caption);
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (0xfff0f0f0));
    EXPECT_EQ (baselines (glyphs, c.message).size(), 3u) << "Waiting / for / Midi Note, on lines of their own";

    desktop.pointerOver (true);
    // This paint replaces the canvas referred to above, so that reference must not be used from
    // here on.
    EXPECT_FLOAT_EQ (b.paint().context.glyphs()[0].font.getHeight(), c.captionOver);
}

// The strip is h - trunc (0.65 h), so 100 - 65 = 35. The box starts one row below trunc (0.35 h)
// and ends one row above the bottom. At 180 the two truncations differ: the strip is 64 high and
// the box also starts at 63 + 1 = 64, so the free row between them disappears. That size also
// separates the hovered caption, 59, from 0.9 × 64 = 57.6.
INSTANTIATE_TEST_SUITE_P (Sizes, StepRec, ::testing::Values (
    StepRecCase { 100, 100, { 0, 0, 100, 35 }, { 1, 36, 98, 63 }, 21.0f, 32.0f, 10.0f },
    StepRecCase { 120, 180, { 0, 0, 120, 64 }, { 1, 64, 118, 115 }, 38.0f, 59.0f, 18.0f },   // trunc(0.65f × 180) is 116
    StepRecCase { 90, 60, { 0, 0, 90, 21 }, { 1, 22, 88, 37 }, 12.0f, 19.0f, 5.0f }));

// At 100 × 100 the caption is 21 high and the message 10, as in the first case above, so these
// heights pick out the two texts.
TEST (StepRec, MessageOnlyWhileOnAndOutlineByToggle)
{
    StepRecButton b (100, 100);

    for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
    {
        b.button.setState (state);
        // Fetched anew in each round, because painting replaces the previous canvas.
        const auto& canvas = b.paint();
        EXPECT_TRUE (baselines (canvas.context.glyphs(), 10.0f).empty()) << "off: no message";
        EXPECT_EQ (fillsOfColour (canvas, juce::Colour (0xff808080)).size(), 1u) << "off: the outline in the button colour";
        EXPECT_EQ (canvas.context.glyphs()[0].colour(), juce::Colour (0xffa0a0a0));
    }

    // Caption and message are independent: without a caption, the three message lines still appear
    // once the button is on.
    b.button.setButtonText ("");
    b.button.setToggleState (true, juce::dontSendNotification);
    const auto glyphs = b.paint().context.glyphs();
    EXPECT_EQ (baselines (glyphs, 21.0f).size(), 0u) << "an empty caption";
    EXPECT_EQ (baselines (glyphs, 10.0f).size(), 3u) << "the message still shows";
}
