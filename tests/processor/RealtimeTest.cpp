// The audio thread under RealtimeSanitizer: blocks of 1 sample, of the prepared size and of 8
// times the prepared size, a change of every one of the 58 parameters delivered on the audio
// thread, and pattern changes there, while the message thread shows what changed and takes
// the snapshots now and then (so the audio thread also finds them taken). Any allocation, lock
// or wait inside the real-time scope aborts the test with a report.
//
// A parameter change is delivered as the framework delivers it, less the framework's own
// listener lock around the call: the parameter takes the value, then its listener hears of it.
// That lock is the framework's; it is only ever contended when two threads set one parameter
// at the same moment.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace
{
    constexpr int prepared = 256;

    void runBlock (VkkorvixAudioProcessor& p, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) [[clang::nonblocking]]
    {
        p.processBlock (audio, midi);
    }

    void deliverParameterChange (juce::AudioProcessorParameter::Listener& processor, juce::AudioProcessorParameter& param,
                                 int index, float value) [[clang::nonblocking]]
    {
        param.setValue (value);
        processor.parameterValueChanged (index, value);
    }

    // A value for each parameter that keeps the sequencer audible: not muted, never silent.
    float audibleValue (int index, juce::Random& r)
    {
        switch (index)
        {
            case VkParams::midiMute:    return 0.0f;
            case VkParams::rezaProb:    return 0.5f + 0.5f * r.nextFloat();
            case VkParams::seqType:     return 1.0f;
            default:                    return r.nextFloat();
        }
    }
}

TEST (Realtime, AudioThreadNeverAllocatesOrWaitsAndTheSequencerPlays)
{
    vktest::Rig rig (prepared);
    auto& p = *rig.processor;
    p.setParameterNormalised (VkParams::midiInput, 1.0f);

    // Distinct patterns, so that every pattern change stores and recalls something.
    for (int q = 0; q < 12; ++q)
    {
        p.setParameterNormalised (VkParams::patternSnapshot, (float) q / 11.0f);
        p.setParameterNormalised (VkParams::rezaPitch0, (float) q / 12.0f);
    }

    auto& params = p.getParameters();
    std::atomic<bool> stop { false };
    std::atomic<int> noteOns { 0 }, blocks { 0 }, patternChanges { 0 };

    std::thread audio ([&]
    {
        juce::Random r (2);
        const std::array<int, 3> sizes { 1, prepared, 8 * prepared };
        juce::AudioBuffer<float> buffer (2, 8 * prepared);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        int next = 0;

        while (! stop.load())
        {
            const int n = sizes[(size_t) (blocks.load() % 3)];
            buffer.setSize (2, n, false, false, true);
            midi.clear();

            if (r.nextInt (4) == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 36 + r.nextInt (12), (juce::uint8) 100), 0);

            // Every parameter in turn, and a pattern change every third block.
            const int index = next++ % VkParams::count;
            deliverParameterChange (p, *params[index], index, audibleValue (index, r));

            if (blocks.load() % 3 == 0)
            {
                deliverParameterChange (p, *params[VkParams::patternSnapshot], VkParams::patternSnapshot,
                                        (float) r.nextInt (12) / 11.0f);
                ++patternChanges;
            }

            runBlock (p, buffer, midi);
            rig.playHead.advance (n);

            for (const auto metadata : midi)
                noteOns += metadata.getMessage().isNoteOn() ? 1 : 0;

            ++blocks;
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    // The message thread meanwhile: its timer shows what changed, a save takes the snapshots.
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;

    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        vktest::runMessageLoop (3);
        p.createStateXml();
    }

    stop.store (true);
    audio.join();

    EXPECT_GE (blocks.load(), 3 * VkParams::count);
    EXPECT_GT (patternChanges.load(), 20);
    EXPECT_GT (noteOns.load(), 20);
}
