// The helpers that the looks share: number rules, geometry caches, bodies, colours, arrows,
// text, brackets and the embedded icons.
//
// Deliberate faults these tests caught (each put back):
// - products formed in double precision (roundProduct (50, 0.03f) gave 1, truncProduct (180, 0.35f) 62);
// - no clamp before the conversion (the out-of-range cases failed);
// - roundToInt with std::round (2.5 gave 3);
// - the cache comparing its first input alone (a height change did not rebuild);
// - the classic thumb radius replaced by the framework's min (12, w / 2);
// - a corner test with the wrong mask (bottom-left square when connected on the top);
// - contrasting through juce::Colour::withAlpha (0.1 gave 26, not 25);
// - the shaded colour's alpha factor 1.0 when enabled (255, not 230);
// - the right arrow's tip at 0.3 of the width;
// - the side brackets' right arm drawn inwards from the left;
// - the sign byte of a closed-padlock control point flipped (the outline check failed), and
//   its end marker turned into "c" (the round trip failed);
// - the classic thumb radius capped at 12 (the framework's cap);
// - the stroked arc with mitred joints; without its two-turn limit or without turning far
//   angles back (the huge-angle test crashed or never finished).

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_Base.h>
#include <VkLookDrawing.h>
#include <VkLookIcons.h>
#include <VkLookMath.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace LookBench;
namespace D = VkLookDrawing;

namespace
{
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    const auto nanD = std::numeric_limits<double>::quiet_NaN();
    const auto infD = std::numeric_limits<double>::infinity();

    // A value and what both conversions should make of it. An empty optional stands for "no
    // integer", expected for NaN and the infinities, whereas finite values beyond the int range
    // are expected to saturate.
    struct ConversionCase
    {
        double value;
        std::optional<int> truncated, rounded;
    };

    // GoogleTest finds PrintTo by the argument's namespace, so it has to stay beside the type;
    // without it a failing case would be printed as raw bytes.
    void PrintTo (const ConversionCase& c, std::ostream* os) { *os << c.value; }

    ::testing::AssertionResult pointsNear (const juce::Path& path, const std::vector<juce::Point<float>>& expected)
    {
        // The counts are compared first, which both gives a clearer message and keeps expected[i]
        // in range in the loop.
        const auto points = pathPoints (path);
        if (points.size() != expected.size())
            return ::testing::AssertionFailure() << points.size() << " points, not " << expected.size();

        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].getDistanceFrom (expected[i]) > 0.001f)
                return ::testing::AssertionFailure() << "point " << i << " is " << points[i].toString()
                                                     << ", not " << expected[i].toString();
        return ::testing::AssertionSuccess();
    }

    // Counts close markers, not sub-paths, so 0 means that each outline in the path was left open.
    int closedSubPaths (const juce::Path& path)
    {
        int count = 0;
        juce::Path::Iterator it (path);
        while (it.next())
            if (it.elementType == juce::Path::Iterator::closePath)
                ++count;
        return count;
    }

    class Conversion : public ::testing::TestWithParam<ConversionCase> {};
}

TEST_P (Conversion, TruncatesAndRoundsSaturating)
{
    const auto& c = GetParam();
    EXPECT_EQ (VkLookMath::truncToInt (c.value), c.truncated);
    EXPECT_EQ (VkLookMath::roundToInt (c.value), c.rounded);

    // The float overload is tried only where the value survives the cast: 1e300 does not fit in a
    // float, and an infinity would no longer call for intMax. NaN is named separately because it
    // fails any comparison.
    if (std::isnan (c.value) || std::abs (c.value) < 1.0e30)
    {
        EXPECT_EQ (VkLookMath::truncToInt (static_cast<float> (c.value)), c.truncated);
    }
}

// The cases with .75 lie between the int limit and the next whole number: 2147483647.75 would
// round to 2147483648, one too many, so the clamp has to catch it in both conversions.
INSTANTIATE_TEST_SUITE_P (Values, Conversion, ::testing::Values (
    ConversionCase { 0.0, 0, 0 },
    ConversionCase { 0.5, 0, 0 },            // halves go to the even neighbour
    ConversionCase { 1.5, 1, 2 },
    ConversionCase { 2.5, 2, 2 },
    ConversionCase { -1.5, -1, -2 },
    ConversionCase { -2.7, -2, -3 },
    ConversionCase { 63.5, 63, 64 },
    ConversionCase { 1.0e12, intMax, intMax },
    ConversionCase { -1.0e12, intMin, intMin },
    ConversionCase { 1.0e300, intMax, intMax },
    ConversionCase { 2147483647.0, intMax, intMax },
    ConversionCase { 2147483647.75, intMax, intMax },
    ConversionCase { -2147483648.75, intMin, intMin },
    ConversionCase { nanD, std::nullopt, std::nullopt },
    ConversionCase { infD, std::nullopt, std::nullopt },
    ConversionCase { -infD, std::nullopt, std::nullopt }));

// The scaled forms multiply before converting, so they must tell an infinity that came in from one
// that the multiplication made.
TEST (Conversion, ScaledValuesSaturateEvenWhereTheProductOverflows)
{
    constexpr auto huge = std::numeric_limits<double>::max();
    EXPECT_EQ (VkLookMath::truncScaled (0.505, 100.0), 50);
    EXPECT_EQ (VkLookMath::roundScaled (0.125, 100.0), 12);      // 12.5 to the even 12
    // The product is infinite, and truncToInt alone would give no integer for it; since the input
    // is finite, the result must still be the limit on its side.
    EXPECT_EQ (VkLookMath::truncScaled (huge, 101.0), intMax);   // the product alone is infinite
    EXPECT_EQ (VkLookMath::roundScaled (-huge, 100.0), intMin);
    EXPECT_EQ (VkLookMath::roundScaled (nanD, 100.0), std::nullopt);
    // Infinity times zero is NaN, and the input is not finite either, so there is no number to
    // saturate to.
    EXPECT_EQ (VkLookMath::truncScaled (infD, 0.0), std::nullopt);
}

namespace
{
    // Here the results are plain ints and not optionals: a product that is not finite is expected
    // to give 0, as the last two cases show.
    struct ProductCase
    {
        int size;
        float factor;
        int truncated, rounded;
    };

    void PrintTo (const ProductCase& c, std::ostream* os) { *os << c.factor << " x " << c.size; }

    class Product : public ::testing::TestWithParam<ProductCase> {};
}

// The looks' sizes depend on float rounding. 0.35f is slightly below 0.35, so 180 times it is
// 62.9999989 in double and truncates to 62, while the single-precision product rounds to 63 before
// it is truncated.
TEST_P (Product, IsFormedInSinglePrecision)
{
    const auto& c = GetParam();
    EXPECT_EQ (VkLookMath::truncProduct (c.size, c.factor), c.truncated);
    EXPECT_EQ (VkLookMath::roundProduct (c.size, c.factor), c.rounded);
}

INSTANTIATE_TEST_SUITE_P (Sizes, Product, ::testing::Values (
    ProductCase { 50, 0.03f, 1, 2 },       // exactly 1.5 in single precision, to the even 2
    ProductCase { 150, 0.03f, 4, 4 },      // 4.5 to 4
    ProductCase { 151, 0.03f, 4, 5 },
    ProductCase { 180, 0.65f, 116, 117 },  // just below 117
    ProductCase { 180, 0.35f, 63, 63 },    // 63 in single precision, 62.999... in double
    ProductCase { 300, 0.21f, 62, 63 },    // just below 63
    ProductCase { 30, 0.95f, 28, 28 },     // exactly 28.5, to the even 28
    ProductCase { 18, 0.98f, 17, 18 },
    ProductCase { 0, 0.65f, 0, 0 },
    ProductCase { -10, 0.5f, -5, -5 },
    ProductCase { intMax, 1.05f, intMax, intMax },
    ProductCase { intMin, 2.0f, intMin, intMin },
    ProductCase { 10, std::numeric_limits<float>::infinity(), 0, 0 },
    ProductCase { 10, std::numeric_limits<float>::quiet_NaN(), 0, 0 }));

// needsRebuild both compares and remembers: a call that returns true has stored its inputs, so the
// same call repeated returns false. The expectations depend on the ones before them and cannot be
// reordered.
TEST (GeometryCache, RebuildsWhenAnyInputChanges)
{
    D::GeometryCache<int, int, int> cache;

    // Zeros are used on purpose: a cache that merely started with zero inputs would take this for
    // a match and never build.
    EXPECT_TRUE (cache.needsRebuild (0, 0, 0)) << "the first call always builds";
    EXPECT_FALSE (cache.needsRebuild (0, 0, 0));
    EXPECT_TRUE (cache.needsRebuild (40, 20, 0));
    EXPECT_FALSE (cache.needsRebuild (40, 20, 0));
    EXPECT_TRUE (cache.needsRebuild (40, 30, 0)) << "a height-only change";
    EXPECT_TRUE (cache.needsRebuild (40, 30, 15)) << "a change of the connected edges";
    // Only the latest inputs are kept, so returning to an earlier size is a change like any other.
    EXPECT_TRUE (cache.needsRebuild (40, 20, 0)) << "back to an earlier size";

    D::GeometryCache<float> angles;
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    // NaN is unequal to itself, so a NaN angle causes a rebuild on each call instead of leaving
    // old geometry in place.
    EXPECT_TRUE (angles.needsRebuild (nanF));
    EXPECT_TRUE (angles.needsRebuild (nanF)) << "NaN never matches";
}

TEST (SliderLayout, ClassicThumbRadius)
{
    // min (7, h / 2, w / 2) + 2; the framework's own rule would give 10 for the 20-px column.
    for (auto [w, h, radius] : { std::tuple { 20, 100, 9 }, { 14, 14, 9 }, { 10, 100, 7 }, { 7, 100, 5 },
                                 { 100, 9, 6 }, { 0, 0, 2 }, { 5000, 2, 3 } })
        EXPECT_EQ (D::classicSliderThumbRadius (w, h), radius) << w << "x" << h;

    // Guards the reason for having a rule of our own: for this 100 x 20 slider ours would give min
    // (7, 10, 50) + 2 = 9.
    juce::LookAndFeel_V4 framework;
    juce::Slider horizontal (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    horizontal.setSize (100, 20);
    EXPECT_EQ (framework.getSliderThumbRadius (horizontal), 10) << "the rule differs from the framework's";
}

// The inner area takes 1 off each side, the text area 2 at the left and right and 1 above and
// below, so 80 x 22 leaves 76 x 20. Sizes too small for that give a width or height of 0, never a
// negative one, while the origin stays where it was.
TEST (Areas, InnerAndTextAreasClampAtZero)
{
    EXPECT_EQ (D::innerArea (100, 30), juce::Rectangle<int> (1, 1, 98, 28));
    EXPECT_EQ (D::innerArea (2, 1), juce::Rectangle<int> (1, 1, 0, 0));
    EXPECT_EQ (D::innerArea (-5, 0), juce::Rectangle<int> (1, 1, 0, 0));
    EXPECT_EQ (D::buttonTextArea (80, 22), juce::Rectangle<int> (2, 1, 76, 20));
    EXPECT_EQ (D::buttonTextArea (4, 2), juce::Rectangle<int> (2, 1, 0, 0));
}

namespace
{
    // The connected edges and the corners they should make square. A corner touches two edges, and
    // one of them being connected is enough.
    struct CornerCase
    {
        int edges;
        bool topLeftSquare, topRightSquare, bottomLeftSquare, bottomRightSquare;
    };

    void PrintTo (const CornerCase& c, std::ostream* os) { *os << "edges " << c.edges; }

    class BodyCorners : public ::testing::TestWithParam<CornerCase> {};
}

TEST_P (BodyCorners, SquareWhereEitherEdgeIsConnected)
{
    const auto& c = GetParam();
    const auto path = D::bodyPath (60, 24, c.edges);

    // The body is inset by half a pixel on each side, so 60 x 24 gives bounds of 59 x 23,
    // whichever corners are rounded.
    EXPECT_EQ (path.getBounds(), juce::Rectangle<float> (0.5f, 0.5f, 59.0f, 23.0f));
    // A rounded corner has no path point at the corner of the bounds and a square one does, so
    // looking for that point tells them apart.
    EXPECT_EQ (hasPointNear (path, { 0.5f, 0.5f }), c.topLeftSquare);
    EXPECT_EQ (hasPointNear (path, { 59.5f, 0.5f }), c.topRightSquare);
    EXPECT_EQ (hasPointNear (path, { 0.5f, 23.5f }), c.bottomLeftSquare);
    EXPECT_EQ (hasPointNear (path, { 59.5f, 23.5f }), c.bottomRightSquare);
}

INSTANTIATE_TEST_SUITE_P (Edges, BodyCorners, ::testing::Values (
    CornerCase { 0, false, false, false, false },
    CornerCase { juce::Button::ConnectedOnLeft, true, false, true, false },
    CornerCase { juce::Button::ConnectedOnRight, false, true, false, true },
    CornerCase { juce::Button::ConnectedOnTop, true, true, false, false },
    CornerCase { juce::Button::ConnectedOnBottom, false, false, true, true },
    CornerCase { 15, true, true, true, true }));

// The half-pixel inset uses up a side of 1 completely, so nothing is left to draw; 2 x 2 still
// leaves a body of 1 x 1.
TEST (BodyPath, EmptyAtOnePixel)
{
    EXPECT_TRUE (D::bodyPath (1, 30, 0).isEmpty());
    EXPECT_TRUE (D::bodyPath (30, 1, 0).isEmpty());
    EXPECT_TRUE (D::bodyPath (0, 0, 15).isEmpty());
    EXPECT_FALSE (D::bodyPath (2, 2, 0).isEmpty());
}

TEST (Colours, ContrastingUsesTheDesignedAlphaBytes)
{
    // White over black at 25 (0.1 × 255.996 truncated) and 51; black over white likewise.
    EXPECT_EQ (D::contrasting (juce::Colour (0xff000000), 0.1f), juce::Colour (0xff191919));
    // 0.2 × 255.996 is 51.2, truncated to 51, which is 0x33.
    EXPECT_EQ (D::contrasting (juce::Colour (0xff000000), 0.2f), juce::Colour (0xff333333));
    // The result is 229 (0xe5) and not 255 - 25 = 230, so the expected value has to come from the
    // framework's blend and not from a subtraction.
    EXPECT_EQ (D::contrasting (juce::Colour (0xffffffff), 0.1f), juce::Colour (0xffe5e5e5));
}

namespace
{
    // One state of a button with its base colour and the colour expected from it; shaded chooses
    // between the two colour functions.
    struct BodyColourCase
    {
        bool shaded, enabled, over, down;
        juce::uint32 base;
        juce::uint32 expected;
    };

    void PrintTo (const BodyColourCase& c, std::ostream* os)
    {
        *os << (c.shaded ? "shaded" : "flat") << (c.enabled ? "" : " disabled") << (c.over ? " over" : "")
            << (c.down ? " down" : "") << " 0x" << juce::Colour (c.base).toString();
    }

    class BodyColour : public ::testing::TestWithParam<BodyColourCase> {};
}

// The button is never on the desktop and so has no keyboard focus. The base colours in the cases
// are all greys, which a change of saturation leaves alone, so only alpha and contrast are tested
// here.
TEST_P (BodyColour, AlphaThenContrast)
{
    const auto& c = GetParam();
    juce::TextButton button;
    button.setEnabled (c.enabled);

    const auto colour = c.shaded ? D::shadedBodyColour (juce::Colour (c.base), button, c.over, c.down)
                                 : D::flatFillColour (juce::Colour (c.base), button, c.over, c.down);

    EXPECT_TRUE (coloursNear (colour, juce::Colour (c.expected), 1));
}

// A disabled shaded body ends at 0x80, the same as a flat one: the 0.5 for disabled replaces the
// 0.9 for shading. Both together would give about 115 (0x73).
INSTANTIATE_TEST_SUITE_P (States, BodyColour, ::testing::Values (
    BodyColourCase { false, true, false, false, 0xff0a0a0a, 0xff0a0a0a },
    BodyColourCase { false, false, false, false, 0xff0a0a0a, 0x800a0a0a },   // 127.5 to the even 128
    BodyColourCase { true, true, false, false, 0xff0a0a0a, 0xe60a0a0a },     // 229.5 to 230
    BodyColourCase { true, false, false, false, 0xff0a0a0a, 0x800a0a0a },
    BodyColourCase { true, true, false, false, 0xddffffff, 0xc7ffffff },     // 198.9 to 199
    BodyColourCase { false, true, true, false, 0xff000000, 0xff191919 },     // over: 0.1
    BodyColourCase { false, true, true, true, 0xff000000, 0xff333333 },      // down wins: 0.2
    BodyColourCase { false, true, false, true, 0xffffffff, 0xffcccccc }));

TEST (BodyFocus, KeyboardFocusRaisesTheSaturation)
{
    // The saturation is 0.5, which leaves room in both directions: 0.45 after the factor 0.9 and
    // 0.65 after 1.3.
    const juce::Colour base (0xff804040);
    juce::TextButton button;
    button.setSize (40, 20);

    // Without focus the shaded body takes 0.9 of the saturation, the flat fill all of it.
    EXPECT_EQ (D::flatFillColour (base, button, false, false), base);
    EXPECT_EQ (D::shadedBodyColour (base, button, false, false), base.withMultipliedSaturation (0.9f).withAlpha (juce::uint8 (230)));

    ButtonBench::OnDesktop desktop (button);
    // Focus needs a component that is on the desktop. If it cannot be had, the checks below would
    // say nothing, so the test stops here.
    ASSERT_TRUE (desktop.grabFocus());

    const auto saturated = base.withMultipliedSaturation (1.3f);
    // Makes sure that the factor changes this colour at all; with a grey the next check would pass
    // even without the focus rule.
    ASSERT_NE (saturated, base);
    EXPECT_EQ (D::flatFillColour (base, button, false, false), saturated);
    // With focus the factor is 1.3 for the shaded body too, in place of its usual 0.9 and not on
    // top of it. The alpha of 230 stays.
    EXPECT_EQ (D::shadedBodyColour (base, button, false, false), saturated.withAlpha (juce::uint8 (230)));
}

// Uses the canvas's record of drawing operations, so the fill's colour and outline can be checked
// without reading pixels.
TEST (FlatBody, FillsTheBodyOrNothing)
{
    juce::TextButton button;
    button.setSize (40, 20);
    button.setConnectedEdges (juce::Button::ConnectedOnLeft);
    Canvas canvas (40, 20);

    D::drawFlatBody (canvas.g, button, juce::Colour (0xff336699), false, false);

    auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff336699));
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.5f, 0.5f, 39.0f, 19.0f));
    EXPECT_TRUE (hasPointNear (fills[0].path, { 0.5f, 0.5f })) << "square where connected";

    // At 1 wide the body path is empty, and no fill may be issued for it. A new canvas is used, so
    // the earlier fill is not counted.
    button.setSize (1, 20);
    Canvas small (1, 20);
    D::drawFlatBody (small.g, button, juce::Colour (0xff336699), false, false);
    EXPECT_TRUE (small.context.fills().empty());
}

// rebuild fixes the geometry and draw uses it. The button here was never given a size, so draw can
// take only states such as enabled and focus from it; a caller has to rebuild before drawing
// whenever the size or the edges change.
TEST (ShadedBody, ShadesFromTheBodyHeightOrNothing)
{
    juce::TextButton button;
    D::ShadedBody body;

    body.rebuild (40, 20, 0);
    // The shading runs over the body's height, 20 less the inset of half a pixel twice.
    EXPECT_EQ (body.getShadeHeight(), 19);
    EXPECT_EQ (body.getPath().getBounds(), juce::Rectangle<float> (0.5f, 0.5f, 39.0f, 19.0f));

    Canvas canvas (40, 20);
    body.draw (canvas.g, button, juce::Colour (0xff0a0a0a), false, false);
    const auto fills = canvas.context.fills();
    ASSERT_FALSE (fills.empty());
    EXPECT_TRUE (fills[0].fill.isGradient()) << "the gradient fill of the shading comes first";

    body.rebuild (40, 1, 0);
    // A height of 1 leaves 0 to shade, and draw then has to issue nothing instead of shading over
    // a zero height.
    EXPECT_EQ (body.getShadeHeight(), 0);
    Canvas flat (40, 1);
    body.draw (flat.g, button, juce::Colour (0xff0a0a0a), false, false);
    EXPECT_TRUE (flat.context.fills().empty());
}

// The match is on the complete text, without trimming, so a label that merely contains an arrow
// character is still drawn as text.
TEST (Arrows, OnlyTheExactTextsAreArrows)
{
    EXPECT_EQ (D::arrowFor ("<"), D::Arrow::left);
    EXPECT_EQ (D::arrowFor (">"), D::Arrow::right);

    for (const auto* text : { "<<", " <", "< ", ">>", "", "Menu", "-" })
        EXPECT_EQ (D::arrowFor (text), D::Arrow::none) << text;
}

TEST (Arrows, TrianglesScaleWithTheBoxFromTheOrigin)
{
    // The inner area of a 60 × 24 button is 58 × 22.
    const auto left = D::arrowTriangle (D::Arrow::left, 58.0f, 22.0f);
    // The tip is at 0.3 of the width and half the height, the base at 0.7 of the width from a
    // quarter to three quarters of the height: 58 × 0.3 = 17.4 and 22 × 0.25 = 5.5. The right
    // arrow swaps 0.3 and 0.7. The inner area's own offset of 1 is not included.
    EXPECT_TRUE (pointsNear (left, { { 17.4f, 11.0f }, { 40.6f, 5.5f }, { 40.6f, 16.5f } }));

    const auto right = D::arrowTriangle (D::Arrow::right, 58.0f, 22.0f);
    EXPECT_TRUE (pointsNear (right, { { 40.6f, 11.0f }, { 17.4f, 5.5f }, { 17.4f, 16.5f } }));

    EXPECT_TRUE (D::arrowTriangle (D::Arrow::none, 58.0f, 22.0f).isEmpty());
}

TEST (Text, ScaledTextTruncatesTheFontHeight)
{
    VkCLAF_Base look;
    // JUCE resolves typefaces through the default look, so one of the plug-in's looks is installed
    // before any text is drawn.
    ScopedDefaultLook installed (look);

    // The area is 20 high, so 0.71 gives 14.2 and a font of 14. 0.95f lies just under 0.95 and in
    // double would give 18.9999998, truncated to 18; the expected 19 needs the product in single
    // precision.
    for (auto [factor, height] : { std::pair { 0.85f, 17.0f }, { 0.71f, 14.0f }, { 0.95f, 19.0f }, { 0.91f, 18.0f } })
    {
        Canvas canvas (80, 22);
        D::drawScaledText (canvas.g, "Sync", { 2, 1, 76, 20 }, "Robot Medium", factor);

        const auto glyphs = canvas.context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << factor;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), height) << factor;
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Medium");
        EXPECT_TRUE (glyphs[0].font.isBold());
    }
}

TEST (Text, FittedLineDrawsNothingForAnEmptyTextOrArea)
{
    Canvas canvas (40, 20);
    D::drawFittedLine (canvas.g, "", { 0, 0, 40, 20 }, D::boldFont ("Robot Bold", 12));
    D::drawFittedLine (canvas.g, "A", { 2, 1, 0, 18 }, D::boldFont ("Robot Bold", 12));
    // Checks for no operation at all, not just for no glyphs, after both the empty text and the
    // area of zero width.
    EXPECT_TRUE (canvas.context.ops.empty());

    // The text is far too long for 40 pixels. Equal baselines show that it was squeezed or
    // shortened on one line and not wrapped.
    D::drawFittedLine (canvas.g, "one two three four five", { 0, 0, 40, 20 }, D::boldFont ("Robot Bold", 12));
    const auto glyphs = canvas.context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    for (const auto& glyph : glyphs)
        EXPECT_FLOAT_EQ (glyph.origin.y, glyphs.front().origin.y) << "one line";
}

// The button is never under a pointer, so this covers the resting colours. dimmedOffTextColour
// takes the on state, then the pointer state, then the alpha factor used when the button is off
// and at rest.
TEST (TextColours, OnColourUnchangedOffColourDimmedAtRest)
{
    juce::TextButton button;
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff121212));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdddddd));

    EXPECT_EQ (D::brightenedOffTextColour (button, true), juce::Colour (0xff121212));
    EXPECT_EQ (D::brightenedOffTextColour (button, false), juce::Colour (0xffdddddd)) << "not brightened without the pointer";

    EXPECT_EQ (D::dimmedOffTextColour (button, true, false, 0.9f), juce::Colour (0xff121212));
    EXPECT_EQ (D::dimmedOffTextColour (button, false, false, 0.9f).getAlpha(), 230);
    // 0.95 × 255 is 242.25 and would round to 242; 243 comes from 0.95 × 255.996 = 243.2,
    // truncated.
    EXPECT_EQ (D::dimmedOffTextColour (button, false, false, 0.95f).getAlpha(), 243);
    EXPECT_EQ (D::dimmedOffTextColour (button, false, true, 0.95f), juce::Colour (0xffdddddd));
}

TEST (TextColours, OffColourBrightenedWhileThePointerIsOverTheButton)
{
    juce::TextButton button;
    button.setSize (60, 20);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff363636));
    ButtonBench::OnDesktop desktop (button);

    desktop.pointerOver (true);
    // Confirms that the simulated pointer arrived, so that a failure below can be put down to the
    // colour and not to the test bench.
    ASSERT_TRUE (button.isMouseOver());
    // The function asks the button for the pointer itself, so it has no argument for it. The
    // colour goes from 54 to 136 in each channel.
    EXPECT_EQ (D::brightenedOffTextColour (button, false), juce::Colour (0xff888888));

    desktop.pointerOver (false);
    // Nothing is remembered: once the pointer has left, the plain colour is back at the next call.
    EXPECT_EQ (D::brightenedOffTextColour (button, false), juce::Colour (0xff363636));
}

// The order of the points is checked as well as their places, because it decides which ends are
// joined by lines.
TEST (Brackets, SideAndCornerMarksInOrder)
{
    const auto side = D::sideBrackets (90.0f, 30.0f, 13.0f);
    // Each side bracket runs from an arm's end along the side to the other arm's end. The arms
    // point inwards: with an arm of 13 the right ones start at 90 - 13 = 77.
    EXPECT_TRUE (pointsNear (side, {
        { 13.0f, 0.0f }, { 0.0f, 0.0f }, { 0.0f, 30.0f }, { 13.0f, 30.0f },
        { 77.0f, 0.0f }, { 90.0f, 0.0f }, { 90.0f, 30.0f }, { 77.0f, 30.0f } }));
    EXPECT_EQ (closedSubPaths (side), 0) << "open sub-paths";

    const auto corners = D::cornerBrackets (100.0f, 30.0f, 10.0f);
    // Four marks of three points each, first the left pair and then the right. The lower marks
    // start 10 above the bottom, at 30 - 10 = 20.
    EXPECT_TRUE (pointsNear (corners, {
        { 0.0f, 10.0f }, { 0.0f, 0.0f }, { 10.0f, 0.0f },
        { 0.0f, 20.0f }, { 0.0f, 30.0f }, { 10.0f, 30.0f },
        { 100.0f, 10.0f }, { 100.0f, 0.0f }, { 90.0f, 0.0f },
        { 100.0f, 20.0f }, { 100.0f, 30.0f }, { 90.0f, 30.0f } }));
    // A closed mark would get an extra stroke between its two free ends, turning it into a
    // triangle.
    EXPECT_EQ (closedSubPaths (corners), 0);
}

TEST (Brackets, StrokeNeedsAPositiveFiniteThickness)
{
    const auto path = D::cornerBrackets (40.0f, 20.0f, 5.0f);

    // NaN and infinity are listed beside zero and the negative value because a plain test for "not
    // positive" would let both of them through.
    for (auto thickness : { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        Canvas canvas (40, 20);
        D::strokeMitred (canvas.g, path, thickness);
        EXPECT_TRUE (canvas.context.fills().empty()) << thickness;
    }

    Canvas canvas (40, 20);
    D::strokeMitred (canvas.g, path, 2.0f);
    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 1u);
    // Mitred joints: the outer corner of a 2-thick stroke on the origin reaches (-1, -1).
    EXPECT_NEAR (fills[0].bounds.getX(), -1.0f, 0.01f);
    EXPECT_NEAR (fills[0].bounds.getY(), -1.0f, 0.01f);
}

namespace
{
    // An embedded icon with the size of its data and the bounds its path should have. The name
    // also becomes part of the test's name, so it has to consist of letters, digits or
    // underscores.
    struct IconCase
    {
        VkLookIcons::Icon icon;
        const char* name;
        std::size_t size;
        float left, top, right, bottom;
    };

    void PrintTo (const IconCase& c, std::ostream* os) { *os << c.name; }

    class Icons : public ::testing::TestWithParam<IconCase> {};
}

TEST_P (Icons, RoundTripAndBounds)
{
    const auto& c = GetParam();
    const auto data = VkLookIcons::dataOf (c.icon);
    // Stops the test on a wrong size, since the indices counted back from the end below depend on
    // it.
    ASSERT_EQ (data.size, c.size);
    // In JUCE's path format 'n' selects non-zero winding and 'e' ends the path. Two zero bytes
    // follow the end marker in the stored data.
    EXPECT_EQ (data.bytes[0], 'n');
    EXPECT_EQ (data.bytes[data.size - 3], 'e');
    EXPECT_EQ (data.bytes[data.size - 2], 0);
    EXPECT_EQ (data.bytes[data.size - 1], 0);

    const auto path = VkLookIcons::load (c.icon);
    EXPECT_TRUE (path.isUsingNonZeroWinding());

    // Written back, the loaded path gives the stored bytes up to the end marker.
    juce::MemoryOutputStream written;
    path.writePathToStream (written);
    // Writing a path out ends with its 'e', so the result is shorter than the stored data by the
    // two zeros. The sizes have to agree before memcmp may read that many bytes.
    ASSERT_EQ (written.getDataSize(), data.size - 2);
    EXPECT_EQ (std::memcmp (written.getData(), data.bytes, data.size - 2), 0);

    const auto bounds = path.getBounds();
    EXPECT_NEAR (bounds.getX(), c.left, 0.001f);
    EXPECT_NEAR (bounds.getY(), c.top, 0.001f);
    EXPECT_NEAR (bounds.getRight(), c.right, 0.001f);
    EXPECT_NEAR (bounds.getBottom(), c.bottom, 0.001f);
}

// JUCE's path bounds include the control points of curves, which is why the padlocks start at
// -0.016 and not at 0.
INSTANTIATE_TEST_SUITE_P (All, Icons, ::testing::Values (
    IconCase { VkLookIcons::Icon::undoRedoArrow, "arrow", 209, 0.0f, 80.137f, 512.0f, 431.861f },
    IconCase { VkLookIcons::Icon::closedPadlock, "closed", 569, 41.812f, -0.016f, 470.188f, 512.0f },
    IconCase { VkLookIcons::Icon::openPadlock, "open", 559, 62.843f, -0.016f, 449.156f, 512.0f }),
    [] (const ::testing::TestParamInfo<IconCase>& param) { return std::string (param.param.name); });

namespace
{
    // Every element of a path as its marker letter, and every point (control points included).
    std::string elementLetters (const juce::Path& path)
    {
        std::string letters;
        juce::Path::Iterator it (path);
        while (it.next())
        {
            switch (it.elementType)
            {
                case juce::Path::Iterator::startNewSubPath: letters += 'm'; break;
                case juce::Path::Iterator::lineTo:          letters += 'l'; break;
                case juce::Path::Iterator::quadraticTo:     letters += 'q'; break;
                case juce::Path::Iterator::cubicTo:         letters += 'b'; break;
                // A close marker and anything unknown both give 'c', so each element adds exactly
                // one letter.
                case juce::Path::Iterator::closePath:
                default:                                    letters += 'c'; break;
            }
        }
        return letters;
    }

    bool hasAnyPointNear (const juce::Path& path, juce::Point<float> point)
    {
        const auto near = [point] (float x, float y) { return std::abs (x - point.x) < 0.001f && std::abs (y - point.y) < 0.001f; };
        juce::Path::Iterator it (path);
        // Moves and lines fill only the first coordinate pair, so the other two are not looked at
        // for them; they could still hold numbers from an earlier curve.
        while (it.next())
            if (near (it.x1, it.y1) || (it.elementType != juce::Path::Iterator::lineTo && it.elementType != juce::Path::Iterator::startNewSubPath
                                        && (near (it.x2, it.y2) || near (it.x3, it.y3))))
                return true;
        return false;
    }
}

TEST (Icons, OutlinesAsDrawn)
{
    using VkLookIcons::Icon;
    const auto arrow = VkLookIcons::load (Icon::undoRedoArrow);
    const auto closed = VkLookIcons::load (Icon::closedPadlock);
    const auto open = VkLookIcons::load (Icon::openPadlock);

    EXPECT_EQ (elementLetters (arrow), "mbblbbbbllllc");
    // The adjacent literals join into one string; each piece is one sub-path up to its close, and
    // the lone "l" is a line that follows the last close. The letters show the structure only, and
    // the points below check the coordinates.
    EXPECT_EQ (elementLetters (closed), "mllbbbbllblblblbc" "mbbbblllc" "mllllbbbbc" "l");
    EXPECT_EQ (elementLetters (open), "mllbbbblllbbbbllblblblbc" "mllllbbbbc" "l");

    // Spot checks spread over the outline, control points included, which would catch a changed
    // byte in a coordinate that leaves the letters as they are.
    for (auto point : { juce::Point<float> (477.694f, 262.331f), { 450.839f, 157.565f }, { 0.0f, 322.782f }, { 117.984f, 313.862f },
                        { 147.670f, 186.991f }, { 115.759f, 188.579f }, { 305.718f, 342.813f }, { 471.928f, 431.861f }, { 512.0f, 244.861f } })
        EXPECT_TRUE (hasAnyPointNear (arrow, point)) << "arrow " << point.toString();

    for (auto point : { juce::Point<float> (407.813f, 212.719f), { 295.203f, -0.016f }, { 216.797f, -0.016f }, { 256.0f, 0.0f },
                        { 470.188f, 240.656f }, { 256.0f, 61.625f }, { 283.859f, 445.375f }, { 256.001f, 296.813f }, { 349.031f, 456.672f } })
        EXPECT_TRUE (hasAnyPointNear (closed, point)) << "closed " << point.toString();

    for (auto point : { juce::Point<float> (392.891f, 242.125f), { 328.766f, 174.095f }, { 384.329f, 174.095f }, { 291.344f, -0.016f },
                        { 220.656f, -0.016f }, { 62.843f, 455.75f }, { 449.156f, 298.375f }, { 255.984f, 451.907f }, { 347.266f, 469.469f } })
        EXPECT_TRUE (hasAnyPointNear (open, point)) << "open " << point.toString();

    // The padlocks' keyholes run against the outline, so they stay empty.
    EXPECT_FALSE (closed.contains (256.0f, 341.188f));
    // A point in the padlock's body must be inside; otherwise an empty path would pass the keyhole
    // checks.
    EXPECT_TRUE (closed.contains (100.0f, 400.0f));
    EXPECT_FALSE (open.contains (256.0f, 357.969f));
    EXPECT_FALSE (open.contains (356.0f, 200.0f)) << "the open shackle's gap";
}

namespace
{
    // The reference for the arc tests: a centred arc as a sub-path of its own, stroked with curved
    // joints and rounded ends. strokedArc has to use the same joint and end styles to match it.
    juce::Path frameworkStroke (juce::Point<float> centre, float radius, float from, float to, float thickness)
    {
        juce::Path arc, outline;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
        juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (outline, arc);
        return outline;
    }
}

TEST (Arcs, StrokedAsTheFrameworkDoesForOrdinaryAngles)
{
    const auto pi = juce::MathConstants<float>::pi;
    const juce::Point<float> centre (30.0f, 30.0f);

    // Covers a range that passes a full turn, one lying wholly beyond it, one that runs backwards
    // and one of zero length.
    for (auto [from, to] : { std::pair { 1.3f * pi, 2.7f * pi }, { 2.08f * pi, 2.92f * pi }, { 0.1f, -0.8f * pi }, { 1.0f, 1.0f } })
    {
        const auto ours = D::strokedArc (centre, 25.2f, from, to, 6.48f);
        const auto theirs = frameworkStroke (centre, 25.2f, from, to, 6.48f);
        // Compares for exact equality, so ordinary angles must reach the framework unaltered; even
        // an equivalent angle in another turn could change the last bits.
        EXPECT_EQ (pathPoints (ours), pathPoints (theirs)) << from << " to " << to;
    }
}

// Each call spoils one input of an otherwise drawable arc: the radius, the thickness, an angle or
// the centre. The result is an empty path that callers can fill without a check of their own.
TEST (Arcs, NothingForDegenerateOrNonFiniteInput)
{
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    const auto infF = std::numeric_limits<float>::infinity();
    const juce::Point<float> centre (30.0f, 30.0f);

    EXPECT_TRUE (D::strokedArc (centre, 0.0f, 0.0f, 1.0f, 2.0f).isEmpty());
    EXPECT_TRUE (D::strokedArc (centre, -3.0f, 0.0f, 1.0f, 2.0f).isEmpty());
    EXPECT_TRUE (D::strokedArc (centre, 10.0f, 0.0f, 1.0f, 0.0f).isEmpty());
    EXPECT_TRUE (D::strokedArc (centre, 10.0f, nanF, 1.0f, 2.0f).isEmpty());
    EXPECT_TRUE (D::strokedArc (centre, 10.0f, 0.0f, infF, 2.0f).isEmpty());
    EXPECT_TRUE (D::strokedArc (centre, 10.0f, 0.0f, 1.0f, nanF).isEmpty());
    EXPECT_TRUE (D::strokedArc ({ 1.0e7f, 0.0f }, 10.0f, 0.0f, 1.0f, 2.0f).isEmpty()) << "beyond the drawable range";
}

TEST (Arcs, HugeAnglesFinishAsAFullRing)
{
    const juce::Point<float> centre (30.0f, 30.0f);
    // The widest area a ring may cover: a radius of 20 and half the thickness of 4 reach 22 from
    // the centre, so from 8 to 52 on both axes.
    const auto ring = frameworkStroke (centre, 20.0f, 0.0f, juce::MathConstants<float>::twoPi, 4.0f).getBounds();

    // A span of a trillion radians, or angles where a float no longer moves by the framework's
    // step, would never finish there; here they cover the ring.
    for (auto [from, to] : { std::pair { 0.1f, 1.0e12f }, { 1.0e7f, 1.0e7f + 20.0f }, { -1.0e12f, 1.0e12f }, { 1.0e30f, 0.0f } })
    {
        const auto arc = D::strokedArc (centre, 20.0f, from, to, 4.0f);
        ASSERT_FALSE (arc.isEmpty()) << from << " to " << to;
        const auto bounds = arc.getBounds();
        // Limits the work as well as the shape: an arc that went round many times could have the
        // right bounds and still hold far too many points.
        EXPECT_LE (pathPoints (arc).size(), 4000u);
        EXPECT_TRUE (ring.expanded (0.1f).contains (bounds)) << from << " to " << to << ": " << bounds.toString() << " in " << ring.toString();

        // The pair at 1e7 spans exactly 20 and is left out here, so it is only held to staying
        // within the ring.
        if (std::abs (to - from) > 20.0f)
        {
            EXPECT_TRUE (bounds.expanded (0.5f).contains (ring)) << "a full ring: " << from << " to " << to << ": " << bounds.toString();
        }
    }
}

TEST (Sliders, ValueOfAnyStyle)
{
    juce::Slider single (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    single.setRange (0.0, 4.0);
    single.setValue (2.5);
    EXPECT_EQ (D::sliderValue (single), 2.5);

    // A two-value slider keeps a value of its own beside its two ends; juce::Slider::getValue
    // would return it too, but asserts (a failure where the framework's assertions are live).
    juce::Slider twoValue (juce::Slider::TwoValueHorizontal, juce::Slider::NoTextBox);
    twoValue.setRange (0.0, 4.0);
    twoValue.setMinAndMaxValues (1.0, 3.0);
    // The slider's own value is still 0 although its ends are at 1 and 3, so a look that wants the
    // ends has to ask for them separately.
    EXPECT_EQ (D::sliderValue (twoValue), 0.0);

    single.setRange (-10.0, 10.0);
    single.setValue (std::numeric_limits<double>::quiet_NaN(), juce::dontSendNotification);
    // NaN passes through sliderValue unchanged, so code that turns the value into a number for
    // display has to expect it; truncToInt and roundToInt give no integer for it.
    EXPECT_TRUE (std::isnan (D::sliderValue (single)));
}
