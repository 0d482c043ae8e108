#pragma once

#include <array>
#include <cstddef>

// (note, channel) of a note that sounds.
struct HeldNote
{
    int note = 0;
    int channel = 1;
};

// A first-in-first-out queue of fixed capacity: the audio thread keeps its sounding and pending
// notes in it without ever allocating. Pushing onto a full queue drops the new entry.
template <typename Element, int Capacity>
class VkFixedFifo
{
public:
    static constexpr int capacity = Capacity;

    bool push (const Element& e) noexcept
    {
        if (count == Capacity)
            return false;

        items[(std::size_t) ((head + count) % Capacity)] = e;
        ++count;
        return true;
    }

    // Removes the oldest entry; does nothing on an empty queue.
    void pop() noexcept
    {
        if (count == 0)
            return;

        head = (head + 1) % Capacity;
        --count;
    }

    const Element& front() const noexcept               { return items[(std::size_t) head]; }
    // The i-th oldest entry, 0 being the front.
    const Element& operator[] (int i) const noexcept    { return items[(std::size_t) ((head + i) % Capacity)]; }

    bool isEmpty() const noexcept                       { return count == 0; }
    int size() const noexcept                           { return count; }
    void clear() noexcept                               { head = 0; count = 0; }

private:
    std::array<Element, (std::size_t) Capacity> items {};
    int head = 0;
    int count = 0;
};

// The engine's queue of sounding notes. Each note-on adds one entry and each note-off removes the
// oldest; in practice it never holds more than a few, the capacity is a safe margin.
using VkHeldNoteQueue = VkFixedFifo<HeldNote, 128>;
