#include "VkStateValueSanitiser.h"

#include <cmath>

namespace
{
bool isAsciiDigit (juce::juce_wchar c) noexcept { return c >= '0' && c <= '9'; }

bool isXmlSpace (juce::juce_wchar c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An exponent with more digits than this is no value a document of ours ever holds; refusing
// it keeps the conversion away from absurd exponent arithmetic.
constexpr int maxExponentDigits = 5;

/** True when the whole text is one decimal number with optional surrounding whitespace. */
bool isDecimalNumber (juce::String::CharPointerType p) noexcept
{
    while (isXmlSpace (*p))
        ++p;

    if (*p == '+' || *p == '-')
        ++p;

    int mantissaDigits = 0;

    while (isAsciiDigit (*p))
    {
        ++p;
        ++mantissaDigits;
    }

    if (*p == '.')
    {
        ++p;

        while (isAsciiDigit (*p))
        {
            ++p;
            ++mantissaDigits;
        }
    }

    if (mantissaDigits == 0)
        return false;

    if (*p == 'e' || *p == 'E')
    {
        ++p;

        if (*p == '+' || *p == '-')
            ++p;

        int exponentDigits = 0;

        while (isAsciiDigit (*p))
        {
            ++p;
            ++exponentDigits;
        }

        if (exponentDigits == 0 || exponentDigits > maxExponentDigits)
            return false;
    }

    while (isXmlSpace (*p))
        ++p;

    return p.isEmpty();
}
} // namespace

std::optional<double> VkStateValueSanitiser::parseFinite (const juce::String& text)
{
    if (! isDecimalNumber (text.getCharPointer()))
        return std::nullopt;

    // The framework's conversion ignores the process locale, so a host running with a
    // decimal comma reads the same value.
    auto p = text.getCharPointer();
    const auto value = juce::CharacterFunctions::readDoubleValue (p);

    if (! std::isfinite (value))
        return std::nullopt;

    return value;
}

std::optional<double> VkStateValueSanitiser::finiteValue (const juce::var& value)
{
    if (value.isString())
        return parseFinite (value.toString());

    if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
    {
        const auto number = static_cast<double> (value);

        if (std::isfinite (number))
            return number;
    }

    return std::nullopt;
}

std::optional<double> VkStateValueSanitiser::finiteAttribute (const juce::XmlElement& element, juce::StringRef name)
{
    if (! element.hasAttribute (name))
        return std::nullopt;

    return parseFinite (element.getStringAttribute (name));
}

float VkStateValueSanitiser::clampNormalised (double value) noexcept
{
    if (! (value > 0.0))   // also catches NaN
        return 0.0f;

    if (value >= 1.0)
        return 1.0f;

    return static_cast<float> (value);
}

float VkStateValueSanitiser::normalisedAttribute (const juce::XmlElement& element, juce::StringRef name)
{
    return clampNormalised (finiteAttribute (element, name).value_or (0.0));
}
