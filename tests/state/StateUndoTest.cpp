// A host's restore and the undo history: the restore is the bottom of the history whichever
// thread it comes on and however soon the undo follows, edits after it stay undoable, and the
// restore tells the parameters' listeners (the host among them) only the values it changes,
// each once.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): a restore
// that leaves the history as it was (one undo brings back the edits before it: the patch is
// gone); the undo path not taking in a restore from a host thread before the next poll; every
// value told again on a restore (the host heard 58 changes, the pattern twice); the values the
// restore set silently told again by the message thread afterwards.

#include "StateTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

using namespace statetest;

namespace
{
    enum class Thread { message, host };
    enum class Undo { atOnce, afterThePoll, onTheManager };

    void restore (VkkorvixAudioProcessor& p, const juce::MemoryBlock& chunk, Thread thread)
    {
        if (thread == Thread::message)
        {
            p.setStateInformation (chunk.getData(), (int) chunk.getSize());
            return;
        }

        std::thread host ([&] { p.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
        host.join();
    }

    void undo (VkkorvixAudioProcessor& p, Undo how)
    {
        if (how == Undo::afterThePoll)
            vktest::runMessageLoop (100);

        if (how == Undo::onTheManager)
            p.undoManager->undo();
        else
            p.undoStep();
    }

    // What every listener of the processor's parameters hears, as the host's wrapper hears it.
    struct Told : juce::AudioProcessorListener
    {
        explicit Told (VkkorvixAudioProcessor& proc) : p (proc)   { p.addListener (this); }
        ~Told() override                                          { p.removeListener (this); }

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            const std::lock_guard<std::mutex> lock (mutex);
            told.emplace_back (index, value);
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        std::vector<std::pair<int, float>> take()
        {
            const std::lock_guard<std::mutex> lock (mutex);
            return std::exchange (told, {});
        }

        VkkorvixAudioProcessor& p;
        std::mutex mutex;
        std::vector<std::pair<int, float>> told;
    };
}

// Edits in several patterns, closed steps of their own; then a session's chunk restored, on the
// message thread or on a host's, and the undo at once (before the message thread's poll), after
// the poll, or called straight on the undo manager: the state stays the restored one. An edit
// after the restore is undone back to it, and redone.
TEST (StateUndo, ARestoreIsTheBottomOfTheHistory)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 17);
    const auto chunk = chunkOf (source);

    for (const auto thread : { Thread::message, Thread::host })
    for (const auto how : { Undo::atOnce, Undo::afterThePoll, Undo::onTheManager })
    {
        SCOPED_TRACE (juce::String (thread == Thread::message ? "message thread" : "host thread") + ", undo "
                      + (how == Undo::atOnce ? "at once" : how == Undo::afterThePoll ? "after the poll" : "on the manager"));
        VkkorvixAudioProcessor p;
        double now = 1000.0;
        p.undoClock = [&now] { return now; };

        for (const int pattern : { 2, 6 })
        {
            vktest::selectPattern (p, pattern);
            p.setParameterNormalised (VkParams::rezaPitch0 + pattern % 7, 5.0f / 12.0f);
            p.setParameterNormalised (VkParams::globalSwing, 0.1f * (float) pattern);
            now += 100.0;
            p.closeUndoStep();
        }

        ASSERT_TRUE (p.undoManager->canUndo());

        restore (p, chunk, thread);
        undo (p, how);
        EXPECT_EQ (chunkOf (p), chunk);
        vktest::runMessageLoop (60);
        EXPECT_EQ (chunkOf (p), chunk);
        EXPECT_FALSE (p.undoManager->canUndo());

        // An edit after the restore: undone back to the restored state, and redone.
        now += 100.0;
        p.setParameterNormalised (VkParams::globalSwing, 0.95f);
        vktest::selectPattern (p, 0);
        now += 100.0;
        vktest::runMessageLoop (30);
        const auto edited = chunkOf (p);

        p.undoStep();
        EXPECT_EQ (chunkOf (p), chunk);
        EXPECT_EQ (p.currentPattern, source.currentPattern);
        p.redoStep();
        EXPECT_EQ (chunkOf (p), edited);
        p.undoStep();
        p.undoStep();
        EXPECT_EQ (chunkOf (p), chunk);
    }
}

// What a restore tells the listeners, on either thread, the message thread's poll afterwards
// included: nothing for the chunk of the state the processor is in; for another chunk exactly
// the values that change, each once, with its new value.
TEST (StateUndo, ARestoreTellsOnlyTheValuesItChanges)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 23);
    const auto other = chunkOf (source);

    for (const auto thread : { Thread::message, Thread::host })
    {
        SCOPED_TRACE (thread == Thread::message ? "message thread" : "host thread");
        VkkorvixAudioProcessor p;
        vktest::selectPattern (p, 3);
        p.setParameterNormalised (VkParams::rezaPitch0, 4.0f / 12.0f);
        vktest::runMessageLoop (60);
        Told told (p);

        restore (p, chunkOf (p), thread);
        vktest::runMessageLoop (60);
        EXPECT_TRUE (told.take().empty());

        const auto before = parameterValues (p);
        restore (p, other, thread);
        vktest::runMessageLoop (60);
        const auto after = parameterValues (p);
        ASSERT_EQ (after, parameterValues (source));

        std::map<int, int> times;

        for (const auto& [index, value] : told.take())
        {
            ++times[index];
            EXPECT_EQ (value, after[(size_t) index]) << p.parameterIds[index];
        }

        for (int i = 0; i < VkParams::count; ++i)
            EXPECT_EQ (times[i], before[(size_t) i] != after[(size_t) i] ? 1 : 0) << p.parameterIds[i];
    }
}
