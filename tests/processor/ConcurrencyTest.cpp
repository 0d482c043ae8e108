// Everything at once, as a host does it: automation and state calls on a host thread, blocks
// with incoming notes on the audio thread, pattern changes, edits and undo on the message thread.
// Run under ThreadSanitizer as well.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

TEST (Concurrency, HostAutomationAudioBlocksAndTheMessageThreadTogether)
{
    vktest::Rig rig (256);
    auto& p = *rig.processor;
    p.setParameterNormalised (50, 1.0f);   // incoming notes switch patterns

    juce::MemoryBlock savedState;
    p.getStateInformation (savedState);

    std::atomic<bool> stop { false };

    std::thread host ([&]
    {
        juce::Random r (1);
        const auto& params = p.getParameters();
        int round = 0;

        while (! stop.load())
        {
            const int index = r.nextInt (params.size());
            const float value = r.nextInt (25) == 0 ? std::nanf ("") : r.nextFloat() * 1.2f - 0.1f;

            if (index != 51)   // keep the sequencer audible
                params[index]->setValueNotifyingHost (value);

            if (++round % 200 == 0)
            {
                juce::MemoryBlock state;
                p.getStateInformation (state);
                p.setStateInformation (savedState.getData(), (int) savedState.getSize());
            }

            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    std::thread audio ([&]
    {
        juce::Random r (2);

        while (! stop.load())
        {
            juce::MidiBuffer in;

            if (r.nextInt (3) == 0)
                in.addEvent (juce::MidiMessage::noteOn (1, r.nextBool() ? 36 + r.nextInt (12) : 60 + r.nextInt (25),
                                                        (juce::uint8) 100), r.nextInt (256));

            rig.block (in);
            std::this_thread::sleep_for (std::chrono::microseconds (500));
        }
    });

    juce::Random r (3);
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;

    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        switch (r.nextInt (6))
        {
            case 0:  p.setParameterNormalised (30, (float) r.nextInt (12) / 11.0f); break;
            case 1:  p.undoManager->undo(); break;
            case 2:  p.undoManager->redo(); break;
            case 3:  p.copyOrPastePattern (r.nextInt (2)); break;
            case 4:  p.randomiseOrResetPitch (r.nextInt (2)); break;
            default: p.setParameterNormalised (1 + r.nextInt (29), r.nextFloat()); break;
        }

        vktest::runMessageLoop (2);
    }

    stop.store (true);
    host.join();
    audio.join();
    vktest::runMessageLoop (30);

    for (auto* param : p.getParameters())
    {
        EXPECT_TRUE (std::isfinite (param->getValue()));
        EXPECT_GE (param->getValue(), 0.0f);
        EXPECT_LE (param->getValue(), 1.0f);
    }

    // Once everything settled, the pattern shown is the pattern selected and played.
    EXPECT_EQ (p.currentPattern, (int) p.getParameterPlain (30));
    EXPECT_EQ (p.engine->getPatternIndex(), p.currentPattern);

    ASSERT_EQ (p.rezaSnapshotTree.getNumChildren(), 12);

    for (int c = 0; c < 12; ++c)
    {
        const auto child = p.rezaSnapshotTree.getChild (c);
        EXPECT_EQ (child.getNumProperties(), 29);

        for (int k = 0; k < child.getNumProperties(); ++k)
        {
            const auto v = (double) child[child.getPropertyName (k)];
            EXPECT_TRUE (v >= 0.0 && v <= 1.0) << c << " " << k;
        }
    }

    // And it still plays. The storm may have left any values (probability 0, velocities 0, a
    // chain of silent patterns), so the state from before it is restored first.
    p.setStateInformation (savedState.getData(), (int) savedState.getSize());
    vktest::runMessageLoop (30);

    int noteOns = 0;

    for (int i = 0; i < 400; ++i)
        for (const auto& e : rig.block())
            noteOns += e.second.isNoteOn() ? 1 : 0;

    EXPECT_GT (noteOns, 0);
}
