/*
 * Holds the fixed parameter table and answers lookups into it by index or by id. A row's position
 * is the parameter's index, and the Index constants in the header rely on that order, so moving or
 * inserting a row shifts the meaning of those after it. Table size is tied to count: a row too
 * many fails to compile, while a row too few leaves a last row with a null id. fillTable turns the
 * constant rows into the framework's own types, using rangeOf for the ranges.
 */
#include "VkParamTable.h"

namespace VkParams
{
namespace
{
    // id, name, range end, stepped, default (plain)
    constexpr std::array<Row, count> table { {
        { "seqtype", "Seq Type", 4.0f, true, 0.0f }, // 0
        { "reza_pitch_step0", "Reza Pitch0", 12.0f, true, 0.0f }, // 1
        { "reza_pitch_step1", "Reza Pitch1", 12.0f, true, 0.0f }, // 2
        { "reza_pitch_step2", "Reza Pitch2", 12.0f, true, 0.0f }, // 3
        { "reza_pitch_step3", "Reza Pitch3", 12.0f, true, 0.0f }, // 4
        { "reza_pitch_step4", "Reza Pitch4", 12.0f, true, 0.0f }, // 5
        { "reza_pitch_step5", "Reza Pitch5", 12.0f, true, 0.0f }, // 6
        { "reza_pitch_step6", "Reza Pitch6", 12.0f, true, 0.0f }, // 7
        { "reza_stepbehave1", "Reza StepBehave1", 1.0f, false, 0.5f }, // 8
        { "reza_stepbehave2", "Reza StepBehave2", 1.0f, false, 0.5f }, // 9
        { "reza_stepbehave3", "Reza StepBehave3", 1.0f, false, 0.5f }, // 10
        { "reza_stepbehave4", "Reza StepBehave4", 1.0f, false, 0.5f }, // 11
        { "reza_stepbehave5", "Reza StepBehave5", 1.0f, false, 0.5f }, // 12
        { "reza_step0behave1", "Reza Step 0 Behave1", 1.0f, false, 0.5f }, // 13
        { "reza_step0behave2", "Reza Step 0 Behave2", 1.0f, false, 0.5f }, // 14
        { "reza_step0behave3", "Reza Step 0 Behave3", 1.0f, false, 0.5f }, // 15
        { "reza_step0behave4", "Reza Step 0 Behave4", 1.0f, false, 0.5f }, // 16
        { "reza_step0behave5", "Reza Step 0 Behave5", 1.0f, false, 0.5f }, // 17
        { "reza_step0behave6", "Reza Step 0 Behave6", 1.0f, false, 0.5f }, // 18
        { "reza_step0behave7", "Reza Step 0 Behave7", 1.0f, false, 0.5f }, // 19
        { "reza_knobrange1", "Reza KnobRange1", 1.0f, false, 0.0f }, // 20
        { "reza_knobrange2", "Reza KnobRange2", 1.0f, false, 0.0f }, // 21
        { "reza_knobrange3", "Reza KnobRange3", 1.0f, false, 1.0f }, // 22
        { "reza_knobrange4", "Reza KnobRange4", 1.0f, false, 0.0f }, // 23
        { "reza_knobrange5", "Reza KnobRange5", 1.0f, false, 0.0f }, // 24
        { "reza_velorange1", "Reza VeloRange1", 1.0f, false, 0.0f }, // 25
        { "reza_velorange2", "Reza VeloRange2", 1.0f, false, 1.0f }, // 26
        { "reza_gaterange1", "Reza GateRange1", 1.0f, false, 0.0f }, // 27
        { "reza_gaterange2", "Reza GateRange2", 1.0f, false, 1.0f }, // 28
        { "reza_prob1", "Reza Prob", 1.0f, false, 1.0f }, // 29
        { "pattern_snapshot", "Pattern Snapshot", 11.0f, true, 0.0f }, // 30
        { "chainer_onoff", "Chainer OnOff", 1.0f, true, 0.0f }, // 31
        { "chainer_size", "Chainer Size", 15.0f, true, 3.0f }, // 32
        { "chainer_speed", "Chainer Speed", 5.0f, true, 2.0f }, // 33
        { "chainer_step1", "Chainer Step1", 11.0f, true, 0.0f }, // 34
        { "chainer_step2", "Chainer Step2", 11.0f, true, 0.0f }, // 35
        { "chainer_step3", "Chainer Step3", 11.0f, true, 0.0f }, // 36
        { "chainer_step4", "Chainer Step4", 11.0f, true, 0.0f }, // 37
        { "chainer_step5", "Chainer Step5", 11.0f, true, 0.0f }, // 38
        { "chainer_step6", "Chainer Step6", 11.0f, true, 0.0f }, // 39
        { "chainer_step7", "Chainer Step7", 11.0f, true, 0.0f }, // 40
        { "chainer_step8", "Chainer Step8", 11.0f, true, 0.0f }, // 41
        { "chainer_step9", "Chainer Step9", 11.0f, true, 0.0f }, // 42
        { "chainer_step10", "Chainer Step10", 11.0f, true, 0.0f }, // 43
        { "chainer_step11", "Chainer Step11", 11.0f, true, 0.0f }, // 44
        { "chainer_step12", "Chainer Step12", 11.0f, true, 0.0f }, // 45
        { "chainer_step13", "Chainer Step13", 11.0f, true, 0.0f }, // 46
        { "chainer_step14", "Chainer Step14", 11.0f, true, 0.0f }, // 47
        { "chainer_step15", "Chainer Step15", 11.0f, true, 0.0f }, // 48
        { "chainer_step16", "Chainer Step16", 11.0f, true, 0.0f }, // 49
        { "midiinput_input", "MidiInput OnOff", 1.0f, true, 0.0f }, // 50
        { "midi_mute", "Midi Mute", 1.0f, true, 0.0f }, // 51
        { "global_goct", "Global Oct", 5.0f, true, 2.0f }, // 52
        { "global_transp", "Transpose", 24.0f, true, 12.0f }, // 53
        { "global_swing", "Swing", 1.0f, false, 0.0f }, // 54
        { "global_root", "Root Note", 12.0f, true, 0.0f }, // 55
        { "global_scale", "Note Scale", 23.0f, true, 0.0f }, // 56
        { "global_clock", "Global Clock", 17.0f, true, 5.0f }, // 57
    } };
}

// Returns the constant table itself rather than a copy, so the reference stays valid for the
// program's whole run and may be read from several threads at once.
const std::array<Row, count>& rows() noexcept
{
    return table;
}

float paramMax (int index) noexcept
{
    // An unknown index yields 1, so a caller that multiplies a normalised value by the result gets
    // that value back unchanged.
    if (index < 0 || index >= count)
        return 1.0f;

    // Example: index 53 (global_transp) gives 24, so a normalised 0.5 stands for the plain value
    // 12.
    return table[(size_t) index].end;
}

// Compares the id with each row in turn and stops at the first match, up to 58 string comparisons.
// The comparison is case-sensitive.
int indexOf (const juce::String& id) noexcept
{
    for (int i = 0; i < count; ++i)
        if (id == table[(size_t) i].id)
            return i;

    return -1;
}

// Unlike paramMax, a bad index is clamped to the nearest row here: 60 gives the range of row 57,
// which ends at 17.
juce::NormalisableRange<float> rangeOf (int index)
{
    const auto& row = table[(size_t) juce::jlimit (0, count - 1, index)];
    // An interval of 1 makes the range snap to whole numbers; an interval of 0 leaves it
    // continuous.
    return { 0.0f, row.end, row.stepped ? 1.0f : 0.0f };
}

void fillTable (VkParamTable& table_)
{
    // Emptying the arrays first lets the function run again on a filled table; without it a second
    // call would leave 116 entries.
    table_.ids.clear();
    table_.names.clear();
    // clearQuick keeps the allocated storage, so a refill can reuse it.
    table_.ranges.clearQuick();
    table_.defaults.clearQuick();

    // One entry goes into each array per pass, which keeps them parallel: position 30 holds the
    // id, name, range and default of pattern_snapshot.
    for (int i = 0; i < count; ++i)
    {
        const auto& row = table[(size_t) i];
        table_.ids.add (row.id);
        table_.names.add (row.name);
        table_.ranges.add (rangeOf (i));
        // The default is in plain units, not normalised: global_clock stores 5, which is 5/17 of
        // its range.
        table_.defaults.add (row.defaultValue);
    }
}
} // namespace VkParams
