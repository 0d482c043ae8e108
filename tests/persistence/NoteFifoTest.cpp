// The queue of incoming note-ons: oldest first, the newest dropped when full, and nothing
// lost, doubled or reordered while the audio thread pushes and the message thread pops.

#include "VkNoteFifo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
TEST (NoteFifo, PopsOldestFirst)
{
    VkNoteFifo fifo;
    int note = -1;

    EXPECT_TRUE (fifo.isEmpty());
    EXPECT_FALSE (fifo.pop (note));

    for (int n : { 40, 41, 36, 84 })
        ASSERT_TRUE (fifo.push (n));

    EXPECT_EQ (fifo.size(), 4);

    for (int expected : { 40, 41, 36, 84 })
    {
        ASSERT_TRUE (fifo.pop (note));
        EXPECT_EQ (note, expected);
    }

    EXPECT_FALSE (fifo.pop (note));
}

TEST (NoteFifo, WhenFullDropsTheNewestAndKeepsTheRest)
{
    VkNoteFifo fifo;

    for (int i = 0; i < VkNoteFifo::capacity; ++i)
        ASSERT_TRUE (fifo.push (i % 128)) << i;

    EXPECT_FALSE (fifo.push (127));
    EXPECT_FALSE (fifo.push (126));
    EXPECT_EQ (fifo.size(), VkNoteFifo::capacity);

    int note = -1;

    for (int i = 0; i < VkNoteFifo::capacity; ++i)
    {
        ASSERT_TRUE (fifo.pop (note));
        ASSERT_EQ (note, i % 128) << i;
    }

    EXPECT_FALSE (fifo.pop (note));

    // Room again after the drain.
    EXPECT_TRUE (fifo.push (60));
    ASSERT_TRUE (fifo.pop (note));
    EXPECT_EQ (note, 60);
}

TEST (NoteFifo, KeepsOrderAcrossTheWrapOfItsStorage)
{
    VkNoteFifo fifo;
    int next = 0, expected = 0, note = -1;

    // Uneven bursts and drains walk the read and write positions round the storage many times.
    for (int round = 0; round < 500; ++round)
    {
        for (int i = 0; i < 1 + round % 37; ++i)
            ASSERT_TRUE (fifo.push (next++));

        for (int i = 0; i < 1 + round % 43 && fifo.pop (note); ++i)
            ASSERT_EQ (note, expected++);
    }

    while (fifo.pop (note))
        ASSERT_EQ (note, expected++);

    EXPECT_EQ (expected, next);
}

TEST (NoteFifo, OneProducerOneConsumerLoseNothingThatWasAccepted)
{
    VkNoteFifo fifo;
    constexpr int total = 200000;
    std::vector<int> accepted, received;
    accepted.reserve (total);
    received.reserve (total);
    std::atomic<bool> producerDone { false };

    std::thread audio ([&]
    {
        for (int i = 0; i < total; ++i)
        {
            if (fifo.push (i))
            {
                accepted.push_back (i);
            }
            else if (accepted.size() < 4 * (size_t) VkNoteFifo::capacity)
            {
                // Until the ring has wrapped a few times, wait for the reader rather than drop:
                // on a loaded machine it may not have run yet, and the test would never wrap.
                while (! fifo.push (i))
                    std::this_thread::yield();

                accepted.push_back (i);
            }

            if (i % 64 == 0)
                std::this_thread::yield();
        }

        producerDone = true;
    });

    std::thread message ([&]
    {
        int note = 0;

        for (;;)
        {
            const bool done = producerDone.load();

            while (fifo.pop (note))
                received.push_back (note);

            if (done)
                break;

            std::this_thread::yield();
        }
    });

    audio.join();
    message.join();

    EXPECT_EQ (received, accepted);
    EXPECT_GT (accepted.size(), (size_t) VkNoteFifo::capacity);
}
} // namespace
