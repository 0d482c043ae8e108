/*
 * Tests the step sequencer unit by feeding it blocks and reading back the MIDI it writes.
 * Parameters go into the pattern selected in the shared state; processStep then moves a walk over
 * seven nodes, centre 0 and corners 1 to 6, and turns the node's pitch into a note. A started note
 * stays pending until a later block brings its gate to an end, so many tests need several blocks
 * in order. Weights and ranges are pinned where a test needs a predictable result from the random
 * choices.
 */
#include "ScaleRows.h"
#include "VkKorvix_MainEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // One MIDI message copied out of the buffer, so that it outlives the next block, which clears
    // that buffer.
    struct Message
    {
        int sample;
        int status;
        int note;
        int velocity;

        // The low four bits of a status byte carry the channel and are masked off, so a note-on
        // counts on any channel.
        bool isOn() const   { return (status & 0xf0) == 0x90; }
        bool isOff() const  { return (status & 0xf0) == 0x80; }
    };

    // Drives the unit's step processing directly, block by block.
    struct UnitRig
    {
        UnitRig()
        {
            // A new AudioBuffer has undefined contents, so the modulation input is silenced before
            // the unit reads it.
            mod.clear();
            unit.setSampleRate (44100.0);
            unit.setTempo (120.0);
            // At 44100 Hz and 120 bpm a beat lasts 22050 samples, and this clock setting makes a
            // step a quarter of that.
            unit.setClockIndex (5);   // 5512.5 samples per step
        }

        void set (const juce::String& id, float value)     { unit.setParameterById (id, value); }

        // With one pitch on all seven nodes the note no longer depends on where the walk stands.
        void setAllPitches (float pitch)
        {
            for (int node = 0; node < 7; ++node)
                set ("reza_pitch_step" + juce::String (node), pitch);
        }

        // Velocity and gate are drawn between their two range ends, so equal ends leave just one
        // possible value.
        void fixVelocityAndGate (float velocity, float gate)
        {
            set ("reza_velorange1", velocity);
            set ("reza_velorange2", velocity);
            set ("reza_gaterange1", gate);
            set ("reza_gaterange2", gate);
        }

        // Weights that make the walk predictable: from the centre always to corner 1, from a
        // corner always clockwise.
        void clockwiseWalk()
        {
            // Weight k belongs to target node k - 1, so k == 2 selects corner 1. A single non-zero
            // weight makes the random choice certain.
            for (int k = 1; k <= 7; ++k)
                set ("reza_step0behave" + juce::String (k), k == 2 ? 1.0f : 0.0f);

            for (int k = 1; k <= 5; ++k)
                set ("reza_stepbehave" + juce::String (k), k == 1 ? 1.0f : 0.0f);
        }

        // Runs one block and returns its messages in buffer order. fired says that a step begins
        // in this block, at firedSample; a chainPattern of -1 means that no chained pattern is
        // sounding. The clock is not simulated: the caller decides which blocks fire and which
        // step position they carry.
        std::vector<Message> block (bool fired, int stepPosition = 0, int firedSample = 0,
                                    int chainPattern = -1, bool playing = true, int length = 512)
        {
            midi.clear();
            // display goes in as the step position and comes back as the node to show, so it has
            // to be set again before each call.
            display = stepPosition;
            unit.processStep (midi, mod, routing, display, firedSample, fired, chainPattern, 1,
                              playing, held, scales, length);

            std::vector<Message> result;

            for (const auto meta : midi)
                result.push_back ({ meta.samplePosition, meta.data[0], meta.data[1], meta.data[2] });

            return result;
        }

        static std::vector<Message> ons (const std::vector<Message>& m)
        {
            std::vector<Message> r;
            for (const auto& x : m) if (x.isOn()) r.push_back (x);
            return r;
        }

        static std::vector<Message> offs (const std::vector<Message>& m)
        {
            std::vector<Message> r;
            for (const auto& x : m) if (x.isOff()) r.push_back (x);
            return r;
        }

        // The unit is constructed with a reference to shared, and members are initialised in
        // declaration order, so shared has to stay above it.
        VkEngineShared shared;
        VkKorvix_SeqUnit_Reza unit { shared };
        juce::MidiBuffer midi;
        juce::AudioBuffer<float> mod { 4, 512 };
        VkModRouting routing {};
        VkHeldNoteQueue held;
        VkScaleNoteTables scales;
        int display = 0;
    };
}

// All twelve patterns start alike. The knob range puts its whole weight on the third entry, which
// adds no octave, and node -1 means that the walk has not taken its first step.
TEST (RezaUnit, FreshPatternsHoldTheDefaults)
{
    VkKorvix_SeqUnit_Reza unit;

    for (int p = 0; p < 12; ++p)
    {
        const auto r = unit.getPattern (p);
        for (int v : r.pitches) EXPECT_EQ (v, 0);
        for (int v : r.stepBehave) EXPECT_EQ (v, 50);
        for (int v : r.step0Behave) EXPECT_EQ (v, 50);
        EXPECT_EQ (std::vector<int> (r.knobRange.begin(), r.knobRange.end()), (std::vector<int> { 0, 0, 100, 0, 0 }));
        EXPECT_EQ (r.veloRange1, 0.0f);
        EXPECT_EQ (r.veloRange2, 1.0f);
        EXPECT_EQ (r.gateRange1, 0.0f);
        EXPECT_EQ (r.gateRange2, 1.0f);
        EXPECT_EQ (r.probability, 1.0f);
        EXPECT_EQ (r.node, -1);
        EXPECT_EQ (r.gate, 0.5f);
    }
}

// Pitches are truncated and held to 0..12, so 7.9 is stored as 7 and 1.0e9 as 12. Move weights
// become whole percent in 0..100: 0.555 gives 55.5 and is stored as 55. Gate ends are kept just
// inside 0 and 1, at 0.01 and 0.999999.
TEST (RezaUnit, ParameterValuesAreStoredIntoTheCurrentPattern)
{
    struct Case { const char* id; float value; int field; float expected; };
    // field: 0 pitch of node 0, 1 first move weight, 2 gate range 1, 3 probability, 4 velocity 2
    const Case cases[] = {
        { "reza_pitch_step0", 7.0f, 0, 7 },       { "reza_pitch_step0", 7.9f, 0, 7 },
        { "reza_pitch_step0", 1.0e9f, 0, 12 },    { "reza_pitch_step0", -3.0f, 0, 0 },
        { "reza_stepbehave1", 0.555f, 1, 55 },    { "reza_stepbehave1", 1.0f, 1, 100 },
        { "reza_stepbehave1", 0.0f, 1, 0 },       { "reza_stepbehave1", 7.0f, 1, 100 },
        { "reza_gaterange1", 0.0f, 2, 0.01f },    { "reza_gaterange1", 1.0f, 2, 0.999999f },
        { "reza_gaterange1", 0.5f, 2, 0.5f },     { "reza_prob1", 0.25f, 3, 0.25f },
        { "reza_velorange2", 0.3f, 4, 0.3f },
    };

    for (const auto& c : cases)
    {
        VkKorvix_SeqUnit_Reza unit;
        unit.setParameterById (c.id, c.value);
        const auto r = unit.getPattern (0);
        const float actual = c.field == 0 ? (float) r.pitches[0]
                           : c.field == 1 ? (float) r.stepBehave[0]
                           : c.field == 2 ? r.gateRange1
                           : c.field == 3 ? r.probability
                                          : r.veloRange2;
        EXPECT_EQ (actual, c.expected) << c.id << " " << c.value;
    }
}

// The ids are near misses, such as one number past the end of a family or a missing number, and
// ids that belong to other parts of the engine. NaN and infinity arrive with valid ids and have to
// be dropped before any conversion to an integer.
TEST (RezaUnit, OtherIdsAndNonFiniteValuesChangeNoPattern)
{
    VkKorvix_SeqUnit_Reza unit;
    // Fresh patterns are all equal, so a copy of pattern 0 can stand for all twelve below.
    const auto before = unit.getPattern (0);

    for (const char* id : { "reza_pitch_step7", "pattern_snapshot", "global_clock", "reza_stepbehave6", "reza_prob" })
        unit.setParameterById (id, 0.9f);

    unit.setParameterById ("reza_pitch_step1", std::nanf (""));
    unit.setParameterById ("reza_prob1", std::numeric_limits<float>::infinity());

    for (int p = 0; p < 12; ++p)
    {
        const auto r = unit.getPattern (p);
        EXPECT_EQ (r.pitches, before.pitches);
        EXPECT_EQ (r.stepBehave, before.stepBehave);
        EXPECT_EQ (r.probability, before.probability);
    }
}

// setParameterById writes to the pattern named by sharedPatternIndex at the time of the call,
// while setPatternParameterById takes the index as an argument and ignores the selection.
TEST (RezaUnit, TheSelectedPatternReceivesTheValues)
{
    UnitRig rig;
    rig.shared.sharedPatternIndex = 3;
    rig.set ("reza_prob1", 0.5f);

    for (int p = 0; p < 12; ++p)
        EXPECT_EQ (rig.unit.getPattern (p).probability, p == 3 ? 0.5f : 1.0f) << p;

    // A given record can be written whatever is selected.
    rig.unit.setPatternParameterById (9, "reza_pitch_step2", 4.0f);
    EXPECT_EQ (rig.unit.getPattern (9).pitches[2], 4);
    EXPECT_EQ (rig.unit.getPattern (3).pitches[2], 0);
}

// Guards against state shared between plugin instances: what is set on one engine must not show in
// the other. Setting 4 for the octave gives two octaves, 24 semitones, and setting 20 for the
// transpose gives 8.
TEST (RezaUnit, TwoEnginesKeepTheirOwnPatternOctaveAndTranspose)
{
    VkKorvix_MainEngine a, b;
    a.setParameterById ("pattern_snapshot", 5.0f);
    a.setParameterById ("global_goct", 4.0f);
    a.setParameterById ("global_transp", 20.0f);
    b.setParameterById ("reza_prob1", 0.5f);

    EXPECT_EQ (a.getPatternIndex(), 5);
    EXPECT_EQ (b.getPatternIndex(), 0);
    EXPECT_EQ (a.getOctaveOffset(), 24);
    EXPECT_EQ (b.getOctaveOffset(), 0);
    EXPECT_EQ (a.getTranspose(), 8);
    EXPECT_EQ (b.getTranspose(), 0);
    EXPECT_EQ (b.getRezaUnit().getPattern (0).probability, 0.5f);
    EXPECT_EQ (b.getRezaUnit().getPattern (5).probability, 1.0f);
    EXPECT_EQ (a.getRezaUnit().getPattern (0).probability, 1.0f);
}

TEST (RezaUnit, FirstStepAtACycleStartPlaysTheCentre)
{
    UnitRig rig;
    rig.set ("reza_pitch_step0", 3.0f);
    rig.fixVelocityAndGate (0.5f, 0.5f);

    const auto m = rig.block (true, 0, 100);
    ASSERT_EQ (m.size(), 1u);
    EXPECT_TRUE (m[0].isOn());
    EXPECT_EQ (m[0].note, 51);
    EXPECT_EQ (m[0].sample, 100);
    EXPECT_EQ (m[0].velocity, 64);
    EXPECT_EQ (rig.display, 0);
    EXPECT_EQ (rig.unit.getLastPattern(), 0);
}

// Position 22 is six steps into a 16-step cycle. With a retrigger pending, the unit makes up the
// missed moves within one block and sounds just the last; without one, the walk simply begins at
// the centre. Either way a single note starts and no request is left over.
TEST (RezaUnit, StartingMidCycleCatchesUpSilently)
{
    for (bool retrigger : { false, true })
    {
        UnitRig rig;
        rig.clockwiseWalk();
        rig.fixVelocityAndGate (0.5f, 0.5f);

        if (retrigger)
            rig.unit.requestRetrigger (1.0f);

        const auto m = rig.block (true, 16 + 6);
        // Walk: 0, 1, 2, ... so the seventh move of the cycle lands on corner 6.
        EXPECT_EQ (rig.display, retrigger ? 6 : 0);
        EXPECT_EQ (UnitRig::ons (m).size(), 1u);
        EXPECT_FALSE (rig.unit.isRetriggerPending());
    }
}

// The first step lands on the centre, the second uses the weights for leaving the centre, and from
// then on the corner weights decide. On returning to the centre its own weights apply again, which
// is why move 5 alternates between 0 and 3.
TEST (RezaUnit, TheWalkFollowsTheMoveWeights)
{
    struct Case { int move; std::vector<int> nodes; };
    // From the centre always to corner 3 (weight on target 3), then by the one weighted move.
    const Case cases[] = {
        { 1, { 0, 3, 4, 5, 6, 1, 2 } },   // clockwise, 6 wraps to 1
        { 2, { 0, 3, 2, 1, 6, 5, 4 } },   // counter-clockwise, 1 wraps to 6
        { 3, { 0, 3, 3, 3, 3, 3, 3 } },   // stay
        { 5, { 0, 3, 0, 3, 0, 3, 0 } },   // to the centre
    };

    for (const auto& c : cases)
    {
        UnitRig rig;

        // Target 3 is weight 4, because the first weight stands for the centre.
        for (int k = 1; k <= 7; ++k)
            rig.set ("reza_step0behave" + juce::String (k), k == 4 ? 1.0f : 0.0f);

        for (int k = 1; k <= 5; ++k)
            rig.set ("reza_stepbehave" + juce::String (k), k == c.move ? 1.0f : 0.0f);

        for (size_t s = 0; s < c.nodes.size(); ++s)
        {
            rig.block (true, (int) s);
            EXPECT_EQ (rig.display, c.nodes[s]) << "move " << c.move << " step " << s;
        }
    }

    // Random corners: only corners, all of them.
    UnitRig rig;
    rig.set ("reza_step0behave1", 0.0f);
    for (int k = 2; k <= 7; ++k) rig.set ("reza_step0behave" + juce::String (k), 1.0f);
    for (int k = 1; k <= 5; ++k) rig.set ("reza_stepbehave" + juce::String (k), k == 4 ? 1.0f : 0.0f);
    std::vector<int> seen (7, 0);

    for (int s = 0; s < 600; ++s)
    {
        rig.block (true, s);
        ++seen[(size_t) rig.display];
    }

    // The centre appears once, on the first step: passing positions 16, 32 and so on does not
    // restart the walk. The other 599 steps spread over six corners, about 100 each, so a floor of
    // 50 leaves ample room for chance.
    EXPECT_EQ (seen[0], 1);
    for (int n = 1; n <= 6; ++n) EXPECT_GT (seen[(size_t) n], 50) << n;
}

// Probability decides whether a step sounds, not whether the walk moves, and it has no say over
// notes already started.
TEST (RezaUnit, ProbabilityZeroMovesButPlaysNothingAndPendingNotesStillEnd)
{
    UnitRig rig;
    rig.clockwiseWalk();
    rig.fixVelocityAndGate (0.5f, 0.5f);

    rig.block (true, 0, 0, -1, true, 512);   // a note sounds
    ASSERT_EQ (rig.unit.getPendingNoteOffCount(), 1);

    rig.set ("reza_prob1", 0.0f);
    std::vector<Message> all;

    // Steps fire in blocks 10, 20 and 30. The first note's gate of about 2756 samples runs out in
    // block 5, so its note-off falls between steps.
    for (int b = 1; b < 40; ++b)
    {
        const auto m = rig.block (b % 10 == 0, b / 10);
        all.insert (all.end(), m.begin(), m.end());
    }

    EXPECT_TRUE (UnitRig::ons (all).empty());
    ASSERT_EQ (UnitRig::offs (all).size(), 1u);
    EXPECT_EQ (rig.display, 3);   // the walk went on: 0, 1, 2, 3
}

// When chained and selected patterns differ, both walks move on each step but only the chained one
// is heard, while the display follows the selected one.
TEST (RezaUnit, ChainedPatternSoundsWhileTheSelectedOneAdvancesSilently)
{
    UnitRig rig;
    rig.shared.sharedPatternIndex = 2;
    rig.clockwiseWalk();
    rig.setAllPitches (2.0f);
    // Parameter writes follow the selection, so switching it here directs the next settings to
    // pattern 5 and leaves pattern 2 as it was.
    rig.shared.sharedPatternIndex = 5;
    rig.clockwiseWalk();
    rig.setAllPitches (5.0f);

    for (int s = 0; s < 3; ++s)
    {
        const auto m = UnitRig::ons (rig.block (true, s, 0, 2));
        ASSERT_EQ (m.size(), 1u);
        EXPECT_EQ (m[0].note, 50);           // pattern 2 sounds
        EXPECT_EQ (rig.display, s);          // pattern 5's node: 0, 1, 2
    }

    EXPECT_EQ (rig.unit.getPattern (2).node, 2);
    EXPECT_EQ (rig.unit.getPattern (5).node, 2);

    // The chainer reaches pattern 5: it restarts at the centre.
    const auto m = UnitRig::ons (rig.block (true, 3, 0, 5));
    ASSERT_EQ (m.size(), 1u);
    EXPECT_EQ (m[0].note, 53);
    EXPECT_EQ (rig.display, 0);
}

TEST (RezaUnit, VelocityRanges)
{
    {
        UnitRig rig;
        // The ends are given high to low on purpose, since the range has to work in either order.
        // 0.2 * 127 = 25.4 gives the lowest velocity 25, and 0.8 * 127 = 101.6 the highest, 102.
        rig.set ("reza_velorange1", 0.8f);
        rig.set ("reza_velorange2", 0.2f);
        int lo = 127, hi = 0;
        double sum = 0;
        const int n = 3000;

        for (int s = 0; s < n; ++s)
        {
            const auto m = UnitRig::ons (rig.block (true, s));
            ASSERT_EQ (m.size(), 1u);
            lo = std::min (lo, m[0].velocity);
            hi = std::max (hi, m[0].velocity);
            sum += m[0].velocity;
        }

        EXPECT_GE (lo, 25);
        EXPECT_LE (hi, 102);
        EXPECT_LE (lo, 30);
        EXPECT_GE (hi, 97);
        // For an even spread the mean of 3000 draws strays by about 0.4, so a tolerance of 2 fails
        // only on a real bias.
        EXPECT_NEAR (sum / n, 63.5, 2.0);
    }

    struct Case { float a; float b; int velocity; };

    // Range 0 still plays velocity 1, because MIDI reads a note-on with velocity 0 as a note-off.
    for (const auto& c : { Case { 0.5f, 0.5f, 64 }, Case { 0.0f, 0.0f, 1 }, Case { 1.0f, 1.0f, 127 } })
    {
        UnitRig rig;
        rig.set ("reza_velorange1", c.a);
        rig.set ("reza_velorange2", c.b);

        for (int s = 0; s < 20; ++s)
            EXPECT_EQ (UnitRig::ons (rig.block (true, s))[0].velocity, c.velocity);
    }
}

TEST (RezaUnit, GateLengthsEndNotesAtTheirTime)
{
    // Gate 0.5 of a 5512.5-sample step: the note ends about 2756 samples after it began.
    UnitRig rig;
    rig.fixVelocityAndGate (0.5f, 0.5f);
    rig.block (true, 0, 100, -1, true, 1024);

    int at = -1;

    for (int b = 1; b < 10 && at < 0; ++b)
    {
        const auto offs = UnitRig::offs (rig.block (false, 0, 0, -1, true, 1024));

        // Turns the offset within block b into a position counted from the start of block 0. The
        // note began at 100, so its end is due near 2856, which is sample 808 of block 2.
        if (! offs.empty())
            at = b * 1024 + offs[0].sample;
    }

    EXPECT_NEAR (at - 100, 2756, 1);

    // Both ends 1: the gate is 0.995.
    UnitRig full;
    full.fixVelocityAndGate (0.5f, 1.0f);
    full.block (true, 0);
    // The gate is capped below a full step even when both range ends are at their maximum.
    EXPECT_EQ (full.unit.getPattern (0).gate, 0.995f);
}

TEST (RezaUnit, AGateEndingAtTheBlockEndFallsOnItsLastSample)
{
    // 8192 Hz and 120 bpm make a step exactly 1024 samples long.
    UnitRig rig;
    rig.unit.setSampleRate (8192.0);
    rig.fixVelocityAndGate (0.5f, 0.5f);

    rig.block (true, 0, 0, -1, true, 256);            // gate phase 0.25 at the block's end
    // After 512 samples the phase is exactly 0.5. That is offset 256 of this block, one past its
    // last sample, so the note-off is pulled back to 255.
    const auto m = rig.block (false, 0, 0, -1, true, 256);   // reaches exactly 0.5

    ASSERT_EQ (m.size(), 1u);
    EXPECT_TRUE (m[0].isOff());
    EXPECT_EQ (m[0].sample, 255);
}

// The gate would run out near sample 65, well inside the first block of 4096. The note-off waits
// for the next block and goes out at its first sample.
TEST (RezaUnit, ANoteNeverEndsInTheBlockWhereItStarts)
{
    UnitRig rig;
    rig.fixVelocityAndGate (0.5f, 0.0f);   // gate 0.01 step, about 55 samples

    const auto first = rig.block (true, 0, 10, -1, true, 4096);
    EXPECT_TRUE (UnitRig::offs (first).empty());

    const auto next = rig.block (false, 0, 0, -1, true, 4096);
    ASSERT_EQ (UnitRig::offs (next).size(), 1u);
    EXPECT_EQ (UnitRig::offs (next)[0].sample, 0);
}

// At most two notes may be pending. Blocks of 64 samples are far shorter than the gate, so no note
// ends by itself, and the changing transpose gives the notes 48, 49 and 50 to tell them apart. The
// third step has to push out 48 first, at sample 0, ahead of its own note-on at 30.
TEST (RezaUnit, TheOldestOfTwoPendingNotesEndsBeforeAThirdStarts)
{
    UnitRig rig;
    rig.fixVelocityAndGate (0.5f, 1.0f);
    rig.setAllPitches (0.0f);

    rig.shared.sharedTranspose = 0;
    rig.block (true, 0, 0, -1, true, 64);
    rig.shared.sharedTranspose = 1;
    rig.block (true, 1, 0, -1, true, 64);   // gate not over yet: two pending
    EXPECT_EQ (rig.unit.getPendingNoteOffCount(), 2);

    rig.shared.sharedTranspose = 2;
    const auto m = rig.block (true, 2, 30, -1, true, 64);
    ASSERT_EQ (m.size(), 2u);
    EXPECT_TRUE (m[0].isOff());
    EXPECT_EQ (m[0].note, 48);
    EXPECT_EQ (m[0].sample, 0);
    EXPECT_TRUE (m[1].isOn());
    EXPECT_EQ (m[1].note, 50);
    EXPECT_EQ (m[1].sample, 30);
}

// The pitch is quantised first, then the octave knob, transpose and global octave are added, and
// the sum is limited to 0..127. Knob 2 is neutral and each position is an octave. In the last row
// 48 + 3 - 7 = 44 has interval 8, which goes to 7, giving 43 + 7 = 50; knob 1 takes off 12 and the
// transpose adds 3, so 41 sounds.
TEST (RezaUnit, PitchQuantisingTransposeAndOctaves)
{
    struct Case { int root; int scale; int pitch; int knob; int transpose; int octave; int note; };

    const Case cases[] = {
        { 0, 0, 5, 2, 0, 0, 53 },      // chromatic: 48 + pitch
        { 2, 1, 5, 2, 0, 0, 52 },      // D major: 5 goes to E
        { 0, 1, 6, 2, 0, 0, 53 },      // C major: F# goes to F
        { 0, 0, 12, 4, 12, 36, 127 },  // 132 is sent as 127
        { 0, 0, 0, 0, -12, -24, 0 },   // 48 - 24 - 12 - 24 = -12 is sent as 0
        { 12, 1, 5, 2, 0, 0, 53 },     // root 12 is C
        { 7, 11, 3, 1, 3, 0, 41 },     // G minor pentatonic
    };

    for (const auto& c : cases)
    {
        UnitRig rig;
        rig.scales.rootNote = c.root;
        rig.scales.scaleIndex = c.scale;
        // Setting the root and scale changes nothing by itself; the maps have to be rebuilt before
        // the unit reads them.
        rig.scales.rebuildNoteMaps();
        rig.setAllPitches ((float) c.pitch);

        for (int k = 1; k <= 5; ++k)
            rig.set ("reza_knobrange" + juce::String (k), k - 1 == c.knob ? 1.0f : 0.0f);

        rig.shared.sharedTranspose = c.transpose;
        rig.shared.sharedOctaveOffset = c.octave;

        const auto m = UnitRig::ons (rig.block (true, 0));
        ASSERT_EQ (m.size(), 1u);
        EXPECT_EQ (m[0].note, c.note) << "root " << c.root << " scale " << c.scale << " pitch " << c.pitch;
    }
}

// Every knob position in every scale on several roots: the pitch, taken as semitones above 48,
// goes down by the root, its interval class goes through the scale's table, the root comes back.
// Roots other than C matter: there the table of pitch classes in the key gives other notes.
TEST (RezaUnit, EveryPitchInEveryScaleOnSeveralRootsLandsOnTheScaleToneOfItsOctave)
{
    for (const int root : { 0, 2, 5, 7, 11 })
    {
        for (int scale = 0; scale < (int) vktest::scaleRows.size(); ++scale)
        {
            UnitRig rig;
            rig.scales.rootNote = root;
            rig.scales.scaleIndex = scale;
            rig.scales.rebuildNoteMaps();

            for (int pitch = 0; pitch <= 12; ++pitch)
            {
                rig.setAllPitches ((float) pitch);
                const int p = pitch + 48 - root;
                // For B major at pitch 0, p is 37 and its interval 1 goes to 0, so the result is
                // 36 + 11 = 47. A note can therefore fall below 48.
                const int expected = p - p % 12 + vktest::scaleRows[(size_t) scale].intervals[(size_t) (p % 12)] + root;

                const auto m = UnitRig::ons (rig.block (true, 0));
                ASSERT_EQ (m.size(), 1u);
                EXPECT_EQ (m[0].note, expected) << "root " << root << ", " << vktest::scaleRows[(size_t) scale].name
                                                << ", pitch " << pitch;
            }
        }
    }
}

TEST (RezaUnit, StoppedBlockEndsPendingNotesShowsZeroAndResetsNodesOnce)
{
    UnitRig rig;
    rig.clockwiseWalk();
    rig.fixVelocityAndGate (0.5f, 1.0f);
    rig.block (true, 0);
    rig.block (true, 1);
    ASSERT_EQ (rig.unit.getPendingNoteOffCount(), 2);

    // Position 5 goes in so that a display of 0 can only have been written by the unit. The stop
    // ends both notes at sample 0 without waiting for their gates, and forgets the nodes and the
    // last pattern.
    const auto m = rig.block (false, 5, 0, -1, false);
    ASSERT_EQ (m.size(), 2u);
    EXPECT_TRUE (m[0].isOff() && m[1].isOff());
    EXPECT_EQ (m[0].sample, 0);
    EXPECT_EQ (m[1].sample, 0);
    EXPECT_EQ (rig.display, 0);
    EXPECT_EQ (rig.unit.getPattern (0).node, -1);
    EXPECT_EQ (rig.unit.getLastPattern(), -1);

    // Playing again starts at the centre.
    rig.block (true, 0);
    EXPECT_EQ (rig.display, 0);
    rig.block (true, 1);
    EXPECT_EQ (rig.display, 1);
}

TEST (RezaUnit, AWriterHoldingTheLockNeverBlocksTheStepProcessing)
{
    // A parameter thread hammers the pattern while the audio side plays it: the step processing
    // always finishes, and every note it plays has one of the two pitches written.
    UnitRig rig;
    rig.fixVelocityAndGate (0.5f, 0.5f);
    std::atomic<bool> stop { false };

    std::thread writer ([&]
    {
        for (int i = 0; ! stop.load(); ++i)
            rig.unit.setPatternParameterById (0, "reza_pitch_step0", i % 2 == 0 ? 4.0f : 9.0f);
    });

    for (int s = 0; s < 20000; ++s)
    {
        // 52 and 57 are the two written pitches on the centre. 48 is allowed too: the writer
        // touches only node 0, and the other nodes keep the default pitch 0.
        const auto m = UnitRig::ons (rig.block (s % 2 == 0, s, 0, -1, true, 64));

        for (const auto& on : m)
            ASSERT_TRUE (on.note == 48 || on.note == 52 || on.note == 57) << on.note;
    }

    // The writer loops until it sees this flag, so joining first would wait forever.
    stop = true;
    writer.join();
}
