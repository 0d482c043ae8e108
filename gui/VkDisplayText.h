#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Numbers read from the display values that the processor and the engine publish as text.
    Those values come from another thread's atomics, from a restored state or from a test, so a
    reader never trusts them: nothing here overflows or indexes anything. */
namespace VkDisplayText
{
    /** The whole number that the text is: optional spaces, an optional "-" or "+", at least one
        digit, optional spaces, and nothing else. Nothing for any other text and for a number
        beyond the int range. "7" is 7, " -1 " is -1; "", "3a", "2.5" and "0x10" are nothing. */
    std::optional<int> wholeNumber (const juce::String& text);

    /** The integer that the text begins with, after optional spaces and an optional "-", as the
        framework's getIntValue reads it but clamped to the int range instead of wrapping; 0 when
        the text does not begin with a digit. "12_4" is 12, "x" is 0. */
    int leadingInteger (const juce::String& text);

    /** The chain step that a chain-position text lights: its whole number when that is 0 to 15,
        else none (the strip has sixteen cells and nothing outside them to light). */
    std::optional<int> chainCell (const juce::String& text);
}
