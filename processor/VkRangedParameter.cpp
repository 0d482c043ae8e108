/*
 * Keeps one value in plain units in an atomic and converts at the host's calls, which speak 0..1.
 * setValue is the one writer after construction; getValue and the text fallbacks read it back
 * through the range. Text conversion stores nothing, and its decimal places are worked out once
 * from the interval.
 */
#include "VkRangedParameter.h"

#include <cmath>

namespace
{
    // The framework's default for float parameters: whole numbers for a whole-number interval,
    // otherwise as many places as the interval needs, and 7 for a continuous range.
    int decimalPlacesFor (const juce::NormalisableRange<float>& range)
    {
        int places = 7;

        if (range.interval != 0.0f)
        {
            if (juce::approximatelyEqual (std::abs (range.interval - std::floor (range.interval)), 0.0f))
                return 0;

            // For an interval of 0.01 this gives 100000; stripping five zeros takes places from 7
            // to 2.
            auto v = std::abs (juce::roundToInt ((double) range.interval * std::pow (10.0, places)));

            // An interval that rounds to 0 here would loop forever without the test on places.
            while ((v % 10) == 0 && places > 0)
            {
                --places;
                v /= 10;
            }
        }

        return places;
    }
}

VkRangedParameter::VkRangedParameter (const juce::String& parameterId, const juce::String& parameterName,
                                      const juce::String& labelText, juce::NormalisableRange<float> valueRange,
                                      float defaultPlainValue)
    : juce::RangedAudioParameter (juce::ParameterID { parameterId },
                                  parameterName,
                                  juce::AudioProcessorParameterWithIDAttributes()
                                      .withLabel (labelText)
                                      .withMeta (false)
                                      .withAutomatable (true)
                                      .withCategory (juce::AudioProcessorParameter::genericParameter)),
      range (valueRange),
      plainDefault (defaultPlainValue),
      decimalPlaces (decimalPlacesFor (valueRange)),
      plainValue (defaultPlainValue)
{
}

VkRangedParameter::~VkRangedParameter() = default;

float VkRangedParameter::getValue() const
{
    return convertTo0to1 (plainValue.load());
}

void VkRangedParameter::setValue (float newNormalisedValue)
{
    // Must come before the clamp: NaN fails both of its comparisons and would pass through.
    if (! std::isfinite (newNormalisedValue))
        return;

    // Snaps to the interval: in 0..10 with step 1, 0.46 is stored as 5 and getValue returns 0.5.
    plainValue = convertFrom0to1 (juce::jlimit (0.0f, 1.0f, newNormalisedValue));
}

float VkRangedParameter::getDefaultValue() const
{
    return range.convertTo0to1 (plainDefault);
}

juce::String VkRangedParameter::getText (float normalisedValue, int maximumLength) const
{
    if (! std::isfinite (normalisedValue))
        normalisedValue = getValue();

    const juce::String text (convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalisedValue)), decimalPlaces);
    // Cuts without rounding; a maximumLength of 0 or less means no limit.
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

float VkRangedParameter::getValueForText (const juce::String& text) const
{
    // Text without a leading number reads as 0, then clamps: "abc" in 20..100 becomes 20,
    // normalised 0.
    const auto plain = text.getFloatValue();
    return std::isfinite (plain) ? convertTo0to1 (juce::jlimit (range.start, range.end, plain)) : getValue();
}
