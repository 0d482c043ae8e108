#pragma once

#include <juce_events/juce_events.h>

#include "VkNoteFifo.h"

#include <functional>

/** Brings the notes that the audio thread queues to the message thread within about a
    millisecond, while the audio thread does no more than queue them.

    The audio thread may not wake the message thread itself: posting a message takes locks and
    may allocate. So, while it watches, a thread of this object's own looks at the queue every
    millisecond and, when it holds notes, has onNotesQueued called on the message thread. That
    glance costs the host far less than a message-thread timer every millisecond would: one
    thread wakes, and the message thread only when there are notes. */
class VkNoteWake : private juce::HighResolutionTimer,
                   private juce::AsyncUpdater
{
public:
    static constexpr int intervalMs = 1;

    VkNoteWake (const VkNoteFifo& queue, std::function<void()> onNotesQueued);
    ~VkNoteWake() override;

    /** Message thread: starts or stops the watching thread (stopping waits for it to end). */
    void setWatching (bool shouldWatch);
    bool isWatching() const noexcept;

private:
    void hiResTimerCallback() override;
    void handleAsyncUpdate() override;

    const VkNoteFifo& queue;
    std::function<void()> onNotesQueued;

    JUCE_DECLARE_NON_COPYABLE (VkNoteWake)
};
