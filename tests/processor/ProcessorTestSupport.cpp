/*
 * Stands in for a host: gives the processor a transport, feeds it blocks and runs the message loop
 * by hand, so that a test decides when timers and posted messages take effect. A Rig joins the
 * parts: its constructor attaches the play head before preparing the processor, and each block is
 * processed at the current position before the transport moves on. The pattern and snapshot
 * helpers turn indices into the normalised values and tree nodes that the processor works with.
 */
#include "ProcessorTestSupport.h"
#include "VkTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace juce
{
    // The Linux message loop's single step; the tests drive the message thread by hand.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace vktest
{
    void runMessageLoop (int ms)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + ms;

        // Sleeps only when the queue is empty, so waiting does not spin. With ms at 0 nothing is
        // dispatched.
        while (juce::Time::getMillisecondCounterHiRes() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    void selectPattern (VkkorvixAudioProcessor& p, int q)
    {
        // Twelve patterns span 0 to 1 in 11 steps: q = 3 gives 3/11.
        p.setParameterNormalised (VkParams::patternSnapshot, (float) q / 11.0f);
    }

    bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

        while (! condition() && juce::Time::getMillisecondCounterHiRes() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);

        // Asked again, so a condition met by the last message counts even after the timeout; it
        // must bear repeated calls.
        return condition();
    }

    juce::Optional<juce::AudioPlayHead::PositionInfo> FakePlayHead::getPosition() const
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        info.setTimeInSamples (samplePosition);
        info.setTimeSignature (TimeSignature { 4, 4 });
        return info;
    }

    void FakePlayHead::advance (int numSamples)
    {
        samplePosition += numSamples;

        // At 120 bpm and 44100 Hz, 22050 samples add 22050 * 120 / (60 * 44100) = 1 quarter note.
        // When stopped, only the sample position moves.
        if (playing)
            ppq += numSamples * bpm / (60.0 * sampleRate);
    }

    Rig::Rig (int size)
        : processor (std::make_unique<VkkorvixAudioProcessor>()),
          audio (2, size),
          blockSize (size)
    {
        processor->setPlayHead (&playHead);
        processor->prepareToPlay (playHead.sampleRate, blockSize);
    }

    std::vector<std::pair<juce::int64, juce::MidiMessage>> Rig::block (juce::MidiBuffer incoming)
    {
        audio.setSize (2, blockSize, false, false, true);
        // Read before advance(), since event positions count from this block's first sample.
        const auto start = playHead.samplePosition;
        processor->processBlock (audio, incoming);
        playHead.advance (blockSize);

        std::vector<std::pair<juce::int64, juce::MidiMessage>> out;

        // processBlock has by now replaced the buffer's input with its output.
        for (const auto metadata : incoming)
            out.emplace_back (start + metadata.samplePosition, metadata.getMessage());

        return out;
    }

    int indexOf (const VkkorvixAudioProcessor& p, const juce::String& id)
    {
        return p.parameterIds.indexOf (id);
    }

    float snapshotValue (VkkorvixAudioProcessor& p, int pattern, int parameterIndex)
    {
        const auto child = p.rezaSnapshotTree.getChildWithName (VkPatternSnapshotHandler::snapshotChildType (pattern));
        return VkParamBase::readSnapshotValue (child, juce::Identifier (p.parameterIds[parameterIndex]));
    }
}

// Every test runs on the message thread of a framework that is set up once, with a home folder
// of its own so that the settings file never touches the real one.
int main (int argc, char** argv)
{
    // Being static, it also outlives the framework object below, which is destroyed when main
    // returns.
    static vktest::PrivateHome home;   // removed on exit() too, not only on return
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
