// The editor's allowed window sizes: which sizes are allowed, and the nearest allowed size to
// any size, as a host, the window system or a settings file may give one.

#include "VkWindowSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace
{
    struct Case
    {
        int width, height;
        int expectedWidth, expectedHeight;
    };

    // Every allowed size, searched one by one: what nearestAllowed must agree with.
    double shortestDistance (int width, int height)
    {
        double best = std::numeric_limits<double>::max();

        for (int w = VkWindowSize::minimumWidth; w <= VkWindowSize::maximumWidth; ++w)
        {
            const double dx = w - (double) width, dy = VkWindowSize::heightForWidth (w) - (double) height;
            best = std::min (best, dx * dx + dy * dy);
        }

        return best;
    }

    double distance (VkWindowSize a, int width, int height)
    {
        const double dx = a.width - (double) width, dy = a.height - (double) height;
        return dx * dx + dy * dy;
    }
}

TEST (WindowSize, TheLimitsAndTheDefaultAreAllowed)
{
    EXPECT_EQ (VkWindowSize::minimumWidth, 450);
    EXPECT_EQ (VkWindowSize::minimumHeight, 196);
    EXPECT_EQ (VkWindowSize::maximumWidth, 9008);
    EXPECT_EQ (VkWindowSize::maximumHeight, 3920);
    EXPECT_NEAR ((double) VkWindowSize::aspectRatio, 2.297959, 1.0e-6);

    // Both ends of the range and the sizes the editor opens at.
    for (const auto& size : { VkWindowSize { 450, 196 }, { 9008, 3920 }, { 900, 392 }, { 1126, 490 } })
    {
        EXPECT_TRUE (VkWindowSize::isAllowed (size.width, size.height)) << size.width << " x " << size.height;
        EXPECT_EQ (VkWindowSize::nearestAllowed (size.width, size.height), size);
    }

    // One height per width.
    for (const auto& size : { VkWindowSize { 900, 391 }, { 900, 393 }, { 901, 391 }, { 449, 195 }, { 9009, 3920 },
                              { 0, 0 }, { -450, -196 } })
        EXPECT_FALSE (VkWindowSize::isAllowed (size.width, size.height)) << size.width << " x " << size.height;
}

TEST (WindowSize, AnySizeGoesToTheNearestAllowedOne)
{
    const Case cases[] = {
        { 4, 13, 450, 196 },           // sizes a window manager gave the editor
        { 323, 902, 601, 262 },
        { 1468, 400, 1382, 601 },
        { 900, 420, 909, 396 },        // the height alone pulled
        { 1000, 436, 1000, 435 },
        { 901, 391, 901, 392 },
        { 449, 196, 450, 196 },        // just outside the limits
        { 9009, 3920, 9008, 3920 },
        { 0, 0, 450, 196 },
        { -100, 50, 450, 196 },
        { 20000, 490, 9008, 3920 },
        { 100000, 100000, 9008, 3920 },
        { std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 9008, 3920 },
        { std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 450, 196 },
    };

    for (const auto& c : cases)
    {
        const auto size = VkWindowSize::nearestAllowed (c.width, c.height);
        EXPECT_EQ (size, (VkWindowSize { c.expectedWidth, c.expectedHeight })) << c.width << " x " << c.height;
        EXPECT_TRUE (VkWindowSize::isAllowed (size.width, size.height));
    }
}

TEST (WindowSize, NoAllowedSizeLiesNearerThanTheOneChosen)
{
    // Sizes near the allowed ones and all over the plane, against every allowed size: bounded
    // to a few hundred, which takes well under a second. Near the line the nearest is exact;
    // far from it the rounded heights make allowed sizes far apart almost equally near, and the
    // one chosen is at most a pixel farther than the nearest.
    std::mt19937 random (30);
    std::uniform_int_distribution<int> anywhere (-500, 12000), aside (-20, 20), along (400, 9100);

    for (int i = 0; i < 400; ++i)
    {
        const bool near = i % 2 == 0;
        int width = anywhere (random), height = anywhere (random) / 2;

        if (near)
        {
            width = along (random);
            height = VkWindowSize::heightForWidth (std::clamp (width, 450, 9008)) + aside (random);
        }

        const auto size = VkWindowSize::nearestAllowed (width, height);
        ASSERT_TRUE (VkWindowSize::isAllowed (size.width, size.height)) << width << " x " << height;
        const auto shortest = shortestDistance (width, height);

        if (near)
            ASSERT_EQ (distance (size, width, height), shortest) << width << " x " << height;
        else
            ASSERT_LE (std::sqrt (distance (size, width, height)), std::sqrt (shortest) + 1.0) << width << " x " << height;
    }
}

TEST (WindowSize, AStoredSizeWithoutAHeightTakesTheWidthsOwn)
{
    const Case cases[] = {
        { 1126, 0, 1126, 490 },
        { 1126, -5, 1126, 490 },
        { 300, 0, 450, 196 },
        { 20000, 0, 9008, 3920 },
        { 1468, 400, 1382, 601 },      // with a height: the nearest allowed size
        { 1126, 3921, 2382, 1037 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VkWindowSize::fromStored (c.width, c.height), (VkWindowSize { c.expectedWidth, c.expectedHeight }))
            << c.width << " x " << c.height;
}
