// Where the settings row's panels put their children: the worked examples as tables, and every
// rectangle of every panel non-negative at small and odd sizes.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the octave
// buttons with 0.2 in place of 0.199999; the frame's selector inset truncated instead of
// rounded; the MIDI key width allowed down to 1.

#include <VkSettingsRowLayout.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
    using R = juce::Rectangle<int>;
    using RF = juce::Rectangle<float>;
    namespace L = VkSettingsRowLayout;

    ::testing::AssertionResult nonNegative (const R& r, const char* what, int w, int h)
    {
        // Width and height are checked, position is not. Zero passes, since panels at tiny sizes
        // may give a child no room at all; a negative extent fails and the message carries the
        // rectangle and the size that led to it.
        if (r.getWidth() >= 0 && r.getHeight() >= 0)
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << what << " " << r.toString() << " at " << w << " x " << h;
    }
}

// The split is 0.51 of the width, rounded: 0.51 × 880 = 448.8 gives 449, and the settings panel
// starts at that rounded edge with 880 − 449 = 431. The two always add up to the row's width in
// these cases, so no pixel column is left uncovered or covered twice.
TEST (SettingsRowLayout, RowGivesTheFrame51PercentAndTheSettingsTheRest)
{
    struct Case { int w, h; R frame, setting; };

    for (const auto& c : { Case { 880, 107, { 0, 0, 449, 107 }, { 449, 0, 431, 107 } },
                           Case { 100, 50, { 0, 0, 51, 50 }, { 51, 0, 49, 50 } },
                           Case { 0, 0, {}, {} } })
    {
        const auto row = L::row (c.w, c.h);
        EXPECT_EQ (row.frameBounds, c.frame) << c.w;
        EXPECT_EQ (row.settingBounds, c.setting) << c.w;
    }

    // The float area keeps the unrounded 448.8 beside the whole-pixel bounds of 449 checked above.
    EXPECT_EQ (L::row (880, 107).frameArea, RF (0.0f, 0.0f, 448.8f, 107.0f));
}

// The margin of 6 comes off every side: 440 − 12 = 428 and 120 − 12 = 108 for the inner area.
TEST (SettingsRowLayout, SettingsPanel440By120)
{
    const auto l = L::variousSetting (440, 120);

    EXPECT_EQ (l.margin, 6);
    EXPECT_EQ (l.innerArea, RF (6.0f, 6.0f, 428.0f, 108.0f));
    EXPECT_EQ (l.rootScaleArea, R (14, 19, 140, 82));

    // Captions stand 8 pixels apart: 162 + 81 + 8 = 251, then 251 + 51 + 8 = 310 and 310 + 51 + 8
    // = 369.
    const std::vector<R> captions { { 162, 32, 81, 21 }, { 251, 32, 51, 21 }, { 310, 32, 51, 21 }, { 369, 32, 51, 21 } };
    for (size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ (l.captionAreas[i], captions[i]) << "caption " << i;

    // The octave selector takes its caption's full width, while the three boxes after it are a
    // pixel narrower on each side: 251 + 1 = 252 and 51 − 2 = 49.
    EXPECT_EQ (l.goctArea, R (162, 63, 81, 28));
    EXPECT_EQ (l.transpArea, R (252, 65, 49, 21));
    EXPECT_EQ (l.swingArea, R (311, 65, 49, 21));
    EXPECT_EQ (l.clockArea, R (370, 65, 49, 21));
}

// The button width is cut down to whole pixels and the leftover is shared between the sides. At
// 100 wide, 5 × 19 = 95 leaves 5, of which 3 go to the left; at 81 wide, 5 × 16 = 80 leaves a
// single pixel, which goes to the right. At 4 wide, 0.8 is cut to 0 and all five empty buttons sit
// in the middle.
TEST (SettingsRowLayout, OctaveSelectorButtonsTouchAndAreCentred)
{
    struct Case { int w, h; std::vector<int> xs; int bw; };

    // 0.199999 × 100 stays below 20: the buttons are 19 wide, not 20.
    for (const auto& c : { Case { 100, 30, { 3, 22, 41, 60, 79 }, 19 },
                           Case { 81, 28, { 0, 16, 32, 48, 64 }, 16 },
                           Case { 4, 3, { 2, 2, 2, 2, 2 }, 0 } })
    {
        const auto buttons = L::goctButtons (c.w, c.h);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ (buttons[i], R (c.xs[i], 0, c.bw, c.h)) << c.w << " button " << i;
    }
}

// Each row is two groups of three touching buttons. The third ends at 99 + 49 = 148 and the fourth
// starts at 150, a gap of 2 between the groups. Indices 0 to 5 are the upper row and 6 to 11 the
// lower one, so button 7 lies directly under button 1.
TEST (SettingsRowLayout, PatternSelectorTwoRowsOfSix)
{
    const auto b = L::patternButtons (300, 40);
    const std::vector<int> columns { 1, 50, 99, 150, 199, 248 };

    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ (b[i], R (columns[i], 0, 49, 20)) << "button " << i + 1;
        EXPECT_EQ (b[i + 6], R (columns[i], 20, 49, 20)) << "button " << i + 7;
    }
}

// The box is 0.15 of the width less both margins: 0.15 × 449 − 12 = 55.35. The content starts one
// pixel after it, 6 + 55.35 + 1 = 62.35, placed at 62, and takes the remaining 449 − 62 = 387.
TEST (SettingsRowLayout, ChainerMidiFrame)
{
    const auto l = L::frame (449, 107);
    EXPECT_EQ (l.margin, 6);
    EXPECT_FLOAT_EQ (l.frameArea.getX(), 6.0f);
    EXPECT_FLOAT_EQ (l.frameArea.getY(), 6.0f);
    EXPECT_NEAR (l.frameArea.getWidth(), 55.35f, 1.0e-4f);
    EXPECT_FLOAT_EQ (l.frameArea.getHeight(), 95.0f);
    EXPECT_EQ (l.selectorArea, R (10, 33, 47, 41));
    EXPECT_EQ (l.contentBounds, R (62, 0, 387, 107));

    // 0.15 × 13 is below 2 m: the box and the selector have no width, the content starts at m + 1.
    const auto narrow = L::frame (13, 107);
    // 0.15 × 13 = 1.95 less two margins of 1 would be −0.05, so the width has to stop at zero. The
    // content still gets its 13 − 2 = 11 pixels.
    EXPECT_EQ (narrow.margin, 1);
    EXPECT_FLOAT_EQ (narrow.frameArea.getWidth(), 0.0f);
    EXPECT_EQ (narrow.selectorArea.getWidth(), 0);
    EXPECT_FLOAT_EQ (narrow.contentArea.getX(), 2.0f);
    EXPECT_EQ (narrow.contentBounds, R (2, 0, 11, 107));
}

// Both halves get the same rounded-up height, and the lower one starts where the upper one ends.
// 41 gives 20.5, so 21 each and a bottom edge at 42; at a height of 1 both are 1 high, which puts
// the lower one entirely below the component.
TEST (SettingsRowLayout, PatternMidiSelectorHalves)
{
    struct Case { int w, h; R upper, lower; };

    for (const auto& c : { Case { 47, 41, { 0, 0, 47, 21 }, { 0, 21, 47, 21 } },    // the lower one pokes out a pixel
                           Case { 47, 40, { 0, 0, 47, 20 }, { 0, 20, 47, 20 } },
                           Case { 5, 1, { 0, 0, 5, 1 }, { 0, 1, 5, 1 } } })
    {
        const auto b = L::keyWindowButtons (c.w, c.h);
        EXPECT_EQ (b[0], c.upper) << c.h;
        EXPECT_EQ (b[1], c.lower) << c.h;
    }
}

// The key width drives the row of zones: with keys of 12, the pattern zone is 7 × 12 = 84 wide and
// the transpose zone starts 14 × 12 = 168 after it, at 17 + 168 = 185.
TEST (SettingsRowLayout, MidiKeyPanel400By150)
{
    const auto l = L::midiKeyPanel (400, 150);

    EXPECT_EQ (l.margin, 6);
    EXPECT_EQ (l.frameArea, RF (6.0f, 6.0f, 388.0f, 138.0f));
    EXPECT_EQ (l.keyWidth, 12);
    EXPECT_EQ (l.keyboardArea, R (16, 56, 369, 37));
    EXPECT_EQ (l.patternZoneArea, R (17, 105, 84, 20));
    EXPECT_EQ (l.transposeZoneArea, R (185, 105, 182, 20));
    EXPECT_EQ (l.buttonArea, R (14, 18, 18, 18));
    EXPECT_EQ (l.inputLabelArea, R (40, 18, 240, 18));
    EXPECT_EQ (l.patternFontHeight, 16);
    EXPECT_EQ (l.transposeFontHeight, 18);
    EXPECT_EQ (l.inputFontHeight, 15);
}

// The quotient is cut, not rounded: 12.7 gives 12 and 3.2 gives 3. At 58 wide 1.9 would be cut to
// 1, so from there down the lower limit of 2 decides.
TEST (SettingsRowLayout, MidiKeyWidthNeverBelowTwo)
{
    struct Case { int w, kw; };

    // A / 29 for A = 368 (400 wide) is 12.7; 100 wide leaves A = 94, 3.2 a key; 58 wide leaves
    // A = 54, 1.9 a key; 0 leaves nothing.
    for (const auto& c : { Case { 400, 12 }, Case { 100, 3 }, Case { 58, 2 }, Case { 10, 2 }, Case { 0, 2 } })
        EXPECT_EQ (L::midiKeyPanel (c.w, 100).keyWidth, c.kw) << c.w;
}

// Worked out by hand from the panel's rules at the size the frame gives it in a 880 × 107 row.
TEST (SettingsRowLayout, PatternChainerAt387By107)
{
    // Edges line up across the two rows: "Paste" ends at 113 + 33 = 146, the same as the pattern
    // selector below it at 14 + 132. The chain strip shares the selector's top and height and
    // starts 8 pixels to its right, at 154.
    const auto l = L::chainerPanel (387, 107);

    EXPECT_EQ (l.margin, 5);
    EXPECT_EQ (l.frameArea, RF (5.0f, 5.0f, 377.0f, 97.0f));
    EXPECT_EQ (l.selectorArea, R (14, 48, 132, 40));
    EXPECT_EQ (l.patternCaptionArea, R (14, 19, 62, 19));
    EXPECT_EQ (l.copyArea, R (79, 20, 33, 17));
    EXPECT_EQ (l.pasteArea, R (113, 20, 33, 17));
    EXPECT_EQ (l.chainUnitArea, R (154, 48, 223, 40));
    EXPECT_EQ (l.chainerCaptionArea, R (157, 19, 54, 19));
    EXPECT_EQ (l.powerArea, R (217, 19, 19, 19));
    EXPECT_EQ (l.sizeMenuArea, R (244, 19, 46, 19));
    EXPECT_EQ (l.speedMenuArea, R (296, 19, 79, 19));
}

// Worked out by hand at the size the chainer gives it above.
TEST (SettingsRowLayout, ChainStripAt223By40)
{
    // Sixteen cells share 223 pixels: 223 / 16 = 13.9, cut to 13. They fill 208 and leave 15, with
    // 7 on the left and 8 on the right. Lit cell, step number and menu of one step share the same
    // x and width, so they form a column.
    const auto l = L::chainUnit (223, 40);

    EXPECT_EQ (l.cellWidth, 13);
    EXPECT_EQ (l.stripArea, R (7, 0, 208, 3));

    for (size_t i = 0; i < 16; ++i)
    {
        const int x = 7 + 13 * (int) i;
        EXPECT_EQ (l.positionCells[i], R (x, 0, 13, 3)) << i;
        EXPECT_EQ (l.labelAreas[i], R (x, 6, 13, 15)) << i;
        EXPECT_EQ (l.menuAreas[i], R (x, 24, 13, 16)) << i;
    }
}

// The root/scale panel at the area the settings panel gives it at 440 × 120, worked out by hand.
TEST (SettingsRowLayout, RootScaleKeyboardAndMenusAt140By82)
{
    // The keyboard is 7 × 19 + 1 = 134 wide and centred, (140 − 134) / 2 = 3. The menus fill the
    // same span: 40 + 3 + 91 = 134, which is why the right edges agree below.
    const auto l = L::rootScale (140, 82);

    EXPECT_EQ (l.keyWidth, 19);
    EXPECT_EQ (l.keyboardArea, R (3, 2, 134, 48));   // seven white keys and one pixel
    EXPECT_EQ (l.rootMenuArea, R (3, 58, 40, 22));
    EXPECT_EQ (l.scaleMenuArea, R (46, 58, 91, 22));
    EXPECT_EQ (l.scaleMenuArea.getRight(), l.keyboardArea.getRight());

    // A low panel keeps a gap of 2 between keyboard and menus.
    const auto low = L::rootScale (100, 10);
    EXPECT_EQ (low.rootMenuArea.getY(), low.keyboardArea.getBottom() + 2);
}

// Runs each layout function that returns child rectangles at 88 sizes, 11 widths by 8 heights. The
// checks are expectations rather than assertions, so one run reports every size and child that
// fails instead of stopping at the first.
TEST (SettingsRowLayout, NothingNegativeAtSmallAndOddSizes)
{
    for (int w : { 0, 1, 2, 3, 7, 13, 16, 29, 31, 63, 101 })
    {
        for (int h : { 0, 1, 2, 3, 5, 9, 17, 40 })
        {
            const auto various = L::variousSetting (w, h);
            for (const auto& r : various.captionAreas)
                EXPECT_TRUE (nonNegative (r, "caption", w, h));
            for (const auto* r : { &various.goctArea, &various.transpArea, &various.swingArea, &various.rootScaleArea, &various.clockArea })
                EXPECT_TRUE (nonNegative (*r, "settings control", w, h));

            for (const auto& r : L::goctButtons (w, h))
                EXPECT_TRUE (nonNegative (r, "octave button", w, h));
            for (const auto& r : L::patternButtons (w, h))
                EXPECT_TRUE (nonNegative (r, "pattern button", w, h));
            for (const auto& r : L::keyWindowButtons (w, h))
                EXPECT_TRUE (nonNegative (r, "PTTRN/MIDI button", w, h));

            const auto fr = L::frame (w, h);
            EXPECT_TRUE (nonNegative (fr.selectorArea, "selector", w, h));
            EXPECT_TRUE (nonNegative (fr.contentBounds, "frame content", w, h));

            const auto midi = L::midiKeyPanel (w, h);
            for (const auto* r : { &midi.keyboardArea, &midi.patternZoneArea, &midi.transposeZoneArea, &midi.buttonArea, &midi.inputLabelArea })
                EXPECT_TRUE (nonNegative (*r, "MIDI key panel", w, h));
            // The lower limit holds at every size, including a width of zero where the keyboard
            // has no room.
            EXPECT_GE (midi.keyWidth, 2);

            const auto chainer = L::chainerPanel (w, h);
            for (const auto* r : { &chainer.selectorArea, &chainer.patternCaptionArea, &chainer.copyArea, &chainer.pasteArea,
                                   &chainer.chainUnitArea, &chainer.chainerCaptionArea, &chainer.powerArea,
                                   &chainer.sizeMenuArea, &chainer.speedMenuArea })
                EXPECT_TRUE (nonNegative (*r, "chainer", w, h));

            const auto unit = L::chainUnit (w, h);
            for (size_t i = 0; i < 16; ++i)
                for (const auto* r : { &unit.positionCells[i], &unit.labelAreas[i], &unit.menuAreas[i] })
                    EXPECT_TRUE (nonNegative (*r, "chain cell", w, h));

            const auto rs = L::rootScale (w, h);
            for (const auto* r : { &rs.keyboardArea, &rs.rootMenuArea, &rs.scaleMenuArea })
                EXPECT_TRUE (nonNegative (*r, "root/scale", w, h));
        }
    }
}
