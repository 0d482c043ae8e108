// Incoming notes on time with the editor closed, through the processor's real timers: a note
// takes effect within milliseconds of its block, while an instance that receives no notes keeps
// its message thread as quiet as the 20 ms poll. The bounds are loose, for a busy machine;
// bench/processor prints the figures.

#include "ProcessorTestSupport.h"
#include "VkIncomingNoteDelay.h"

#include <gtest/gtest.h>

namespace
{
    // Counts the poll's ticks on the message thread, however they are brought about.
    class CountingProcessor : public VkkorvixAudioProcessor
    {
    public:
        void timerCallback (int timerId) override
        {
            if (timerId == pollTimerId)
                ++ticks;

            VkkorvixAudioProcessor::timerCallback (timerId);
        }

        int ticks = 0;
    };

    // The message loop as a host runs it, asleep until a message comes, for about ms.
    void runHostLoop (double ms)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + ms;

        while (juce::Time::getMillisecondCounterHiRes() < end)
            juce::dispatchNextMessageOnSystemQueue (false);
    }

    std::string describe (const std::vector<double>& delays)
    {
        juce::String s;

        for (auto d : delays)
            s << juce::String (d, 1) << " ";

        return s.toStdString();
    }
}

TEST (IncomingNoteTiming, NotesTakeEffectWithinMillisecondsOfTheirBlockWithTheEditorClosed)
{
    // Blocks at a steady pace, and four at once every period.
    for (const int burst : { 1, 4 })
    {
        SCOPED_TRACE ("blocks in bursts of " + std::to_string (burst));
        CountingProcessor p;
        juce::Random random (30);
        const auto delays = vktest::incomingNoteDelays (p, 40, random, burst);

        // A poll every 20 ms alone gives a median near 10 ms; an idle machine about half a
        // millisecond.
        EXPECT_LT (vktest::delayQuantile (delays, 0.5), 5.0) << describe (delays);
        EXPECT_LT (vktest::delayQuantile (delays, 0.9), 15.0) << describe (delays);
        EXPECT_LT (vktest::delayQuantile (delays, 1.0), 1000.0) << "a note took no effect: " << describe (delays);
    }
}

TEST (IncomingNoteTiming, WithoutNotesThePollStaysAtTwentyMillisecondsAndANoteWakesIt)
{
    // Whether or not notes could come in, nothing comes: no faster than the 20 ms poll.
    for (const bool input : { false, true })
    {
        SCOPED_TRACE (input ? "Midi Note Input on" : "Midi Note Input off");
        CountingProcessor p;
        p.setParameterNormalised (VkParams::midiInput, input ? 1.0f : 0.0f);
        runHostLoop (100);   // past the undo step that the switch opened

        const int before = p.ticks;
        const auto start = juce::Time::getMillisecondCounterHiRes();
        runHostLoop (400);
        const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;

        EXPECT_LE (p.ticks - before, elapsed / VkkorvixAudioProcessor::pollIntervalMs + 2) << "over " << elapsed << " ms";
    }

    // A note brings a tick of its own at once, and only the note does.
    CountingProcessor p;
    juce::Random random (31);
    const int before = p.ticks;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto delays = vktest::incomingNoteDelays (p, 12, random);
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;

    EXPECT_LT (vktest::delayQuantile (delays, 0.5), 5.0) << describe (delays);

    // The 20 ms ticks, one per note, and one more for each undo step the notes open, which
    // closes at its own moment.
    EXPECT_LE (p.ticks - before, elapsed / VkkorvixAudioProcessor::pollIntervalMs + 2 * (double) delays.size() + 4)
        << "over " << elapsed << " ms";
}
