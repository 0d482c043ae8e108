#pragma once

#include <optional>

// The number rules that the looks share. Every conversion of a value that a look does not
// control goes through here, so that no look can convert out of range (undefined behaviour),
// and every look rounds and truncates the same way.
namespace VkLookMath
{
    // Saturating conversions, for values the look does not control (slider values and
    // positions, products of them, anything read from a control). A value that is not finite
    // gives nothing: draw nothing for the element that needed it (no bar, no box, no text).
    // A finite value beyond the int range is clamped to it, so every in-range result stays.
    //   truncToInt: toward zero.          truncToInt (-2.7) is -2, truncToInt (1e12) is INT_MAX.
    //   roundToInt: nearest, a half to the even neighbour (juce::roundToInt's rule):
    //               roundToInt (0.5) is 0, roundToInt (2.5) is 2, roundToInt (-1.5) is -2.
    std::optional<int> truncToInt (double value) noexcept;
    std::optional<int> truncToInt (float value) noexcept;
    std::optional<int> roundToInt (double value) noexcept;
    std::optional<int> roundToInt (float value) noexcept;

    // value × factor of a value the look does not control, then truncated or rounded as above.
    // Saturating for every finite value, also where the product itself overflows to infinity
    // (a slider whose range reaches 1e308); a value that is not finite gives nothing.
    std::optional<int> truncScaled (double value, double factor) noexcept;
    std::optional<int> roundScaled (double value, double factor) noexcept;

    // "trunc(factor × size)" and "round(factor × size)" of a whole-pixel size: the product is
    // formed in single precision (the factor being a float literal such as 0.65f), and only
    // then truncated or rounded. So truncProduct (180, 0.65f) is 116 (the float product lies
    // just below 117) and roundProduct (50, 0.03f) is 2 (the float product is exactly 1.5).
    // Saturating like the above; a product that is not finite (only a non-finite factor can
    // give one) is 0.
    int truncProduct (int size, float factor) noexcept;
    int roundProduct (int size, float factor) noexcept;
}
