#include "VkLookMath.h"

#include <cmath>
#include <limits>

namespace VkLookMath
{
    namespace
    {
        constexpr auto intMin = static_cast<double> (std::numeric_limits<int>::min());
        constexpr auto intMax = static_cast<double> (std::numeric_limits<int>::max());

        // Both ends of the int range are exact doubles, so the clamp loses nothing in range.
        std::optional<int> saturate (double wholeValue) noexcept
        {
            if (! std::isfinite (wholeValue))
                return std::nullopt;

            if (wholeValue <= intMin)
                return std::numeric_limits<int>::min();

            if (wholeValue >= intMax)
                return std::numeric_limits<int>::max();

            return static_cast<int> (wholeValue);
        }
    }

    std::optional<int> truncToInt (double value) noexcept
    {
        return saturate (std::trunc (value));
    }

    std::optional<int> truncToInt (float value) noexcept
    {
        return truncToInt (static_cast<double> (value));
    }

    std::optional<int> roundToInt (double value) noexcept
    {
        // The default rounding mode rounds halves to even, as juce::roundToInt does.
        return saturate (std::nearbyint (value));
    }

    std::optional<int> roundToInt (float value) noexcept
    {
        return roundToInt (static_cast<double> (value));
    }

    int truncProduct (int size, float factor) noexcept
    {
        const float product = static_cast<float> (size) * factor;
        return truncToInt (product).value_or (0);
    }

    int roundProduct (int size, float factor) noexcept
    {
        const float product = static_cast<float> (size) * factor;
        return roundToInt (product).value_or (0);
    }
}
