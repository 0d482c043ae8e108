/*
 * Checks that VkParams::fillTable lays out the plugin's 58 parameters as expected. The table is a
 * set of parallel arrays, so one index has to mean the same parameter in the ids, names, ranges
 * and defaults, and in VkParams::paramMax and indexOf as well. Each test fills its own table and
 * compares it with fixed values or with the expected list.
 */
#include "VkExpectedParameters.h"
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

    // A set drops duplicates, so a size of 58 means that no id occurs twice.
    std::set<juce::String> unique (table.ids.begin(), table.ids.end());
    EXPECT_EQ (unique.size(), 58u);
}

// Every row against the list a host must see: id, name, a linear range from 0 with its end,
// whole steps or continuous, the default, and paramMax.
TEST (ParamTable, EveryRowIsTheExpectedParameter)
{
    VkParamTable table;
    VkParams::fillTable (table);
    const auto expected = vktest::expectedParameters();
    // Stops here on a length mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ (table.ids.size(), (int) expected.size());

    for (int i = 0; i < table.ids.size(); ++i)
    {
        const auto& e = expected[(size_t) i];
        EXPECT_EQ (table.ids[i], juce::String (e.id)) << i;
        EXPECT_EQ (table.names[i], juce::String (e.name)) << i;
        EXPECT_EQ (table.ranges[i].start, 0.0f) << e.id;
        EXPECT_EQ (table.ranges[i].end, e.end) << e.id;
        EXPECT_EQ (table.ranges[i].interval, e.stepped ? 1.0f : 0.0f) << e.id;
        EXPECT_EQ (table.ranges[i].skew, 1.0f) << e.id;
        EXPECT_EQ (table.defaults[i], e.defaultPlain) << e.id;
        EXPECT_EQ (VkParams::paramMax (i), e.end) << e.id;
        EXPECT_EQ (VkParams::indexOf (e.id), i) << e.id;
    }

    // Numbered families run without a separator and stop at their last number.
    EXPECT_EQ (VkParams::indexOf ("reza_pitch_step7"), -1);
    EXPECT_EQ (VkParams::indexOf ("reza_pitch_step_0"), -1);
    // An index outside the table gives 1, so dividing by the result leaves a value unchanged.
    EXPECT_EQ (VkParams::paramMax (-1), 1.0f);
    EXPECT_EQ (VkParams::paramMax (58), 1.0f);

    // Normalised defaults: plain / range end.
    EXPECT_FLOAT_EQ (table.defaults[32] / VkParams::paramMax (32), 0.2f);
    EXPECT_FLOAT_EQ (table.defaults[57] / VkParams::paramMax (57), 5.0f / 17.0f);
}

TEST (ParamTable, FillingATableWithSurplusEntriesLeavesExactlyFiftyEight)
{
    VkParamTable table;

    // 70 old rows tell the possible mistakes apart: appending would end at 128 rows, overwriting
    // in place at 70.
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
