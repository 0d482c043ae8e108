// The step-behaviour and step button looks.
//
// Deliberate faults these tests caught (each put back):
// - step behaviour: the text read by juce::String::getIntValue ("4294967297" drew glyph 1);
// - step behaviour: the bar width of glyph 3 from a double product (300 wide gave 63, not 62);
// - step behaviour: glyph 2's outer bars without the gap;
// - step behaviour: the bar top from the half of a float product (60 × 24 gave y 8, not 9);
// - step behaviour: the glyph colour by the highlight instead of the toggle;
// - step: the "<" factor applied to every text starting with "<";
// - step: the font height rounded (4 high gave 2, not 1).

#include "LookedButton.h"
#include "LookBench.h"

#include <VkCLAF_StepBehaveButton.h>
#include <VkCLAF_StepButton.h>
#include <VkLookDrawing.h>

using namespace LookBench;
namespace C = LookedButtonColours;

namespace
{
    // The bars: the rectangles drawn after the plate, in drawing order.
    std::vector<juce::Rectangle<float>> barsOf (LookedButton& b)
    {
        std::vector<juce::Rectangle<float>> bars;
        const auto canvas = b.paint();
        for (const auto& op : canvas->context.ops)
            if (op.kind == DrawOp::Kind::rect)
                bars.push_back (op.bounds);
        return bars;
    }

    class StepBehaveTexts : public ::testing::TestWithParam<std::pair<const char*, size_t>> {};
}

TEST_P (StepBehaveTexts, IntegerValueSelectsTheGlyph)
{
    const auto [text, bars] = GetParam();
    VkCLAF_StepBehaveButton look;
    LookedButton b (look, text, 40, 20);

    const auto canvas = b.paint();
    EXPECT_TRUE (canvas->context.glyphs().empty()) << "the characters are never written";
    size_t rects = 0;
    for (const auto& op : canvas->context.ops)
        if (op.kind == DrawOp::Kind::rect)
            ++rects;
    EXPECT_EQ (rects, bars);
}

INSTANTIATE_TEST_SUITE_P (Texts, StepBehaveTexts, ::testing::Values (
    std::pair { "1", size_t (1) }, std::pair { "2", size_t (3) }, std::pair { "3", size_t (1) },
    std::pair { "2abc", size_t (3) }, std::pair { " 3", size_t (1) }, std::pair { "01", size_t (1) },
    std::pair { "-1", size_t (0) }, std::pair { "", size_t (0) }, std::pair { "x", size_t (0) },
    std::pair { "0", size_t (0) }, std::pair { "4", size_t (0) }, std::pair { "+1", size_t (1) },
    std::pair { "4294967297", size_t (0) },      // wraps to 1 in the framework's own reading
    std::pair { "-2147483648", size_t (0) },
    std::pair { "99999999999999999999999", size_t (0) }));

namespace
{
    struct BarsCase
    {
        int width, height;
        const char* text;
        std::vector<juce::Rectangle<float>> bars;
    };

    void PrintTo (const BarsCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " \"" << c.text << "\""; }

    class StepBehaveBars : public ::testing::TestWithParam<BarsCase> {};

    juce::Rectangle<float> r (int x, int y, int w, int h) { return juce::Rectangle<int> (x, y, w, h).toFloat(); }
}

TEST_P (StepBehaveBars, BarsInDrawingOrder)
{
    const auto& c = GetParam();
    VkCLAF_StepBehaveButton look;
    LookedButton b (look, c.text, c.width, c.height);

    EXPECT_EQ (barsOf (b), c.bars);
}

INSTANTIATE_TEST_SUITE_P (Sizes, StepBehaveBars, ::testing::Values (
    BarsCase { 40, 20, "1", { r (5, 8, 30, 5) } },
    BarsCase { 40, 20, "2", { r (17, 8, 7, 5), r (6, 8, 7, 5), r (28, 8, 7, 5) } },
    BarsCase { 40, 20, "3", { r (6, 8, 8, 5) } },
    BarsCase { 60, 24, "1", { r (8, 9, 45, 6) } },
    BarsCase { 60, 24, "2", { r (25, 9, 11, 6), r (7, 9, 11, 6), r (43, 9, 11, 6) } },
    BarsCase { 60, 24, "3", { r (9, 9, 12, 6) } },
    BarsCase { 100, 30, "1", { r (13, 11, 75, 8) } },
    BarsCase { 100, 30, "2", { r (41, 11, 19, 8), r (10, 11, 19, 8), r (72, 11, 19, 8) } },
    BarsCase { 100, 30, "3", { r (15, 11, 21, 8) } },
    BarsCase { 300, 30, "3", { r (45, 11, 62, 8) } }));    // 0.21 × 300 lies just below 63

TEST (StepBehaveButton, GlyphColourByToggleAlone)
{
    VkCLAF_StepBehaveButton look;
    LookedButton b (look, "1", 40, 20);

    const auto glyphColour = [&b]
    {
        const auto canvas = b.paint();
        return canvas->context.ops.back().colour();
    };

    for (bool on : { false, true })
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        const auto expected = on ? C::textOn : C::textOff;

        for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
        {
            b.button.setState (state);
            EXPECT_EQ (glyphColour(), expected) << on << " " << state;
        }

        b.button.setState (juce::Button::buttonNormal);
        b.button.setEnabled (false);
        EXPECT_EQ (glyphColour(), expected) << "disabled: full alpha";
        b.button.setEnabled (true);
    }
}

TEST (StepBehaveButton, PlateIsTheFlatFillAndFollowsEverySize)
{
    VkCLAF_StepBehaveButton look;
    LookedButton b (look, "1", 40, 20);

    auto plate = b.paint()->context.ops.front();
    EXPECT_EQ (plate.kind, DrawOp::Kind::path);
    EXPECT_EQ (plate.bounds, juce::Rectangle<float> (0.5f, 0.5f, 39.0f, 19.0f));
    EXPECT_EQ (plate.colour(), C::button);

    b.button.setEnabled (false);
    EXPECT_EQ (b.paint()->context.ops.front().colour(), C::button.withAlpha (static_cast<juce::uint8> (128)));

    // One look, two buttons: each is drawn from its own size.
    LookedButton other (look, "1", 60, 24);
    other.paint();
    EXPECT_EQ (barsOf (b), std::vector<juce::Rectangle<float>> { r (5, 8, 30, 5) });

    // A button one pixel wide gets no plate and empty bars.
    b.button.setSize (1, 20);
    const auto thin = b.paint();
    for (const auto& op : thin->context.ops)
        EXPECT_TRUE (op.bounds.isEmpty());
}

//==============================================================================
namespace
{
    struct StepFontCase
    {
        int height;
        const char* text;
        float fontHeight;
    };

    void PrintTo (const StepFontCase& c, std::ostream* os) { *os << "height " << c.height << " \"" << c.text << "\""; }

    class StepButtonFont : public ::testing::TestWithParam<StepFontCase> {};
}

TEST_P (StepButtonFont, HeightFromTheTextBox)
{
    const auto& c = GetParam();
    VkCLAF_StepButton look;
    LookedButton b (look, c.text, 60, c.height);

    const auto glyphs = b.paint()->context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    for (const auto& glyph : glyphs)
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), c.fontHeight);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
        EXPECT_TRUE (glyph.font.isBold());
    }
}

// trunc(0.99 × (h − 2)) for exactly "<", trunc(0.8 × (h − 2)) for anything else.
INSTANTIATE_TEST_SUITE_P (Heights, StepButtonFont, ::testing::Values (
    StepFontCase { 4, "<", 1.0f }, StepFontCase { 4, "1", 1.0f },
    StepFontCase { 12, "<", 9.0f }, StepFontCase { 12, "1", 8.0f },
    StepFontCase { 20, "<", 17.0f }, StepFontCase { 20, ">", 14.0f }, StepFontCase { 20, "1", 14.0f },
    StepFontCase { 20, "<<", 14.0f }, StepFontCase { 20, " <", 14.0f },
    StepFontCase { 24, "<", 21.0f }, StepFontCase { 24, "12", 17.0f },
    StepFontCase { 30, "<", 27.0f }, StepFontCase { 30, "Step", 22.0f }));

TEST (StepButton, TextColourByToggleAloneNoTextInAnEmptyBox)
{
    VkCLAF_StepButton look;
    LookedButton b (look, "7", 40, 20);

    for (bool on : { false, true })
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        for (auto state : { juce::Button::buttonNormal, juce::Button::buttonDown })
        {
            b.button.setState (state);
            const auto canvas = b.paint();
            const auto glyphs = canvas->context.glyphs();
            ASSERT_FALSE (glyphs.empty());
            EXPECT_EQ (glyphs[0].colour(), on ? C::textOn : C::textOff);

            // Plate: the flat fill of the toggle state's colour, contrasted while pressed.
            const auto plate = canvas->context.fills().at (0).colour();
            const auto base = on ? C::buttonOn : C::button;
            EXPECT_EQ (plate, state == juce::Button::buttonDown ? VkLookDrawing::contrasting (base, 0.2f) : base);
        }
    }

    for (auto [w, h] : { std::pair { 4, 20 }, { 40, 2 } })
    {
        b.button.setSize (w, h);
        EXPECT_TRUE (b.paint()->context.glyphs().empty()) << w << "x" << h;
    }
}
