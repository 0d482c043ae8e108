// Built with clang's RealtimeSanitizer: generateBlock runs inside a nonblocking function, and
// any allocation, lock wait or other blocking call within it aborts the test with a report.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vktest;

namespace
{
    constexpr int maxBlock = 1024;

    void generate (VkKorvix_MainEngine& engine, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi, int n) [[clang::nonblocking]]
    {
        engine.generateBlock (audio, midi, n);
    }

    // Something that plainly allocates, to show that the sanitizer is watching.
    int* allocateInRealtime() [[clang::nonblocking]]
    {
        return new int (42);
    }
}

TEST (Realtime, TheSanitizerCatchesAnAllocation)
{
    EXPECT_DEATH ({ delete allocateInRealtime(); }, "[Rr]eal-time");
}

TEST (Realtime, BlockGenerationNeitherAllocatesNorBlocks)
{
    VkKorvix_MainEngine engine;
    applyDefaults (engine);
    engine.prepareToPlay (48000.0, maxBlock);

    FakePlayHead head;
    engine.setPlayHead (&head);

    juce::AudioBuffer<float> audio (2, maxBlock);
    juce::MidiBuffer midi;
    VkKorvix_MainEngine::reserveMidiBuffer (midi);

    // Parameter changes from another thread all the while: every parameter, in and out of range.
    std::atomic<bool> stop { false };
    std::thread automation ([&]
    {
        juce::Random random (7);
        const auto& rows = VkParams::rows();

        while (! stop.load())
        {
            const auto& row = rows[(size_t) random.nextInt ((int) rows.size())];
            engine.setParameterById (row.id, random.nextFloat() * row.end * 1.2f - 0.1f * row.end);
            engine.setPatternParameterById (random.nextInt (12), "reza_pitch_step3", (float) random.nextInt (13));
            std::this_thread::yield();
        }
    });

    juce::Random random (11);
    int notes = 0;
    double ppq = 0.0;

    auto play = [&] (int blocks, bool playing)
    {
        for (int b = 0; b < blocks; ++b)
        {
            const int n = 1 + random.nextInt (maxBlock);
            head.playing = playing;
            head.ppq = ppq;
            generate (engine, audio, midi, n);

            for (const auto meta : midi)
                notes += (meta.data[0] & 0xf0) == 0x90 ? 1 : 0;

            if (playing)
                ppq += n * head.bpm / (60.0 * 48000.0);
        }
    };

    for (int round = 0; round < 60; ++round)
    {
        // Main thread settings on top of the automation: chaining, muting, start sync.
        engine.setParameterById ("chainer_onoff", round % 2 == 0 ? 1.0f : 0.0f);
        engine.setParameterById ("midi_mute", round % 6 == 3 ? 1.0f : 0.0f);
        engine.setStartSync (round % 6 == 4);
        head.bpm = 60.0 + 30.0 * (round % 6);

        play (600, true);
        ppq = std::max (0.0, ppq - 6.0);   // loop back
        play (300, true);
        play (3, false);                   // stop: note-offs, then all notes off
        ppq = -1.0;                        // pre-roll
        play (100, true);
    }

    head.failing = true;
    play (5, true);

    stop = true;
    automation.join();

    EXPECT_GT (notes, 0);
}
