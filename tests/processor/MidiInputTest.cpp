// The audio block: incoming notes switch patterns and transpose on the message thread, and the
// host's MIDI never reaches the output.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
    // Sends MIDI notes through the audio block and checks what they do to the parameters and what
    // leaves in the output buffer. Each test builds its own rig, so no state carries over between
    // tests. A block only picks the notes up; the pattern and transpose parameters follow once the
    // message loop runs or the poll timer is called. The last tests look at the returned events
    // instead: no echo of the host's input, nothing from an empty block, and a steady sequence
    // from a playing one.
    constexpr int pattern = VkParams::patternSnapshot, transpose = VkParams::globalTranspose, midiInput = VkParams::midiInput;

    // Places the messages on successive samples (0, 1, 2, ...), so their order in the list is also
    // their order in time.
    juce::MidiBuffer events (std::initializer_list<juce::MidiMessage> messages)
    {
        juce::MidiBuffer b;
        int position = 0;

        for (const auto& m : messages)
            b.addEvent (m, position++);

        return b;
    }

    float plain (VkkorvixAudioProcessor& p, int index) { return p.getParameterPlain (index); }
}

TEST (MidiInput, NotesSwitchPatternsAndTransposeShortlyAfterTheBlock)
{
    // Names the one parameter to watch and its plain value after the note. Notes 36 to 47 give the
    // pattern as note minus 36, notes 60 to 84 the transpose as note minus 60; with other messages
    // the starting value must stay.
    struct Case { juce::MidiMessage message; int index; float expected; };
    const Case cases[] = {
        { juce::MidiMessage::noteOn (1, 36, (juce::uint8) 100), pattern, 0 },
        { juce::MidiMessage::noteOn (1, 47, (juce::uint8) 100), pattern, 11 },
        { juce::MidiMessage::noteOn (16, 40, (juce::uint8) 1), pattern, 4 },      // any channel
        { juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100), pattern, 6 },     // no entry
        { juce::MidiMessage::noteOn (1, 36, (juce::uint8) 0), pattern, 6 },       // velocity 0
        { juce::MidiMessage::noteOff (1, 36), pattern, 6 },
        { juce::MidiMessage::controllerEvent (1, 36, 100), pattern, 6 },
        { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), transpose, 0 },
        { juce::MidiMessage::noteOn (1, 72, (juce::uint8) 100), transpose, 12 },
        { juce::MidiMessage::noteOn (1, 84, (juce::uint8) 100), transpose, 24 },
        { juce::MidiMessage::noteOn (1, 85, (juce::uint8) 100), transpose, 18 },
        { juce::MidiMessage::noteOn (1, 59, (juce::uint8) 100), transpose, 18 },
    };

    for (const auto& c : cases)
    {
        vktest::Rig rig;
        auto& p = *rig.processor;
        p.setParameterNormalised (midiInput, 1.0f);
        // Pattern 6 and transpose 18 are starting values that no effective note in the table
        // produces, so a change can't be mistaken for the old value.
        p.setParameterNormalised (pattern, 6.0f / 11.0f);
        p.setParameterNormalised (transpose, 18.0f / 24.0f);

        rig.block (events ({ c.message }));

        // Nothing is applied on the audio thread itself.
        EXPECT_EQ (plain (p, pattern), 6.0f) << c.message.getDescription();
        EXPECT_EQ (plain (p, transpose), 18.0f) << c.message.getDescription();

        // An effect shows within a moment; for the cases without one, a moment is long enough.
        const bool changes = c.expected != (c.index == pattern ? 6.0f : 18.0f);
        // The wait ends as soon as the value matches, so the 2000 ms is only a limit for slow
        // machines. An unchanged value matches at once.
        vktest::runMessageLoopUntil ([&] { return plain (p, c.index) == c.expected; }, changes ? 2000 : 30);

        EXPECT_EQ (plain (p, c.index), c.expected) << c.message.getDescription();
        EXPECT_EQ (p.currentPattern, (int) plain (p, pattern)) << c.message.getDescription();
    }
}

TEST (MidiInput, ANoteTakesEffectWhenTheUndoStepBeforeItIsDue)
{
    // The poll's tick that finds the note may come at any moment after the last change: before
    // its undo step is due, or after it is due and not closed yet.
    for (const int gapMs : { 30, 55, 80 })
    {
        vktest::Rig rig;
        auto& p = *rig.processor;
        p.setParameterNormalised (midiInput, 1.0f);
        // Lets more than 50 ms pass after the input is switched on, so that this change and the
        // first note don't share an undo step.
        vktest::runMessageLoop (80);

        for (const int note : { 64, 67 })
        {
            rig.block (events ({ juce::MidiMessage::noteOn (1, note, (juce::uint8) 100) }));
            // Calling the poll directly fixes the moment it runs. The sleep below doesn't run the
            // message loop, so no other timer callback gets in between the two notes.
            p.timerCallback (VkkorvixAudioProcessor::pollTimerId);
            EXPECT_EQ (plain (p, transpose), (float) (note - 60)) << "gap " << gapMs << " ms, note " << note;
            juce::Thread::sleep (gapMs);
        }

        // Each note is an undo step of its own once they are more than 50 ms apart.
        vktest::runMessageLoop (80);
        p.undoStep();
        // The notes set transpose to 4 and then 7. With gaps of 55 and 80 ms, undo takes back only
        // the second and gives 4; with 30 ms both are one step and undo returns to the default of
        // 12.
        EXPECT_EQ (plain (p, transpose), gapMs > 50 ? 4.0f : 12.0f) << "gap " << gapMs << " ms";
    }
}

TEST (MidiInput, NothingIsAppliedWhileTheInputIsOff)
{
    vktest::Rig rig;
    auto& p = *rig.processor;

    // With the input on, these notes would select pattern 4 and transpose 24. The input is off by
    // default, so both parameters must keep their defaults.
    rig.block (events ({ juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100),
                         juce::MidiMessage::noteOn (1, 84, (juce::uint8) 100) }));
    vktest::runMessageLoop (20);

    EXPECT_EQ (plain (p, pattern), 0.0f);
    EXPECT_EQ (plain (p, transpose), 12.0f);
}

TEST (MidiInput, NotesOfOneBlockAreAppliedInOrder)
{
    vktest::Rig rig;
    auto& p = *rig.processor;
    p.setParameterNormalised (midiInput, 1.0f);
    p.setParameterNormalised (1, 5.0f / 12.0f);

    rig.block (events ({ juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100),
                         juce::MidiMessage::noteOn (1, 41, (juce::uint8) 100) }));
    vktest::runMessageLoopUntil ([&] { return plain (p, pattern) == 5.0f; });
    // The wait above ends at the first sight of pattern 5, so a little more running time would
    // reveal a late, out-of-order change back to 4.
    vktest::runMessageLoop (10);

    EXPECT_EQ (plain (p, pattern), 5.0f);
    EXPECT_EQ (p.currentPattern, 5);
    // The edit made while pattern 0 was shown must be stored in its snapshot when the first note
    // leaves it.
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, 1), 5.0f / 12.0f);
}

TEST (MidiInput, TheHostsMidiNeverReachesTheOutput)
{
    vktest::Rig rig;
    auto& p = *rig.processor;
    p.setParameterNormalised (midiInput, 1.0f);
    rig.playHead.playing = false;

    for (int i = 0; i < 3; ++i)
    {
        const auto out = rig.block (events ({ juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90),
                                              juce::MidiMessage::controllerEvent (1, 7, 100),
                                              juce::MidiMessage::pitchWheel (1, 9000) }));

        // With the transport stopped, note-offs are the only events accepted, and an empty output
        // passes too. The note-on, controller and pitch wheel sent in would each fail here.
        for (const auto& [position, message] : out)
            EXPECT_TRUE (message.isNoteOff()) << message.getDescription();
    }
}

TEST (MidiInput, AnEmptyBlockReturnsNoMidi)
{
    vktest::Rig rig (0);
    auto& p = *rig.processor;
    p.setParameterNormalised (midiInput, 1.0f);

    const auto out = rig.block (events ({ juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90) }));
    EXPECT_TRUE (out.empty());
}

TEST (MidiInput, SequencerPlaysOnChannelOneAndTheAudioStaysSilent)
{
    vktest::Rig rig;
    auto& p = *rig.processor;
    p.setParameterNormalised (1, 7.0f / 12.0f);

    std::vector<std::pair<juce::int64, juce::MidiMessage>> all;

    for (int i = 0; i < 200; ++i)
    {
        // The buffer is filled before each block, so silence afterwards shows that the processor
        // cleared it.
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (rig.audio.getWritePointer (ch), 0.5f, rig.audio.getNumSamples());

        for (auto& e : rig.block())
            all.push_back (e);

        EXPECT_EQ (rig.audio.getMagnitude (0, rig.audio.getNumSamples()), 0.0f);
    }

    int noteOns = 0;

    for (const auto& [position, message] : all)
    {
        EXPECT_EQ (message.getChannel(), 1);
        noteOns += message.isNoteOn() ? 1 : 0;
    }

    // 200 blocks of 512 samples are about 18 sixteenths at 120 bpm.
    EXPECT_GE (noteOns, 15);
    // Stops the test before front() is called on an empty vector, which would be undefined
    // behaviour.
    ASSERT_FALSE (all.empty());
    EXPECT_EQ (all.front().first, 0);
}
