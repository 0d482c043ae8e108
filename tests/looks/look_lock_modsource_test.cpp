// The padlock, lock caption and modulation source button looks.
//
// Deliberate faults these tests caught (each put back):
// - padlock: the brackets drawn by the highlight flag instead of the pointer over the button;
// - padlock: the open padlock filled in the on colour;
// - padlock: the icon square's left edge rounded (0.328 × 90 gave 30, not 29);
// - padlock: the square clamped into the button (30 × 30 no longer cut off at the right);
// - padlock: the cache keyed on the width alone (a height-only resize kept the old icon);
// - lock caption: the font height rounded (12 high gave 13, not 12);
// - lock caption: the brackets' legs from the height (3 long instead of 10);
// - lock caption: the caption colour by the highlight instead of the toggle;
// - modulation source: the halves not swapped by the toggle (the lower half always selected);
// - modulation source: the disabled alpha applied after the contrast;
// - modulation source: the unselected caption brightened by the highlight flag, not the pointer;
// - modulation source: the lower half at H + 0.5 instead of H + 1 (its fill began at 19.5).

#include "LookedButton.h"
#include "LookBench.h"

#include <VkCLAF_LockButton.h>
#include <VkCLAF_LockButton2.h>
#include <VkCLAF_ModSourceButton.h>
#include <VkLookDrawing.h>

using namespace LookBench;
namespace C = LookedButtonColours;

namespace
{
    ::testing::AssertionResult boundsNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, float tolerance)
    {
        const auto near = [tolerance] (float a, float b) { return std::abs (a - b) <= tolerance; };

        if (near (actual.getX(), expected.getX()) && near (actual.getY(), expected.getY())
             && near (actual.getRight(), expected.getRight()) && near (actual.getBottom(), expected.getBottom()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toString() << " is not " << expected.toString();
    }

    // The closed and open padlocks are 0.837 and 0.754 of their height wide (512.016 units high).
    constexpr float closedWidth = (470.188f - 41.812f) / 512.016f;
    constexpr float openWidth = (449.156f - 62.843f) / 512.016f;
}

//==============================================================================
TEST (LockButton, ClosedInTheOnColourWithBracketsUnderThePointer)
{
    VkCLAF_LockButton look;
    LookedButton b (look, "Lock", 90, 30);
    b.button.setToggleState (true, juce::dontSendNotification);
    ButtonBench::OnDesktop desktop (b.button);
    desktop.pointerOver (true);

    const auto canvas = b.paint();
    EXPECT_TRUE (canvas->context.glyphs().empty()) << "the text is never shown";
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 2u);

    // Legs of trunc(13.5) = 13, 3.3 thick (half of it outside the button), mitred corners.
    EXPECT_EQ (fills[0].colour(), C::buttonOn.withAlpha (static_cast<juce::uint8> (0xa1)));
    EXPECT_TRUE (boundsNear (fills[0].bounds, { -1.65f, -1.65f, 93.3f, 33.3f }, 0.01f));
    EXPECT_FALSE (fills[0].path.contains (45.0f, 0.0f)) << "no bracket between the legs";
    EXPECT_TRUE (fills[0].path.contains (12.5f, 0.0f));
    EXPECT_TRUE (fills[0].path.contains (77.5f, 30.0f));

    // Over the brackets: fitted into the square (29, 0, 30, 30), centred horizontally.
    EXPECT_EQ (fills[1].colour(), C::buttonOn);
    const auto halfWidth = closedWidth * 30.0f / 2.0f;
    EXPECT_TRUE (boundsNear (fills[1].bounds, { 44.0f - halfWidth, 0.0f, 2.0f * halfWidth, 30.0f }, 0.01f));
    EXPECT_NEAR (fills[1].bounds.getX(), 31.45f, 0.01f);
}

TEST (LockButton, OpenInTheButtonColourNoBracketsWithoutThePointer)
{
    VkCLAF_LockButton look;
    LookedButton b (look, "", 90, 30);

    // Neither flag draws brackets: only the pointer over the button itself does.
    for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
    {
        b.button.setState (state);
        const auto fills = b.paint()->context.fills();
        ASSERT_EQ (fills.size(), 1u) << state;
        EXPECT_EQ (fills[0].colour(), C::button);
        EXPECT_NEAR (fills[0].bounds.getX(), 32.68f, 0.01f);
        EXPECT_NEAR (fills[0].bounds.getWidth(), openWidth * 30.0f, 0.01f);
    }
}

TEST (LockButton, SquareIsNotKeptInsideTheButton)
{
    VkCLAF_LockButton look;
    LookedButton b (look, "", 30, 30);
    b.button.setToggleState (true, juce::dontSendNotification);

    // trunc(0.328 × 30) = 9: the closed padlock reaches beyond the right edge and is cut off there.
    const auto fills = b.paint()->context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_NEAR (fills[0].bounds.getX(), 11.45f, 0.01f);
    EXPECT_NEAR (fills[0].bounds.getRight(), 36.55f, 0.01f);
}

TEST (LockButton, BracketThicknessFollowsTheHeight)
{
    VkCLAF_LockButton look;

    for (auto [height, thickness] : { std::pair { 9, 1.0f }, { 10, 1.1f }, { 30, 3.3f } })
    {
        LookedButton b (look, "", 90, height);
        ButtonBench::OnDesktop desktop (b.button);
        desktop.pointerOver (true);
        const auto fills = b.paint()->context.fills();
        ASSERT_EQ (fills.size(), 2u) << height;
        EXPECT_NEAR (fills[0].bounds.getX(), -thickness / 2.0f, 0.01f) << height;
    }
}

TEST (LockButton, HeightOnlyResizeRefitsTheIcon)
{
    VkCLAF_LockButton look;
    LookedButton b (look, "", 90, 30);
    b.paint();

    b.button.setSize (90, 60);
    const auto fills = b.paint()->context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_TRUE (boundsNear (fills[0].bounds, { 29.0f + 30.0f * (1.0f - openWidth), 0.0f, 60.0f * openWidth, 60.0f }, 0.02f));
}

//==============================================================================
TEST (LockButton2, CaptionByToggleBracketsByHighlight)
{
    VkCLAF_LockButton2 look;
    LookedButton b (look, "Anything", 100, 30);

    struct Row { bool on; juce::Button::ButtonState state; bool brackets; };
    for (const auto& row : { Row { true, juce::Button::buttonOver, true }, Row { false, juce::Button::buttonNormal, false },
                             Row { false, juce::Button::buttonDown, true }, Row { true, juce::Button::buttonNormal, false } })
    {
        b.button.setToggleState (row.on, juce::dontSendNotification);
        b.button.setState (row.state);
        const auto canvas = b.paint();

        const auto glyphs = canvas->context.glyphs();
        ASSERT_EQ (glyphs.size(), 4u) << "always \"LOCK\", never the button's text";
        for (const auto& glyph : glyphs)
        {
            EXPECT_EQ (glyph.colour(), row.on ? C::textOn : C::textOff);
            EXPECT_FLOAT_EQ (glyph.font.getHeight(), 31.0f);   // 1.05 × 30 truncated
            EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
        }

        const auto fills = canvas->context.fills();
        ASSERT_EQ (fills.size(), row.brackets ? 1u : 0u);
        if (! row.brackets)
            continue;

        // Legs of 10 on every corner, the vertical ones too; 1 thick on the edges.
        EXPECT_EQ (fills[0].colour(), C::buttonOn);
        EXPECT_TRUE (boundsNear (fills[0].bounds, { -0.5f, -0.5f, 101.0f, 31.0f }, 0.01f));
        EXPECT_TRUE (fills[0].path.contains (0.2f, 9.5f));
        EXPECT_FALSE (fills[0].path.contains (0.2f, 10.5f));
        EXPECT_TRUE (fills[0].path.contains (90.5f, 29.8f));
        EXPECT_FALSE (fills[0].path.contains (89.5f, 29.8f));
    }
}

TEST (LockButton2, FontHeightFollowsEveryHeight)
{
    VkCLAF_LockButton2 look;
    LookedButton b (look, "", 100, 30);

    for (auto [height, fontHeight] : { std::pair { 20, 21.0f }, { 24, 25.0f }, { 40, 42.0f }, { 12, 12.0f }, { 30, 31.0f } })
    {
        b.button.setSize (100, height);   // a height-only change: the caption follows it
        const auto glyphs = b.paint()->context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << height;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << height;
    }
}

//==============================================================================
namespace
{
    struct ModSourceDrawing
    {
        std::vector<DrawOp> fills;
        std::vector<DrawOp> upperGlyphs, lowerGlyphs;
    };

    ModSourceDrawing drawModSource (LookedButton& b)
    {
        const auto canvas = b.paint();
        ModSourceDrawing drawing;
        drawing.fills = canvas->context.fills();

        // Glyphs arrive in drawing order: "Mod1" first, then "Mod2".
        const auto glyphs = canvas->context.glyphs();
        for (size_t i = 0; i < glyphs.size(); ++i)
            (i < 4 ? drawing.upperGlyphs : drawing.lowerGlyphs).push_back (glyphs[i]);
        return drawing;
    }
}

TEST (ModSourceButton, ToggleSwapsTheHalves)
{
    VkCLAF_ModSourceButton look;
    LookedButton b (look, "ignored", 60, 40);

    for (bool on : { false, true })
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        const auto d = drawModSource (b);

        ASSERT_EQ (d.fills.size(), 2u);
        ASSERT_EQ (d.upperGlyphs.size(), 4u);
        ASSERT_EQ (d.lowerGlyphs.size(), 4u);

        // Off: the upper half selected; on: the lower.
        EXPECT_EQ (d.fills[0].colour(), on ? C::button : C::buttonOn);
        EXPECT_EQ (d.fills[1].colour(), on ? C::buttonOn : C::button);
        EXPECT_EQ (d.upperGlyphs[0].colour(), on ? C::textOff : C::textOn);
        EXPECT_EQ (d.lowerGlyphs[0].colour(), on ? C::textOn : C::textOff);

        // The highlight flag and pressing leave the captions alone.
        for (auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
        {
            b.button.setState (state);
            const auto highlighted = drawModSource (b);
            ASSERT_EQ (highlighted.upperGlyphs.size(), 4u);
            ASSERT_EQ (highlighted.lowerGlyphs.size(), 4u);
            EXPECT_EQ (highlighted.upperGlyphs[0].colour(), d.upperGlyphs[0].colour()) << state;
            EXPECT_EQ (highlighted.lowerGlyphs[0].colour(), d.lowerGlyphs[0].colour()) << state;
        }
        b.button.setState (juce::Button::buttonNormal);
    }
}

namespace
{
    struct HalvesCase
    {
        int height;
        float half;
        int lowerBoxTop, boxHeight;
    };

    void PrintTo (const HalvesCase& c, std::ostream* os) { *os << "height " << c.height; }

    class ModSourceHalves : public ::testing::TestWithParam<HalvesCase> {};
}

TEST_P (ModSourceHalves, HalvesAndCaptionBoxes)
{
    const auto& c = GetParam();
    VkCLAF_ModSourceButton look;
    ScopedDefaultLook fonts (look);
    LookedButton b (look, "", 60, c.height);

    const auto d = drawModSource (b);
    ASSERT_EQ (d.fills.size(), 2u);
    EXPECT_EQ (d.fills[0].bounds, juce::Rectangle<float> (0.5f, 0.5f, 60.0f, c.half));
    EXPECT_EQ (d.fills[1].bounds, juce::Rectangle<float> (0.5f, c.half + 1.0f, 60.0f, c.half));
    if (c.half > 0.0f)
    {
        EXPECT_FALSE (hasPointNear (d.fills[0].path, { 0.5f, 0.5f })) << "outer corners rounded";
        EXPECT_TRUE (hasPointNear (d.fills[0].path, { 0.5f, 0.5f + c.half })) << "inner corners square";
        EXPECT_TRUE (hasPointNear (d.fills[1].path, { 0.5f, 1.0f + c.half }));
        EXPECT_FALSE (hasPointNear (d.fills[1].path, { 0.5f, 1.0f + 2.0f * c.half }));
    }

    if (c.boxHeight == 0)
    {
        EXPECT_TRUE (d.upperGlyphs.empty());
        EXPECT_TRUE (d.lowerGlyphs.empty());
        return;
    }

    ASSERT_EQ (d.upperGlyphs.size(), 4u);
    ASSERT_EQ (d.lowerGlyphs.size(), 4u);
    EXPECT_FLOAT_EQ (d.upperGlyphs[0].font.getHeight(), 0.9f * c.half);
    EXPECT_EQ (d.upperGlyphs[0].font.getTypefaceName(), "Robot Medium");

    // Both captions are centred in boxes of the same height, the second one lowerBoxTop down.
    EXPECT_NEAR (d.lowerGlyphs[0].origin.y - d.upperGlyphs[0].origin.y, static_cast<float> (c.lowerBoxTop), 0.01f);
    EXPECT_LT (d.upperGlyphs[0].origin.y, static_cast<float> (c.boxHeight));
}

// H = h − min(h, h/2 + 1); boxes (0, 0, w, round(H)) and (0, round(H + 1), w, round(H)).
INSTANTIATE_TEST_SUITE_P (Heights, ModSourceHalves, ::testing::Values (
    HalvesCase { 40, 19.0f, 20, 19 },
    HalvesCase { 25, 11.5f, 12, 12 },
    HalvesCase { 3, 0.5f, 2, 0 },
    HalvesCase { 2, 0.0f, 1, 0 }));

TEST (ModSourceButton, FillsDimWhenDisabledThenContrastWhileHighlighted)
{
    VkCLAF_ModSourceButton look;
    juce::Component parent;
    LookedButton b (look, "", 60, 40);
    parent.addAndMakeVisible (b.button);

    const auto fills = [&b]
    {
        const auto d = drawModSource (b);
        return std::pair { d.fills.at (0).colour(), d.fills.at (1).colour() };
    };
    const auto half = [] (juce::Colour c) { return c.withAlpha (static_cast<juce::uint8> (128)); };

    EXPECT_EQ (fills(), std::pair (C::buttonOn, C::button));

    parent.setEnabled (false);
    EXPECT_EQ (fills(), std::pair (half (C::buttonOn), half (C::button))) << "a disabled parent counts";

    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (fills(), std::pair (VkLookDrawing::contrasting (half (C::buttonOn), 0.2f),
                                   VkLookDrawing::contrasting (half (C::button), 0.2f)));

    parent.setEnabled (true);
    b.button.setState (juce::Button::buttonOver);
    EXPECT_EQ (fills(), std::pair (VkLookDrawing::contrasting (C::buttonOn, 0.2f), VkLookDrawing::contrasting (C::button, 0.2f)));
}

TEST (ModSourceButton, PointerBrightensOnlyTheUnselectedCaption)
{
    VkCLAF_ModSourceButton look;
    LookedButton b (look, "", 60, 40);
    ButtonBench::OnDesktop desktop (b.button);
    desktop.pointerOver (true);

    for (bool on : { false, true })
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        const auto d = drawModSource (b);
        ASSERT_FALSE (d.upperGlyphs.empty());
        ASSERT_FALSE (d.lowerGlyphs.empty());
        EXPECT_EQ (d.upperGlyphs[0].colour(), on ? C::textOff.brighter (0.7f) : C::textOn);
        EXPECT_EQ (d.lowerGlyphs[0].colour(), on ? C::textOn : C::textOff.brighter (0.7f));
    }
}
