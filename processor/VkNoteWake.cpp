#include "VkNoteWake.h"

VkNoteWake::VkNoteWake (const VkNoteFifo& q, std::function<void()> callback)
    : queue (q), onNotesQueued (std::move (callback))
{
}

VkNoteWake::~VkNoteWake()
{
    // The thread first, so that it cannot ask for a callback after the pending one is cancelled.
    stopTimer();
    cancelPendingUpdate();
}

void VkNoteWake::setWatching (bool shouldWatch)
{
    if (shouldWatch == isTimerRunning())
        return;

    if (shouldWatch)
        startTimer (intervalMs);
    else
        stopTimer();
}

bool VkNoteWake::isWatching() const noexcept
{
    return isTimerRunning();
}

void VkNoteWake::hiResTimerCallback()
{
    // Reads the queue's positions only; a wake already on its way is not posted again.
    if (! queue.isEmpty())
        triggerAsyncUpdate();
}

void VkNoteWake::handleAsyncUpdate()
{
    onNotesQueued();
}
