// The slider and knob looks of the editor: the hidden index sliders, the REZA columns, the REZA
// pitch knobs and the number boxes of the settings row. Pictures come through the framework's
// own slider paint (paintEntireComponent), geometry through the recording canvas.
//
// Deliberate faults these tests caught (each put back):
// - control slider: drawLinearSlider handing over to the framework's drawing;
// - REZA column: the framework's thumb radius kept (bars a pixel off), sliderPos rounded instead
//   of truncated (the 29-high row), y added to the bar top, the inset factor 0.15, the
//   mouse-down alpha inverted, a plain int cast of the position (UBSan on NaN, address build);
// - REZA knob: θ without the − π/2 (dots a quarter turn off), the arc alpha 0xcc at rest, the
//   10-pixel inset left out (a 20-px knob drew);
// - number box: "transp" without the "+", halves rounded away from zero (0.125 gave 13%), the
//   component ID compared instead of the name, the bracket thickness from the width, the
//   brackets drawn without the pointer, n − 12 and n + 1 without saturation (the 1e12 rows), a
//   plain int conversion of the product (UBSan on 1e300, address build);
// - every cached look: the cache keyed on the width alone (the height-only resize rows), the
//   colours read only at a rebuild (the recolour rows).

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_CtrlSlider.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_NumbBoxSlider.h>
#include <VkCLAF_RezaKnob.h>
#include <VkCLAF_RezaSlider.h>

#include <cmath>
#include <limits>

using namespace LookBench;

namespace
{
    const juce::Colour black (0xff000000);
    const juce::Colour accent (0xff35e3c3);
    constexpr int tolerance = 2;

    ::testing::AssertionResult pixelIs (const juce::Image& image, int x, int y, juce::Colour expected)
    {
        return coloursNear (image.getPixelAt (x, y), expected, tolerance) << " at (" << x << ", " << y << ")";
    }

    juce::Image blank (int width, int height, juce::Colour background)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
        juce::Graphics g (image);
        g.fillAll (background);
        return image;
    }

    // Presses or releases the left mouse button in the middle of a component on the desktop.
    void pressOn (juce::Component& component, bool down)
    {
        auto* peer = component.getPeer();
        ASSERT_NE (peer, nullptr);

        const auto position = component.localPointToGlobal (component.getLocalBounds().getCentre().toFloat());
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (position),
                                down ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys(),
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
        pumpMessagesUntil ([&component, down] { return component.isMouseButtonDown() == down; }, 2000);
    }

    // A slider with a look attached for its lifetime (the look outlives it).
    template <typename Look>
    struct Rig
    {
        Rig (juce::Slider::SliderStyle style, int width, int height)
        {
            slider.setSliderStyle (style);
            slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
            slider.setLookAndFeel (&look);
            slider.setSize (width, height);
        }

        ~Rig() { slider.setLookAndFeel (nullptr); }

        juce::Image render (juce::Colour background = black) { return LookBench::render (slider, background); }

        Look look;
        juce::Slider slider;
    };
}

//==============================================================================
// Control slider

TEST (CtrlSlider, LinearStylesDrawNothing)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    const juce::Colour background (0xff204060);

    for (auto style : { juce::Slider::LinearHorizontal, juce::Slider::LinearVertical,
                        juce::Slider::TwoValueHorizontal, juce::Slider::ThreeValueVertical })
    {
        Rig<VkCLAF_CtrlSlider> rig (style, 80, 30);
        rig.slider.setRange (0.0, 1.0);

        // Two-value sliders take their values in pairs (the framework asserts on setValue).
        if (style == juce::Slider::TwoValueHorizontal)
            rig.slider.setMinAndMaxValues (0.2, 0.6);
        else
            rig.slider.setValue (0.4);

        EXPECT_TRUE (imagesEqual (rig.render (background), blank (80, 30, background))) << "style " << style;
    }
}

TEST (CtrlSlider, BarWithoutTextBoxShowsOnlyTheFrameworksOutline)
{
    const juce::Colour background (0xff204060);
    const juce::Colour outline (0xffe0c090);
    Rig<VkCLAF_CtrlSlider> rig (juce::Slider::LinearBar, 80, 30);
    rig.slider.setColour (juce::Slider::textBoxOutlineColourId, outline);
    rig.slider.setValue (0.7);

    const auto image = rig.render (background);
    EXPECT_TRUE (pixelIs (image, 0, 0, outline));
    EXPECT_TRUE (pixelIs (image, 79, 15, outline));
    EXPECT_TRUE (pixelIs (image, 20, 15, background));
    EXPECT_TRUE (pixelIs (image, 70, 15, background));
}

//==============================================================================
// REZA column

namespace
{
    struct ColumnCase
    {
        int width, height;
        double value;
        int top;              // first row of the bar
        int capRows;
        int firstColumn, lastColumn;
    };

    void PrintTo (const ColumnCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " at " << c.value; }

    class RezaColumn : public ::testing::TestWithParam<ColumnCase> {};

    // The row's colours: the accent at alpha 0x33 for the bar, brightened by 0.3 for the cap.
    const auto columnTrack = accent.withAlpha (static_cast<juce::uint8> (0x33));
    const auto columnThumb = accent.brighter (0.3f);
    const auto barPixel = black.overlaidWith (columnTrack);

    juce::Colour capPixel (juce::uint8 alpha) { return barPixel.overlaidWith (columnThumb.withAlpha (alpha)); }

    void setUpColumn (juce::Slider& slider, double value)
    {
        slider.setRange (0.0, 1.0);
        slider.setColour (juce::Slider::trackColourId, columnTrack);
        slider.setColour (juce::Slider::thumbColourId, columnThumb);
        slider.setValue (value);
    }
}

TEST_P (RezaColumn, BarAndCapThroughTheSlidersPaint)
{
    const auto& c = GetParam();
    Rig<VkCLAF_RezaSlider> rig (juce::Slider::LinearVertical, c.width, c.height);
    setUpColumn (rig.slider, c.value);

    const auto image = rig.render();
    const int mid = (c.firstColumn + c.lastColumn) / 2;
    const int bottom = c.height - 1;

    EXPECT_TRUE (pixelIs (image, mid, c.top - 1, black)) << "above the bar";

    for (int row = c.top; row < c.top + c.capRows; ++row)
        EXPECT_TRUE (pixelIs (image, mid, row, capPixel (204))) << "cap";

    EXPECT_TRUE (pixelIs (image, mid, c.top + c.capRows, barPixel)) << "first row under the cap";
    EXPECT_TRUE (pixelIs (image, c.firstColumn, bottom, barPixel));
    EXPECT_TRUE (pixelIs (image, c.lastColumn, bottom, barPixel));

    if (c.firstColumn > 0)
    {
        EXPECT_TRUE (pixelIs (image, c.firstColumn - 1, bottom, black)) << "left inset";
    }
    if (c.lastColumn < c.width - 1)
    {
        EXPECT_TRUE (pixelIs (image, c.lastColumn + 1, bottom, black)) << "right inset";
    }
}

// Thumb radius r = min (7, H / 2, W / 2) + 2; sliderPos = r + (1 − value) × (H − 2r).
INSTANTIATE_TEST_SUITE_P (Columns, RezaColumn, ::testing::Values (
    ColumnCase { 20, 100, 0.0, 91, 3, 2, 17 },     // at the minimum the lowest r rows still show
    ColumnCase { 20, 100, 0.5, 50, 3, 2, 17 },
    ColumnCase { 20, 100, 1.0, 9, 3, 2, 17 },
    ColumnCase { 20, 100, 0.3, 66, 3, 2, 17 },     // 66.4 truncated
    ColumnCase { 10, 100, 0.0, 93, 3, 1, 8 },      // r = 7
    ColumnCase { 7, 100, 1.0, 5, 3, 0, 6 },        // inset 0 (0.91), r = 5
    ColumnCase { 8, 100, 1.0, 6, 3, 1, 6 },        // inset 1, r = 6
    ColumnCase { 20, 28, 0.5, 14, 0, 2, 17 },      // cap height 0.98 truncated: no cap
    ColumnCase { 20, 29, 0.5, 14, 1, 2, 17 }));    // 14.5 truncated, cap height 1

TEST (RezaColumn, CapIsOpaqueWhileAMouseButtonIsDownOnTheColumn)
{
    Rig<VkCLAF_RezaSlider> rig (juce::Slider::LinearVertical, 20, 100);
    setUpColumn (rig.slider, 0.5);
    rig.slider.setSliderSnapsToMousePosition (false);   // the press must not move the value
    ButtonBench::OnDesktop desktop (rig.slider);
    desktop.pointerOver (true);

    EXPECT_TRUE (pixelIs (rig.render(), 10, 51, capPixel (204))) << "over, no button";

    pressOn (rig.slider, true);
    ASSERT_TRUE (rig.slider.isMouseButtonDown());
    auto image = rig.render();
    EXPECT_TRUE (pixelIs (image, 10, 51, capPixel (255)));
    EXPECT_TRUE (pixelIs (image, 10, 60, barPixel)) << "the bar does not change";

    pressOn (rig.slider, false);
    EXPECT_TRUE (pixelIs (rig.render(), 10, 51, capPixel (204)));
}

TEST (RezaColumn, NonFinitePositionDrawsNoBar)
{
    VkCLAF_RezaSlider look;
    juce::Slider slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    slider.setSize (20, 100);

    for (auto position : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        Canvas canvas (20, 100);
        look.drawLinearSlider (canvas.g, 0, 9, 20, 82, position, 9.0f, 91.0f, juce::Slider::LinearVertical, slider);
        EXPECT_TRUE (canvas.context.fills().empty()) << position;
    }

    // Far beyond the column, nothing of it shows, and its rectangle stays in range.
    Canvas canvas (20, 100);
    look.drawLinearSlider (canvas.g, 0, 9, 20, 82, 1.0e12f, 9.0f, 91.0f, juce::Slider::LinearVertical, slider);
    for (const auto& fill : canvas.context.fills())
        EXPECT_GE (fill.bounds.getY(), 100.0f);
}

//==============================================================================
// REZA knob

namespace
{
    const juce::Colour dotColour (0xffffd040);
    const juce::Colour arcColour = accent.withAlpha (static_cast<juce::uint8> (0));   // the look supplies the alpha

    void setUpKnob (juce::Slider& slider, double value)
    {
        const auto pi = juce::MathConstants<float>::pi;
        slider.setRotaryParameters (pi * 1.3f, pi * 2.7f, false);
        slider.setRange (0.0, 1.0);
        slider.setColour (juce::Slider::rotarySliderFillColourId, dotColour);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, arcColour);
        slider.setValue (value);
    }

    struct DotCase
    {
        int width, height;
        double value;
        juce::Point<int> dot;
    };

    void PrintTo (const DotCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " at " << c.value; }

    class RezaKnobDot : public ::testing::TestWithParam<DotCase> {};
}

TEST_P (RezaKnobDot, SitsOnTheArcAtTheValue)
{
    const auto& c = GetParam();
    Rig<VkCLAF_RezaKnob> rig (juce::Slider::RotaryHorizontalVerticalDrag, c.width, c.height);
    setUpKnob (rig.slider, c.value);

    const auto image = rig.render();
    EXPECT_TRUE (pixelIs (image, c.dot.x, c.dot.y, dotColour));

    // The dot is nowhere else: not at the places of the other values.
    for (auto elsewhere : { juce::Point<int> (30, 11), { 14, 41 }, { 45, 41 } })
        if (c.width == 60 && elsewhere != c.dot)
        {
            EXPECT_FALSE (coloursNear (image.getPixelAt (elsewhere.x, elsewhere.y), dotColour, 40)) << elsewhere.toString();
        }
}

// 60 × 60: centre (30, 30), arc radius 19, dot 8 across. 1.3π is the lower left, 2.7π the lower
// right, 2π the top. 100 × 60: radius from the height, centre (50, 30).
INSTANTIATE_TEST_SUITE_P (Values, RezaKnobDot, ::testing::Values (
    DotCase { 60, 60, 0.5, { 30, 11 } },
    DotCase { 60, 60, 0.0, { 14, 41 } },
    DotCase { 60, 60, 1.0, { 45, 41 } },
    DotCase { 100, 60, 0.5, { 50, 11 } }));

TEST (RezaKnob, ArcIsFaintAtRestAndStrongUnderThePointer)
{
    Rig<VkCLAF_RezaKnob> rig (juce::Slider::RotaryHorizontalVerticalDrag, 60, 60);
    setUpKnob (rig.slider, 0.5);
    rig.slider.setEnabled (false);   // enablement plays no part
    ButtonBench::OnDesktop desktop (rig.slider);

    // The arc's right-hand side: stroke 2 around radius 19 covers x 48 to 50 at the centre's height.
    EXPECT_TRUE (pixelIs (rig.render(), 48, 30, black.overlaidWith (arcColour.withAlpha (static_cast<juce::uint8> (0x3f)))));
    EXPECT_TRUE (pixelIs (rig.render(), 45, 30, black)) << "inside the ring";

    desktop.pointerOver (true);
    ASSERT_TRUE (rig.slider.isMouseOverOrDragging());
    EXPECT_TRUE (pixelIs (rig.render(), 48, 30, black.overlaidWith (arcColour.withAlpha (static_cast<juce::uint8> (0xcc)))));
}

TEST (RezaKnob, TwentyPixelsOrLessDrawNothing)
{
    for (auto [w, h] : { std::pair { 20, 20 }, { 20, 80 }, { 80, 20 }, { 12, 12 } })
    {
        Rig<VkCLAF_RezaKnob> rig (juce::Slider::RotaryHorizontalVerticalDrag, w, h);
        setUpKnob (rig.slider, 0.5);
        EXPECT_TRUE (imagesEqual (rig.render(), blank (w, h, black))) << w << "x" << h;
    }

    Rig<VkCLAF_RezaKnob> rig (juce::Slider::RotaryHorizontalVerticalDrag, 30, 30);
    setUpKnob (rig.slider, 0.5);
    EXPECT_FALSE (imagesEqual (rig.render(), blank (30, 30, black))) << "a 30-px knob draws";
}

TEST (RezaKnob, NonFinitePositionOrAnglesDrawNoDot)
{
    VkCLAF_RezaKnob look;
    juce::Slider slider (juce::Slider::Rotary, juce::Slider::NoTextBox);
    slider.setColour (juce::Slider::rotarySliderFillColourId, dotColour);
    const auto nanF = std::numeric_limits<float>::quiet_NaN();

    for (auto [position, start, end] : { std::tuple { nanF, 4.0f, 8.0f }, { 0.5f, nanF, 8.0f },
                                         { std::numeric_limits<float>::infinity(), 4.0f, 8.0f } })
    {
        Canvas canvas (60, 60);
        look.drawRotarySlider (canvas.g, 0, 0, 60, 60, position, start, end, slider);

        for (const auto& fill : canvas.context.fills())
            EXPECT_NE (fill.colour(), dotColour) << position << " " << start;
    }
}

//==============================================================================
// Number box

namespace
{
    struct TextCase
    {
        const char* name;
        const char* componentID;
        double value;
        const char* text;
    };

    void PrintTo (const TextCase& c, std::ostream* os) { *os << "\"" << c.name << "\" " << c.value; }

    class NumbBoxText : public ::testing::TestWithParam<TextCase> {};

    constexpr double wide = 1.0e300;
}

TEST_P (NumbBoxText, ByTheSlidersName)
{
    const auto& c = GetParam();
    juce::Slider slider (c.name);
    slider.setComponentID (c.componentID);
    slider.setRange (-wide, wide);
    slider.setValue (c.value);

    EXPECT_EQ (VkCLAF_NumbBoxSlider::valueText (slider), juce::String (c.text));
}

INSTANTIATE_TEST_SUITE_P (Table, NumbBoxText, ::testing::Values (
    TextCase { "transp", "global_transp", 0.0, "-12 cent" },
    TextCase { "transp", "", 11.0, "-1 cent" },
    TextCase { "transp", "", 12.0, "0 cent" },
    TextCase { "transp", "", 13.0, "+1 cent" },
    TextCase { "transp", "", 24.0, "+12 cent" },
    TextCase { "transp", "", 30.0, "+18 cent" },         // no limit to the parameter's range
    TextCase { "swing", "global_swing", 0.0, "0%" },
    TextCase { "swing", "", 0.125, "12%" },               // 12.5 to the even 12
    TextCase { "swing", "", 0.375, "38%" },               // 37.5 to the even 38
    TextCase { "swing", "", 0.5, "50%" },
    TextCase { "swing", "", 1.0, "100%" },
    TextCase { "velo", "", 0.5, "64" },                   // 63.5 to 64
    TextCase { "velo", "", 1.0, "127" },
    TextCase { "step", "", 2.5, "3" },                    // 2.5 to 2, then one added
    TextCase { "step", "", 0.0, "1" },
    TextCase { "gate", "", 0.254, "25%" },
    TextCase { "acclev", "", 0.5, "50%" },
    TextCase { "Swing", "", 0.5, "0%" },                  // case-sensitive: the last row
    TextCase { "Swing", "", 3.0, "3%" },
    TextCase { "Mod", "swing", 0.5, "0%" },               // the name counts, not the component ID
    TextCase { "", "", -2.0, "-2%" },
    TextCase { "swing", "", std::numeric_limits<double>::quiet_NaN(), "" },
    TextCase { "transp", "", std::numeric_limits<double>::quiet_NaN(), "" },
    TextCase { "swing", "", 1.0e12, "2147483647%" },      // finite values beyond the int range clamp
    TextCase { "transp", "", -1.0e12, "-2147483648 cent" },
    TextCase { "transp", "", 1.0e12, "+2147483635 cent" },
    TextCase { "step", "", 1.0e12, "2147483647" },
    TextCase { "velo", "", wide, "2147483647" }));

TEST (NumbBox, BackgroundAndTextAtEveryValue)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    const juce::Colour background (0xff111a1c), text (0xffe0c090);

    for (const auto* name : { "step", "velo", "gate", "acclev", "swing", "transp", "other" })
    {
        for (auto value : { 0.0, 12.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -1.0e12, std::numeric_limits<double>::max() })
        {
            VkCLAF_NumbBoxSlider look;
            juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
            slider.setName (name);
            slider.setRange (-wide, wide);
            slider.setValue (value);
            slider.setColour (juce::Slider::backgroundColourId, background);
            slider.setColour (juce::Slider::textBoxTextColourId, text);
            slider.setSize (60, 20);

            // Called directly: the framework's own slider paint asserts on a NaN proportion.
            Canvas canvas (60, 20);
            look.drawRotarySlider (canvas.g, 0, 0, 60, 20, 0.5f, 4.0f, 8.0f, slider);

            const auto fills = canvas.context.fills();
            ASSERT_FALSE (fills.empty());
            EXPECT_EQ (fills[0].colour(), background);
            EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 60.0f, 20.0f));

            const auto expectedText = VkCLAF_NumbBoxSlider::valueText (slider);
            EXPECT_EQ (expectedText.isEmpty(), std::isnan (value)) << name << " " << value;

            const auto glyphs = canvas.context.glyphs();
            EXPECT_EQ (glyphs.size(), static_cast<size_t> (expectedText.removeCharacters (" ").length())) << name << " " << value;

            for (const auto& glyph : glyphs)
            {
                EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
                EXPECT_FLOAT_EQ (glyph.font.getHeight(), 18.0f) << "trunc (0.93 × 20)";
                EXPECT_TRUE (glyph.font.isBold());
                EXPECT_EQ (glyph.colour(), text);
            }
        }
    }
}

namespace
{
    struct BracketCase
    {
        int width, height;
        float thickness;
        float arm;
    };

    void PrintTo (const BracketCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    class NumbBoxBrackets : public ::testing::TestWithParam<BracketCase> {};
}

TEST_P (NumbBoxBrackets, ThicknessAndArmFromTheHeight)
{
    const auto& c = GetParam();
    Rig<VkCLAF_NumbBoxSlider> rig (juce::Slider::RotaryHorizontalVerticalDrag, c.width, c.height);
    rig.slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xcce0c090));
    rig.slider.setName ("swing");
    ButtonBench::OnDesktop desktop (rig.slider);
    desktop.pointerOver (true);
    ASSERT_TRUE (rig.slider.isMouseOverOrDragging());

    const auto canvas = ButtonBench::paintRecorded (rig.slider);
    const auto fills = canvas->context.fills();
    ASSERT_GE (fills.size(), 2u);
    const auto& brackets = fills.back();
    const auto half = 0.5f * c.thickness;

    EXPECT_EQ (brackets.colour(), juce::Colour (0xcce0c090));
    EXPECT_NEAR (brackets.bounds.getX(), -half, 0.01f);
    EXPECT_NEAR (brackets.bounds.getBottom(), static_cast<float> (c.height) + half, 0.01f);
    EXPECT_TRUE (hasPointNear (brackets.path, { c.arm, -half }, 0.01f)) << "butt end of the top-left arm";
    EXPECT_TRUE (hasPointNear (brackets.path, { static_cast<float> (c.width) - c.arm, static_cast<float> (c.height) + half }, 0.01f));
}

// Thickness max (0.09 × height, 1); arm trunc (0.3 × H).
INSTANTIATE_TEST_SUITE_P (Sizes, NumbBoxBrackets, ::testing::Values (
    BracketCase { 60, 10, 1.0f, 3.0f },
    BracketCase { 60, 20, 1.8f, 6.0f },
    BracketCase { 100, 40, 3.6f, 12.0f }));

TEST (NumbBox, BracketsOnlyUnderThePointer)
{
    const juce::Colour background (0xff111a1c), outline (0xcce0c090);
    Rig<VkCLAF_NumbBoxSlider> rig (juce::Slider::RotaryHorizontalVerticalDrag, 100, 40);
    rig.slider.setName ("swing");   // "0%" keeps the text clear of the edges
    rig.slider.setColour (juce::Slider::backgroundColourId, background);
    rig.slider.setColour (juce::Slider::textBoxOutlineColourId, outline);
    ButtonBench::OnDesktop desktop (rig.slider);

    const auto atRest = rig.render();
    for (auto p : { juce::Point<int> (0, 0), { 10, 0 }, { 0, 10 }, { 99, 39 } })
        EXPECT_TRUE (pixelIs (atRest, p.x, p.y, background));

    desktop.pointerOver (true);
    const auto over = rig.render();
    const auto stroke = background.overlaidWith (outline);

    // Stroke 3.6 on the edges, inner half 1.8: the outer row and column are covered; square
    // corners. (The rasteriser leaves the last column a shade short of full cover.)
    for (auto p : { juce::Point<int> (0, 0), { 10, 0 }, { 0, 10 }, { 99, 39 }, { 99, 0 }, { 0, 39 } })
        EXPECT_TRUE (coloursNear (over.getPixelAt (p.x, p.y), stroke, 4)) << p.toString();

    for (auto p : { juce::Point<int> (14, 0), { 0, 14 }, { 50, 0 }, { 99, 20 } })
        EXPECT_TRUE (pixelIs (over, p.x, p.y, background)) << "beyond the arms";
}

//==============================================================================
// Every cached look: a height-only resize or a colour change after a paint draws exactly what a
// fresh look draws.

namespace
{
    struct CacheCase
    {
        const char* name;
        std::function<std::unique_ptr<juce::LookAndFeel>()> makeLook;
        juce::Slider::SliderStyle style;
        int width, height, newHeight;
        std::function<void (juce::Slider&)> setUp;
        std::function<void (juce::Slider&)> recolour;
        bool hover;
    };

    void PrintTo (const CacheCase& c, std::ostream* os) { *os << c.name; }

    class CachedSliderLook : public ::testing::TestWithParam<CacheCase> {};

    template <typename Look>
    std::function<std::unique_ptr<juce::LookAndFeel>()> maker()
    {
        return [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<Look>()); };
    }

    const juce::Colour changedColour (0xffff3050);
}

TEST_P (CachedSliderLook, RedrawsLikeAFreshLook)
{
    const auto& c = GetParam();
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);

    for (bool resize : { true, false })
    {
        auto reused = c.makeLook();
        auto fresh = c.makeLook();
        juce::Slider slider (c.style, juce::Slider::NoTextBox);
        c.setUp (slider);
        slider.setLookAndFeel (reused.get());
        slider.setSize (c.width, c.height);
        std::unique_ptr<ButtonBench::OnDesktop> desktop;

        if (c.hover)
        {
            desktop = std::make_unique<ButtonBench::OnDesktop> (slider);
            desktop->pointerOver (true);
        }

        const auto before = render (slider, black);

        if (resize)
            slider.setSize (c.width, c.newHeight);
        else
            c.recolour (slider);

        if (c.hover)
            desktop->pointerOver (true);

        const auto after = render (slider, black);
        slider.setLookAndFeel (fresh.get());
        const auto expected = render (slider, black);
        slider.setLookAndFeel (nullptr);

        EXPECT_TRUE (imagesEqual (after, expected)) << (resize ? "height-only resize" : "colour change");
        if (! resize)
        {
            EXPECT_FALSE (imagesEqual (before, after)) << "the change must show";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Looks, CachedSliderLook, ::testing::Values (
    CacheCase { "RezaSlider", maker<VkCLAF_RezaSlider>(), juce::Slider::LinearVertical, 20, 100, 60,
                [] (juce::Slider& s) { setUpColumn (s, 0.5); },
                [] (juce::Slider& s) { s.setColour (juce::Slider::thumbColourId, changedColour); }, false },
    CacheCase { "RezaKnob", maker<VkCLAF_RezaKnob>(), juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 100,
                [] (juce::Slider& s) { setUpKnob (s, 0.25); },
                [] (juce::Slider& s) { s.setColour (juce::Slider::rotarySliderFillColourId, changedColour);
                                       s.setColour (juce::Slider::rotarySliderOutlineColourId, changedColour); }, false },
    CacheCase { "NumbBoxSlider", maker<VkCLAF_NumbBoxSlider>(), juce::Slider::RotaryHorizontalVerticalDrag, 80, 20, 40,
                [] (juce::Slider& s) { s.setName ("swing"); s.setValue (0.5);
                                       s.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xcce0c090)); },
                [] (juce::Slider& s) { s.setColour (juce::Slider::textBoxOutlineColourId, changedColour); }, true }),
    [] (const ::testing::TestParamInfo<CacheCase>& param) { return std::string (param.param.name); });

TEST (RezaKnob, NewRotaryAnglesRedrawTheArc)
{
    Rig<VkCLAF_RezaKnob> rig (juce::Slider::RotaryHorizontalVerticalDrag, 60, 60);
    setUpKnob (rig.slider, 0.5);
    rig.render();

    // A full circle: the gap at the bottom closes.
    const auto pi = juce::MathConstants<float>::pi;
    rig.slider.setRotaryParameters (pi, 3.0f * pi, false);
    EXPECT_TRUE (pixelIs (rig.render(), 30, 48, black.overlaidWith (arcColour.withAlpha (static_cast<juce::uint8> (0x3f)))));
}
