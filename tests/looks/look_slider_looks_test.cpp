// The linear-slider looks that draw the slider themselves: the octave slider (five boxes, one lit
// by the value's whole part), the velocity slider (a rising wedge filled to the position, the
// value × 127 in the corner) and the vertical slider (a thumb bar and the name near the top).
//
// Deliberate faults these tests caught (each put back):
// - octave boxes: the gap not raised to 1 (24 x 10 and narrower); the boxes laid out over the
//   width argument instead of the slider's width; the value rounded, not truncated (1.5 lit
//   box 2); the outline's alpha 0x7a multiplied into the colour's own;
// - the caches keyed on the width alone (a height-only resize kept boxes, wedge, number box and
//   thumb at the old height);
// - velocity: the framework's thumb radius (0.25 put the position at 31, not 29); the corner's
//   y from 1 + v; the number from the position instead of the value; the NaN check of the
//   number dropped; a position that is not a number taken as the right edge;
// - vertical: the half thumb height not truncated (the 184 end became 183); the thumb filled
//   under the pointer; heights of 0 or less let through (-5 put the thumb at 420); the name
//   font from 0.99 of the slider's height.
// The sweep (address configuration) caught the octave box and the vertical thumb's centre
// converted with a plain cast (NaN outside the int range).

#include "ButtonBench.h"
#include "DrawnText.h"
#include "LookBench.h"

#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_OctSlider.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkCLAF_VeloSlider.h>
#include <VkCLAF_VerticalSlider.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace LookBench;

namespace
{
    const auto nanD = std::numeric_limits<double>::quiet_NaN();
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    const auto infF = std::numeric_limits<float>::infinity();

    const juce::Colour track (0xffe04020), background (0xff2040a0), text (0xfff0f0f0);

    // The fonts of the looks resolve through the default look, as in the editor.
    class SliderLook : public ::testing::Test
    {
    protected:
        VkCLAF_Base fonts;
        ScopedDefaultLook installed { fonts };
    };

    // A slider drawn by a look, with the colours the looks read.
    struct TestSlider
    {
        TestSlider (juce::LookAndFeel& look, int w, int h, juce::Slider::SliderStyle style = juce::Slider::LinearHorizontal)
            : slider (style, juce::Slider::NoTextBox)
        {
            slider.setColour (juce::Slider::trackColourId, track);
            slider.setColour (juce::Slider::backgroundColourId, background);
            slider.setColour (juce::Slider::textBoxTextColourId, text);
            slider.setLookAndFeel (&look);
            slider.setSize (w, h);
        }

        ~TestSlider() { slider.setLookAndFeel (nullptr); }

        juce::Slider slider;
    };

    juce::Colour pixel (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y); }

    ::testing::AssertionResult rectsAre (const std::vector<DrawOp>& ops, const std::vector<juce::Rectangle<int>>& expected)
    {
        if (ops.size() != expected.size())
            return ::testing::AssertionFailure() << ops.size() << " fills, not " << expected.size();

        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind != DrawOp::Kind::rect || ops[i].bounds != expected[i].toFloat())
                return ::testing::AssertionFailure() << "fill " << i << " is " << ops[i].bounds.toString()
                                                     << ", not " << expected[i].toString();
        return ::testing::AssertionSuccess();
    }
}

//==============================================================================
// Octave slider

namespace
{
    struct BoxCase
    {
        int w, h, boxWidth;
        std::array<int, 5> lefts;
    };

    void PrintTo (const BoxCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

    class OctaveBoxes : public SliderLook, public ::testing::WithParamInterface<BoxCase> {};
}

TEST_P (OctaveBoxes, FiveBoxesAcrossTheWholeSlider)
{
    const auto& c = GetParam();
    VkCLAF_OctSlider look;
    TestSlider s (look, c.w, c.h);
    s.slider.setRange (0.0, 4.0);
    s.slider.setValue (0.0);

    // Through the framework's paint, which passes a track narrower than the slider.
    const auto canvas = ButtonBench::paintRecorded (s.slider);
    const auto fills = canvas->context.fills();

    std::vector<juce::Rectangle<int>> expected;
    for (auto left : c.lefts)
        expected.emplace_back (left, 0, c.boxWidth, c.h);

    EXPECT_TRUE (rectsAre (fills, expected));
    ASSERT_EQ (fills.size(), 5u);
    EXPECT_EQ (fills[0].colour(), track);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ (fills[i].colour(), background);
}

INSTANTIATE_TEST_SUITE_P (Sizes, OctaveBoxes, ::testing::Values (
    BoxCase { 150, 30, 19, { 16, 41, 66, 91, 116 } },
    BoxCase { 100, 20, 13, { 10, 27, 44, 61, 78 } },
    BoxCase { 75, 20, 9, { 9, 21, 33, 45, 57 } },
    BoxCase { 50, 16, 6, { 6, 14, 22, 30, 38 } },
    BoxCase { 24, 10, 3, { 3, 7, 11, 15, 19 } },    // the gap 0.96 raised to 1
    BoxCase { 10, 10, 1, { 1, 3, 5, 7, 9 } },
    BoxCase { 7, 10, 0, { 1, 2, 3, 4, 5 } }));       // boxes of no width

namespace
{
    struct LitCase
    {
        double value;
        std::optional<int> lit;
    };

    void PrintTo (const LitCase& c, std::ostream* os) { *os << c.value; }

    class OctaveLitBox : public SliderLook, public ::testing::WithParamInterface<LitCase> {};
}

TEST_P (OctaveLitBox, WholePartTowardZeroLightsOneBox)
{
    const auto& c = GetParam();
    VkCLAF_OctSlider look;
    TestSlider s (look, 150, 30);
    s.slider.setRange (-1.0e13, 1.0e13);
    s.slider.setValue (c.value, juce::dontSendNotification);

    // Drawn directly: the framework's own paint checks that its positions are numbers.
    Canvas canvas (150, 30, juce::Colours::black);
    look.drawLinearSlider (canvas.g, 0, 0, 150, 30, 75.0f, 75.0f, 75.0f, juce::Slider::LinearHorizontal, s.slider);

    const std::array<int, 5> centres { 25, 50, 75, 100, 125 };
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (coloursNear (pixel (canvas.image, centres[static_cast<size_t> (i)], 15), c.lit == i ? track : background, 2))
            << "box " << i;
}

INSTANTIATE_TEST_SUITE_P (Values, OctaveLitBox, ::testing::Values (
    LitCase { 0.0, 0 }, LitCase { 1.5, 1 }, LitCase { 2.0, 2 }, LitCase { 3.99, 3 }, LitCase { 4.5, 4 },
    LitCase { -0.5, 0 }, LitCase { 0.999, 0 },
    LitCase { 5.0, std::nullopt }, LitCase { -1.0, std::nullopt }, LitCase { nanD, std::nullopt },
    LitCase { 1.0e12, std::nullopt }, LitCase { -1.0e12, std::nullopt }));

TEST_F (SliderLook, OctaveOutlineOnlyUnderThePointer)
{
    VkCLAF_OctSlider look;
    TestSlider s (look, 150, 30);
    s.slider.setRange (0.0, 4.0);
    s.slider.setValue (2.0);
    s.slider.setColour (juce::Slider::trackColourId, juce::Colour (0x00ff0000));   // transparent: the lit box stays unpainted
    ButtonBench::OnDesktop desktop (s.slider);

    auto image = render (s.slider, juce::Colours::black);
    EXPECT_TRUE (coloursNear (pixel (image, 0, 15), juce::Colours::black, 0)) << "no outline at rest";
    EXPECT_TRUE (coloursNear (pixel (image, 75, 15), juce::Colours::black, 0)) << "the lit box in a transparent colour";

    desktop.pointerOver (true);
    ASSERT_TRUE (s.slider.isMouseOverOrDragging());
    image = render (s.slider, juce::Colours::black);

    // Alpha 0x7a whatever the colour's own alpha, over the boxes where they reach the edges.
    EXPECT_TRUE (coloursNear (pixel (image, 0, 15), juce::Colour (0xff7a0000), 2));
    EXPECT_TRUE (coloursNear (pixel (image, 149, 15), juce::Colour (0xff7a0000), 2));
    EXPECT_TRUE (coloursNear (pixel (image, 20, 0), background.overlaidWith (juce::Colour (0x7aff0000)), 2));
    EXPECT_TRUE (coloursNear (pixel (image, 1, 15), juce::Colours::black, 0)) << "one pixel wide";
}

TEST_F (SliderLook, OctaveStyleAndPositionsChangeNothing)
{
    VkCLAF_OctSlider look;
    TestSlider s (look, 100, 20);
    s.slider.setRange (0.0, 4.0);
    s.slider.setValue (3.0);
    s.slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);   // the framework frames bars

    const auto horizontal = render (s.slider, juce::Colours::black);

    for (auto style : { juce::Slider::LinearVertical, juce::Slider::LinearBar, juce::Slider::LinearBarVertical })
    {
        s.slider.setSliderStyle (style);
        EXPECT_TRUE (imagesEqual (render (s.slider, juce::Colours::black), horizontal)) << style;
    }
}

TEST_F (SliderLook, OctaveHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_OctSlider look;
    TestSlider s (look, 150, 30);
    render (s.slider, juce::Colours::black);

    s.slider.setSize (150, 60);
    const auto canvas = ButtonBench::paintRecorded (s.slider);
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 5u);
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (16.0f, 0.0f, 19.0f, 60.0f));
}

//==============================================================================
// Velocity slider

namespace
{
    struct NumberCase
    {
        double value;
        const char* shown;
    };

    void PrintTo (const NumberCase& c, std::ostream* os) { *os << c.value; }

    class VelocityNumber : public SliderLook, public ::testing::WithParamInterface<NumberCase> {};
}

TEST_P (VelocityNumber, ValueTimes127Truncated)
{
    const auto& c = GetParam();
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);
    s.slider.setRange (-1.0e13, 1.0e13);
    s.slider.setValue (c.value, juce::dontSendNotification);

    DrawnText::Canvas canvas (100, 40);
    look.drawLinearSlider (canvas.g, 9, 0, 82, 40, 50.0f, 9.0f, 91.0f, juce::Slider::LinearHorizontal, s.slider);

    EXPECT_EQ (DrawnText::text (canvas.context), juce::String (c.shown));

    // One line in the number box (0, 0, 38, 30): a long number is squeezed into it.
    for (const auto& glyph : canvas.context.glyphs())
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 33.0f);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
        EXPECT_LT (glyph.origin.x, 38.0f);
    }
}

INSTANTIATE_TEST_SUITE_P (Values, VelocityNumber, ::testing::Values (
    NumberCase { 0.0, "0" }, NumberCase { 1.0, "127" }, NumberCase { 0.5, "63" }, NumberCase { 0.999, "126" },
    NumberCase { 0.1, "12" }, NumberCase { 1.2, "152" }, NumberCase { -0.1, "-12" },
    NumberCase { 1.0e12, "2147483647" }, NumberCase { -1.0e12, "-2147483648" },
    NumberCase { nanD, "" }));

namespace
{
    // The value wedge of a direct call: the first fill, before the whole wedge.
    std::vector<DrawOp> veloFills (VkCLAF_VeloSlider& look, juce::Slider& slider, float position)
    {
        Canvas canvas (slider.getWidth(), slider.getHeight());
        look.drawLinearSlider (canvas.g, 9, 0, slider.getWidth() - 18, slider.getHeight(), position, 0.0f, 0.0f,
                               juce::Slider::LinearHorizontal, slider);
        return canvas.context.fills();
    }
}

TEST_F (SliderLook, VelocityWedgeCornerFollowsPositionAndValue)
{
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);

    for (auto [value, position, cornerY] : { std::tuple { 0.25, 25.0f, 30.0f }, { 0.5, 50.0f, 20.0f }, { 0.75, 75.0f, 10.0f },
                                             { 1.0, 100.0f, 0.0f }, { 1.2, 100.0f, -8.0f }, { -0.1, 10.0f, 44.0f } })
    {
        s.slider.setRange (-1.0, 2.0);
        s.slider.setValue (value, juce::dontSendNotification);
        const auto fills = veloFills (look, s.slider, position + 0.7f);
        ASSERT_EQ (fills.size(), 2u) << value;

        EXPECT_EQ (pathPoints (fills[0].path), (std::vector<juce::Point<float>> { { 0.0f, 40.0f }, { position, cornerY }, { position, 40.0f } }))
            << value;
        EXPECT_EQ (pathPoints (fills[1].path), (std::vector<juce::Point<float>> { { 0.0f, 40.0f }, { 100.0f, 0.0f }, { 100.0f, 40.0f } }));
        EXPECT_EQ (fills[0].colour(), background.withAlpha (static_cast<juce::uint8> (230))) << "the value fill at rest";
        EXPECT_EQ (fills[1].colour(), background);
    }
}

TEST_F (SliderLook, VelocityNanDrawsNoValueWedgeAndNoNumber)
{
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);
    s.slider.setRange (0.0, 1.0);

    // A position that is not a number: a value wedge of no width, the number as ever.
    s.slider.setValue (0.5, juce::dontSendNotification);
    auto fills = veloFills (look, s.slider, nanF);
    ASSERT_EQ (fills.size(), 2u);
    EXPECT_EQ (fills[0].bounds.getWidth(), 0.0f);
    EXPECT_EQ (fills[0].bounds.getX(), 0.0f);

    // A value that is not a number: no value wedge, no number, the wedge alone.
    s.slider.setValue (nanD, juce::dontSendNotification);
    DrawnText::Canvas canvas (100, 40);
    look.drawLinearSlider (canvas.g, 9, 0, 82, 40, 50.0f, 0.0f, 0.0f, juce::Slider::LinearHorizontal, s.slider);
    ASSERT_EQ (canvas.context.fills().size(), 1u);
    EXPECT_EQ (canvas.context.fills()[0].colour(), background);
    EXPECT_TRUE (canvas.context.glyphs().empty());

    // Positions far beyond the slider or infinite: nothing that could be seen is lost, nothing breaks.
    s.slider.setValue (0.5, juce::dontSendNotification);
    for (auto position : { infF, -infF, 1.0e12f, -1.0e12f })
        EXPECT_FALSE (veloFills (look, s.slider, position).empty()) << position;
}

TEST_F (SliderLook, VelocityNumberBoxFollowsTheSliderSize)
{
    VkCLAF_VeloSlider look;

    for (auto [w, h, fontHeight] : { std::tuple { 100, 40, 33.0f }, { 100, 20, 16.0f }, { 100, 30, 24.0f } })
    {
        TestSlider s (look, w, h);
        s.slider.setRange (0.0, 1.0);
        s.slider.setValue (0.5);
        const auto canvas = DrawnText::paint (s.slider);
        const auto glyphs = canvas->context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << h;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << h;
        EXPECT_TRUE (glyphs[0].font.isBold());
    }

    // A slider 1 pixel high has a number box without area.
    TestSlider flat (look, 100, 1);
    EXPECT_TRUE (DrawnText::paint (flat.slider)->context.glyphs().empty());
}

TEST_F (SliderLook, VelocityThroughThePaintUsesTheOlderThumbRadius)
{
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);
    s.slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0x80ffffff));
    s.slider.setRange (0.0, 1.0);
    s.slider.setValue (0.25);

    // Radius min (7, 20, 50) + 2 = 9: the track runs from 9 to 91, so 0.25 lies at 29.5.
    EXPECT_EQ (look.getSliderThumbRadius (s.slider), 9);
    const auto image = render (s.slider, juce::Colours::black);

    // Left of the position both fills, right of it the wedge alone (alpha 128).
    const auto both = static_cast<juce::uint8> (juce::roundToInt (255.0 * (1.0 - (25.0 / 255.0) * (127.0 / 255.0))));
    EXPECT_TRUE (coloursNear (pixel (image, 28, 38), juce::Colour (both, both, both), 2));
    EXPECT_TRUE (coloursNear (pixel (image, 30, 38), juce::Colour (0xff808080), 2));
    EXPECT_TRUE (coloursNear (pixel (image, 5, 30), juce::Colours::black, 0)) << "above the wedge";
}

TEST_F (SliderLook, VelocityUnderThePointerOpaqueWithOutline)
{
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);
    s.slider.setRange (0.0, 1.0);
    s.slider.setValue (0.5);
    ButtonBench::OnDesktop desktop (s.slider);

    const auto restFills = ButtonBench::paintRecorded (s.slider)->context.fills();
    ASSERT_EQ (restFills.size(), 2u) << "no outline at rest";

    desktop.pointerOver (true);
    const auto canvas = DrawnText::paint (s.slider);
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 3u);
    EXPECT_EQ (fills[0].colour(), background) << "the value fill opaque";
    EXPECT_EQ (fills[2].colour(), background.withAlpha (static_cast<juce::uint8> (0xe6))) << "the outline";
    EXPECT_NEAR (fills[2].bounds.getRight(), 100.5f, 0.01f) << "a 1-pixel stroke along the wedge";
    EXPECT_EQ (canvas->context.glyphs()[0].colour(), background);
}

TEST_F (SliderLook, VelocityHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_VeloSlider look;
    TestSlider s (look, 100, 40);
    s.slider.setRange (0.0, 1.0);
    s.slider.setValue (0.5);
    ButtonBench::paintRecorded (s.slider);

    s.slider.setSize (100, 20);
    const auto canvas = DrawnText::paint (s.slider);
    EXPECT_EQ (canvas->context.fills()[1].bounds, juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 20.0f));
    EXPECT_FLOAT_EQ (canvas->context.glyphs()[0].font.getHeight(), 16.0f);
}

//==============================================================================
// Vertical slider

namespace
{
    struct LayoutCase
    {
        int w, h;
        juce::Rectangle<int> nameArea;
        int thumbX, thumbWidth, thumbHeight, half;
        float fontHeight;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

    class VerticalLayout : public SliderLook, public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (VerticalLayout, BackgroundThumbAndNameStrip)
{
    const auto& c = GetParam();
    VkCLAF_VerticalSlider look;
    TestSlider s (look, c.w, c.h, juce::Slider::LinearVertical);
    s.slider.setName ("Gate");

    // The position of the height argument puts the top at h − 2 × half.
    DrawnText::Canvas canvas (c.w, c.h);
    look.drawLinearSlider (canvas.g, 0, 0, c.w, c.h, static_cast<float> (c.h), 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);

    const auto fills = canvas.context.fills();
    EXPECT_TRUE (rectsAre (fills, { { 0, 0, c.w, c.h }, { c.thumbX, c.h - 2 * c.half, c.thumbWidth, c.thumbHeight } }));
    ASSERT_EQ (fills.size(), 2u);
    EXPECT_EQ (fills[0].colour(), background);
    EXPECT_EQ (fills[1].colour(), track);

    const auto glyphs = canvas.context.glyphs();
    ASSERT_EQ (DrawnText::text (canvas.context), "Gate");
    for (const auto& glyph : glyphs)
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), c.fontHeight);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold Italic");
        EXPECT_EQ (glyph.colour(), text);
        EXPECT_GE (glyph.origin.y, static_cast<float> (c.nameArea.getY())) << "baseline within the strip";
        EXPECT_LE (glyph.origin.y, static_cast<float> (c.nameArea.getBottom()));
    }
}

INSTANTIATE_TEST_SUITE_P (Sizes, VerticalLayout, ::testing::Values (
    LayoutCase { 40, 200, { 0, 16, 40, 40 }, 3, 34, 17, 8, 39.0f },
    LayoutCase { 30, 120, { 0, 9, 30, 24 }, 2, 26, 10, 5, 23.0f },
    LayoutCase { 50, 300, { 0, 24, 50, 60 }, 4, 42, 25, 12, 59.0f },
    LayoutCase { 24, 100, { 0, 8, 24, 20 }, 2, 20, 8, 4, 19.0f }));

namespace
{
    struct ThumbCase
    {
        float position;
        int height;
        int top;
    };

    void PrintTo (const ThumbCase& c, std::ostream* os) { *os << c.position << " of " << c.height; }

    class VerticalThumb : public SliderLook, public ::testing::WithParamInterface<ThumbCase> {};
}

TEST_P (VerticalThumb, TopSpreadOverTheHeightArgument)
{
    const auto& c = GetParam();
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 40, 200, juce::Slider::LinearVertical);

    Canvas canvas (40, 200);
    look.drawLinearSlider (canvas.g, 0, 0, 40, c.height, c.position, 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);

    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 2u);
    EXPECT_EQ (fills[1].bounds, juce::Rectangle<float> (3.0f, static_cast<float> (c.top), 34.0f, 17.0f));
}

INSTANTIATE_TEST_SUITE_P (Positions, VerticalThumb, ::testing::Values (
    ThumbCase { 0.0f, 200, 0 }, ThumbCase { 100.0f, 200, 92 }, ThumbCase { 200.0f, 200, 184 },
    ThumbCase { 50.0f, 100, 42 },           // (100 − 16) × 50 / 100 + 8 = 50, less 8
    ThumbCase { 100.0f, 0, 0 },             // no height to divide by: at the top
    ThumbCase { 100.0f, -5, 0 },
    ThumbCase { nanF, 200, 0 },
    ThumbCase { infF, 200, 0 },             // an infinite centre
    ThumbCase { -infF, 200, 0 }));

TEST_F (SliderLook, VerticalThumbFarAwayIsNotDrawn)
{
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 40, 200, juce::Slider::LinearVertical);

    for (auto position : { 1.0e12f, -1.0e12f })
    {
        Canvas canvas (40, 200);
        look.drawLinearSlider (canvas.g, 0, 0, 40, 200, position, 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);
        EXPECT_TRUE (rectsAre (canvas.context.fills(), { { 0, 0, 40, 200 } })) << position;
    }
}

TEST_F (SliderLook, VerticalThroughThePaintUsesTheOlderThumbRadius)
{
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 40, 200, juce::Slider::LinearVertical);
    s.slider.setRange (0.0, 1.0);
    s.slider.setValue (1.0);

    // Radius min (7, 100, 20) + 2 = 9: the track runs from 9 to 191 (182 high) and the value
    // 1 lies at 9, so the centre is 166 × 9 / 182 + 8 = 16.2 and the top 8.
    EXPECT_EQ (look.getSliderThumbRadius (s.slider), 9);
    const auto image = render (s.slider, juce::Colours::black);

    EXPECT_TRUE (coloursNear (pixel (image, 20, 7), background, 2));
    EXPECT_TRUE (coloursNear (pixel (image, 20, 8), track, 2));
    EXPECT_TRUE (coloursNear (pixel (image, 20, 24), track, 2));
    EXPECT_TRUE (coloursNear (pixel (image, 20, 25), background, 2));
    EXPECT_TRUE (coloursNear (pixel (image, 2, 16), background, 2)) << "inset 3 on either side";
    EXPECT_TRUE (coloursNear (pixel (image, 37, 16), background, 2));
}

TEST_F (SliderLook, VerticalUnderThePointerOutlinesTheThumbOverWhatLiesBeneath)
{
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 40, 200, juce::Slider::LinearVertical);
    s.slider.setRange (0.0, 1.0);
    s.slider.setValue (1.0);
    ButtonBench::OnDesktop desktop (s.slider);
    desktop.pointerOver (true);
    ASSERT_TRUE (s.slider.isMouseOverOrDragging());

    const auto image = render (s.slider, juce::Colours::black);
    EXPECT_TRUE (coloursNear (pixel (image, 20, 100), juce::Colours::black, 0)) << "no background";
    EXPECT_TRUE (coloursNear (pixel (image, 20, 8), track, 2)) << "the outline's top edge";
    EXPECT_TRUE (coloursNear (pixel (image, 3, 16), track, 2)) << "its left edge";
    EXPECT_TRUE (coloursNear (pixel (image, 20, 16), juce::Colours::black, 0)) << "hollow";
    EXPECT_TRUE (coloursNear (pixel (image, 20, 24), track, 2)) << "its bottom edge";
}

TEST_F (SliderLook, VerticalHeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 40, 200, juce::Slider::LinearVertical);
    Canvas first (40, 200);
    look.drawLinearSlider (first.g, 0, 0, 40, 200, 0.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);

    s.slider.setSize (40, 100);
    Canvas second (40, 100);
    look.drawLinearSlider (second.g, 0, 0, 40, 100, 0.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);
    EXPECT_TRUE (rectsAre (second.context.fills(), { { 0, 0, 40, 100 }, { 3, 0, 34, 8 } }));
}

TEST_F (SliderLook, VerticalBackgroundMethodFillsTheSlider)
{
    VkCLAF_VerticalSlider look;
    TestSlider s (look, 30, 120, juce::Slider::LinearVertical);

    Canvas canvas (30, 120);
    look.drawLinearSliderBackground (canvas.g, 0, 0, 30, 120, 0.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, s.slider);
    EXPECT_TRUE (rectsAre (canvas.context.fills(), { { 0, 0, 30, 120 } }));
    EXPECT_EQ (canvas.context.fills()[0].colour(), background);
}

//==============================================================================
// Under the pointer, where the sweep does not reach: every slider and knob look at small and
// odd sizes with values and positions that are not finite or far beyond any range. Clean under
// the sanitizers of the address configuration.

TEST_F (SliderLook, SliderAndKnobLooksUnderThePointerWithExtremeValues)
{
    VkCLAF_OctSlider octave;
    VkCLAF_VeloSlider velocity;
    VkCLAF_VerticalSlider vertical;
    VkCLAF_OnOffNumbBox onOff;
    VkCLAF_ModDepthKnob depth;
    VkKorvix_CLAF_Knob1 named;
    VkKorvix_CLAF_Knob2 plain;
    const auto pi = juce::MathConstants<float>::pi;

    for (auto [look, rotary] : { std::pair<juce::LookAndFeel*, bool> { &octave, false }, { &velocity, false }, { &vertical, false },
                                 { &onOff, true }, { &depth, true }, { &named, true }, { &plain, true } })
    {
        juce::Slider slider (rotary ? juce::Slider::Rotary : juce::Slider::LinearVertical, juce::Slider::NoTextBox);
        slider.setName ("Depth");
        slider.setRange (-1.0e300, 1.0e300);
        ButtonBench::OnDesktop desktop (slider);

        for (auto [w, h] : { std::pair { 3, 3 }, { 300, 7 }, { 40, 40 }, { 1, 500 } })
        {
            slider.setSize (w, h);
            desktop.pointerOver (true);
            ASSERT_TRUE (slider.isMouseOverOrDragging()) << w << " x " << h;

            for (auto value : { 0.5, nanD, 1.0e12, -1.0e12, 1.0e300, -1.0e300 })
            {
                slider.setValue (value, juce::dontSendNotification);

                for (auto position : { 0.0f, 0.5f, nanF, infF, -infF, 1.0e12f, -1.0e12f })
                {
                    Canvas canvas (w, h);
                    if (rotary)
                    {
                        look->drawRotarySlider (canvas.g, 0, 0, w, h, position, 1.2f * pi, 2.8f * pi, slider);
                        look->drawRotarySlider (canvas.g, 0, 0, w, h, 0.5f, position, 1.0e12f, slider);
                    }
                    else
                    {
                        look->drawLinearSlider (canvas.g, 0, 0, w, h, position, position, position, juce::Slider::LinearVertical, slider);
                    }
                }
            }
        }
    }
}
