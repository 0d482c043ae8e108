#pragma once

/** The sizes the editor's window may have: the design size 1126 by 490 scaled between 40 % and
    800 %, at the fixed ratio of the resize grip. An allowed size has a width from 450 to 9008 and
    the height that the ratio gives that width, to the nearest pixel (so 900 by 392, the default
    size, is one). Whatever sets the window's size (the grip, the host, the window system, the
    settings file) ends at an allowed size, so the panels always get the shape they are laid out
    for. */
struct VkWindowSize
{
    int width = 0;
    int height = 0;

    bool operator== (const VkWindowSize& other) const noexcept { return width == other.width && height == other.height; }
    bool operator!= (const VkWindowSize& other) const noexcept { return ! operator== (other); }

    static constexpr int baseWidth = 1126;
    static constexpr int baseHeight = 490;

    /** The grip's ratio: 1126 / 490 in single precision (2.297959), as its constrainer has it. */
    static constexpr float aspectRatio = (float) baseWidth / (float) baseHeight;

    // 40 % and 800 % of the base size, products in single precision, truncated (1126 × 0.4 =
    // 450.4 gives 450).
    static constexpr int minimumWidth = (int) ((float) baseWidth * 0.4f);
    static constexpr int minimumHeight = (int) ((float) baseHeight * 0.4f);
    static constexpr int maximumWidth = (int) ((float) baseWidth * 8.0f);
    static constexpr int maximumHeight = (int) ((float) baseHeight * 8.0f);

    /** The height that goes with a width at the ratio, to the nearest pixel. */
    static int heightForWidth (int width) noexcept;

    static bool isAllowed (int width, int height) noexcept;

    /** The allowed size nearest to any size, in pixels; an allowed size is its own. Far from the
        ratio line, where the rounded heights make allowed sizes far apart almost equally near,
        it is the nearest of those around the line's nearest point, at most a pixel farther than
        the nearest of all. */
    static VkWindowSize nearestAllowed (int width, int height) noexcept;

    /** A size kept from an earlier window: the nearest allowed one, where a height that is not
        above 0 (missing from the settings file) stands for the one that the width gives. The
        width must be above 0. */
    static VkWindowSize fromStored (int width, int height) noexcept;
};
