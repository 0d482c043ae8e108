// The audio block under RealtimeSanitizer: processBlock with incoming notes, while a host thread
// automates parameters and the message thread changes patterns, must never allocate, lock or
// wait. Any such call inside the real-time scope aborts the test with a report.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
    // The scope RealtimeSanitizer watches: everything called from here is checked.
    void runBlock (VkkorvixAudioProcessor& p, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) [[clang::nonblocking]]
    {
        p.processBlock (audio, midi);
    }
}

TEST (Realtime, ProcessBlockNeverBlocksWithMidiInAutomationAndPatternChanges)
{
    vktest::Rig rig (256);
    auto& p = *rig.processor;
    p.setParameterNormalised (50, 1.0f);

    std::atomic<bool> stop { false };

    std::thread host ([&]
    {
        juce::Random r (1);
        const auto& params = p.getParameters();

        while (! stop.load())
        {
            const int index = r.nextInt (params.size());

            if (index != 51)
                params[index]->setValueNotifyingHost (r.nextFloat());

            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }
    });

    std::thread audio ([&]
    {
        juce::Random r (2);
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        int blocks = 0;

        while (! stop.load())
        {
            midi.clear();

            if (r.nextInt (3) == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 36 + r.nextInt (12), (juce::uint8) 100), r.nextInt (256));

            if (r.nextInt (5) == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60 + r.nextInt (25), (juce::uint8) 100), r.nextInt (256));

            // Stop the transport now and then, so the stop path runs too.
            rig.playHead.playing = (++blocks / 200) % 4 != 3;
            runBlock (p, buffer, midi);
            rig.playHead.advance (256);
            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }
    });

    juce::Random r (3);
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;

    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        p.setParameterNormalised (30, (float) r.nextInt (12) / 11.0f);
        p.setParameterNormalised (1 + r.nextInt (29), r.nextFloat());
        vktest::runMessageLoop (3);
    }

    stop.store (true);
    host.join();
    audio.join();

    SUCCEED();
}
