#include "VkNoteWake.h"

#include <algorithm>

static_assert (std::atomic<double>::is_always_lock_free, "the audio thread stores the block's end without a lock");

VkNoteWake::VkNoteWake (const VkNoteFifo& q, std::function<void()> callback)
    : juce::Thread ("VK note wake"), queue (q), onNotesQueued (std::move (callback))
{
}

VkNoteWake::~VkNoteWake()
{
    // The thread first, so that it cannot ask for a callback after the pending one is cancelled.
    setWatching (false);
    cancelPendingUpdate();
}

void VkNoteWake::blockEnded() noexcept
{
    lastBlockEndMs.store (juce::Time::getMillisecondCounterHiRes());
    blocksEnded.fetch_add (1);
}

void VkNoteWake::setWatching (bool shouldWatch)
{
    if (shouldWatch == isThreadRunning())
        return;

    if (shouldWatch)
    {
        recentBlockIntervals.fill (0.0);
        startThread (juce::Thread::Priority::high);
    }
    else
    {
        signalThreadShouldExit();
        notify();
        stopThread (-1);
    }
}

bool VkNoteWake::isWatching() const noexcept
{
    return isThreadRunning();
}

void VkNoteWake::run()
{
    auto seen = blocksEnded.load();
    auto seenEnd = lastBlockEndMs.load();

    while (! threadShouldExit())
    {
        // The count after the time, which the audio thread stores first: a new count comes
        // with its block's end or a later one.
        if (const auto blocks = blocksEnded.load(); blocks != seen)
        {
            const auto end = lastBlockEndMs.load();
            recentBlockIntervals[nextInterval] = (end - seenEnd) / (double) (juce::uint32) (blocks - seen);
            nextInterval = (nextInterval + 1) % recentBlockIntervals.size();
            seen = blocks;
            seenEnd = end;
        }

        // Reads the queue's positions only; a wake already on its way is not posted again.
        if (! queue.isEmpty())
            triggerAsyncUpdate();

        wait (msUntilNextLook (seenEnd, juce::Time::getMillisecondCounterHiRes()));
    }
}

int VkNoteWake::msUntilNextLook (double lastBlockEnd, double now) const noexcept
{
    if (now - lastBlockEnd > idleAfterMs)
        return idleLookIntervalMs;

    // No block comes sooner after the last one than the shortest time between blocks seen of
    // late (0 while still unknown, or when they come in bursts).
    const auto shortest = *std::min_element (recentBlockIntervals.begin(), recentBlockIntervals.end());
    const auto untilDue = lastBlockEnd + shortest - now;

    return untilDue > 2.0 * lookIntervalMs ? (int) (untilDue - lookIntervalMs) : lookIntervalMs;
}

void VkNoteWake::handleAsyncUpdate()
{
    onNotesQueued();
}
