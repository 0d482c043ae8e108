// Saving and restoring the host state as far as the processor's own mechanisms go: after a
// restore every pattern record of the unit plays the restored snapshots.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    constexpr int pitch0 = VkParams::rezaPitch0, prob = VkParams::rezaProb, pattern = VkParams::patternSnapshot;

    // Twelve distinct patterns: pattern q has pitch q and probability (q + 1) / 16; the last
    // one selected is pattern 7.
    juce::MemoryBlock twelvePatternState()
    {
        VkkorvixAudioProcessor source;

        for (int q = 0; q < 12; ++q)
        {
            source.setParameterNormalised (pattern, (float) q / 11.0f);
            source.setParameterNormalised (pitch0, (float) q / 12.0f);
            source.setParameterNormalised (prob, (float) (q + 1) / 16.0f);
        }

        source.setParameterNormalised (pattern, 7.0f / 11.0f);
        source.presetNameValue = "Twelve";

        juce::MemoryBlock chunk;
        source.getStateInformation (chunk);
        return chunk;
    }

    void expectTwelvePatterns (VkkorvixAudioProcessor& p)
    {
        EXPECT_EQ (p.currentPattern, 7);
        EXPECT_EQ (p.engine->getPatternIndex(), 7);
        EXPECT_EQ (p.getParameterPlain (pitch0), 7.0f);

        for (int q = 0; q < 12; ++q)
        {
            const auto record = p.engine->getRezaUnit().getPattern (q);
            EXPECT_EQ (record.pitches[0], q) << q;
            EXPECT_FLOAT_EQ (record.probability, (float) (q + 1) / 16.0f) << q;
        }
    }
}

TEST (State, RestoreLoadsEveryPatternRecordOfTheUnit)
{
    const auto chunk = twelvePatternState();

    VkkorvixAudioProcessor target;
    target.setStateInformation (chunk.getData(), (int) chunk.getSize());

    expectTwelvePatterns (target);
    EXPECT_EQ (target.presetNameValue.toString(), "Twelve");

    // Selecting a pattern recalls what was saved for it.
    target.setParameterNormalised (pattern, 3.0f / 11.0f);
    EXPECT_EQ (target.getParameterPlain (pitch0), 3.0f);
    EXPECT_FLOAT_EQ (target.getParameterNormalised (prob), 4.0f / 16.0f);
}

TEST (State, RestoreFromAHostThreadEndsTheSame)
{
    const auto chunk = twelvePatternState();

    VkkorvixAudioProcessor target;
    target.setParameterNormalised (pattern, 2.0f / 11.0f);

    std::thread host ([&] { target.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
    host.join();

    // The engine and every record of the unit play the document at once.
    EXPECT_EQ (target.engine->getPatternIndex(), 7);

    for (int q = 0; q < 12; ++q)
        EXPECT_EQ (target.engine->getRezaUnit().getPattern (q).pitches[0], q) << q;

    // The preset name is a value the panels listen to, and the shown pattern is the message
    // thread's too: both change there.
    vktest::runMessageLoopUntil ([&] { return target.presetNameValue.toString() == "Twelve" && target.currentPattern == 7; });
    EXPECT_EQ (target.presetNameValue.toString(), "Twelve");
    expectTwelvePatterns (target);

    target.setParameterNormalised (pattern, 11.0f / 11.0f);
    EXPECT_EQ (target.getParameterPlain (pitch0), 11.0f);
}
