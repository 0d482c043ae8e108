// The flat menu button look and the LFO waveform button look.
//
// Deliberate faults these tests caught (each put back):
// - menu: the triangle placed from the inner area's origin (points moved by (1, 1));
// - menu: "<<" taken for an arrow (its first character tested instead of the whole text);
// - menu: the resting text alpha 0.9 instead of 0.95 (230, not 243);
// - menu: the inner area filled in the on colour while toggled on instead of while held down;
// - menu: the hover frame on the outer bounds;
// - menu: the cache keyed on the width alone (a height-only resize kept the old font);
// - LFO: "Sin" matched ignoring case ("sin" drew a wave);
// - LFO: the levels centred vertically (30 × 60 drew in the middle);
// - LFO: the stroke thickness without its floor of 1 (10 × 10 drew 0.68 thick);
// - LFO: the waveform in the off-text colour while toggled on.

#include "LookedButton.h"
#include "LookBench.h"

#include <VkCLAF_LfoButton.h>
#include <VkCLAF_MenuButton.h>

using namespace LookBench;
namespace C = LookedButtonColours;

namespace
{
    std::vector<DrawOp> opsOfKind (const std::vector<DrawOp>& ops, DrawOp::Kind kind)
    {
        std::vector<DrawOp> result;
        for (const auto& op : ops)
            if (op.kind == kind)
                result.push_back (op);
        return result;
    }

    juce::Rectangle<float> unionOf (const std::vector<DrawOp>& ops, juce::Colour colour)
    {
        juce::Rectangle<float> area;
        for (const auto& op : ops)
            if (op.colour() == colour)
                area = area.isEmpty() ? op.bounds : area.getUnion (op.bounds);
        return area;
    }

    ::testing::AssertionResult boundsNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, float tolerance)
    {
        const auto near = [tolerance] (float a, float b) { return std::abs (a - b) <= tolerance; };

        if (near (actual.getX(), expected.getX()) && near (actual.getY(), expected.getY())
             && near (actual.getRight(), expected.getRight()) && near (actual.getBottom(), expected.getBottom()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toString() << " is not " << expected.toString();
    }
}

//==============================================================================
TEST (MenuButton, ArrowTextsDrawTrianglesScaledByTheInnerArea)
{
    VkCLAF_MenuButton look;
    LookedButton b (look, "<", 60, 24);

    const auto canvas = b.paint();
    EXPECT_TRUE (canvas->context.glyphs().empty());
    const auto paths = opsOfKind (canvas->context.ops, DrawOp::Kind::path);
    ASSERT_EQ (paths.size(), 1u);
    const auto points = pathPoints (paths[0].path);
    ASSERT_EQ (points.size(), 3u);
    for (auto [i, expected] : { std::pair { 0, juce::Point<float> (17.4f, 11.0f) }, { 1, { 40.6f, 5.5f } }, { 2, { 40.6f, 16.5f } } })
        EXPECT_LT (points[(size_t) i].getDistanceFrom (expected), 0.001f) << i;

    b.button.setButtonText (">");
    const auto right = opsOfKind (b.paint()->context.ops, DrawOp::Kind::path);
    ASSERT_EQ (right.size(), 1u);
    EXPECT_TRUE (hasPointNear (right[0].path, { 40.6f, 11.0f }, 0.001f));

    for (const auto* text : { "<<", " <", "Menu" })
    {
        b.button.setButtonText (text);
        const auto drawn = b.paint();
        EXPECT_TRUE (opsOfKind (drawn->context.ops, DrawOp::Kind::path).empty()) << text;
        EXPECT_FALSE (drawn->context.glyphs().empty()) << text;
    }
}

TEST (MenuButton, PlateFramesAndTextBox)
{
    VkCLAF_MenuButton look;
    LookedButton b (look, "Menu", 60, 24);
    b.button.setToggleState (true, juce::dontSendNotification);   // the toggle plays no part

    auto canvas = b.paint();
    auto rects = opsOfKind (canvas->context.ops, DrawOp::Kind::rect);
    ASSERT_FALSE (rects.empty());
    EXPECT_EQ (rects[0].colour(), C::button);
    EXPECT_EQ (rects[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 60.0f, 24.0f));
    EXPECT_EQ (unionOf (rects, C::button), juce::Rectangle<float> (0.0f, 0.0f, 60.0f, 24.0f));
    EXPECT_TRUE (unionOf (rects, C::buttonOn).isEmpty());

    const auto glyphs = canvas->context.glyphs();
    ASSERT_EQ (glyphs.size(), 4u);
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 16.0f);   // 0.75 × 22
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    EXPECT_TRUE (glyphs[0].font.isBold());

    // Highlighted: the inner frame in the on colour at 0x7f; held down also the inner fill.
    b.button.setState (juce::Button::buttonOver);
    rects = opsOfKind (b.paint()->context.ops, DrawOp::Kind::rect);
    EXPECT_EQ (unionOf (rects, C::buttonOn.withAlpha (static_cast<juce::uint8> (0x7f))),
               juce::Rectangle<float> (1.0f, 1.0f, 58.0f, 22.0f));
    EXPECT_TRUE (unionOf (rects, C::buttonOn).isEmpty());

    b.button.setState (juce::Button::buttonDown);
    rects = opsOfKind (b.paint()->context.ops, DrawOp::Kind::rect);
    EXPECT_EQ (unionOf (rects, C::buttonOn), juce::Rectangle<float> (1.0f, 1.0f, 58.0f, 22.0f));
}

TEST (MenuButton, TextAndArrowColoursByState)
{
    VkCLAF_MenuButton look;
    LookedButton b (look, "Menu", 60, 24);

    const auto colourOf = [&b]
    {
        const auto canvas = b.paint();
        const auto glyphs = canvas->context.glyphs();
        if (! glyphs.empty())
            return glyphs[0].colour();
        return opsOfKind (canvas->context.ops, DrawOp::Kind::path).at (0).colour();
    };

    struct Row { const char* text; juce::Button::ButtonState state; bool pointerOver; juce::Colour expected; };
    const juce::Colour restingText = C::textOff.withAlpha (static_cast<juce::uint8> (243));
    const juce::Colour restingArrow = C::textOff.withAlpha (static_cast<juce::uint8> (230));

    // The text asks the button for the pointer, the arrow takes the highlight flag.
    for (const auto& row : { Row { "Menu", juce::Button::buttonNormal, false, restingText },
                             Row { "Menu", juce::Button::buttonOver, false, restingText },
                             Row { "Menu", juce::Button::buttonNormal, true, C::textOff },
                             Row { "Menu", juce::Button::buttonDown, false, C::textOn },
                             Row { "<", juce::Button::buttonNormal, false, restingArrow },
                             Row { "<", juce::Button::buttonOver, false, C::textOff },
                             Row { "<", juce::Button::buttonDown, false, C::textOn } })
    {
        b.button.setButtonText (row.text);
        std::unique_ptr<ButtonBench::OnDesktop> desktop;
        if (row.pointerOver)
        {
            desktop = std::make_unique<ButtonBench::OnDesktop> (b.button);
            desktop->pointerOver (true);
        }
        b.button.setState (row.state);
        EXPECT_EQ (colourOf(), row.expected) << row.text << " " << row.state << (row.pointerOver ? " pointer" : "");
    }
}

TEST (MenuButton, HeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_MenuButton look;
    LookedButton b (look, "Menu", 60, 24);
    b.paint();

    b.button.setSize (60, 34);
    const auto glyphs = b.paint()->context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 24.0f);   // 0.75 × 32

    b.button.setButtonText ("<");
    const auto paths = opsOfKind (b.paint()->context.ops, DrawOp::Kind::path);
    ASSERT_EQ (paths.size(), 1u);
    EXPECT_TRUE (hasPointNear (paths[0].path, { 17.4f, 16.0f }, 0.001f));
    EXPECT_TRUE (hasPointNear (paths[0].path, { 40.6f, 24.0f }, 0.001f));
}

//==============================================================================
namespace
{
    // The waveform stroke: the path drawn after the plate.
    std::vector<DrawOp> waveformOps (LookedButton& b)
    {
        auto paths = opsOfKind (b.paint()->context.ops, DrawOp::Kind::path);
        if (! paths.empty())
            paths.erase (paths.begin());   // the plate
        return paths;
    }

    class LfoTexts : public ::testing::TestWithParam<std::pair<const char*, bool>> {};
}

TEST_P (LfoTexts, ExactNamesDrawTheirWaveform)
{
    const auto [text, draws] = GetParam();
    VkCLAF_LfoButton look;
    LookedButton b (look, text, 40, 40);

    const auto canvas = b.paint();
    EXPECT_TRUE (canvas->context.glyphs().empty()) << "the text itself is never drawn";
    const auto paths = opsOfKind (canvas->context.ops, DrawOp::Kind::path);
    ASSERT_EQ (paths.size(), draws ? 2u : 1u) << "plate, then the waveform";
    EXPECT_EQ (paths[0].colour(), C::button);
}

INSTANTIATE_TEST_SUITE_P (Texts, LfoTexts, ::testing::Values (
    std::pair { "Sin", true }, std::pair { "Tri", true }, std::pair { "Up", true }, std::pair { "Down", true },
    std::pair { "Squ", true }, std::pair { "Rnd", true },
    std::pair { "sin", false }, std::pair { "Sine", false }, std::pair { "", false }, std::pair { "SQU", false },
    std::pair { " Up", false }, std::pair { "Rnd ", false }));

namespace
{
    struct WaveCase
    {
        int width, height;
        float x0, side, thickness;
    };

    void PrintTo (const WaveCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    class LfoGeometry : public ::testing::TestWithParam<WaveCase> {};
}

TEST_P (LfoGeometry, IconSquareFromTheTopEdge)
{
    const auto& c = GetParam();
    VkCLAF_LfoButton look;
    LookedButton b (look, "Squ", c.width, c.height);

    // The square wave with butt ends runs exactly from x0 to x0 + a, and its stroke spans the
    // upper level 0.2a to the lower level 0.93a, half a thickness beyond each.
    const auto square = waveformOps (b);
    ASSERT_EQ (square.size(), 1u);
    const auto a = c.side, t = c.thickness;
    EXPECT_TRUE (boundsNear (square[0].bounds, { c.x0, 0.2f * a - t / 2.0f, a, 0.73f * a + t }, 0.002f));

    // The sine's arch peaks halfway at 0.215a (its ends are cut across the slope).
    b.button.setButtonText ("Sin");
    const auto sine = waveformOps (b);
    ASSERT_EQ (sine.size(), 1u);
    EXPECT_NEAR (sine[0].bounds.getY(), 0.215f * a - t / 2.0f, 0.05f);
}

// a = 0.85 × the shorter side, x0 = w/2 − a/2, thickness max(0.08a, 1).
INSTANTIATE_TEST_SUITE_P (Sizes, LfoGeometry, ::testing::Values (
    WaveCase { 40, 40, 3.0f, 34.0f, 2.72f },
    WaveCase { 100, 30, 37.25f, 25.5f, 2.04f },
    WaveCase { 30, 60, 2.25f, 25.5f, 2.04f },      // not centred vertically: drawn in the upper part
    WaveCase { 10, 10, 0.75f, 8.5f, 1.0f },        // 0.68 raised to 1
    WaveCase { 40, 20, 11.5f, 17.0f, 1.36f }));

TEST (LfoButton, HeightOnlyResizeRedrawsAtTheNewHeight)
{
    VkCLAF_LfoButton look;
    LookedButton b (look, "Squ", 40, 40);
    waveformOps (b);

    b.button.setSize (40, 20);
    const auto square = waveformOps (b);
    ASSERT_EQ (square.size(), 1u);
    EXPECT_TRUE (boundsNear (square[0].bounds, { 11.5f, 3.4f - 0.68f, 17.0f, 12.41f + 1.36f }, 0.002f));
}

TEST (LfoButton, WaveformColourByToggleAndPointer)
{
    VkCLAF_LfoButton look;
    LookedButton b (look, "Tri", 40, 40);

    const auto colour = [&b] { return waveformOps (b).at (0).colour(); };

    EXPECT_EQ (colour(), C::textOff);
    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (colour(), C::textOff) << "pressing changes the plate only";
    b.button.setState (juce::Button::buttonNormal);

    ButtonBench::OnDesktop desktop (b.button);
    desktop.pointerOver (true);
    EXPECT_EQ (colour(), C::textOff.brighter (0.7f));

    b.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (colour(), C::textOn) << "never brightened";
}

TEST (LfoButton, PlateIsTheFlatFill)
{
    VkCLAF_LfoButton look;
    LookedButton b (look, "", 40, 20);
    b.button.setConnectedEdges (juce::Button::ConnectedOnLeft);

    const auto plate = [&b] { return opsOfKind (b.paint()->context.ops, DrawOp::Kind::path).at (0); };

    auto op = plate();
    EXPECT_EQ (op.bounds, juce::Rectangle<float> (0.5f, 0.5f, 39.0f, 19.0f));
    EXPECT_TRUE (hasPointNear (op.path, { 0.5f, 0.5f })) << "square where connected";
    EXPECT_FALSE (hasPointNear (op.path, { 39.5f, 0.5f }));

    b.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (plate().colour(), C::buttonOn);

    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (plate().colour(), C::buttonOn.overlaidWith (juce::Colours::black.withAlpha (static_cast<juce::uint8> (51))));

    b.button.setState (juce::Button::buttonNormal);
    b.button.setEnabled (false);
    EXPECT_EQ (plate().colour(), C::buttonOn.withAlpha (static_cast<juce::uint8> (128)));
}
