/*
 * Turns a panel's pixel size into the rectangles of its children by plain arithmetic, keeping no
 * state and touching no component. Each function works in its own panel's coordinates, with the
 * origin at the top left, and can be called on its own. In the integer layouts, fractions of the
 * width or height become whole pixels first and later edges are added up from those, which keeps
 * neighbours aligned. Minimum gaps and caps against a far edge deal with tiny sizes.
 */
#include "VkSettingsRowLayout.h"

#include <VkLookMath.h>

namespace VkSettingsRowLayout
{
    namespace
    {
        using VkLookMath::roundProduct;
        using VkLookMath::truncProduct;

        // A float for which roundToInt yields no value becomes 0.
        int nearest (float value) noexcept    { return VkLookMath::roundToInt (value).value_or (0); }

        juce::Rectangle<int> nearestRect (juce::Rectangle<float> r) noexcept
        {
            // Position and size are rounded separately, so the right edge is a sum of two rounded
            // numbers, not a rounded edge itself.
            return { nearest (r.getX()), nearest (r.getY()), nearest (r.getWidth()), nearest (r.getHeight()) };
        }

        int atLeast0 (int value) noexcept     { return juce::jmax (0, value); }
    }

    Row row (int width, int height)
    {
        const auto w = (float) width, h = (float) height;
        const float split = 0.51f * w;

        Row r;
        r.area = { 0.0f, 0.0f, w, h };
        r.frameArea = { 0.0f, 0.0f, split, h };
        r.settingArea = { split, 0.0f, w - split, h };
        // At width 101 the split is 51.51 and the rest 49.49; they round to 52 and 49, so the
        // settings begin where the frame ends.
        r.frameBounds = nearestRect (r.frameArea);
        r.settingBounds = nearestRect (r.settingArea);
        return r;
    }

    VariousSetting variousSetting (int w, int h)
    {
        VariousSetting r;
        const int m = juce::jmax (1, roundProduct (w, 0.013f));
        const int iw = atLeast0 (w - 2 * m), ih = atLeast0 (h - 2 * m);
        r.margin = m;
        r.area = { 0.0f, 0.0f, (float) w, (float) h };
        r.innerArea = { (float) m, (float) m, (float) iw, (float) ih };

        const int p = roundProduct (h, 0.11f);
        const int a = roundProduct (w, 0.031f);
        const int b = roundProduct (w, 0.35f);
        // The inset is capped at b, so the width cannot turn negative and the right edge stays at
        // b. At 400 by 100, m = 5, p = 11, a = 12 and b = 140 give x 12, y 16, width 128 and
        // height 68.
        r.rootScaleArea = { juce::jmin (a, b), m + p, b - juce::jmin (a, b), atLeast0 (ih - 2 * p) };

        const int g = juce::jmax (1, roundProduct (w, 0.0175f));
        const int lw = truncProduct (iw, 0.19f);
        const int lh = roundProduct (h, 0.173f);
        const int ly = roundProduct (h, 0.27f);
        const int nw = truncProduct (lw, 0.635f);

        // Each column starts one gap after the previous one ends, so a change to lw or nw moves
        // everything to its right. At width 400, g = 7, lw = 74 and nw = 46 give 147, 228, 281 and
        // 334.
        const int x0 = b + g;
        const int x1 = x0 + lw + g;
        const int x2 = x1 + nw + g;
        const int x3 = x2 + nw + g;

        r.captionAreas = { juce::Rectangle<int> { x0, ly, lw, lh }, { x1, ly, nw, lh }, { x2, ly, nw, lh }, { x3, ly, nw, lh } };

        const int q = juce::jmax (1, roundProduct (h, 0.08f));
        r.goctArea = { x0, ly + lh + q, lw, roundProduct (h, 0.23f) };

        // This vertical gap comes from the width, unlike q, so the two kinds of control can start
        // at different heights: at 400 by 100, 55 here and 52 for goctArea.
        const int s = juce::jmax (1, roundProduct (w, 0.028f));
        const int by = ly + lh + s;
        const int bw = atLeast0 (nw - 2), bh = atLeast0 (lh);
        r.transpArea = { x1 + 1, by, bw, bh };
        r.swingArea = { x2 + 1, by, bw, bh };
        r.clockArea = { x3 + 1, by, bw, bh };
        return r;
    }

    std::array<juce::Rectangle<int>, 5> goctButtons (int w, int h)
    {
        // 0.199999, not 0.2: at widths that are multiples of 5 the buttons stay a pixel narrower.
        const int bw = truncProduct (w, 0.199999f);
        // The middle button is centred and the others step out from it. At width 200, bw = 39 and
        // x2 = 100 - 19 = 81, so the group runs from 3 to 198.
        const int x2 = w / 2 - bw / 2;

        std::array<juce::Rectangle<int>, 5> buttons;
        for (int i = 0; i < 5; ++i)
            buttons[(size_t) i] = { x2 + (i - 2) * bw, 0, bw, atLeast0 (h) };
        return buttons;
    }

    std::array<juce::Rectangle<int>, 12> patternButtons (int w, int h)
    {
        const int bw = truncProduct (w, 0.165f);
        const int bh = truncProduct (h, 0.5f);
        // The two middle columns have separate centres and the outer ones step away from them. At
        // width 300, bw = 49, x2 = 99 and x3 = 150, which leaves 2 pixels between the third and
        // fourth columns.
        const int x2 = truncProduct (w, 0.413333f) - bw / 2;
        const int x3 = truncProduct (w, 0.583333f) - bw / 2;
        const std::array<int, 6> columns { x2 - 2 * bw, x2 - bw, x2, x3, x3 + bw, x3 + 2 * bw };

        std::array<juce::Rectangle<int>, 12> buttons;
        for (size_t i = 0; i < 6; ++i)
        {
            // Buttons i and i + 6 share a column. An odd height leaves its last pixel row empty:
            // 41 gives two rows of 20.
            buttons[i] = { columns[i], 0, bw, bh };
            buttons[i + 6] = { columns[i], bh, bw, bh };
        }
        return buttons;
    }

    Frame frame (int width, int height)
    {
        const auto w = (float) width, h = (float) height;

        Frame r;
        const int m = juce::jmax (1, roundProduct (width, 0.013f));
        r.margin = m;
        r.area = { 0.0f, 0.0f, w, h };
        r.frameArea = { (float) m, (float) m, juce::jmax (0.0f, 0.15f * w - 2.0f * (float) m),
                        juce::jmax (0.0f, h - 2.0f * (float) m) };

        // The selector is inset from the rounded box, so its margins are whole pixels. At 400 by
        // 100 the box is 5, 5, 50, 90; dx = 3 and dy = 25 leave 8, 30, 44, 40.
        const auto box = nearestRect (r.frameArea);
        const int dx = juce::jmax (1, roundProduct (width, 0.008f));
        const int dy = juce::jmax (1, roundProduct (height, 0.25f));
        r.selectorArea = { box.getX() + dx, box.getY() + dy,
                           atLeast0 (box.getWidth() - 2 * dx), atLeast0 (box.getHeight() - 2 * dy) };

        // The cap keeps the content width from going negative: at width 1 the frame's right edge
        // plus 1 would be 2.
        const float cx = juce::jmin (w, r.frameArea.getRight() + 1.0f);
        r.contentArea = { cx, 0.0f, w - cx, h };
        r.contentBounds = nearestRect (r.contentArea);
        return r;
    }

    std::array<juce::Rectangle<int>, 2> keyWindowButtons (int w, int h)
    {
        // Subtracting the truncated half rounds the half up: 41 - 20 = 21. The jmin matters only
        // for a negative height, where t becomes 0.
        const int t = h - juce::jmin (truncProduct (h, 0.5f), h);
        return { juce::Rectangle<int> { 0, 0, w, t }, { 0, t, w, t } };
    }

    MidiKeyPanel midiKeyPanel (int w, int h)
    {
        MidiKeyPanel r;
        const int m = juce::jmax (1, roundProduct (w, 0.014f));
        const int innerWidth = atLeast0 (w - 2 * m);
        r.margin = m;
        r.frameArea = { (float) m, (float) m, (float) innerWidth, (float) atLeast0 (h - 2 * m) };

        // 29 white keys from note 36 to note 84.
        const int a = roundProduct (w, 0.025f);
        const int keyboardWidth = atLeast0 ((w - 2 * m) - 2 * a);
        // At width 600 keyboardWidth is 584 - 30 = 554 and kw is 19, so 29 keys need 551 of the
        // keyboard's 555 pixels.
        const int kw = juce::jmax (2, truncProduct (keyboardWidth, 1.0f / 29.0f));
        r.keyWidth = kw;

        const int ky = roundProduct (h, 0.37f);
        r.keyboardArea = { roundProduct (w, 0.5f) - keyboardWidth / 2, ky, keyboardWidth + 1,
                           atLeast0 (roundProduct (h, 0.62f) - ky) };

        const int zoneBottom = roundProduct (h, 0.835f);
        // Capped at zoneBottom so that the zone height cannot go negative.
        const int zoneTop = juce::jmin (r.keyboardArea.getBottom() + juce::jmax (1, roundProduct (h, 0.08f)), zoneBottom);
        const int zoneHeight = zoneBottom - zoneTop;
        const int kx = r.keyboardArea.getX();
        // Seven white keys make an octave: the first zone spans notes 36 to 47, and the second
        // starts 14 keys in, at note 60, and spans 15 keys up to 84. Both must use the keyboard's
        // kw to stay under their keys.
        r.patternZoneArea = { kx + 1, zoneTop, 7 * kw, zoneHeight };
        r.transposeZoneArea = { kx + 1 + 14 * kw, zoneTop, 15 * kw + 2, zoneHeight };

        const int s = truncProduct (innerWidth, 0.047f);
        r.buttonArea = { truncProduct (7 * kw, 0.17f), roundProduct (h, 0.121f), s, s };

        const int labelLeft = r.buttonArea.getRight() + roundProduct (w, 0.02f);
        const int labelRight = roundProduct (w, 0.7f);
        r.inputLabelArea = { labelLeft, r.buttonArea.getY(), atLeast0 (labelRight - labelLeft), r.buttonArea.getHeight() };

        r.patternFontHeight = truncProduct (r.patternZoneArea.getHeight(), 0.82f);
        r.transposeFontHeight = truncProduct (r.transposeZoneArea.getHeight(), 0.9f);
        r.inputFontHeight = truncProduct (r.inputLabelArea.getHeight(), 0.85f);
        return r;
    }

    ChainerPanel chainerPanel (int w, int h)
    {
        ChainerPanel r;
        const int m = juce::jmax (1, roundProduct (w, 0.014f));
        r.margin = m;
        r.frameArea = { (float) m, (float) m, (float) atLeast0 (w - 2 * m), (float) atLeast0 (h - 2 * m) };
        const int fw = (int) r.frameArea.getWidth();

        const int y = roundProduct (h, 0.178f);
        const int ch = roundProduct (h, 0.173f);

        // The selector stands centred under the middle of a nominal caption.
        const int x0 = roundProduct (w, 0.111f);
        const int w0 = truncProduct (fw, 0.2f);
        const int sw = roundProduct (w, 0.34f);
        // At width 600 the caption's middle is 58 + 67 = 125, and half the selector's 204 pixels
        // back from it gives 23.
        const int sx = w0 / 2 + x0 - sw / 2;
        const int b = roundProduct (h, 0.82f);
        const int sy = juce::jmin (y + ch + juce::jmax (1, roundProduct (h, 0.09f)), b);
        r.selectorArea = { sx, sy, sw, b - sy };

        r.patternCaptionArea = { sx, y, truncProduct (w0, 0.83f), ch };

        const int v = roundProduct (h, 0.008f);
        const int top = y + v;
        const int buttonHeight = atLeast0 (ch - 2 * v);
        const int selectorRight = r.selectorArea.getRight();
        const int xs = juce::jmin (r.patternCaptionArea.getRight() + juce::jmax (1, roundProduct (w, 0.008f)), selectorRight);
        const int rem = selectorRight - xs;
        // t is the step from copy to paste, a little over half the space, so two buttons of rem -
        // t fit with a 1 pixel gap. At width 600, rem = 103 and t = 53 give buttons 50 wide at 124
        // and 175, within the selector's right edge at 227.
        const int t = juce::jmin (truncProduct (rem, 0.52f), rem);
        r.copyArea = { xs, top, rem - t, buttonHeight };
        r.pasteArea = { r.copyArea.getRight() + 1, top, rem - t, buttonHeight };

        const int stripRight = roundProduct (w, 0.975f);
        const int ux = juce::jmin (selectorRight + juce::jmax (1, roundProduct (w, 0.02f)), stripRight);
        r.chainUnitArea = { ux, r.selectorArea.getY(), stripRight - ux, r.selectorArea.getHeight() };

        r.chainerCaptionArea = { ux + juce::jmax (1, roundProduct (w, 0.008f)), y, roundProduct (w, 0.14f), ch };

        const int g = juce::jmax (1, roundProduct (w, 0.015f));
        // A square of side ch: its width follows the panel's height, so a taller panel pushes both
        // menus right.
        r.powerArea = { r.chainerCaptionArea.getRight() + g, y, ch, ch };
        r.sizeMenuArea = { r.powerArea.getRight() + juce::jmax (1, roundProduct (w, 0.02f)), y, roundProduct (w, 0.12f), ch };

        const int sx2 = r.sizeMenuArea.getRight() + g;
        const int e = roundProduct (w, 0.97f);
        // Takes what is left up to e; when the items before it already reach past e, it has zero
        // width there.
        r.speedMenuArea = { juce::jmin (sx2, e), y, atLeast0 (e - sx2), ch };
        return r;
    }

    ChainUnit chainUnit (int w, int h)
    {
        ChainUnit r;
        const int cw = truncProduct (w, 0.0624f);
        // Sixteen cells take at most 0.9984 of the width, and the rest is split between both
        // sides: at width 346, cw = 21 leaves 10 pixels, so x0 = 5.
        const int x0 = truncProduct (w - 16 * cw, 0.5f);
        const int bh = h - juce::jmin (truncProduct (h, 0.94f), h);
        r.cellWidth = cw;
        r.stripArea = { x0, 0, 16 * cw, bh };

        const int ly = juce::jmin (bh + juce::jmax (1, roundProduct (h, 0.07f)), h - 1);
        const int lh = truncProduct (h - 1 - ly, 0.47f);
        const int menuBottom = roundProduct (h, 0.99f);
        // At height 75, ly = 10 and lh = 30 put the menus at 46, and menuBottom = 74 leaves them
        // 28 pixels.
        const int my = juce::jmin (ly + lh + juce::jmax (1, roundProduct (h, 0.08f)), menuBottom);

        for (int i = 0; i < 16; ++i)
        {
            const auto index = (size_t) i;
            const int x = x0 + i * cw;
            r.positionCells[index] = { x, 0, cw, bh };
            r.labelAreas[index] = { x, ly, cw, lh };
            r.menuAreas[index] = { x, my, cw, menuBottom - my };
        }
        return r;
    }

    RootScale rootScale (int w, int h)
    {
        RootScale r;
        const int kw = juce::jmax (1, roundProduct (w, 0.133f));
        r.keyWidth = kw;

        // Exactly the seven white keys of the octave, plus one pixel.
        r.keyboardArea = { roundProduct (w, 0.02f), roundProduct (h, 0.03f), 7 * kw + 1, roundProduct (h, 0.58f) };

        const int gap = roundProduct (h, 0.1f);
        // Keeps at least 2 pixels between keyboard and menus when the share rounds to less.
        const int g = gap > 1 ? gap : 2;
        const int menuBottom = roundProduct (h, 0.98f);
        const int y = juce::jmin (r.keyboardArea.getBottom() + g, menuBottom);
        const int menuHeight = menuBottom - y;

        r.rootMenuArea = { r.keyboardArea.getX(), y, truncProduct (7 * kw + 1, 0.3f), menuHeight };

        // The scale menu fills up to the keyboard's right edge, with zero width at worst. At width
        // 128 the keyboard spans 3 to 123, the root menu ends at 39 and this one starts at 42.
        const int scaleX = juce::jmin (r.rootMenuArea.getRight() + juce::jmax (1, roundProduct (w, 0.02f)),
                                       r.keyboardArea.getRight());
        r.scaleMenuArea = { scaleX, y, r.keyboardArea.getRight() - scaleX, menuHeight };
        return r;
    }
}
