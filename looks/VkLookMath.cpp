/*
 * Turns floating-point values into ints in a fixed order: multiply, make whole, then clamp in
 * saturate, where all the conversions end. The scaled functions multiply in double and report
 * non-finite input as an empty result; the product functions multiply in float and turn an empty
 * result into 0.
 */
#include "VkLookMath.h"

#include <algorithm>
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

            // The value is whole and strictly inside the range here, so the cast is exact.
            return static_cast<int> (wholeValue);
        }
    }

    std::optional<int> truncToInt (double value) noexcept
    {
        return saturate (std::trunc (value));
    }

    std::optional<int> truncToInt (float value) noexcept
    {
        // Widening a float to double is exact, so both overloads agree.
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

    namespace
    {
        // Far beyond the int range and far from overflowing: the clamp changes no result.
        double limitedProduct (double value, double factor) noexcept
        {
            const auto product = value * factor;
            // An overflow such as 1e308 × 10 is infinite, which saturate would reject; cut to 1e18
            // it ends as INT_MAX.
            return std::isnan (product) ? product : std::clamp (product, -1.0e18, 1.0e18);
        }
    }

    std::optional<int> truncScaled (double value, double factor) noexcept
    {
        // Tested before multiplying, because afterwards an infinite input would look like an
        // overflow and be clamped to a number.
        if (! std::isfinite (value) || ! std::isfinite (factor))
            return std::nullopt;

        return truncToInt (limitedProduct (value, factor));
    }

    std::optional<int> roundScaled (double value, double factor) noexcept
    {
        if (! std::isfinite (value) || ! std::isfinite (factor))
            return std::nullopt;

        return roundToInt (limitedProduct (value, factor));
    }

    int truncProduct (int size, float factor) noexcept
    {
        // Stored as a float so the product is rounded to single precision before truncToInt widens
        // it; a double product could fall on the other side of a whole number.
        const float product = static_cast<float> (size) * factor;
        return truncToInt (product).value_or (0);
    }

    int roundProduct (int size, float factor) noexcept
    {
        const float product = static_cast<float> (size) * factor;
        return roundToInt (product).value_or (0);
    }
}
