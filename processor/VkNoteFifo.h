#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Fixed-capacity queue of MIDI note numbers from the audio thread to the message thread.

    Exactly one thread pushes and exactly one thread pops. Neither side allocates, locks or
    waits: push() runs in the audio callback, so a full queue drops the note being pushed
    instead of blocking; the notes already queued keep their order. */
class VkNoteFifo
{
public:
    /** How many notes the queue holds at most. A drain every millisecond empties it long
        before a realistic burst of note-ons fills it. */
    static constexpr int capacity = 1024;

    VkNoteFifo() = default;

    /** Producer side. Returns false, and drops the note, when the queue is full. */
    bool push (int noteNumber) noexcept
    {
        const auto scope = fifo.write (1);

        if (scope.blockSize1 + scope.blockSize2 == 0)
            return false;

        storage[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)] = noteNumber;
        return true;
    }

    /** Consumer side. Takes the oldest note; returns false when the queue is empty. */
    bool pop (int& noteNumber) noexcept
    {
        const auto scope = fifo.read (1);

        if (scope.blockSize1 + scope.blockSize2 == 0)
            return false;

        noteNumber = storage[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
        return true;
    }

    /** Number of queued notes; exact only on the consumer side while nothing is pushed. */
    int size() const noexcept { return fifo.getNumReady(); }

    bool isEmpty() const noexcept { return size() == 0; }

private:
    // The framework's fifo keeps one slot free to tell full from empty.
    juce::AbstractFifo fifo { capacity + 1 };
    std::array<int, (size_t) capacity + 1> storage {};

    JUCE_DECLARE_NON_COPYABLE (VkNoteFifo)
};
