/*
 * Drives one sequencer unit directly, without a processor around it, and checks the numbers it
 * hands back. The note calls write to a MIDI buffer and to a queue of held notes owned by the
 * caller; the step, walk and modulation calls return their results through reference arguments,
 * which the tests often preload with a value that would show if nothing were written. Random
 * choices are checked by range or by counts over many draws. The last test covers the fixed-size
 * queue on its own.
 */
#include "VkKorvix_SeqUnit_Reza.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    struct Message
    {
        int sample;
        int status;
        int data1;
        int data2;
    };

    // Reads three bytes from each event, so it suits only buffers of three-byte messages such as
    // note on and note off.
    std::vector<Message> messages (const juce::MidiBuffer& midi)
    {
        std::vector<Message> result;

        for (const auto meta : midi)
            result.push_back ({ meta.samplePosition, meta.data[0], meta.data[1], meta.data[2] });

        return result;
    }
}

TEST (SeqUnitBase, NoteOnVelocityAndChannelBytes)
{
    struct Case { float velocity; int channel; int status; int velocityByte; };

    // Velocity is clamped to 0..1, then scaled and rounded: 0.5 * 127 = 63.5 gives 64. Channels
    // are clamped to 1..16, so 20 sends 0x9f and 0 sends 0x90. Velocity 0 keeps the note-on
    // status.
    const Case cases[] = {
        { 1.0f, 1, 0x90, 127 }, { 0.5f, 1, 0x90, 64 }, { 1.5f, 1, 0x90, 127 }, { 0.0f, 1, 0x90, 0 },
        { 0.5f, 16, 0x9f, 64 }, { 0.5f, 20, 0x9f, 64 }, { 0.5f, 0, 0x90, 64 }, { -1.0f, 3, 0x92, 0 },
    };

    for (const auto& c : cases)
    {
        VkKorvix_SeqUnit_Reza unit;
        juce::MidiBuffer midi;
        VkHeldNoteQueue held;

        unit.sendNoteOn (midi, 200, c.channel, 17, held, c.velocity);

        const auto m = messages (midi);
        ASSERT_EQ (m.size(), 1u);
        EXPECT_EQ (m[0].sample, 17);
        EXPECT_EQ (m[0].status, c.status);
        // The message carries only seven bits, 200 & 0x7f = 72, while the queue keeps the note and
        // channel as passed in, neither masked nor clamped.
        EXPECT_EQ (m[0].data1, 200 & 0x7f);
        EXPECT_EQ (m[0].data2, c.velocityByte) << "velocity " << c.velocity;
        ASSERT_EQ (held.size(), 1);
        EXPECT_EQ (held.front().note, 200);
        EXPECT_EQ (held.front().channel, c.channel);
    }
}

TEST (SeqUnitBase, NoteOffRemovesTheOldestHeldNoteWhateverItIs)
{
    VkKorvix_SeqUnit_Reza unit;
    juce::MidiBuffer midi;
    VkHeldNoteQueue held;

    // With nothing held the note off is still sent, and the queue stays empty.
    unit.sendNoteOff (midi, 60, 1, 0, held);
    EXPECT_EQ (messages (midi).size(), 1u);
    EXPECT_TRUE (held.isEmpty());

    held.push ({ 60, 1 });
    held.push ({ 64, 1 });
    midi.clear();
    // The message follows the arguments (note 64, channel 2), but the queue just drops its front:
    // 60 goes and 64 stays.
    unit.sendNoteOff (midi, 64, 2, 5, held);

    const auto m = messages (midi);
    ASSERT_EQ (m.size(), 1u);
    EXPECT_EQ (m[0].status, 0x81);
    EXPECT_EQ (m[0].data1, 64);
    EXPECT_EQ (m[0].data2, 0);
    EXPECT_EQ (m[0].sample, 5);
    ASSERT_EQ (held.size(), 1);
    EXPECT_EQ (held.front().note, 64);
}

TEST (SeqUnitBase, StepRateFollowsTempoSampleRateAndClock)
{
    struct Case { int clock; double samplesPerStep; };

    // Dotted values use exactly 2/3, so a dotted sixteenth is 1.5 sixteenths.
    const Case cases[] = { { 5, 5512.5 }, { 3, 3675.0 }, { 7, 8268.75 }, { 0, 1837.5 }, { 17, 88200.0 }, { 16, 66150.0 } };

    VkKorvix_SeqUnit_Reza unit;
    unit.setSampleRate (44100.0);
    unit.setTempo (120.0);

    for (const auto& c : cases)
    {
        unit.setClockIndex (c.clock);
        EXPECT_NEAR (1.0 / unit.getStepRate(), c.samplesPerStep, 1e-6) << "clock " << c.clock;
    }

    unit.setClockIndex (5);
    unit.setTempo (90.0);
    // Either setter alone must refresh the rate: 44100 * 60 / 90 / 4 = 7350, then 48000 * 60 / 90
    // / 4 = 8000.
    EXPECT_NEAR (1.0 / unit.getStepRate(), 7350.0, 1e-6);
    unit.setSampleRate (48000.0);
    EXPECT_NEAR (1.0 / unit.getStepRate(), 8000.0, 1e-6);

    // Tempo 0 and a sample rate of 0 are not taken.
    unit.setTempo (0.0);
    EXPECT_EQ (unit.getTempo(), 90.0);
    unit.setSampleRate (0.0);
    // The rate was 48000 just before, so a zero leads to 44100 rather than to the last rate,
    // whereas the tempo keeps its 90.
    EXPECT_EQ (unit.getSampleRate(), 44100.0);
}

TEST (SeqUnitBase, WeightedChoiceFollowsTheWeights)
{
    VkKorvix_SeqUnit_Reza unit;
    int result = -1;

    // Defaults: octave weights 0, 0, 100, 0, 0.
    for (int i = 0; i < 200; ++i)
    {
        unit.chooseWeighted (result, 2, 0);
        ASSERT_EQ (result, 2);
    }

    // The result still holds 2 here, so the 0 is written by the call.
    unit.chooseWeighted (result, 3, 0);
    EXPECT_EQ (result, 0);

    // All weights 0: every index equally likely.
    for (int k = 1; k <= 7; ++k)
        unit.setParameterById ("reza_step0behave" + juce::String (k), 0.0f);

    std::vector<int> counts (7, 0);

    for (int i = 0; i < 7000; ++i)
    {
        unit.chooseWeighted (result, 1, 0);
        // Checked before the result is used as an index into the counts.
        ASSERT_GE (result, 0);
        ASSERT_LT (result, 7);
        ++counts[(size_t) result];
    }

    for (int c : counts)
        EXPECT_NEAR (c, 1000, 200);

    // 30 : 70, and an index of weight 0 never comes.
    unit.setParameterById ("reza_stepbehave1", 0.3f);
    unit.setParameterById ("reza_stepbehave2", 0.0f);
    unit.setParameterById ("reza_stepbehave3", 0.0f);
    unit.setParameterById ("reza_stepbehave4", 0.7f);
    unit.setParameterById ("reza_stepbehave5", 0.0f);
    std::vector<int> moves (5, 0);

    for (int i = 0; i < 10000; ++i)
    {
        unit.chooseWeighted (result, 0, 0);
        ++moves[(size_t) result];
    }

    // The spread of such a count is about 46, so a tolerance of 300 leaves a correct generator
    // practically no chance of failing.
    EXPECT_NEAR (moves[0], 3000, 300);
    EXPECT_NEAR (moves[3], 7000, 300);
    EXPECT_EQ (moves[1] + moves[2] + moves[4], 0);
}

TEST (SeqUnitBase, StepOrders)
{
    struct Case { int mode; int firstStep; int stepCount; std::vector<int> positions; std::vector<int> expected; };

    // The position is reduced to the length of the order, then offset by the first step and
    // wrapped at 16. Mode 2 plays the end steps once per cycle, so four steps make a cycle of six
    // and position 7 lands on entry 1; mode 3 plays them twice.
    const Case cases[] = {
        { 0, 12, 8, { 5 }, { 1 } },                                   // 17 wraps to 1
        { 1, 0, 4, { 0, 1, 3 }, { 3, 2, 0 } },
        { 2, 0, 4, { 0, 1, 2, 3, 4, 5, 6, 7 }, { 0, 1, 2, 3, 2, 1, 0, 1 } },
        { 3, 0, 3, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 2, 1, 0 } },
        { 2, 2, 1, { 0, 5 }, { 2, 2 } },
        { 7, 0, 4, { 9 }, { 9 } },                                    // unknown mode: unchanged
        // Negative positions count back from the end instead of leaving the tables.
        { 0, 0, 4, { -1, -4, -5 }, { 3, 0, 3 } },
        { 2, 0, 4, { -1 }, { 1 } },
        { 3, 0, 3, { -1 }, { 0 } },
    };

    VkKorvix_SeqUnit_Reza unit;

    for (const auto& c : cases)
        for (size_t i = 0; i < c.positions.size(); ++i)
        {
            // The call replaces the position with the step, so it works on a copy.
            int position = c.positions[i];
            int walk = -1;
            unit.nextStepIndex (position, c.mode, c.firstStep, c.stepCount, walk);
            EXPECT_EQ (position, c.expected[i]) << "mode " << c.mode << " position " << c.positions[i];
        }

    for (int n = 1; n <= 16; ++n)
    {
        // One step is a special case: 2 * n - 2 would give an empty table with no entry to pick.
        EXPECT_EQ (unit.getPingPongTable (n).size(), n == 1 ? 1 : 2 * n - 2);
        EXPECT_EQ (unit.getPingPongRepeatTable (n).size(), n == 1 ? 1 : 2 * n);
    }

    EXPECT_EQ (unit.getPingPongTable (4), juce::Array<int> ({ 0, 1, 2, 3, 2, 1 }));
    EXPECT_EQ (unit.getPingPongRepeatTable (4), juce::Array<int> ({ 0, 1, 2, 3, 3, 2, 1, 0 }));

    // Random order stays within the row.
    for (int i = 0; i < 500; ++i)
    {
        int position = i;
        int walk = -1;
        unit.nextStepIndex (position, 4, 10, 4, walk);
        EXPECT_TRUE (position >= 10 && position <= 13) << position;
    }
}

TEST (SeqUnitBase, RandomWalkStartsAtTheFirstStepAndTurnsAtTheEnds)
{
    VkKorvix_SeqUnit_Reza unit;
    int step = -1;
    // A walk of -1 means not started: the first call goes to offset 0 without moving.
    int walk = -1;

    unit.randomWalkStep (step, 5, 4, walk);
    EXPECT_EQ (step, 5);
    EXPECT_EQ (walk, 0);

    for (int i = 0; i < 1000; ++i)
    {
        const int before = walk;
        unit.randomWalkStep (step, 5, 4, walk);
        ASSERT_TRUE (walk >= 0 && walk <= 3);
        // At offsets 0 and 3 the walk has to turn back; it neither pauses nor jumps to the other
        // end.
        ASSERT_EQ (std::abs (walk - before), 1);
        ASSERT_EQ (step, 5 + walk);
    }

    walk = 0;

    for (int i = 0; i < 50; ++i)
    {
        // A row of one step has no neighbour, so the offset must stay 0.
        unit.randomWalkStep (step, 9, 1, walk);
        ASSERT_EQ (step, 9);
        ASSERT_EQ (walk, 0);
    }

    // The row wraps around the grid of sixteen.
    walk = 0;

    for (int i = 0; i < 200; ++i)
    {
        unit.randomWalkStep (step, 14, 4, walk);
        ASSERT_EQ (step, (14 + walk) % 16);
    }
}

TEST (SeqUnitBase, ModulationReadOuts)
{
    VkKorvix_SeqUnit_Reza unit;
    juce::AudioBuffer<float> mod (4, 8);
    mod.clear();
    // One entry per modulation channel, naming its destination; 0 is unrouted. Channels 0 and 2
    // both feed destination 1.
    const VkModRouting routing { 1, 0, 1, 2 };

    struct Case { float a; float b; int pitch; };
    // The routed channels are summed, clamped to -1..1 and scaled to 12: -1.0 + -0.5 becomes -1,
    // so -12.
    const Case cases[] = { { 0.5f, 0.0f, 6 }, { -0.25f, -0.25f, -6 }, { -1.0f, -0.5f, -12 }, { 2.0f, 1.0f, 12 } };

    for (const auto& c : cases)
    {
        mod.setSample (0, 3, c.a);
        mod.setSample (2, 3, c.b);
        int pitch = 99;
        unit.readModDest1 (mod, routing, pitch, 3);
        EXPECT_EQ (pitch, c.pitch) << c.a << " + " << c.b;
    }

    mod.setSample (3, 3, -3.0f);
    float velocity = 0.0f;
    unit.readModDest2 (mod, routing, velocity, 3);
    EXPECT_EQ (velocity, -1.0f);

    // Nothing routed, or a sample outside the buffer: 0.
    int none = 5;
    unit.readModDest6 (mod, routing, none, 3);
    EXPECT_EQ (none, 0);
    unit.readModDest1 (mod, routing, none, 100);
    EXPECT_EQ (none, 0);
}

TEST (SeqUnitBase, RetriggerRequest)
{
    VkKorvix_SeqUnit_Reza unit;
    unit.requestRetrigger (0.0f);
    EXPECT_FALSE (unit.isRetriggerPending());
    // Any fraction tried above zero counts; 0.3 is not rounded down to no request.
    unit.requestRetrigger (0.3f);
    EXPECT_TRUE (unit.isRetriggerPending());
}

TEST (HeldNoteQueue, IsFirstInFirstOutAndDropsWhenFull)
{
    VkFixedFifo<HeldNote, 3> q;
    q.pop();   // empty: nothing happens
    EXPECT_TRUE (q.isEmpty());

    for (int n = 0; n < 5; ++n)
        EXPECT_EQ (q.push ({ 60 + n, 1 }), n < 3);

    EXPECT_EQ (q.size(), 3);
    EXPECT_EQ (q.front().note, 60);
    q.pop();
    q.push ({ 70, 2 });
    // Index 0 is the oldest entry, also after a pop and a further push.
    EXPECT_EQ (q[0].note, 61);
    EXPECT_EQ (q[1].note, 62);
    EXPECT_EQ (q[2].note, 70);
}
