/*
 * Gives the looks one rule for alpha bytes and one for drawable coordinates, and switches the
 * framework's default look on and off.
 */
#include "VkLookHelpers.h"

#include <cmath>

namespace VkLookHelpers
{
    juce::uint8 alphaByte (float fraction) noexcept
    {
        if (! (fraction > 0.0f))      // also catches NaN
            return 0;

        if (fraction >= 1.0f)
            return 255;

        // The factor stays below 256, so the cast can't wrap; 0.5 gives 127.998 and so 127.
        return static_cast<juce::uint8> (fraction * 255.996f);
    }

    juce::Colour withAlphaFraction (juce::Colour colour, float fraction) noexcept
    {
        return colour.withAlpha (alphaByte (fraction));
    }

    bool isDrawable (float value) noexcept
    {
        return std::abs (value) <= maxCoordinate;   // false for NaN and infinities too
    }

    bool isDrawable (juce::Rectangle<float> area) noexcept
    {
        // The far edges need their own test: x = 999999 passes alone, but a width of 10 ends past
        // the limit.
        return isDrawable (area.getX()) && isDrawable (area.getY())
            && isDrawable (area.getRight()) && isDrawable (area.getBottom());
    }

    void installDefaultLook (juce::LookAndFeel& look)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        juce::Typeface::clearTypefaceCache();
    }

    bool releaseDefaultLook (juce::LookAndFeel& look)
    {
        // A look installed later stays in place, and its cached typefaces are kept.
        if (&juce::LookAndFeel::getDefaultLookAndFeel() != &look)
            return false;

        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
        return true;
    }
}
