// The arrow button look and the two grid button looks.
//
// Deliberate faults these tests caught (each put back):
// - arrow: the right triangle's tip at the left edge of the square (geometry table);
// - arrow: the outline drawn without the highlight flag (outline test);
// - arrow: the cache keyed on the width alone (a height-only resize kept the old triangle);
// - arrow: the pressed text colour taken from the toggle state (text colour test);
// - grid: the margin rounded with std::round (halves away from zero: 150 gave 5, not 4);
// - grid: the on cell in the colour the framework passes (red here);
// - grid: the white fill before the cell (the cell showed through on hover);
// - captioned grid: the tint through withMultipliedAlpha (a transparent on colour gave no tint);
// - captioned grid: the caption in the off-text colour while off (colour test);
// - captioned grid: the strip's cut-off rounded instead of truncated (50 × 40 gave a strip of 13).

#include "LookedButton.h"
#include "LookBench.h"

#include <VkCLAF_ArrowButton.h>
#include <VkCLAF_GridButton.h>
#include <VkCLAF_GridButton2.h>

using namespace LookBench;
namespace C = LookedButtonColours;

namespace
{
    ::testing::AssertionResult pointsAre (const juce::Path& path, const std::vector<juce::Point<float>>& expected)
    {
        const auto points = pathPoints (path);
        // Sizes are compared first, so the loop below can index both vectors with the same i.
        if (points.size() != expected.size())
            return ::testing::AssertionFailure() << points.size() << " points, not " << expected.size();

        // Points are matched in path order, so the same triangle begun at another corner fails.
        // The first point more than 0.001 away ends the check and is named in the message.
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].getDistanceFrom (expected[i]) > 0.001f)
                return ::testing::AssertionFailure() << "point " << i << " is " << points[i].toString()
                                                     << ", not " << expected[i].toString();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult boundsNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected,
                                           float tolerance = 0.001f)
    {
        // A coordinate that is not a number fails here, since no comparison with NaN is true.
        const auto near = [tolerance] (float a, float b) { return std::abs (a - b) <= tolerance; };

        // The four edges are compared, not position and size, so the tolerance applies to each
        // edge by itself.
        if (near (actual.getX(), expected.getX()) && near (actual.getY(), expected.getY())
             && near (actual.getRight(), expected.getRight()) && near (actual.getBottom(), expected.getBottom()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toString() << " is not " << expected.toString();
    }

    //==============================================================================
    struct ArrowCase
    {
        int width, height;
        const char* text;
        // Corners in the order the path visits them. For 20 × 40 the side is 0.8 × 20 = 16 and the
        // square (2, 12)–(18, 28), so "<" starts at its tip (2, 20) and goes on to the two right
        // corners.
        std::vector<juce::Point<float>> triangle;   // empty: nothing drawn
    };

    // GoogleTest finds this by argument-dependent lookup when it names a failing case, so it has
    // to stay in the namespace of ArrowCase.
    void PrintTo (const ArrowCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " \"" << c.text << "\""; }

    class ArrowGeometry : public ::testing::TestWithParam<ArrowCase> {};
}

// Paints one button per case at rest and reads back the recorded drawing. The text only selects
// the arrow: exactly "<" or ">" gives a triangle, while "<<" and " <" give nothing.
TEST_P (ArrowGeometry, TriangleInTheCentredSquare)
{
    const auto& c = GetParam();
    VkCLAF_ArrowButton look;
    // Declared after the look, so it is destroyed before it; a JUCE look has to outlive the
    // components that use it.
    LookedButton b (look, c.text, c.width, c.height);

    const auto canvas = b.paint();
    const auto fills = canvas->context.fills();
    EXPECT_TRUE (canvas->context.glyphs().empty()) << "the text itself is never drawn";

    // The cases without an arrow end here, because the checks below index the first fill.
    if (c.triangle.empty())
    {
        EXPECT_TRUE (fills.empty());
        return;
    }

    ASSERT_EQ (fills.size(), 1u) << "no outline without the highlight";
    EXPECT_TRUE (pointsAre (fills[0].path, c.triangle));
    EXPECT_EQ (fills[0].colour(), C::textOff);
}

// Side 0.8 × the shorter side; 30 × 20: side 16 in the square (7, 2)–(23, 18).
INSTANTIATE_TEST_SUITE_P (Cases, ArrowGeometry, ::testing::Values (
    ArrowCase { 30, 20, "<", { { 7.0f, 10.0f }, { 23.0f, 2.0f }, { 23.0f, 18.0f } } },
    ArrowCase { 30, 20, ">", { { 7.0f, 2.0f }, { 23.0f, 10.0f }, { 7.0f, 18.0f } } },
    ArrowCase { 20, 40, "<", { { 2.0f, 20.0f }, { 18.0f, 12.0f }, { 18.0f, 28.0f } } },
    ArrowCase { 30, 20, "<<", {} },
    ArrowCase { 30, 20, " <", {} },
    ArrowCase { 30, 20, "", {} },
    ArrowCase { 30, 20, "Menu", {} }));

TEST (ArrowButton, OutlineOnlyWhileHighlightedInThePassedColourAtHalfAlpha)
{
    VkCLAF_ArrowButton look;

    // Toggle state and button state are crossed, giving four combinations: the toggle picks the
    // outline's colour, while over and down must both show the outline.
    for (bool on : { false, true })
        for (auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
        {
            LookedButton b (look, "x", 30, 20);   // no arrow: the outline alone
            b.button.setToggleState (on, juce::dontSendNotification);
            b.button.setState (state);

            const auto fills = b.paint()->context.fills();
            // A fatal check, since the next lines read fills[0], which would be out of range if
            // nothing were drawn.
            ASSERT_EQ (fills.size(), 1u);
            // withAlpha replaces the alpha instead of scaling it. The cast selects its 8-bit
            // overload; a plain int would be ambiguous between that one and the float one.
            EXPECT_EQ (fills[0].colour(), (on ? C::buttonOn : C::button).withAlpha (static_cast<juce::uint8> (0x7f)));
            // A 1-thick stroke centred on (0.5, 0.5)–(29.5, 19.5).
            EXPECT_TRUE (boundsNear (fills[0].bounds, { 0.0f, 0.0f, 30.0f, 20.0f }));
        }
}

TEST (ArrowButton, OutlineCornersSquareOnlyWhereConnected)
{
    VkCLAF_ArrowButton look;
    // Samples the top-left pixel over a black background: a rounded corner leaves it black, a
    // square one lets the outline colour it.
    const auto corner = [&look] (int edges)
    {
        LookedButton b (look, "x", 30, 20);
        b.button.setConnectedEdges (edges);
        b.button.setState (juce::Button::buttonOver);
        return render (b.button, juce::Colours::black).getPixelAt (0, 0);
    };

    EXPECT_EQ (corner (0), juce::Colours::black);
    // The top-left corner touches the left and the top edge, so either connection alone squares
    // it. Right and bottom together, checked last, do not touch it and leave it rounded.
    EXPECT_NE (corner (juce::Button::ConnectedOnLeft), juce::Colours::black);
    EXPECT_NE (corner (juce::Button::ConnectedOnTop), juce::Colours::black);
    EXPECT_EQ (corner (juce::Button::ConnectedOnRight | juce::Button::ConnectedOnBottom), juce::Colours::black);
}

TEST (ArrowButton, TextColourByPressAndPointer)
{
    VkCLAF_ArrowButton look;
    LookedButton b (look, "<", 30, 20);
    b.button.setToggleState (true, juce::dontSendNotification);   // the toggle plays no part

    // Takes the last fill, because in the over and down states the outline is filled as well,
    // before the arrow.
    const auto arrowColour = [&b] { return b.paint()->context.fills().back().colour(); };

    EXPECT_EQ (arrowColour(), C::textOff);
    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (arrowColour(), C::textOn);
    b.button.setState (juce::Button::buttonOver);
    // setState only sets the button's own state; no pointer is over it yet. The brighter colour
    // has to wait for the real pointer position below.
    EXPECT_EQ (arrowColour(), C::textOff) << "the flag alone does not brighten";

    // The state set by hand is cleared first, so that the last check depends on the pointer and
    // not on what the lines above left behind.
    b.button.setState (juce::Button::buttonNormal);
    ButtonBench::OnDesktop desktop (b.button);
    desktop.pointerOver (true);
    EXPECT_EQ (arrowColour(), C::textOff.brighter (0.7f));
}

TEST (ArrowButton, SharedLookFollowsEverySize)
{
    VkCLAF_ArrowButton look;
    LookedButton b (look, "<", 30, 20);
    // The result is dropped on purpose: this first paint gives the look a chance to keep a 30 × 20
    // triangle, which the checks below would then expose.
    b.paint();

    // A height-only resize draws at the new height: side 24 in the square (3, 8)–(27, 32).
    b.button.setSize (30, 40);
    EXPECT_TRUE (pointsAre (b.paint()->context.fills().back().path, { { 3.0f, 20.0f }, { 27.0f, 8.0f }, { 27.0f, 32.0f } }));

    // A second button on the same look, at the size of the first paint but with the other arrow: a
    // triangle kept by size alone would point the wrong way.
    LookedButton other (look, ">", 30, 20);
    EXPECT_TRUE (pointsAre (other.paint()->context.fills().back().path, { { 7.0f, 2.0f }, { 23.0f, 10.0f }, { 7.0f, 18.0f } }));
}

//==============================================================================
namespace
{
    struct MarginCase
    {
        // The margin is that of one side. Width 150 gives 4.5, which goes to the even 4; 250 gives
        // 7.5 and goes to 8; 2 gives 0.06, which rounds to 0 and is raised to 1.
        int width, margin;
    };

    void PrintTo (const MarginCase& c, std::ostream* os) { *os << "width " << c.width; }

    class GridMargins : public ::testing::TestWithParam<MarginCase> {};
}

// Calls both looks directly with the same button, so one table of margins serves the two. The
// toggle is off and no highlight is passed, which leaves one fill per look at most.
TEST_P (GridMargins, BothLooksInsetBySideMarginsOfTheWidth)
{
    const auto& c = GetParam();
    VkCLAF_GridButton grid;
    VkCLAF_GridButton2 captioned;
    juce::TextButton button;
    button.setSize (c.width, 40);
    // Clamped because the margin of at least 1 can exceed the button: width 0 with margin 1 would
    // give −2. Width 2 gives exactly 0.
    const auto cellWidth = static_cast<float> (juce::jmax (0, c.width - 2 * c.margin));

    Canvas gridCanvas (c.width, 40);
    grid.drawButtonBackground (gridCanvas.g, button, juce::Colours::red, false, false);
    const auto cell = gridCanvas.context.fills();
    // Holds for the empty widths too: the grid look still records its cell with zero width, unlike
    // the captioned look below.
    ASSERT_EQ (cell.size(), 1u);
    EXPECT_EQ (cell[0].bounds, juce::Rectangle<float> (static_cast<float> (c.margin), 0.0f, cellWidth, 40.0f));

    Canvas captionedCanvas (c.width, 40);
    captioned.drawButtonBackground (captionedCanvas.g, button, juce::Colours::red, false, false);
    const auto bar = captionedCanvas.context.fills();

    // The exact comparison is sound, since the value comes from a clamped integer.
    if (cellWidth == 0.0f)
    {
        EXPECT_TRUE (bar.empty()) << "an empty bar draws nothing";
        return;
    }

    ASSERT_EQ (bar.size(), 1u);
    // The bar reaches the bottom edge, 19 + 21 = 40, and starts one pixel above the middle.
    EXPECT_EQ (bar[0].bounds, juce::Rectangle<float> (static_cast<float> (c.margin), 19.0f, cellWidth, 21.0f));
}

// round(0.03 × width) in single precision, halves to even, at least 1.
INSTANTIATE_TEST_SUITE_P (Widths, GridMargins, ::testing::Values (
    MarginCase { 0, 1 }, MarginCase { 2, 1 }, MarginCase { 49, 1 }, MarginCase { 50, 2 }, MarginCase { 83, 2 },
    MarginCase { 84, 3 }, MarginCase { 116, 3 }, MarginCase { 117, 4 }, MarginCase { 150, 4 }, MarginCase { 151, 5 },
    MarginCase { 250, 8 }, MarginCase { 350, 10 }));

TEST (GridButton, CellInTheToggleStatesColourWhiteWhileHighlighted)
{
    VkCLAF_GridButton look;
    LookedButton b (look, "Play", 100, 20);
    // Half transparent on purpose, so that a change to the alpha on its way to the cell would
    // show.
    b.button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x8025b7c0));

    // Calls the look's two drawing methods directly, so over and down can be combined freely while
    // the toggle state still comes from the button. All recorded operations are returned, glyphs
    // included, so a size of 1 also proves that no text was drawn.
    const auto cellOnly = [&b] (bool on, bool over, bool down)
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        Canvas canvas (100, 20);
        b.button.getLookAndFeel().drawButtonBackground (canvas.g, b.button, juce::Colours::red, over, down);
        b.button.getLookAndFeel().drawButtonText (canvas.g, b.button, over, down);
        return canvas.context.ops;
    };

    auto ops = cellOnly (false, false, false);
    ASSERT_EQ (ops.size(), 1u) << "no text";
    EXPECT_EQ (ops[0].colour(), C::button);
    // Width 100 has a margin of 3 on each side, which leaves 100 − 6 = 94.
    EXPECT_EQ (ops[0].bounds, juce::Rectangle<float> (3.0f, 0.0f, 94.0f, 20.0f));
    EXPECT_FALSE (hasPointNear (ops[0].path, { 3.0f, 0.0f })) << "rounded corner";

    ops = cellOnly (true, false, true);
    ASSERT_EQ (ops.size(), 1u) << "held down without the highlight: the cell alone";
    EXPECT_EQ (ops[0].colour(), juce::Colour (0x8025b7c0)) << "the on colour as it is";

    // Through the paint path: highlighted, the whole button is white whatever its state.
    for (bool on : { false, true })
    {
        b.button.setToggleState (on, juce::dontSendNotification);
        b.button.setState (juce::Button::buttonOver);
        const auto image = render (b.button, juce::Colours::black);
        // The first two points and the last lie in the 3-pixel side margins and the third inside
        // the cell, so the white has to cover both.
        for (auto p : { juce::Point<int> (0, 0), { 1, 10 }, { 50, 10 }, { 99, 19 } })
            EXPECT_EQ (image.getPixelAt (p.x, p.y), juce::Colours::white) << p.toString();
    }
}

TEST (GridButton, FocusEnabledStateAndEdgesChangeNothing)
{
    VkCLAF_GridButton look;
    LookedButton b (look, "", 60, 20);
    // The reference picture for all comparisons below. The changes pile up, as the edges stay
    // connected to the end.
    const auto plain = render (b.button, juce::Colours::black);

    // 15 is all four connected-edge flags together, 1 + 2 + 4 + 8.
    b.button.setConnectedEdges (15);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), plain)) << "connected";
    b.button.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), plain)) << "disabled";

    ButtonBench::OnDesktop desktop (b.button);
    // Enabled again before the last comparison, so that it shows the effect of focus alone.
    b.button.setEnabled (true);
    // Without this check, a button that never got the focus would pass the comparison below for
    // the wrong reason.
    ASSERT_TRUE (desktop.grabFocus());
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), plain)) << "focused";
}

//==============================================================================
namespace
{
    struct CaptionCase
    {
        int width, height;
        // The bar is inset by the margin that depends on the width, the strip by a fixed pixel on
        // each side: at width 150 they start at 4 and 1.
        juce::Rectangle<float> bar, strip;
        float fontHeight;
    };

    void PrintTo (const CaptionCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    class CaptionedGrid : public ::testing::TestWithParam<CaptionCase> {};
}

// Reads the fills by position, so it also fixes the drawing order: bar, tint, bar outline, strip
// frame. The toggle is on because the tint and the outline are missing without it.
TEST_P (CaptionedGrid, BarStripAndFont)
{
    const auto& c = GetParam();
    VkCLAF_GridButton2 look;
    LookedButton b (look, "Lfo", c.width, c.height);
    b.button.setToggleState (true, juce::dontSendNotification);

    const auto canvas = b.paint();
    const auto fills = canvas->context.fills();
    const auto glyphs = canvas->context.glyphs();

    // The bar filled twice (button colour, then the tint) and outlined, then the strip's four edges.
    ASSERT_EQ (fills.size(), 7u);
    EXPECT_EQ (fills[0].bounds, c.bar);
    EXPECT_EQ (fills[0].colour(), C::button);
    EXPECT_EQ (fills[1].bounds, c.bar);
    EXPECT_EQ (fills[1].colour(), C::buttonOn.withAlpha (static_cast<juce::uint8> (0x66)));
    // A 1-thick stroke centred on the bar's edge reaches half a pixel outside it: the bar (1,
    // 14)–(39, 30) gives (0.5, 13.5)–(39.5, 30.5).
    EXPECT_TRUE (boundsNear (fills[2].bounds, c.bar.expanded (0.5f)));
    EXPECT_EQ (fills[2].colour(), C::buttonOn);

    // The union starts from a real edge, not from an empty rectangle; that the loop visits this
    // edge again changes nothing.
    juce::Rectangle<float> frame = fills[3].bounds;
    for (size_t i = 3; i < fills.size(); ++i)
    {
        frame = frame.getUnion (fills[i].bounds);
        EXPECT_EQ (fills[i].colour(), C::textOff);
    }
    EXPECT_EQ (frame, c.strip);

    ASSERT_EQ (glyphs.size(), 3u);
    for (const auto& glyph : glyphs)
    {
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), c.fontHeight);
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
        EXPECT_EQ (glyph.colour(), C::textOn);
    }

    // The frame is drawn after, so over, the caption.
    EXPECT_EQ (canvas->context.ops.back().kind, DrawOp::Kind::rect);
}

// Widths 150 and 151 lie on either side of a margin step. The margin goes from 4 to 5, so the
// wider button has the narrower bar, 151 − 10 = 141 against 142, while its strip grows from 148 to
// 149.
INSTANTIATE_TEST_SUITE_P (Sizes, CaptionedGrid, ::testing::Values (
    CaptionCase { 40, 30, { 1.0f, 14.0f, 38.0f, 16.0f }, { 1.0f, 1.0f, 38.0f, 10.0f }, 8.0f },
    CaptionCase { 50, 40, { 2.0f, 19.0f, 46.0f, 21.0f }, { 1.0f, 1.0f, 48.0f, 14.0f }, 11.0f },
    CaptionCase { 150, 60, { 4.0f, 29.0f, 142.0f, 31.0f }, { 1.0f, 1.0f, 148.0f, 21.0f }, 17.0f },
    CaptionCase { 151, 60, { 5.0f, 29.0f, 141.0f, 31.0f }, { 1.0f, 1.0f, 149.0f, 21.0f }, 17.0f }));

TEST (CaptionedGridButton, ToggleAloneSelectsTheTint)
{
    VkCLAF_GridButton2 look;
    LookedButton b (look, "A", 40, 30);

    // Keeps only the path fills, which are the bar's. The strip's frame is drawn as rectangles and
    // drops out.
    const auto barFills = [&b]
    {
        std::vector<DrawOp> bar;
        for (const auto& op : b.paint()->context.fills())
            if (op.kind == DrawOp::Kind::path)
                bar.push_back (op);
        return bar;
    };

    EXPECT_EQ (barFills().size(), 1u) << "off: the button colour alone";

    // A transparent on colour still tints at 0x66; its outline stays transparent.
    b.button.setToggleState (true, juce::dontSendNotification);
    b.button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x0025b7c0));
    const auto on = barFills();
    // The button colour, the tint and the outline, in that order; the indices below rely on it.
    ASSERT_EQ (on.size(), 3u);
    EXPECT_EQ (on[1].colour(), juce::Colour (0x6625b7c0));
    EXPECT_EQ (on[2].colour(), juce::Colour (0x0025b7c0));

    // Highlight, press, the enabled state and the passed colour change nothing.
    const auto idle = render (b.button, juce::Colours::black);
    for (auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
    {
        b.button.setState (state);
        EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), idle)) << state;
    }
    // Back to normal, so that the disabled picture differs from the idle one in nothing but the
    // enabled state.
    b.button.setState (juce::Button::buttonNormal);
    b.button.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), idle)) << "disabled";
}

// The toggle is never set here, so the caption has the on-text colour in the off state; the test
// above covers the on state.
TEST (CaptionedGridButton, CaptionInTheOnTextColourAlsoWhileOff)
{
    VkCLAF_GridButton2 look;
    LookedButton b (look, "Go", 40, 30);

    const auto glyphs = b.paint()->context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), C::textOn);

    b.button.setButtonText ("");
    const auto empty = b.paint();
    EXPECT_TRUE (empty->context.glyphs().empty());
    // One bar fill, as the toggle is off, plus the four edges of the frame, which does not depend
    // on there being a caption.
    EXPECT_EQ (empty->context.fills().size(), 5u) << "the bar and the strip's frame alone";
}

// At this height the strip disappears together with its caption and frame, though the text is not
// empty.
TEST (CaptionedGridButton, NoStripAtTwoPixelsHigh)
{
    VkCLAF_GridButton2 look;
    LookedButton b (look, "Go", 40, 2);

    const auto canvas = b.paint();
    EXPECT_TRUE (canvas->context.glyphs().empty());
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 1u) << "the bar alone";
    // The bar's top, one pixel above the middle, is 2 / 2 − 1 = 0, so the bar takes the full
    // height. The margin is 0.03 × 40 = 1.2, rounded to 1.
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (1.0f, 0.0f, 38.0f, 2.0f));
}
