#pragma once

#include <juce_events/juce_events.h>

#include "VkNoteFifo.h"

#include <array>
#include <atomic>
#include <functional>

/** Brings the notes that the audio thread queues to the message thread within about a
    millisecond of their block, while the audio thread does no more than queue them.

    The audio thread may not wake the message thread itself: posting a message takes locks and
    may allocate. So, while it watches, a thread of this object's own looks at the queue and,
    when it holds notes, has onNotesQueued called on the message thread.

    Notes come only with a block, so the thread looks when a block may have ended: it learns
    the pace of the host's blocks (the audio thread tells it when each one ends), sleeps until
    a millisecond before the next is due and then looks every millisecond until it has come.
    With blocks of 512 samples at 44.1 kHz that is three looks a block instead of twelve; when
    blocks come in bursts (several at once, then a pause), every millisecond. */
class VkNoteWake : private juce::Thread,
                   private juce::AsyncUpdater
{
public:
    static constexpr int lookIntervalMs = 1;

    /** After this long without a block the host has stopped its audio: a look every
        idleLookIntervalMs then, and the first block after the pause may wait that long. */
    static constexpr double idleAfterMs = 200.0;
    static constexpr int idleLookIntervalMs = 5;

    VkNoteWake (const VkNoteFifo& queue, std::function<void()> onNotesQueued);
    ~VkNoteWake() override;

    /** Audio thread, at the end of every block (after its notes are queued): a clock reading
        and two atomic stores. */
    void blockEnded() noexcept;

    /** Message thread: starts or stops the watching thread (stopping waits for it to end). */
    void setWatching (bool shouldWatch);
    bool isWatching() const noexcept;

private:
    void run() override;
    void handleAsyncUpdate() override;

    /** The watching thread: how long to sleep before the next look. */
    int msUntilNextLook (double lastBlockEnd, double now) const noexcept;

    const VkNoteFifo& queue;
    std::function<void()> onNotesQueued;

    std::atomic<double> lastBlockEndMs { 0.0 };
    std::atomic<juce::uint32> blocksEnded { 0 };

    // The watching thread's own: the time between blocks as it last saw it, a few times over;
    // the shortest is how soon the next block can come. Unknown (0) until seen.
    std::array<double, 16> recentBlockIntervals {};
    size_t nextInterval = 0;

    JUCE_DECLARE_NON_COPYABLE (VkNoteWake)
};
