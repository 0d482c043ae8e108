#pragma once

// Incoming notes timed as a musician meets them with the editor closed: the processor plays in
// real time on an audio thread of its own with "Midi Note Input" on, a transpose note comes in
// every few blocks, and each note's delay runs from the end of the block that brought it to the
// moment "global_transp" changes on the message thread. The calling thread is the message
// thread and runs its loop as a host's does, asleep until a message comes, so that only the
// processor's own timers and wake-ups decide when a note takes effect. Shared by the test,
// which bounds the delays loosely, and the benchmark, which prints them.

#include "VkTestPlayHead.h"
#include "VkkorvixAudioProcessor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace juce
{
    // The Linux message loop's single step: with false, it sleeps until a message comes.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace vktest
{
    /** Sends `count` transpose notes to a processor without an editor and returns each one's
        delay in milliseconds, in the order sent (a note that took no effect within a second
        counts as a second). With a burst of n, the host plays the 512 samples of each period as
        n blocks at once, as hosts whose device buffer is larger than their blocks do, and a
        note comes in any of them. Message thread. */
    inline std::vector<double> incomingNoteDelays (VkkorvixAudioProcessor& p, int count, juce::Random& random, int burst = 1)
    {
        constexpr int blockSize = 512;
        constexpr double sampleRate = 44100.0;

        VkTestPlayHead head;
        p.setPlayHead (&head);
        p.prepareToPlay (sampleRate, blockSize);
        p.setParameterNormalised (VkParams::midiInput, 1.0f);

        // When the transpose changed, as the message thread sees it.
        struct ChangeClock : juce::AudioProcessorParameter::Listener
        {
            void parameterValueChanged (int, float) override
            {
                at.store (juce::Time::getMillisecondCounterHiRes());
                ++changes;
            }

            void parameterGestureChanged (int, bool) override {}

            std::atomic<double> at { 0.0 };
            std::atomic<int> changes { 0 };
        } clock;

        auto* transpose = p.getParameters()[VkParams::globalTranspose];
        transpose->addListener (&clock);

        std::vector<double> delays;
        std::atomic<bool> done { false };

        std::thread audio ([&]
        {
            const int samples = blockSize / burst;
            juce::AudioBuffer<float> buffer (2, samples);
            juce::MidiBuffer midi;
            midi.ensureSize (1024);
            const auto period = std::chrono::microseconds ((std::int64_t) (blockSize * 1.0e6 / sampleRate));
            auto due = std::chrono::steady_clock::now();

            // One period at the wall clock's pace, with a note or without; returns when the
            // block with the note ended.
            const auto play = [&] (int note)
            {
                std::this_thread::sleep_until (due);
                due += period;
                const int noteBlock = random.nextInt (burst);
                double noteBlockEnd = 0.0;

                for (int b = 0; b < burst; ++b)
                {
                    midi.clear();

                    if (note > 0 && b == noteBlock)
                        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), samples / 2);

                    p.processBlock (buffer, midi);
                    head.ppq += samples * head.bpm / (60.0 * sampleRate);

                    if (b == noteBlock)
                        noteBlockEnd = juce::Time::getMillisecondCounterHiRes();
                }

                return noteBlockEnd;
            };

            // The host has played for a moment before the first note.
            for (int i = 0; i < 8; ++i)
                play (0);

            for (int n = 0; n < count; ++n)
            {
                // Every few blocks, at a moment that falls anywhere between the poll's ticks;
                // each note moves the transpose (it starts at 12: +0).
                for (int gap = random.nextInt ({ 1, 5 }); --gap >= 0;)
                    play (0);

                const int before = clock.changes.load();
                const double sent = play (n % 2 == 0 ? 64 : 67);

                while (clock.changes.load() == before && juce::Time::getMillisecondCounterHiRes() < sent + 1000.0)
                    play (0);

                delays.push_back (clock.changes.load() == before ? 1000.0 : clock.at.load() - sent);
            }

            done = true;
        });

        // The poll posts at least every 20 ms, so the loop sees `done` soon.
        while (! done)
            juce::dispatchNextMessageOnSystemQueue (false);

        audio.join();
        transpose->removeListener (&clock);
        return delays;
    }

    /** The value below which the given share of the delays lies (0.5: the median). */
    inline double delayQuantile (std::vector<double> delays, double share)
    {
        std::sort (delays.begin(), delays.end());
        return delays.empty() ? 0.0 : delays[(size_t) std::min ((double) delays.size() - 1, share * (double) delays.size())];
    }
}
