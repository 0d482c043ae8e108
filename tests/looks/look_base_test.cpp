// The look base: typeface table, bubble, lasso, slider pop-up font, pop-up menu border,
// shaded path and the colour and default-look helpers.
//
// Deliberate one-line faults these tests were shown to catch:
// - bubble outline stroked 2 wide: Bubble.OutlineIsOnePixelWide
// - lasso outline drawn 2 wide: Lasso.FillsTheComponentAndOutlinesItsBounds
// - shaded-path corners rounded by 0: ShadedPath.CornersAreRounded

#include "LookBench.h"
#include "LookRegistry.h"

#include <VkCLAF_Base.h>
#include <VkCLAF_Main.h>
#include <VkLookHelpers.h>

#include <gtest/gtest-spi.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace LookBench;

namespace
{
    // A font request (name and styleFlags) and the family and style that the typeface found for it
    // must report.
    struct FaceCase
    {
        juce::String name;
        int styleFlags;
        juce::String family;
        juce::String style;
    };

    // GoogleTest finds this overload through the namespace of FaceCase, so it has to stay beside
    // the struct. Without it a failing case would be printed as raw bytes.
    void PrintTo (const FaceCase& c, std::ostream* os)
    {
        *os << "\"" << c.name << "\" flags " << c.styleFlags;
    }

    // Carries only the parameter. Both the Table and the Fallback lists below run through the one
    // test body of this suite.
    class TypefaceTable : public ::testing::TestWithParam<FaceCase> {};
}

TEST_P (TypefaceTable, NameResolvesToItsEmbeddedFile)
{
    const auto& c = GetParam();
    VkCLAF_Base look;

    // Asks the look directly, so no default look has to be installed and the framework's typeface
    // cache plays no part. The style flags vary between cases to show that the name alone decides:
    // "Robot Medium" asked for in bold still gives the Medium face.
    const auto face = look.getTypefaceForFont (juce::Font (c.name, 17.0f, c.styleFlags));

    // Ends the test here on a null face, which the next two lines would dereference.
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), c.family);
    EXPECT_EQ (face->getStyle(), c.style);
}

INSTANTIATE_TEST_SUITE_P (Table, TypefaceTable, ::testing::Values (
    FaceCase { "Robot Bold",          juce::Font::plain,  "Roboto", "Bold" },
    FaceCase { "Robot Bold",          juce::Font::bold,   "Roboto", "Bold" },
    FaceCase { "Robot Bold",          juce::Font::italic, "Roboto", "Bold" },
    FaceCase { "Robot Black",         juce::Font::plain,  "Roboto", "Black" },
    FaceCase { "Robot Medium",        juce::Font::bold,   "Roboto", "Medium" },
    FaceCase { "Robot Medium Italic", juce::Font::plain,  "Roboto", "Medium Italic" },
    FaceCase { "Robot Regular",       juce::Font::plain,  "Roboto", "Regular" },
    FaceCase { "Robot Bold Italic",   juce::Font::plain,  "Roboto", "Bold Italic" },
    FaceCase { "Gloria",              juce::Font::plain,  "Gloria Hallelujah", "Regular" },
    FaceCase { "Gloria",              juce::Font::bold,   "Gloria Hallelujah", "Regular" }));

// Names are compared exactly: anything else gets Roboto Medium.
INSTANTIATE_TEST_SUITE_P (Fallback, TypefaceTable, ::testing::Values (
    FaceCase { "robot bold",             juce::Font::bold,  "Roboto", "Medium" },
    FaceCase { "Robot Bold ",            juce::Font::plain, "Roboto", "Medium" },
    FaceCase { "Roboto Bold",            juce::Font::plain, "Roboto", "Medium" },
    FaceCase { "Gloria Hallelujah",      juce::Font::plain, "Roboto", "Medium" },
    FaceCase { "",                       juce::Font::plain, "Roboto", "Medium" },
    FaceCase { juce::Font::getDefaultSansSerifFontName(), juce::Font::plain, "Roboto", "Medium" },
    FaceCase { juce::Font::getDefaultMonospacedFontName(), juce::Font::plain, "Roboto", "Medium" }));

TEST (TypefaceLookup, FontWithoutNameGetsRobotoMedium)
{
    VkCLAF_Base look;
    // A font made without a name carries the framework's default sans-serif name, which the look's
    // table does not hold, so it ends at the fallback. The bold flag does not change that.
    const auto face = look.getTypefaceForFont (juce::Font (13.0f, juce::Font::bold));

    EXPECT_EQ (face->getName(), "Roboto");
    EXPECT_EQ (face->getStyle(), "Medium");
}

TEST (TypefaceLookup, EachLookupMakesANewTypeface)
{
    VkCLAF_Base look;
    const juce::Font font ("Gloria", 20.0f, juce::Font::plain);

    const auto first = look.getTypefaceForFont (font);
    const auto second = look.getTypefaceForFont (font);

    // Both typefaces are still held here, so the second cannot have been given the address of a
    // freed first one, and different pointers really mean different objects.
    EXPECT_NE (first.get(), second.get());
    EXPECT_EQ (first->getName(), second->getName());
    EXPECT_EQ (first->getStringWidth ("Hallelujah"), second->getStringWidth ("Hallelujah"));
}

TEST (DefaultLook, ServesEveryFontWhileInstalledAndNotAfterRelease)
{
    // Makes a new Font on each call, because a Font object keeps the typeface it has once
    // resolved. A new one has to go through the framework's cache and the current default look
    // again.
    const auto faceOf = [] (const char* name)
    {
        return juce::Font (name, 15.0f, juce::Font::plain).getTypefacePtr()->getName();
    };

    {
        // The look is declared before its guard, so the guard is destroyed first, while the look
        // still exists. The other tests that install a look rely on the same order.
        VkCLAF_Main look;
        ScopedDefaultLook installed (look);

        EXPECT_EQ (faceOf ("Gloria"), "Gloria Hallelujah");
        EXPECT_EQ (juce::Font (12.0f).getTypefacePtr()->getStyle(), "Medium");

        EXPECT_TRUE (VkLookHelpers::releaseDefaultLook (look));
        EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), &look);

        // Once released, the cached face must not survive: nothing else maps "Gloria".
        EXPECT_NE (faceOf ("Gloria"), "Gloria Hallelujah");
    }
}

TEST (DefaultLook, InstallingReplacesFacesResolvedBefore)
{
    // Resolved by the framework's own look first, then the name must reach the embedded face.
    EXPECT_NE (juce::Font ("Gloria", 16.0f, 0).getTypefacePtr()->getName(), "Gloria Hallelujah");

    // The lookup above has already put a face for "Gloria" into the framework's cache. Installing
    // the look must drop it, or the same request below would get the old face back.
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);
    EXPECT_EQ (juce::Font ("Gloria", 16.0f, 0).getTypefacePtr()->getName(), "Gloria Hallelujah");
}

TEST (DefaultLook, ReleasingALookThatIsNotTheDefaultChangesNothing)
{
    // Only the first look is installed. Releasing the other must return false and leave both the
    // default look and its font lookup working, as the three checks below show.
    VkCLAF_Main installedLook, otherLook;
    ScopedDefaultLook installed (installedLook);

    EXPECT_FALSE (VkLookHelpers::releaseDefaultLook (otherLook));
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &installedLook);
    EXPECT_EQ (juce::Font ("Gloria", 15.0f, 0).getTypefacePtr()->getName(), "Gloria Hallelujah");
}

namespace
{
    // The least that makes BubbleComponent instantiable: both overrides are pure virtual in the
    // base. The tests pass the tip and the body to drawBubble themselves, so neither is worked out
    // from this content size.
    class TestBubble : public juce::BubbleComponent
    {
    public:
        void getContentSize (int& w, int& h) override { w = h = 10; }
        void paintContent (juce::Graphics&, int, int) override {}
    };

    // arrowBase is half the width of the arrow where it meets the body: the test looks for outline
    // points at tip.x - arrowBase and tip.x + arrowBase.
    struct BubbleCase
    {
        juce::Rectangle<float> body;
        juce::Point<float> tip;
        float arrowBase;
    };

    void PrintTo (const BubbleCase& c, std::ostream* os)
    {
        *os << "body " << c.body.toString() << " tip " << c.tip.toString();
    }

    class BubbleArrow : public ::testing::TestWithParam<BubbleCase> {};
}

TEST_P (BubbleArrow, BaseIsTheSmallestOf15AndAFifthOfTheBody)
{
    const auto& c = GetParam();
    VkCLAF_Base look;
    TestBubble bubble;
    bubble.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff102030));
    bubble.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffa0b0c0));
    Canvas canvas (400, 300);

    look.drawBubble (canvas.g, bubble, c.tip, c.body);

    const auto fills = canvas.context.fills();
    // The body comes first and the outline over it. The outline is a stroke, but it reaches the
    // context as a filled path and so counts among the fills.
    ASSERT_EQ (fills.size(), 2u);
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff102030));
    EXPECT_EQ (fills[1].colour(), juce::Colour (0xffa0b0c0));

    // The arrow leaves the body's top edge (reduced by 0.5) at tip.x ± base.
    const auto& shape = fills[0].path;
    // Only the body is reduced by half a pixel, not the tip: with a body starting at y = 20 the
    // arrow leaves it at 20.5, yet still ends exactly at the given tip.
    const auto edgeY = c.body.getY() + 0.5f;
    EXPECT_TRUE (hasPointNear (shape, { c.tip.x - c.arrowBase, edgeY }));
    EXPECT_TRUE (hasPointNear (shape, { c.tip.x + c.arrowBase, edgeY }));
    EXPECT_TRUE (hasPointNear (shape, c.tip));

    // Corner size 1, not 5: the body's top-left corner is cut by one pixel only.
    EXPECT_TRUE (hasPointNear (shape, { c.body.getX() + 0.5f + 1.0f, edgeY }));
}

// The base is the smallest of 15, width / 5 and height / 5. A body of 100 x 40 gives min (15, 20,
// 8) = 8, one of 200 x 100 gives min (15, 40, 20) = 15, and one of 300 x 50 gives min (15, 60, 10)
// = 10.
INSTANTIATE_TEST_SUITE_P (Bodies, BubbleArrow, ::testing::Values (
    BubbleCase { { 0.0f, 20.0f, 100.0f, 40.0f }, { 50.0f, 0.0f }, 8.0f },
    BubbleCase { { 0.0f, 20.0f, 200.0f, 100.0f }, { 100.0f, 0.0f }, 15.0f },
    BubbleCase { { 10.0f, 30.0f, 300.0f, 50.0f }, { 160.0f, 5.0f }, 10.0f }));

// The outline a user sees is one pixel wide: along the body's left edge the first column is
// the outline colour and the next one is the body's.
TEST (Bubble, OutlineIsOnePixelWide)
{
    VkCLAF_Base look;
    TestBubble bubble;
    bubble.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff102030));
    bubble.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffa0b0c0));
    Canvas canvas (120, 80);

    look.drawBubble (canvas.g, bubble, { 50.0f, 0.0f }, { 0.0f, 20.0f, 100.0f, 40.0f });

    // The rows lie well inside the body, which runs from y = 20 to 60, clear of its corners and of
    // the arrow on its top edge. The side edges run at x = 0.5 and 99.5, so a stroke one pixel
    // wide fills just columns 0 and 99, and columns 1 and 98 must hold the exact body colour.
    for (int y : { 30, 40, 50 })
    {
        EXPECT_TRUE (coloursNear (canvas.image.getPixelAt (0, y), juce::Colour (0xffa0b0c0))) << y;
        EXPECT_EQ (canvas.image.getPixelAt (1, y), juce::Colour (0xff102030)) << y;
        EXPECT_EQ (canvas.image.getPixelAt (98, y), juce::Colour (0xff102030)) << y;
        EXPECT_TRUE (coloursNear (canvas.image.getPixelAt (99, y), juce::Colour (0xffa0b0c0))) << y;
    }
}

TEST (Bubble, BodyWithoutWidthDrawsNoArrowAndStaysFinite)
{
    VkCLAF_Base look;
    TestBubble bubble;
    Canvas canvas (100, 100);

    // A fifth of a width of 0 makes the arrow base 0. The tip lies at y = 0, above the body's top
    // at 20, so an arrow drawn in spite of that would leave a point with y below 20.
    look.drawBubble (canvas.g, bubble, { 50.0f, 0.0f }, { 40.0f, 20.0f, 0.0f, 40.0f });

    for (const auto& op : canvas.context.fills())
        for (const auto& p : pathPoints (op.path))
        {
            EXPECT_TRUE (std::isfinite (p.x) && std::isfinite (p.y));
            EXPECT_GE (p.y, 20.0f);   // no arrow up to the tip
        }
}

TEST (Lasso, FillsTheComponentAndOutlinesItsBounds)
{
    VkCLAF_Base look;
    juce::LassoComponent<int> lasso;
    lasso.setColour (juce::LassoComponent<int>::lassoFillColourId, juce::Colour (0xff204080));
    lasso.setColour (juce::LassoComponent<int>::lassoOutlineColourId, juce::Colour (0xfff0e0d0));
    lasso.setSize (20, 10);

    juce::Image image (juce::Image::ARGB, 20, 10, true);
    juce::Graphics g (image);
    look.drawLasso (g, lasso);

    // The first element fixes the type of the list, which lets the bare pairs after it be read as
    // points. They cover two opposite corners, the top edge and the left edge of the 20 x 10
    // component.
    for (auto p : { juce::Point<int> (0, 0), { 19, 9 }, { 10, 0 }, { 0, 5 } })
        EXPECT_TRUE (coloursNear (image.getPixelAt (p.x, p.y), juce::Colour (0xfff0e0d0))) << p.toString();

    // One pixel of outline: the second row and column are already the fill.
    for (auto p : { juce::Point<int> (5, 5), { 1, 5 }, { 10, 1 }, { 18, 5 }, { 10, 8 } })
        EXPECT_TRUE (coloursNear (image.getPixelAt (p.x, p.y), juce::Colour (0xff204080))) << p.toString();
}

TEST (SliderPopupFont, FollowsTheSliderHeight)
{
    VkCLAF_Base look;
    juce::Slider slider;

    for (auto [height, fontHeight] : { std::pair<int, float> { 40, 10.0f }, { 100, 25.0f }, { 10, 2.5f } })
    {
        // The font is a quarter of the slider's height: 40 gives 10, 100 gives 25 and 10 gives
        // 2.5, so there is no lower limit down to that size. The width stays at 80 throughout.
        slider.setSize (80, height);
        const auto font = look.getSliderPopupFont (slider);

        EXPECT_EQ (font.getTypefaceName(), "Robot Medium");
        EXPECT_FLOAT_EQ (font.getHeight(), fontHeight);
        EXPECT_TRUE (font.isBold());
    }
}

TEST (PopupMenuBorder, IsZeroForEveryLook)
{
    // Each look lives only for the statement that asks it, so no look is around while the next is
    // tested. The entry's name in the message tells which one failed.
    for (const auto& entry : allLooks())
        EXPECT_EQ (entry.make()->getPopupMenuBorderSize(), 0) << entry.name;
}

namespace
{
    struct ShadeCase
    {
        juce::uint32 colour;
        // Both expected alphas are bytes so that withAlpha takes its byte overload. As floats they
        // would be read as fractions from 0 to 1.
        juce::uint8 highlightAlpha;
        juce::uint8 outlineAlpha;
    };

    // The hex digits are not padded, so 0x00ffffff is shown as 0xffffff.
    void PrintTo (const ShadeCase& c, std::ostream* os)
    {
        *os << "0x" << juce::String::toHexString (static_cast<juce::int64> (c.colour));
    }

    class ShadedPathAlphas : public ::testing::TestWithParam<ShadeCase> {};

    // Covers x from 10 to 50 and y from 10 to 30. The pixel positions and bounds expected by the
    // shaded-path tests are worked out from these numbers, so a change here has to be carried over
    // to them. Starting away from 0 also lets a shift and a squeeze towards y = 0 be told apart.
    juce::Path bodyPath()
    {
        juce::Path p;
        p.addRectangle (10.0f, 10.0f, 40.0f, 20.0f);
        return p;
    }
}

TEST_P (ShadedPathAlphas, HighlightAndOutline)
{
    const auto& c = GetParam();
    const juce::Colour colour (c.colour);
    Canvas canvas (100, 60);

    VkCLAF_Base::drawShadedPath (canvas.g, bodyPath(), colour, 40.0f);

    const auto fills = canvas.context.fills();
    // The order is body, highlight, outline. All three are drawn even when their alpha is 0, so
    // the transparent colour must give three fills as well.
    ASSERT_EQ (fills.size(), 3u);

    // Body: a vertical gradient from y = 0 to y = height, whatever the path's position.
    ASSERT_TRUE (fills[0].fill.isGradient());
    // Refers into the local fills vector, which is a copy made by fills() and has to stay alive as
    // long as the gradient is read.
    const auto& gradient = *fills[0].fill.gradient;
    EXPECT_EQ (gradient.point1, juce::Point<float> (0.0f, 0.0f));
    EXPECT_EQ (gradient.point2, juce::Point<float> (0.0f, 40.0f));
    EXPECT_EQ (gradient.getColour (0), colour.brighter (0.04f));
    EXPECT_EQ (gradient.getColour (gradient.getNumColours() - 1), colour.darker (0.28f));

    EXPECT_EQ (fills[1].colour(), juce::Colours::white.withAlpha (c.highlightAlpha));
    EXPECT_EQ (fills[2].colour(), juce::Colours::black.withAlpha (c.outlineAlpha));
}

INSTANTIATE_TEST_SUITE_P (Colours, ShadedPathAlphas, ::testing::Values (
    ShadeCase { 0xffffffff, 102, 102 },      // 0.4 of each
    ShadeCase { 0xff000000, 0, 102 },        // black has no highlight
    ShadeCase { 0x00ffffff, 0, 0 },          // transparent: nothing visible
    ShadeCase { 0xfe000000, 0, 101 },        // 0.4 × 254/255 → 101.6, truncated
    ShadeCase { 0xff808080, 25, 102 }));     // (128/255)² × 0.4 → 25.8, truncated

// The body's corners are rounded: the corner pixel is mostly left out, while the middle of
// the same edge is fully covered.
TEST (ShadedPath, CornersAreRounded)
{
    Canvas canvas (60, 60);
    VkCLAF_Base::drawShadedPath (canvas.g, bodyPath(), juce::Colour (0xff3060c0), 40.0f);

    // The canvas starts transparent, so the alpha of a pixel shows how far the drawing covers it.
    // These two lie on the middle of the top edge and of the left edge.
    EXPECT_EQ (canvas.image.getPixelAt (30, 10).getAlpha(), 255);
    EXPECT_EQ (canvas.image.getPixelAt (10, 20).getAlpha(), 255);

    // These are the outermost pixels inside the path, hence 49 and 29 rather than 50 and 30. With
    // square corners the opaque body would fill them to 255.
    for (auto corner : { juce::Point<int> (10, 10), { 49, 10 }, { 10, 29 }, { 49, 29 } })
        EXPECT_LT (canvas.image.getPixelAt (corner.x, corner.y).getAlpha(), 220) << corner.toString();
}

TEST (ShadedPath, BrighterAndDarkerEndsTruncate)
{
    // 255 − (255 − v) / 1.04 at the top and v / 1.28 at the bottom.
    const juce::Colour colour (0xc8102030);
    Canvas canvas (60, 60);
    VkCLAF_Base::drawShadedPath (canvas.g, bodyPath(), colour, 40.0f);

    const auto fills = canvas.context.fills();
    ASSERT_FALSE (fills.empty());
    ASSERT_TRUE (fills[0].fill.isGradient());
    const auto& gradient = *fills[0].fill.gradient;
    // At the top green is 255 - 223 / 1.04 = 40.58, which gives 0x28 where rounding would give
    // 0x29. At the bottom red is 16 / 1.28 = 12.5, which gives 0x0c. The alpha of 0xc8 passes
    // through both ends unchanged.
    EXPECT_EQ (gradient.getColour (0), juce::Colour (0xc8192837));
    EXPECT_EQ (gradient.getColour (1), juce::Colour (0xc80c1925));
}

namespace
{
    // The path's edges at 10 and 30 move to 11 and 31 and are then scaled by (height - 1.6) /
    // height. A height of 40 gives 0.96 and so 10.56 and 29.76, while 1.6 gives 0. A height of 1.2
    // gives -1/3, which turns the edges over: 31 becomes the top at -10.33 and 11 the bottom at
    // -3.67.
    struct SqueezeCase
    {
        float height;
        float top, bottom;   // of the highlight's centre line
    };

    void PrintTo (const SqueezeCase& c, std::ostream* os) { *os << "height " << c.height; }

    class ShadedPathHighlight : public ::testing::TestWithParam<SqueezeCase> {};
}

TEST_P (ShadedPathHighlight, IsMovedDownByOneThenSqueezedTowardsTheTop)
{
    const auto& c = GetParam();
    Canvas canvas (100, 60);

    VkCLAF_Base::drawShadedPath (canvas.g, bodyPath(), juce::Colours::white, c.height);

    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 3u);
    const auto highlight = fills[1].bounds;   // the stroke: centre line ± 0.5

    // The half pixel on either side holds at each height, so the stroke is not squeezed along with
    // the path: at a height of 1.6 the flattened line still covers -0.5 to 0.5.
    EXPECT_NEAR (highlight.getY(), c.top - 0.5f, 0.1f);
    EXPECT_NEAR (highlight.getBottom(), c.bottom + 0.5f, 0.1f);
    EXPECT_NEAR (fills[2].bounds.getY(), 9.5f, 0.1f);     // the outline is not moved
}

// A path from y = 10 to 30: the highlight is the outline moved down by 1 and squeezed towards
// y = 0, so for a body 40 high it lies just inside the outline's top and bottom.
INSTANTIATE_TEST_SUITE_P (Heights, ShadedPathHighlight, ::testing::Values (
    SqueezeCase { 40.0f, 10.56f, 29.76f },
    SqueezeCase { 1.6f, 0.0f, 0.0f },            // flattened onto y = 0
    SqueezeCase { 1.2f, -10.33f, -3.67f }));     // mirrored above it

TEST (ShadedPath, DrawsNothingForADegenerateHeightOrPath)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();

    // The smallest height that draws lies above 0.5, which must give nothing here, and not above
    // 1.2, for which the highlight test expects all three fills. At the other end 2.0e6 is finite
    // but already too large.
    for (float height : { 0.0f, -3.0f, 1.0e-30f, 0.5f, 2.0e6f, nan, inf, -inf })
    {
        Canvas canvas (60, 60);
        VkCLAF_Base::drawShadedPath (canvas.g, bodyPath(), juce::Colours::red, height);
        EXPECT_TRUE (canvas.context.ops.empty()) << "height " << height;
    }

    juce::Path huge, notFinite;
    huge.addRectangle (0.0f, 0.0f, 2.0e6f, 10.0f);
    notFinite.addRectangle (0.0f, 0.0f, 10.0f, inf);

    // The height of 20 is a usable one, so only the path can be the reason that nothing is drawn:
    // it is empty, too wide though finite, or infinitely high.
    for (const auto& path : { juce::Path(), huge, notFinite })
    {
        Canvas canvas (60, 60);
        VkCLAF_Base::drawShadedPath (canvas.g, path, juce::Colours::red, 20.0f);
        EXPECT_TRUE (canvas.context.ops.empty());
    }
}

TEST (AlphaByte, TruncatesFractionTimes255996)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();

    // 0.5 x 255.996 = 127.998 gives 127 and 1.0 gives 255, so a full fraction needs no special
    // case. Values outside 0 to 1 are held to the ends of the range, and NaN counts as 0.
    for (auto [fraction, byte] : { std::pair<float, int> { 0.95f, 243 }, { 0.4f, 102 }, { 0.5f, 127 },
                                   { 0.0f, 0 }, { -2.0f, 0 }, { nan, 0 }, { 1.0f, 255 }, { 7.0f, 255 } })
        EXPECT_EQ (VkLookHelpers::alphaByte (fraction), byte) << fraction;

    // 0.95 becomes 243, which is 0xf3, and the red, green and blue bytes stay as they were.
    EXPECT_EQ (VkLookHelpers::withAlphaFraction (juce::Colour (0xff123456), 0.95f), juce::Colour (0xf3123456));
}

#if JUCE_LOG_ASSERTIONS
// The configuration with live framework assertions: an assertion fails the running test, and
// the framework's own check catches a look destroyed while a control still uses it.
namespace
{
    // Has to stay in this source file, because the test below looks for the file's name in the
    // assertion's message.
    void fireAnAssertion()
    {
        jassertfalse;
    }

    void destroyALookInUse()
    {
        auto look = std::make_unique<VkCLAF_Main>();
        juce::TextButton button ("In use");
        button.setLookAndFeel (look.get());
        // The button still refers to the look at this point, which is what the framework's look
        // destructor checks for. The button holds it only by a weak reference, so its own
        // destruction afterwards does not touch the deleted look.
        look.reset();
    }
}

TEST (Assertions, AFrameworkAssertionFailsTheRunningTest)
{
    // Passes only if the call reports exactly one non-fatal failure whose text contains this
    // string. That failure is caught here and does not count against the test itself.
    EXPECT_NONFATAL_FAILURE (fireAnAssertion(), "JUCE Assertion failure in look_base_test.cpp");
}

TEST (Assertions, ALookDestroyedWhileInUseIsReported)
{
    // The expected file is the framework's, since this assertion fires inside the destructor of
    // LookAndFeel and not in the test's own code.
    EXPECT_NONFATAL_FAILURE (destroyALookInUse(), "JUCE Assertion failure in juce_LookAndFeel.cpp");
}
#endif
