#include "VkParamTable.h"

#include <gtest/gtest.h>

#include <set>

TEST (ParamTable, HasFiftyEightRowsFromSeqTypeToGlobalClock)
{
    VkParamTable table;
    VkParams::fillTable (table);

    ASSERT_EQ (table.ids.size(), 58);
    ASSERT_EQ (table.names.size(), 58);
    ASSERT_EQ (table.ranges.size(), 58);
    ASSERT_EQ (table.defaults.size(), 58);

    EXPECT_EQ (table.ids[0], "seqtype");
    EXPECT_EQ (table.names[0], "Seq Type");
    EXPECT_EQ (table.ids[57], "global_clock");
    EXPECT_EQ (table.names[57], "Global Clock");

    std::set<juce::String> unique (table.ids.begin(), table.ids.end());
    EXPECT_EQ (unique.size(), 58u);
}

TEST (ParamTable, NumberedFamiliesRunWithoutSeparator)
{
    VkParamTable table;
    VkParams::fillTable (table);

    for (int k = 0; k <= 6; ++k)
    {
        EXPECT_EQ (table.ids[1 + k], "reza_pitch_step" + juce::String (k));
        EXPECT_EQ (table.names[1 + k], "Reza Pitch" + juce::String (k));
    }

    EXPECT_EQ (VkParams::indexOf ("reza_pitch_step7"), -1);
    EXPECT_EQ (table.ids[8], "reza_stepbehave1");
    EXPECT_EQ (table.names[13], "Reza Step 0 Behave1");
    EXPECT_EQ (table.names[19], "Reza Step 0 Behave7");
    EXPECT_EQ (table.ids[24], "reza_knobrange5");
    EXPECT_EQ (table.ids[29], "reza_prob1");
    EXPECT_EQ (table.names[29], "Reza Prob");
    EXPECT_EQ (table.ids[34], "chainer_step1");
    EXPECT_EQ (table.ids[49], "chainer_step16");
    EXPECT_EQ (table.names[49], "Chainer Step16");
    EXPECT_EQ (table.names[50], "MidiInput OnOff");
    EXPECT_EQ (table.names[53], "Transpose");
}

TEST (ParamTable, RangeEndsStepsAndDefaults)
{
    struct Row { const char* id; float end; bool stepped; float defaultValue; };

    const Row rows[] = {
        { "seqtype", 4, true, 0 },               { "reza_pitch_step3", 12, true, 0 },
        { "reza_stepbehave2", 1, false, 0.5f },  { "reza_step0behave7", 1, false, 0.5f },
        { "reza_knobrange1", 1, false, 0 },      { "reza_knobrange3", 1, false, 1 },
        { "reza_knobrange5", 1, false, 0 },      { "reza_velorange1", 1, false, 0 },
        { "reza_velorange2", 1, false, 1 },      { "reza_gaterange1", 1, false, 0 },
        { "reza_gaterange2", 1, false, 1 },      { "reza_prob1", 1, false, 1 },
        { "pattern_snapshot", 11, true, 0 },     { "chainer_onoff", 1, true, 0 },
        { "chainer_size", 15, true, 3 },         { "chainer_speed", 5, true, 2 },
        { "chainer_step9", 11, true, 0 },        { "midiinput_input", 1, true, 0 },
        { "midi_mute", 1, true, 0 },             { "global_goct", 5, true, 2 },
        { "global_transp", 24, true, 12 },       { "global_swing", 1, false, 0 },
        { "global_root", 12, true, 0 },          { "global_scale", 23, true, 0 },
        { "global_clock", 17, true, 5 },
    };

    VkParamTable table;
    VkParams::fillTable (table);

    for (const auto& row : rows)
    {
        const int index = VkParams::indexOf (row.id);
        ASSERT_GE (index, 0) << row.id;
        EXPECT_EQ (table.ranges[index].start, 0.0f) << row.id;
        EXPECT_EQ (table.ranges[index].end, row.end) << row.id;
        EXPECT_EQ (table.ranges[index].interval, row.stepped ? 1.0f : 0.0f) << row.id;
        EXPECT_EQ (table.ranges[index].skew, 1.0f) << row.id;
        EXPECT_EQ (table.defaults[index], row.defaultValue) << row.id;
        EXPECT_EQ (VkParams::paramMax (index), row.end) << row.id;
    }

    // Normalised defaults: plain / range end.
    EXPECT_FLOAT_EQ (table.defaults[32] / VkParams::paramMax (32), 0.2f);
    EXPECT_FLOAT_EQ (table.defaults[57] / VkParams::paramMax (57), 5.0f / 17.0f);
}

TEST (ParamTable, ParamMaxMatchesEveryRangeEnd)
{
    VkParamTable table;
    VkParams::fillTable (table);

    // The range ends by index, as the parameter list gives them.
    std::vector<float> ends (58, 1.0f);
    ends[0] = 4;
    for (int i = 1; i <= 7; ++i) ends[(size_t) i] = 12;
    ends[30] = 11;
    ends[32] = 15;
    ends[33] = 5;
    for (int i = 34; i <= 49; ++i) ends[(size_t) i] = 11;
    ends[52] = 5;
    ends[53] = 24;
    ends[55] = 12;
    ends[56] = 23;
    ends[57] = 17;

    for (int i = 0; i < 58; ++i)
    {
        EXPECT_EQ (VkParams::paramMax (i), ends[(size_t) i]) << i;
        EXPECT_EQ (table.ranges[i].end, ends[(size_t) i]) << i;
    }

    EXPECT_EQ (VkParams::paramMax (-1), 1.0f);
    EXPECT_EQ (VkParams::paramMax (58), 1.0f);
}

TEST (ParamTable, FillingATableWithSurplusEntriesLeavesExactlyFiftyEight)
{
    VkParamTable table;

    for (int i = 0; i < 70; ++i)
    {
        table.ids.add ("x" + juce::String (i));
        table.names.add ("x");
        table.ranges.add ({ 0.0f, 2.0f });
        table.defaults.add (9.0f);
    }

    VkParams::fillTable (table);

    EXPECT_EQ (table.ids.size(), 58);
    EXPECT_EQ (table.names.size(), 58);
    EXPECT_EQ (table.ranges.size(), 58);
    EXPECT_EQ (table.defaults.size(), 58);
    EXPECT_EQ (table.ids[0], "seqtype");
}
