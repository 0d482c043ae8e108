// Restores on a host thread while the host also switches patterns and the message thread does
// its deferred pattern work: once everything settles, the state is the last document's.

#include "StateTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace statetest;

TEST (StateConcurrency, RestoresAgainstQueuedPatternChangesEndAsTheDocument)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 31);
    const auto chunk = chunkOf (source);
    const auto expectedValues = parameterValues (source);
    const auto expectedSnapshots = snapshotValues (source);

    VkkorvixAudioProcessor p;
    auto* patternParam = p.getParameters()[VkParams::patternSnapshot];
    std::atomic<bool> done { false };

    std::thread host ([&]
    {
        juce::Random r (5);

        for (int round = 0; round < 200; ++round)
        {
            // Pattern changes the message thread has to carry out, then a restore that makes them stale.
            for (int i = 0; i < 3; ++i)
                patternParam->setValueNotifyingHost ((float) r.nextInt (12) / 11.0f);

            p.setStateInformation (chunk.getData(), (int) chunk.getSize());

            juce::MemoryBlock saved;
            p.getStateInformation (saved);
            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }

        done.store (true);
    });

    while (! done.load())
        vktest::runMessageLoop (1);

    host.join();
    vktest::runMessageLoop (50);

    EXPECT_EQ (parameterValues (p), expectedValues);
    EXPECT_EQ (snapshotValues (p), expectedSnapshots);
    EXPECT_EQ (p.currentPattern, 5);
    EXPECT_EQ (p.engine->getPatternIndex(), 5);
    EXPECT_EQ (chunkOf (p), chunk);
}
