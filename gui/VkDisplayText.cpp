/*
 * Both number readers skip leading spaces, take the sign and pass their pointer to readDigits,
 * which moves it past the digits. They differ in what may follow: wholeNumber accepts only spaces,
 * while leadingInteger ignores the rest. chainCell narrows the result of wholeNumber to a cell
 * index.
 */
#include "VkDisplayText.h"

#include <limits>

namespace VkDisplayText
{
    namespace
    {
        // Reads digits from p onwards into a saturated magnitude; returns how many were read.
        int readDigits (juce::String::CharPointerType& p, juce::int64& magnitude)
        {
            // One above the largest int, so that the lowest int's magnitude, 2147483648, still
            // fits. Capping at every digit keeps the multiplication by ten far inside 64 bits,
            // however long the text.
            constexpr juce::int64 cap = (juce::int64) std::numeric_limits<int>::max() + 1;
            int count = 0;

            while (p.isDigit())
            {
                magnitude = juce::jmin (cap, magnitude * 10 + (juce::int64) (*p - '0'));
                ++p;
                ++count;
            }

            return count;
        }

        int clampToInt (juce::int64 value)
        {
            return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                                       (juce::int64) std::numeric_limits<int>::max(), value);
        }
    }

    std::optional<int> wholeNumber (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();
        bool negative = false;

        if (*p == '-' || *p == '+')
        {
            negative = (*p == '-');
            ++p;
        }

        juce::int64 magnitude = 0;

        // The count tells "0" from "-": both leave the magnitude at 0, but only the first has a
        // digit.
        if (readDigits (p, magnitude) == 0)
            return std::nullopt;

        if (! p.findEndOfWhitespace().isEmpty())
            return std::nullopt;

        const auto value = negative ? -magnitude : magnitude;

        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;

        return (int) value;
    }

    int leadingInteger (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();
        const bool negative = (*p == '-');

        if (negative)
            ++p;

        juce::int64 magnitude = 0;
        readDigits (p, magnitude);
        // Without digits the magnitude stays 0, which also makes "+5" give 0, as no plus is
        // skipped here.
        return clampToInt (negative ? -magnitude : magnitude);
    }

    std::optional<int> chainCell (const juce::String& text)
    {
        if (const auto index = wholeNumber (text); index.has_value() && *index >= 0 && *index < 16)
            return index;

        return std::nullopt;
    }
}
