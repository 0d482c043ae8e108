// The scale-notes text the panels read, rebuilt after every root or scale change.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace
{
    constexpr int root = VkParams::globalRoot, scale = VkParams::globalScale;

    // The text for a root and a scale table, written out the long way: pitch class k = root + i
    // is quantised to root + table[i].
    juce::String expectedText (int rootNote, const std::array<int, 12>& table)
    {
        std::array<int, 12> map {};

        for (int i = 0; i < 12; ++i)
            map[(size_t) ((rootNote + i) % 12)] = (rootNote + table[(size_t) i]) % 12;

        juce::StringArray parts;

        for (int k = 0; k < 12; ++k)
            parts.add (juce::String (k) + "_" + juce::String (map[(size_t) k]));

        return parts.joinIntoString ("_");
    }
}

TEST (ScaleNotes, TextFollowsRootAndScale)
{
    const std::array<int, 12> chromatic { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    const std::array<int, 12> second { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 };

    struct Case { int rootNote; int scaleIndex; juce::String expected; };
    const Case cases[] = {
        { 0, 0, "0_0_1_1_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11" },
        { 2, 1, "0_11_1_1_2_2_3_2_4_4_5_4_6_6_7_7_8_7_9_9_10_9_11_11" },
        { 12, 0, expectedText (0, chromatic) },
        { 7, 1, expectedText (7, second) },
        { 11, 1, expectedText (11, second) },
    };

    VkkorvixAudioProcessor p;
    EXPECT_EQ (p.scaleNotesValue.toString(), cases[0].expected);

    for (const auto& c : cases)
    {
        p.setParameterNormalised (root, (float) c.rootNote / 12.0f);
        p.setParameterNormalised (scale, (float) c.scaleIndex / 23.0f);
        EXPECT_EQ (p.scaleNotesValue.toString(), c.expected) << c.rootNote << " " << c.scaleIndex;
        EXPECT_EQ (p.engine->getRoot(), c.rootNote);
        EXPECT_EQ (p.engine->getScale(), c.scaleIndex);
    }
}

// A root change from a host thread reaches the engine at once; the text, which panels listen
// to, is written on the message thread.
TEST (ScaleNotes, ChangeFromAnotherThreadIsPublishedOnTheMessageThread)
{
    VkkorvixAudioProcessor p;
    const auto before = p.scaleNotesValue.toString();

    std::thread host ([&]
    {
        p.parameters->getParameter ("global_scale")->setValueNotifyingHost (1.0f / 23.0f);
        p.parameters->getParameter ("global_root")->setValueNotifyingHost (2.0f / 12.0f);
    });
    host.join();

    EXPECT_EQ (p.engine->getRoot(), 2);
    EXPECT_EQ (p.scaleNotesValue.toString(), before);

    vktest::runMessageLoopUntil ([&] { return p.scaleNotesValue.toString() != before; });

    EXPECT_EQ (p.scaleNotesValue.toString(), "0_11_1_1_2_2_3_2_4_4_5_4_6_6_7_7_8_7_9_9_10_9_11_11");
}
