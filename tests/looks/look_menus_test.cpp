// The two combo-box looks: the flat menu (box, arrows, text position, drop-down items and
// their ideal sizes) and the flat button menu (rounded box cached by width, text sized from
// the width).
//
// Deliberate one-line faults these tests were shown to catch:
// - flat-menu box filled with corner 0 or 3 instead of 1: FlatMenuBox.FillHasCornersRoundedByOnePixel
// - shortcut text at horizontal scale 1 instead of 0.95: FlatMenuItem.ShortcutIsSqueezedToTheRightMargin
// - sub-menu arrow stroked 1 or 3 wide instead of 2: FlatMenuItem.SubMenuArrowIsStrokedTwoPixelsWide

#include "LookBench.h"

#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>

#include <cmath>

using namespace LookBench;

namespace
{
    // Finds the label that the combo box keeps as a child component, or returns null when there is
    // none, so callers assert on the result before using it. The pointer still belongs to the box,
    // and JUCE builds a new label when the look changes, so fetch it after the look has been set.
    juce::Label* labelOf (juce::ComboBox& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label;
        return nullptr;
    }

    // A combo box laid out by the look, as the framework does it.
    struct LaidOutBox
    {
        // The look must outlive this object, which is why the tests declare the look first. The
        // selected item gives the box some text to show.
        LaidOutBox (juce::LookAndFeel& look, int w, int h)
        {
            box.addItem ("1/16", 1);
            box.setSelectedId (1, juce::dontSendNotification);
            // Setting the look makes JUCE ask it for a new label, so this has to come before the
            // layout calls that position that label.
            box.setLookAndFeel (&look);
            box.setBounds (0, 0, w, h);
            box.resized();   // lays the label out even when the size did not change
        }

        // Detaches the look while both objects are still alive, since JUCE expects a look to have
        // no users left when it is destroyed.
        ~LaidOutBox() { box.setLookAndFeel (nullptr); }

        juce::ComboBox box;
    };
}

// Paints through the framework and reads the recorded fills in drawing order: background first,
// frame in the middle, arrows last.
TEST (FlatMenuBox, Box100x20)
{
    VkCLAF_FlatMenu look;
    LaidOutBox laidOut (look, 100, 20);
    auto& box = laidOut.box;
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff101820));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff405060));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffe0f0ff));

    auto* label = labelOf (box);
    ASSERT_NE (label, nullptr);
    // The label spans x 1 to 73, which leaves 100 - 73 = 27 pixels on the right for the arrows.
    // The tests that call drawComboBox directly pass that same area as 73, 0, 27, 20.
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (1, 1, 72, 19));
    EXPECT_EQ (label->getFont().getTypefaceName(), "Robot Bold");
    EXPECT_FLOAT_EQ (label->getFont().getHeight(), 16.0f);
    EXPECT_TRUE (label->getFont().isBold());
    EXPECT_EQ (label->getJustificationType(), juce::Justification::centredLeft);
    EXPECT_FLOAT_EQ (label->getMinimumHorizontalScale(), 0.1f);

    Canvas canvas (100, 20);
    box.paint (canvas.g);   // the box itself: the framework passes the area right of the label
    const auto fills = canvas.context.fills();
    // The background, at least one frame piece and the arrows. With fewer fills the loop below
    // would have nothing to check and would pass silently.
    ASSERT_GE (fills.size(), 3u);

    EXPECT_EQ (fills.front().colour(), juce::Colour (0xff101820));
    EXPECT_EQ (fills.front().bounds, juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 20.0f));

    // The frame: square, 1 wide, in the outline colour.
    for (size_t i = 1; i + 1 < fills.size(); ++i)
        EXPECT_EQ (fills[i].colour(), juce::Colour (0xff405060));

    // Both triangles are in one path, the last fill. Their centre is x = 73 + 27 / 2 = 86.5, and
    // their half width of 5.4 is a fifth of 27. The tips lie 5 pixels above and below the middle
    // of the box at y = 10, the bases 1 pixel from it.
    const auto& arrows = fills.back();
    EXPECT_EQ (arrows.colour(), juce::Colour (0xffe0f0ff).withAlpha ((juce::uint8) 173));
    for (auto p : { juce::Point<float> (86.5f, 5.0f), { 91.9f, 9.0f }, { 81.1f, 9.0f },
                    { 86.5f, 15.0f }, { 91.9f, 11.0f }, { 81.1f, 11.0f } })
        EXPECT_TRUE (hasPointNear (arrows.path, p, 0.001f)) << p.toString();
}

// With no outline colour, what shows of the box is its fill, whose corners are rounded by one
// pixel: the corner pixel is partly covered, its neighbours along the edges fully.
TEST (FlatMenuBox, FillHasCornersRoundedByOnePixel)
{
    VkCLAF_FlatMenu look;
    LaidOutBox laidOut (look, 100, 20);
    laidOut.box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff101820));
    // The frame runs along the same edges as the fill, so it has to be invisible for the corner
    // pixels to show the fill alone.
    laidOut.box.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);

    Canvas canvas (100, 20);
    look.drawComboBox (canvas.g, 100, 20, false, 73, 0, 27, 20, laidOut.box);
    const auto alphaAt = [&canvas] (int x, int y) { return canvas.image.getPixelAt (x, y).getAlpha(); };

    for (auto corner : { juce::Point<int> (0, 0), { 99, 0 }, { 0, 19 }, { 99, 19 } })
    {
        // A quarter circle of radius 1 covers about pi / 4 of its pixel, so alpha is near 200. A
        // square corner would give 255 and fail the upper limit, while a radius of 3 would leave
        // the pixel almost empty and fail the lower one.
        EXPECT_GT (alphaAt (corner.x, corner.y), 120) << corner.toString();
        EXPECT_LT (alphaAt (corner.x, corner.y), 245) << corner.toString();
    }

    for (auto p : { juce::Point<int> (1, 1), { 2, 0 }, { 0, 2 }, { 98, 18 }, { 50, 0 } })
        EXPECT_EQ (alphaAt (p.x, p.y), 255) << p.toString();
}

// JUCE reports a component as disabled when one of its parents is, so the look has to react to
// both cases in the same way.
TEST (FlatMenuBox, ArrowsDimWhenTheBoxOrAParentIsDisabled)
{
    VkCLAF_FlatMenu look;
    juce::Component parent;
    LaidOutBox laidOut (look, 100, 20);
    parent.addAndMakeVisible (laidOut.box);
    laidOut.box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffffffff));

    // Paints on a fresh canvas at each call, so the last recorded fill belongs to this paint
    // alone. It relies on the arrows being drawn last.
    const auto arrowAlpha = [&]
    {
        Canvas canvas (100, 20);
        laidOut.box.paint (canvas.g);
        return canvas.context.fills().back().colour().getAlpha();
    };

    EXPECT_EQ (arrowAlpha(), 173);
    parent.setEnabled (false);
    EXPECT_EQ (arrowAlpha(), 76);
    // The parent is enabled again first, so that the second dimmed reading can come from the box's
    // own flag and not from the parent.
    parent.setEnabled (true);
    laidOut.box.setEnabled (false);
    EXPECT_EQ (arrowAlpha(), 76);
}

// The two calls differ in the button-down argument alone, so a look that reacted to it would give
// different pixels.
TEST (FlatMenuBox, HeldDownChangesNothing)
{
    VkCLAF_FlatMenu look;
    LaidOutBox laidOut (look, 100, 20);

    Canvas up (100, 20), down (100, 20);
    look.drawComboBox (up.g, 100, 20, false, 73, 0, 27, 20, laidOut.box);
    look.drawComboBox (down.g, 100, 20, true, 73, 0, 27, 20, laidOut.box);

    EXPECT_TRUE (imagesEqual (up.image, down.image));
}

// The look is asked directly, so the box needs neither a look of its own nor a layout; its height
// is what varies here.
TEST (FlatMenuBox, FontFollowsTheHeight)
{
    VkCLAF_FlatMenu look;
    juce::ComboBox box;

    // The expected sizes fit 0.8 × height rounded to a whole number: 17 gives 13.6 and so 14,
    // while 20, 25 and 30 give 16, 20 and 24 exactly. The first element spells out std::pair so
    // that the type of the list can be deduced.
    for (auto [height, fontHeight] : { std::pair { 17, 14.0f }, { 20, 16.0f }, { 25, 20.0f }, { 30, 24.0f } })
    {
        box.setSize (100, height);
        const auto font = look.getComboBoxFont (box);
        EXPECT_EQ (font.getTypefaceName(), "Robot Bold");
        EXPECT_FLOAT_EQ (font.getHeight(), fontHeight) << height;
        EXPECT_TRUE (font.isBold());
    }
}

namespace
{
    // What one item drew, with the shapes and the text kept apart, each in drawing order.
    struct DrawnItem
    {
        std::vector<DrawOp> fills, glyphs;
    };

    // Draws one non-separator item, without an icon or a colour of its own, and returns the
    // recorded operations, which outlive the canvas. The canvas extends 10 pixels past the item to
    // the right and below. The default arguments leave out tick, arrow and shortcut, so an
    // unexpected fill points at the highlight.
    DrawnItem drawItem (VkCLAF_FlatMenu& look, juce::Rectangle<int> area, bool active, bool highlighted,
                        bool ticked = false, bool subMenu = false, const juce::String& shortcut = {})
    {
        Canvas canvas (area.getRight() + 10, area.getBottom() + 10);
        look.drawPopupMenuItem (canvas.g, area, false, active, highlighted, ticked, subMenu, "Dorian", shortcut,
                                nullptr, nullptr);
        return { canvas.context.fills(), canvas.context.glyphs() };
    }

    // The three colours differ from one another, so a comparison shows which colour id the look
    // has used.
    void menuColours (juce::LookAndFeel& look)
    {
        look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xff0a0b0c));
        look.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff336699));
        look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xfff0f0f0));
    }
}

TEST (FlatMenuItem, TextMayFillMoreOfTheItem)
{
    VkCLAF_FlatMenu look;

    // 20 high: inner 18 → text 15 and an icon column 15 wide; 24 high keeps 17, column 18.
    struct Case { int height; float fontHeight; float column; };
    for (const auto& c : { Case { 20, 15.0f, 15.0f }, Case { 24, 17.0f, 18.0f } })
    {
        const auto drawn = drawItem (look, { 0, 0, 200, c.height }, true, false);
        ASSERT_FALSE (drawn.glyphs.empty());
        EXPECT_FLOAT_EQ (drawn.glyphs[0].font.getHeight(), c.fontHeight);
        // The text starts at x = 1 + 5 + 15 = 21 in the lower item and at 1 + 5 + 18 = 24 in the
        // higher one. The column is reserved although neither item has a tick or an icon.
        EXPECT_NEAR (drawn.glyphs[0].origin.x, 1.0f + 5.0f + c.column, 0.5f);   // inset, margin, column
    }
}

TEST (FlatMenuItem, TickFillsTheIconColumnMinusAFifthEachSide)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    const auto drawn = drawItem (look, { 0, 0, 200, 20 }, true, false, true);

    // Column x 6 ... 21, reduced by 3 on each side.
    ASSERT_EQ (drawn.fills.size(), 1u);
    // A fifth of the 15 pixel column is 3, which leaves x 9 to 18. These are limits, not exact
    // edges: the tick may be narrower than the space it is given.
    const auto tick = drawn.fills[0].bounds;
    EXPECT_GE (tick.getX(), 9.0f - 0.01f);
    EXPECT_LE (tick.getRight(), 18.0f + 0.01f);
    EXPECT_EQ (drawn.fills[0].colour(), juce::Colour (0xff0a0b0c));
}

// Both items are passed as highlighted; they differ in the active flag alone.
TEST (FlatMenuItem, HighlightOnlyWhenActive)
{
    VkCLAF_FlatMenu look;
    menuColours (look);

    const auto active = drawItem (look, { 0, 0, 200, 24 }, true, true);
    ASSERT_FALSE (active.fills.empty());
    EXPECT_EQ (active.fills[0].colour(), juce::Colour (0xff336699));
    // The highlight is inset by 1 pixel on each side: 200 - 2 = 198 wide and 24 - 2 = 22 high.
    EXPECT_EQ (active.fills[0].bounds, juce::Rectangle<float> (1.0f, 1.0f, 198.0f, 22.0f));
    EXPECT_EQ (active.glyphs.at (0).colour(), juce::Colour (0xfff0f0f0));

    // An inactive item ignores the highlight altogether: no background, and its text is the normal
    // text colour at half strength instead of the highlighted one.
    const auto inactive = drawItem (look, { 0, 0, 200, 24 }, false, true);
    EXPECT_TRUE (inactive.fills.empty());
    EXPECT_EQ (inactive.glyphs.at (0).colour(), juce::Colour (0x800a0b0c));   // half alpha, rounded
}

TEST (FlatMenuItem, OwnItemColourReplacesTheTextColour)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    const juce::Colour itemColour (0xffcc2200);

    Canvas canvas (220, 30);
    // The item is active and not highlighted, so neither the dimmed nor the highlighted text
    // colour can come into play. The last argument is a pointer to the item's colour; drawItem
    // passes null there.
    look.drawPopupMenuItem (canvas.g, { 0, 0, 200, 24 }, false, true, false, false, false, "Lydian", {}, nullptr, &itemColour);

    EXPECT_EQ (canvas.context.glyphs().at (0).colour(), itemColour);
}

TEST (FlatMenuItem, SubMenuArrowAndShortcut)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    const auto drawn = drawItem (look, { 0, 0, 200, 24 }, true, false, false, true, "Ctrl+S");

    // The arrow is stroked 2 wide at the right margin; the shortcut is drawn smaller.
    ASSERT_EQ (drawn.fills.size(), 1u);
    // The arrow must stop near x = 195. The extra 1.5 pixels leave room for the stroke, which
    // reaches half its width, 1 pixel, beyond the line it follows.
    EXPECT_LE (drawn.fills[0].bounds.getRight(), 195.0f + 1.5f);
    EXPECT_NEAR (drawn.fills[0].bounds.getCentreY(), 12.0f, 0.6f);

    // Item text and shortcut arrive in one glyph list, so the shortcut is recognised by its
    // height, 17 × 0.75 = 12.75. One matching glyph is enough here; the shortcut's position and
    // width are tested separately below.
    bool smaller = false;
    for (const auto& glyph : drawn.glyphs)
        smaller = smaller || std::abs (glyph.font.getHeight() - 17.0f * 0.75f) < 0.01f;
    EXPECT_TRUE (smaller);
}

// The sub-menu arrow is a line 2 pixels thick: its ink, spread over the length of its two
// strokes, is about 2 pixels wide.
TEST (FlatMenuItem, SubMenuArrowIsStrokedTwoPixelsWide)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    // Replaces the text colour set by menuColours, so it has to come after that call.
    look.setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    Canvas canvas (200, 24);

    look.drawPopupMenuItem (canvas.g, { 0, 0, 200, 24 }, false, true, false, false, true, "Dorian", {}, nullptr, nullptr);

    // The arrow's height is 0.6 of the menu font's ascent. Each of its two strokes runs 0.6 h
    // across and 0.5 h down or up, so together they are 2 × hypot (0.6 h, 0.5 h), about 1.56 h
    // long.
    const auto h = 0.6f * look.getPopupMenuFont().getAscent();
    const auto strokeLength = 2.0f * std::hypot (0.6f * h, 0.5f * h);
    const auto arrowRegion = juce::Rectangle<int> (150, 0, 50, 24);   // right of the text
    // Ink area divided by stroke length gives the mean thickness without looking at single pixels,
    // which anti-aliasing would blur. The limits around 2 allow for the join and the ends but
    // still exclude strokes 1 or 3 wide.
    const auto width = inkArea (canvas.image, arrowRegion) / strokeLength;

    EXPECT_GT (width, 1.7f);
    EXPECT_LT (width, 2.5f);
}

// The shortcut is squeezed to 95 % of its width, and ends at the item's right margin.
TEST (FlatMenuItem, ShortcutIsSqueezedToTheRightMargin)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    const auto drawn = drawItem (look, { 0, 0, 200, 24 }, true, false, false, false, "Ctrl+Shift+S");

    // The item text is 17 high and the shortcut 12.75, so a limit of 16 separates the two. The
    // text "Ctrl+Shift+S" has 12 characters, and the count below also makes front() and back()
    // valid.
    std::vector<DrawOp> shortcut;
    for (const auto& glyph : drawn.glyphs)
        if (glyph.font.getHeight() < 16.0f)
            shortcut.push_back (glyph);
    ASSERT_EQ (shortcut.size(), 12u);

    // The same text laid out unsqueezed in the same face and height, for comparison.
    juce::GlyphArrangement plain;
    plain.addLineOfText (shortcut.front().font.withHorizontalScale (1.0f), "Ctrl+Shift+S", 0.0f, 0.0f);
    // Both spans run from the left of the first glyph to the left of the last one, so they cover
    // the same 11 advances and their ratio is the horizontal scale itself.
    const auto plainSpan = plain.getGlyph (11).getLeft() - plain.getGlyph (0).getLeft();
    const auto drawnSpan = shortcut.back().origin.x - shortcut.front().origin.x;

    EXPECT_NEAR (drawnSpan / plainSpan, 0.95f, 0.01f);

    // Right-aligned: it ends 1 + 5 + 3 pixels from the item's right edge.
    const auto right = shortcut.back().origin.x + plain.getGlyph (11).getBounds().getWidth() * 0.95f;
    EXPECT_NEAR (right, 200.0f - 9.0f, 1.5f);
}

TEST (FlatMenuItem, SeparatorIsOneFaintLine)
{
    VkCLAF_FlatMenu look;
    menuColours (look);
    Canvas canvas (220, 30);

    // The item is passed as active, yet a separator draws nothing but its line: 5 pixels in from
    // both ends, so 200 - 10 = 190 wide.
    look.drawPopupMenuItem (canvas.g, { 0, 0, 200, 10 }, true, true, false, false, false, {}, {}, nullptr, nullptr);

    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (5.0f, 4.0f, 190.0f, 1.0f));   // round(4.5) → 4
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff0a0b0c).withAlpha ((juce::uint8) 76));
    EXPECT_TRUE (canvas.context.glyphs().empty());
}

// For text items the width is the text plus twice the item height: 2 × 24 = 48, or 2 × 22 = 44
// when no standard height is given and the height comes from the 17 pixel font. A separator is 50
// wide, and a tenth of the standard height high, 24 giving 2, or 10 without one.
TEST (FlatMenuItem, IdealSizes)
{
    VkCLAF_FlatMenu look;
    // Has to be in place before the text is measured, because a font without a named typeface gets
    // its face from the default look.
    ScopedDefaultLook installed (look);   // measures text as the drop-down will draw it
    const juce::String text ("Harmonic Minor");
    const auto textWidth = static_cast<int> (std::ceil (juce::Font (17.0f).getStringWidthFloat (text)));

    struct Case { bool separator; int standard; int width; int height; };
    for (const auto& c : { Case { true, 24, 50, 2 }, Case { true, 0, 50, 10 },
                           Case { false, 24, textWidth + 48, 24 }, Case { false, 0, textWidth + 44, 22 } })
    {
        // Starting at -1, which no case expects, shows that the look has written both results.
        int w = -1, h = -1;
        look.getIdealPopupMenuItemSize (text, c.separator, c.standard, w, h);
        EXPECT_EQ (w, c.width) << c.separator << " " << c.standard;
        EXPECT_EQ (h, c.height) << c.separator << " " << c.standard;
    }

    // A small standard height limits the font to height / 1.2.
    int w = -1, h = -1;
    // The font becomes 12 / 1.2 = 10, and the margin is again twice the height, 2 × 12 = 24.
    look.getIdealPopupMenuItemSize (text, false, 12, w, h);
    EXPECT_EQ (h, 12);
    EXPECT_EQ (w, static_cast<int> (std::ceil (juce::Font (10.0f).getStringWidthFloat (text))) + 24);
}

// Three fills in a fixed order: the top row, the bottom row at y = 19, then the gradient. The
// button colour's own alpha is replaced by 0.4, which is 0x66 of 0xff.
TEST (FlatMenuBar, GradientBetweenContrastingRows)
{
    VkCLAF_FlatMenu look;
    juce::MenuBarComponent bar;
    bar.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff3366cc));
    Canvas canvas (100, 20);

    look.drawMenuBarBackground (canvas.g, 100, 20, false, bar);

    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 3u);
    const auto barColour = juce::Colour (0x663366cc);   // alpha 0.4
    EXPECT_EQ (fills[0].colour(), barColour.contrasting (0.15f));
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 1.0f));
    EXPECT_EQ (fills[1].bounds, juce::Rectangle<float> (0.0f, 19.0f, 100.0f, 1.0f));
    // Asserted rather than expected, because the next lines follow the gradient pointer, which is
    // null for a plain fill.
    ASSERT_TRUE (fills[2].fill.isGradient());
    EXPECT_EQ (fills[2].fill.gradient->getColour (0), barColour);
    EXPECT_EQ (fills[2].fill.gradient->point2.y, 20.0f);
}

namespace
{
    // Returns the bounds of the single fill, or an empty rectangle when there is not exactly one,
    // so an added frame or arrow fails the comparison. The arrow area is passed as zeros, and the
    // look is called directly without being set on the box.
    juce::Rectangle<float> drawnButtonArea (VkCLAF_FlatButtonMenu& look, juce::ComboBox& box)
    {
        Canvas canvas (box.getWidth() + 10, box.getHeight() + 10);
        look.drawComboBox (canvas.g, box.getWidth(), box.getHeight(), false, 0, 0, 0, 0, box);
        const auto fills = canvas.context.fills();
        return fills.size() == 1 ? fills[0].bounds : juce::Rectangle<float>();
    }
}

TEST (FlatButtonMenu, Box20x30)
{
    VkCLAF_FlatButtonMenu look;
    LaidOutBox laidOut (look, 20, 30);
    laidOut.box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff2a4d69));

    Canvas canvas (20, 30);
    laidOut.box.paint (canvas.g);
    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 1u);   // no frame, no arrow
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 20.0f, 30.0f));
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff2a4d69));
    // The straight top edge begins where the corner ends, so a path point at x = 4 shows a corner
    // size of 4.
    EXPECT_TRUE (hasPointNear (fills[0].path, { 4.0f, 0.0f }));   // corner 4

    auto* label = labelOf (laidOut.box);
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (0, 0, 19, 30));
    EXPECT_EQ (label->getFont().getTypefaceName(), "Robot Medium");
    EXPECT_FLOAT_EQ (label->getFont().getHeight(), 19.0f);
    EXPECT_TRUE (label->getFont().isBold());
    EXPECT_EQ (label->getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (label->getBorderSize(), juce::BorderSize<int> (0));
    EXPECT_FLOAT_EQ (label->getMinimumHorizontalScale(), 0.1f);
}

// The values fit 0.93 × width, rounded, for the font and 0.98 × width, truncated, for the label: a
// width of 20 gives 18.6 and so 19, and 19.6 and so 19. The heights 10 and 300 show that the box
// height affects only the label's height.
TEST (FlatButtonMenu, FontFollowsTheWidth)
{
    VkCLAF_FlatButtonMenu look;

    struct Case { int w, h; float fontHeight; int labelWidth; };
    for (const auto& c : { Case { 50, 20, 46.0f, 49 },      // 46.5 rounds to the even 46
                           Case { 100, 10, 93.0f, 98 },
                           Case { 20, 300, 19.0f, 19 } })
    {
        LaidOutBox laidOut (look, c.w, c.h);
        auto* label = labelOf (laidOut.box);
        ASSERT_NE (label, nullptr);
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), c.fontHeight) << c.w;
        EXPECT_EQ (label->getWidth(), c.labelWidth) << c.w;
        EXPECT_EQ (label->getHeight(), c.h);
    }
}

TEST (FlatButtonMenu, JustificationSetBeforeIsReplaced)
{
    VkCLAF_FlatButtonMenu look;
    juce::ComboBox box;
    // JUCE copies the old label's justification to the new one when the look changes, so this
    // setting would survive if the look did not replace it.
    box.setJustificationType (juce::Justification::centredRight);
    box.setLookAndFeel (&look);
    box.setSize (40, 20);

    auto* label = labelOf (box);
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getJustificationType(), juce::Justification::centred);
    box.setLookAndFeel (nullptr);
}

// The calls must share one look, because the remembered area lives in it and not in the box. The
// second call repeats the first to read the cached area back.
TEST (FlatButtonMenu, AreaIsCachedByWidthAlone)
{
    VkCLAF_FlatButtonMenu look;
    juce::ComboBox box;

    box.setSize (40, 20);
    EXPECT_EQ (drawnButtonArea (look, box), juce::Rectangle<float> (0.0f, 0.0f, 40.0f, 20.0f));
    EXPECT_EQ (drawnButtonArea (look, box), juce::Rectangle<float> (0.0f, 0.0f, 40.0f, 20.0f));

    box.setSize (40, 35);   // height alone: the old area stays
    EXPECT_EQ (drawnButtonArea (look, box), juce::Rectangle<float> (0.0f, 0.0f, 40.0f, 20.0f));

    // The changed width makes the look work the area out anew, and it then picks up the height of
    // 35 as well.
    box.setSize (41, 35);
    EXPECT_EQ (drawnButtonArea (look, box), juce::Rectangle<float> (0.0f, 0.0f, 41.0f, 35.0f));
}

TEST (FlatButtonMenu, OutlinePressAndDisabledLeaveTheFillUnchanged)
{
    VkCLAF_FlatButtonMenu look;
    juce::ComboBox box;
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff446688));
    box.setSize (30, 20);

    // The image is reference-counted by JUCE, so it stays valid after the canvas is gone.
    const auto draw = [&] (bool down)
    {
        Canvas canvas (30, 20);
        look.drawComboBox (canvas.g, 30, 20, down, 20, 0, 10, 20, box);
        return canvas.image;
    };

    const auto plain = draw (false);
    // Makes sure that the reference is really filled; otherwise the comparisons below could
    // succeed between empty images.
    EXPECT_EQ (plain.getPixelAt (15, 10), juce::Colour (0xff446688));

    EXPECT_TRUE (imagesEqual (draw (true), plain));
    // The changes add up: the box is still outlined in red when it is disabled below.
    box.setColour (juce::ComboBox::outlineColourId, juce::Colours::red);
    EXPECT_TRUE (imagesEqual (draw (false), plain));
    box.setEnabled (false);
    EXPECT_TRUE (imagesEqual (draw (false), plain));
}
