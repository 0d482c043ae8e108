#include "VkWindowSize.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace
{
    // Widened to double, as the grip's constrainer takes it.
    constexpr double ratio = (double) VkWindowSize::aspectRatio;
}

int VkWindowSize::heightForWidth (int width) noexcept
{
    // Rounded as the constrainer rounds, so every size the grip gives is allowed.
    return juce::roundToInt ((double) width / ratio);
}

bool VkWindowSize::isAllowed (int width, int height) noexcept
{
    return width >= minimumWidth && width <= maximumWidth && height == heightForWidth (width);
}

VkWindowSize VkWindowSize::nearestAllowed (int width, int height) noexcept
{
    if (isAllowed (width, height))
        return { width, height };

    // The allowed sizes lie along the line h = w / ratio between the limits: the foot of the
    // perpendicular from the size, within the limits, and the whole widths around it (each
    // height is rounded, so the nearest may lie a pixel or two aside).
    const double w = width, h = height;
    const double foot = ratio * (w * ratio + h) / (ratio * ratio + 1.0);
    const double clamped = std::clamp (foot, (double) minimumWidth, (double) maximumWidth);

    VkWindowSize best { minimumWidth, heightForWidth (minimumWidth) };
    double bestDistance = -1.0;

    for (int candidate = (int) std::floor (clamped) - 3; candidate <= (int) std::ceil (clamped) + 3; ++candidate)
    {
        if (candidate < minimumWidth || candidate > maximumWidth)
            continue;

        const int candidateHeight = heightForWidth (candidate);
        const double dx = candidate - w, dy = candidateHeight - h;
        const double distance = dx * dx + dy * dy;

        if (bestDistance < 0.0 || distance < bestDistance)
        {
            best = { candidate, candidateHeight };
            bestDistance = distance;
        }
    }

    return best;
}

VkWindowSize VkWindowSize::fromStored (int width, int height) noexcept
{
    if (height <= 0)
        height = heightForWidth (std::clamp (width, minimumWidth, maximumWidth));

    return nearestAllowed (width, height);
}
