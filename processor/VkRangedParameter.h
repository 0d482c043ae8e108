#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** One host-visible parameter of the parameter tree: a linear range with the framework's
    default text conversion, like the tree's own parameter type, except that a non-finite
    value from the host is ignored and any other value is clamped to 0..1 before it is taken.
    (The framework's own float parameter stores a NaN from the host as it comes, and every
    reader of the parameter would then see it.) */
class VkRangedParameter : public juce::RangedAudioParameter
{
public:
    /** id, name, label (unit text), range, default in plain units. Not discrete, automatable,
        not a meta parameter, generic category. */
    VkRangedParameter (const juce::String& parameterId, const juce::String& parameterName,
                       const juce::String& labelText, juce::NormalisableRange<float> valueRange,
                       float defaultPlainValue);
    ~VkRangedParameter() override;

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    float getValue() const override;
    void setValue (float newNormalisedValue) override;
    float getDefaultValue() const override;
    juce::String getText (float normalisedValue, int maximumLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The current value in the parameter's own range. */
    float getPlainValue() const noexcept { return plainValue.load(); }

private:
    const juce::NormalisableRange<float> range;
    const float plainDefault;
    const int decimalPlaces;
    std::atomic<float> plainValue;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRangedParameter)
};
