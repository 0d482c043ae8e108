#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reads numbers out of documents that come from outside (host chunks, preset files, the
    settings file) so that nothing a document holds can push NaN, infinity or an out-of-range
    value into the plug-in.

    A number is decimal text: optional sign, digits with an optional fraction, an optional
    exponent, surrounded by optional whitespace. Anything else ("nan", "inf", "0x10", "1.5abc",
    empty text), and any value that overflows to infinity, counts as missing. */
class VkStateValueSanitiser
{
public:
    /** The value of decimal text, or nothing when the text is not a finite decimal number. */
    static std::optional<double> parseFinite (const juce::String& text);

    /** A var holding a number or numeric text (as the snapshot tree's properties do after a
        restore); nothing for other kinds of var and for non-finite values. */
    static std::optional<double> finiteValue (const juce::var& value);

    /** The attribute's value, or nothing when it is missing or not a finite number. */
    static std::optional<double> finiteAttribute (const juce::XmlElement& element, juce::StringRef name);

    /** Clamps to 0..1; NaN becomes 0. */
    static float clampNormalised (double value) noexcept;

    /** A normalised parameter value from an attribute: missing or non-numeric counts as 0,
        anything else is clamped to 0..1. */
    static float normalisedAttribute (const juce::XmlElement& element, juce::StringRef name);
};
