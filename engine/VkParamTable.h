#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The 58 automatable parameters as plain data. Every range starts at 0 and is linear, so a
// parameter's plain value is always its normalised value times its range end (paramMax).
struct VkParamTable
{
    juce::StringArray ids;
    juce::StringArray names;
    juce::Array<juce::NormalisableRange<float>> ranges;
    juce::Array<float> defaults;
};

namespace VkParams
{
    constexpr int count = 58;

    // The REZA parameters that make up one pattern snapshot, in table order.
    constexpr int firstRezaIndex = 1;
    constexpr int rezaCount = 29;

    // Indices that other parts address directly.
    enum Index
    {
        seqType = 0,
        rezaPitch0 = 1,
        rezaStepBehave1 = 8,
        rezaStep0Behave1 = 13,
        rezaKnobRange1 = 20,
        rezaVeloRange1 = 25,
        rezaVeloRange2 = 26,
        rezaGateRange1 = 27,
        rezaGateRange2 = 28,
        rezaProb = 29,
        patternSnapshot = 30,
        chainerOnOff = 31,
        chainerSize = 32,
        chainerSpeed = 33,
        chainerStep1 = 34,
        midiInput = 50,
        midiMute = 51,
        globalOct = 52,
        globalTranspose = 53,
        globalSwing = 54,
        globalRoot = 55,
        globalScale = 56,
        globalClock = 57
    };

    struct Row
    {
        const char* id;
        const char* name;
        float end;          // range end; the range starts at 0
        bool stepped;       // interval 1 when true, continuous otherwise
        float defaultValue; // plain units
    };

    // The table, in parameter-index order.
    const std::array<Row, count>& rows() noexcept;

    // Range end of a parameter index; an index outside 0..57 gives 1.
    float paramMax (int index) noexcept;

    // Index of a parameter id, or -1 when no parameter has that id.
    int indexOf (const juce::String& id) noexcept;

    // The range of a row as the framework's type.
    juce::NormalisableRange<float> rangeOf (int index);

    // Brings the four arrays of the table to exactly 58 entries and writes every row.
    void fillTable (VkParamTable& table);
}
