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

// A host restoring a session on its thread again and again while the user edits, undoes and
// redoes on the message thread: nothing breaks meanwhile, and once the last restore has landed no
// undo goes behind it, however soon it follows.
TEST (StateConcurrency, UndoAgainstRestoresOnAHostThreadNeverGoesBehindTheLastRestore)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 41);
    const auto chunk = chunkOf (source);

    VkkorvixAudioProcessor p;
    std::atomic<bool> done { false };

    std::thread host ([&]
    {
        for (int round = 0; round < 100; ++round)
        {
            p.setStateInformation (chunk.getData(), (int) chunk.getSize());
            std::this_thread::sleep_for (std::chrono::microseconds (700));
        }

        done.store (true);
    });

    juce::Random r (7);

    while (! done.load())
    {
        switch (r.nextInt (5))
        {
            case 0:  p.setParameterNormalised (VkParams::patternSnapshot, (float) r.nextInt (12) / 11.0f); break;
            case 1:  p.undoStep(); break;
            case 2:  p.redoStep(); break;
            default: p.setParameterNormalised (1 + r.nextInt (29), r.nextFloat()); break;
        }

        vktest::runMessageLoop (1);
    }

    host.join();

    std::thread last ([&] { p.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
    last.join();

    for (int i = 0; i < 3; ++i)
        p.undoStep();

    EXPECT_EQ (chunkOf (p), chunk);
    vktest::runMessageLoop (60);
    EXPECT_EQ (chunkOf (p), chunk);
    EXPECT_FALSE (p.undoManager->canUndo());
}
