/*
 * Runs the engine block by block on a simulated transport and checks which notes come out, at
 * which sample, and what state the engine reports. A test sets parameters by name, moves, stops or
 * spoils the transport, then runs one block or a stretch of them and gets the events back. Event
 * samples count from the start of the whole run, and the rig's clock has already moved on when a
 * block returns, so clock minus the block size is that block's first sample. Expected times follow
 * from 44100 * 60 / 120 = 22050 samples per quarter note, so 5512.5 per sixteenth and 88200 per
 * cycle of 16 steps. Where a firing log is attached, it records steps as the clock reaches them,
 * which can be more than the notes heard.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vktest;

namespace
{
    // Fixed velocity and gate so that notes are predictable.
    void fixVelocityAndGate (Rig& rig, float gate)
    {
        // With both ends of a range equal there is no spread left to vary a note. 0.5 comes out as
        // velocity 64, which the first test checks.
        rig.set ("reza_velorange1", 0.5f);
        rig.set ("reza_velorange2", 0.5f);
        rig.set ("reza_gaterange1", gate);
        rig.set ("reza_gaterange2", gate);
    }

    // Notes that were switched on and not yet off, per note number.
    std::map<int, int> sounding (const std::vector<Event>& events)
    {
        std::map<int, int> count;

        for (const auto& e : events)
        {
            // A note-off without a matching note-on is passed over, so a count cannot go below
            // zero. The events must be in playing order, or an off placed before its on would
            // leave the note counted as sounding.
            if (e.isNoteOn())
                ++count[e.data1];
            else if (e.isNoteOff() && count[e.data1] > 0)
                --count[e.data1];
        }

        // Looking up an unmatched note-off above leaves an entry of zero. Such entries go, so that
        // an empty map means that nothing sounds; erase gives back the next iterator, which keeps
        // the loop valid.
        for (auto it = count.begin(); it != count.end();)
            it = it->second == 0 ? count.erase (it) : std::next (it);

        return count;
    }
}

TEST (BlockGeneration, FirstStepAtSampleZeroThenEvery5512AndAHalfSamples)
{
    Rig rig;   // 44.1 kHz, 120 bpm, 1/16
    FiringLog log;
    rig.observe (log);
    fixVelocityAndGate (rig, 0.5f);

    // Two cycles of 88200 samples hold steps 0 to 31; step 32 would fall on sample 176400, the
    // first one past the end.
    const auto ons = noteOns (rig.run (2 * 88200, 512));

    ASSERT_EQ (ons.size(), 32u);
    EXPECT_EQ (ons[0].sample, 0);

    for (size_t k = 0; k < ons.size(); ++k)
    {
        // Odd steps fall on half samples, step 1 at 5512.5 for example, so the check leaves room
        // for rounding. The index wraps after 16 steps while the position counts on: step 17 has
        // index 1 and position 17.
        EXPECT_NEAR ((double) ons[k].sample, (double) k * 5512.5, 1.5) << "step " << k;
        EXPECT_EQ (ons[k].data1, 48);
        EXPECT_EQ (ons[k].status, 0x90);
        EXPECT_EQ (ons[k].data2, 64);
        EXPECT_EQ (log.firings[k].stepIndex, (int) k % 16);
        EXPECT_EQ (log.firings[k].stepPosition, (int) k);
    }
}

TEST (BlockGeneration, CycleCountGrowsInTheBlockWhereStep15GivesWayToStep0)
{
    Rig rig;
    FiringLog log;
    rig.observe (log);

    // The second cycle starts at sample 88200, inside the block 88064..88575.
    rig.run (88064, 512);
    // 172 blocks have run. Step 15 fired at about 82687.5 and nothing has wrapped yet, so the
    // count is still 0.
    EXPECT_EQ (rig.engine.getCycleCount(), 0);
    EXPECT_EQ (rig.engine.getLastStepIndex(), 15);

    rig.block (512);
    EXPECT_EQ (rig.engine.getCycleCount(), 1);
    EXPECT_EQ (log.firings.back().stepIndex, 0);
    EXPECT_EQ (log.firings.back().sample, 88200);
}

TEST (BlockGeneration, FullSwingDelaysOddStepsByFourFifthsOfAStep)
{
    Rig rig;
    rig.set ("global_swing", 1.0f);
    fixVelocityAndGate (rig, 0.1f);

    const auto ons = noteOns (rig.run (88200, 256));
    ASSERT_EQ (ons.size(), 16u);

    for (size_t k = 0; k < ons.size(); ++k)
    {
        const double grid = (double) k * 5512.5;
        // 4410 is 0.8 * 5512.5. Step 1 is expected at 9922.5, which leaves 1102.5 samples before
        // step 2 at 11025. Step 15 moves to 87097.5 and still falls inside the run.
        const double expected = k % 2 == 0 ? grid : grid + 4410.0;
        EXPECT_NEAR ((double) ons[k].sample, expected, 2.0) << "step " << k;
    }
}

TEST (BlockGeneration, TempoChangeBetweenBlocksTakesEffectInTheNextBlock)
{
    Rig rig;
    FiringLog log;
    rig.observe (log);

    // The run ends shortly after the step at sample 22050, so the tempo changes early in a step
    // and not at its edge.
    rig.run (4 * 5512 + 100, 64);   // four steps at 120 bpm
    const size_t before = log.firings.size();

    rig.setTempo (90.0);
    rig.block (64);
    EXPECT_DOUBLE_EQ (rig.engine.getTempo(), 90.0);
    EXPECT_DOUBLE_EQ (rig.engine.getSamplesPerBeat(), 44100.0 * 60.0 / 90.0);
    EXPECT_DOUBLE_EQ (rig.engine.getRezaUnit().getTempo(), 90.0);
    // The rate is in steps per sample: at 90 bpm a quarter note is 29400 samples and a sixteenth
    // 7350.
    EXPECT_NEAR (rig.engine.getStepRate(), 1.0 / 7350.0, 1e-12);

    rig.run (4 * 7350, 64);
    ASSERT_GE (log.firings.size(), before + 4);

    // The firing at index "before" is the first after the change. The gap leading up to it mixes
    // both tempos, so the comparison starts with the gap after it.
    for (size_t k = before + 1; k < before + 4; ++k)
        EXPECT_NEAR ((double) (log.firings[k].sample - log.firings[k - 1].sample), 7350.0, 1.5);
}

TEST (BlockGeneration, TempoZeroOrNotANumberIsIgnored)
{
    // NaN needs a case of its own because it compares false with everything: a plain test for
    // "zero or less" would let it through.
    for (double bad : { 0.0, -120.0, std::nan ("") })
    {
        Rig rig;
        FiringLog log;
        rig.observe (log);

        rig.head.bpm = bad;   // the transport itself keeps moving at 120
        rig.run (88200, 512);

        EXPECT_DOUBLE_EQ (rig.engine.getTempo(), 120.0);
        EXPECT_DOUBLE_EQ (rig.engine.getSamplesPerBeat(), 22050.0);
        // The song position still advances at 120 bpm, so a cycle's worth of samples must give its
        // usual 16 steps.
        EXPECT_EQ (log.firings.size(), 16u);
    }
}

TEST (BlockGeneration, PreRollAtANegativePositionPlaysNothingUntilZero)
{
    Rig rig;
    fixVelocityAndGate (rig, 0.5f);

    // Play a little, stop, then start again from a pre-roll.
    rig.run (20000, 512);
    rig.head.playing = false;
    rig.run (2048, 512);

    rig.head.playing = true;
    // One quarter note before zero is 22050 samples of pre-roll.
    rig.locate (-1.0);
    const auto preRoll = rig.run (22050 - 512, 512);   // still below 0 at every block start

    EXPECT_TRUE (noteOns (preRoll).empty());

    // The block that starts at or after 0 restarts the clock and plays step 0 at once.
    std::vector<Event> events;

    // Each pass replaces the events, so what remains is from the block that starts below zero and
    // reaches it. That block must be silent too: step 0 waits for the first sample of the next
    // block.
    while (rig.ppq < 0.0)
        events = rig.block (512);

    EXPECT_TRUE (noteOns (events).empty());
    const auto first = rig.block (512);
    const auto ons = noteOns (first);
    ASSERT_EQ (ons.size(), 1u);
    EXPECT_EQ (ons[0].sample, rig.clock - 512);
    EXPECT_EQ (rig.engine.getPublishedPlayedStep(), 0);   // the pattern restarted at the centre
}

TEST (BlockGeneration, StopSendsHeldNoteOffsThenAllNotesOffOnceInTheSecondStoppedBlock)
{
    Rig rig;
    fixVelocityAndGate (rig, 1.0f);   // notes last nearly a whole step

    // Step 1 starts at 5512.5 and step 2 would follow at 11025, so stopping near 7512 catches a
    // note in the middle of its gate.
    rig.run (5512 + 2000, 512);       // step 1 is sounding
    rig.head.playing = false;

    const auto first = rig.block (512);
    ASSERT_EQ (first.size(), 1u);
    EXPECT_EQ (first[0].status, 0x80);
    EXPECT_EQ (first[0].data1, 48);
    EXPECT_EQ (first[0].sample, rig.clock - 512);
    EXPECT_EQ (rig.engine.getHeldNoteCount(), 0);

    const auto second = rig.block (512);
    ASSERT_EQ (second.size(), 128u);

    for (int note = 0; note < 128; ++note)
    {
        EXPECT_EQ (second[(size_t) note].status, 0x80);
        EXPECT_EQ (second[(size_t) note].data1, note);
        EXPECT_EQ (second[(size_t) note].data2, 0);
        EXPECT_EQ (second[(size_t) note].sample, rig.clock - 512);
    }

    // The sweep over all 128 notes belongs to the stop, not to each stopped block, so further
    // blocks stay empty.
    EXPECT_TRUE (rig.run (5 * 512, 512).empty());
}

TEST (BlockGeneration, StoppedTransportAndFailedQueryAreTheSame)
{
    Rig rig;
    fixVelocityAndGate (rig, 1.0f);
    rig.run (10000, 512);
    // The transport is still marked as playing; just the position query fails. Step 1 is held at
    // this point, as step 2 is not due before sample 11025.
    rig.head.failing = true;

    EXPECT_EQ (rig.block (512).size(), 1u);     // the held note ends
    EXPECT_EQ (rig.block (512).size(), 128u);   // then all notes off
    EXPECT_TRUE (rig.block (512).empty());
}

TEST (BlockGeneration, LoopBackRestartsTheCycleCountAndFollowsTheNewPosition)
{
    for (double target : { 0.0, 2.0 })
    {
        Rig rig;
        FiringLog log;
        rig.observe (log);

        // A block is 0.02 of a quarter note, and 800 of them make 16. The small tolerance keeps
        // rounding in the summed position from adding one block more, which would already play the
        // next cycle.
        while (rig.ppq < 16.0 - 1e-9)
            rig.block (441);   // 16 beats at 120 bpm = 352800 samples, a whole number of blocks

        // 16 quarter notes are four cycles, counted from 0. The fifth would start with the next
        // block.
        EXPECT_EQ (rig.engine.getCycleCount(), 3);
        rig.locate (target);
        log.firings.clear();
        rig.block (441);

        ASSERT_FALSE (log.firings.empty());
        // Quarter note 2 is step 8. After the jump both index and position must be 8: the position
        // follows the song and does not count on from the 64 steps played before.
        const int expectedStep = (int) (target * 4.0) % 16;
        EXPECT_EQ (log.firings[0].stepIndex, expectedStep);
        EXPECT_EQ (log.firings[0].sample, rig.clock - 441);
        EXPECT_EQ (rig.engine.getCycleCount(), 0);
        EXPECT_EQ (log.firings[0].stepPosition, expectedStep);
    }
}

TEST (BlockGeneration, StartSyncStartsAtOnceNearAQuarterNoteElseWaitsForTheNextOne)
{
    {
        Rig rig;
        rig.engine.setStartSync (true);
        rig.head.playing = false;
        // A stopped block comes first so that the next one is a real start of the transport, which
        // is what start sync acts on.
        rig.block (512);
        rig.head.playing = true;
        rig.locate (4.2);
        const auto ons = noteOns (rig.block (512));
        ASSERT_EQ (ons.size(), 1u);
        EXPECT_EQ (ons[0].sample, rig.clock - 512);
    }
    {
        Rig rig;
        rig.engine.setStartSync (true);
        rig.head.playing = false;
        rig.block (512);
        rig.head.playing = true;
        rig.locate (4.5);
        FiringLog log;
        rig.observe (log);

        double firstPpq = -1.0;

        // A block is about 0.023 of a quarter note, so the half to wait takes about 22 blocks. The
        // limit of 100 ends the loop if no note comes, and firstPpq then stays at -1 and fails the
        // check below.
        for (int b = 0; b < 100 && firstPpq < 0.0; ++b)
        {
            const double blockPpq = rig.ppq;

            if (! noteOns (rig.block (512)).empty())
                firstPpq = blockPpq;
        }

        // The position is that of the block's start, so the note belongs to the first block
        // starting at or after 5, not to the one that crosses it. From 4.5 that is about 5.01.
        EXPECT_GE (firstPpq, 5.0);
        EXPECT_LT (firstPpq, 5.1);
        ASSERT_FALSE (log.firings.empty());
        EXPECT_EQ (log.firings[0].stepIndex, 4);   // quarter note 5 is step 4 of the second bar
    }
    {
        // Without start sync the clock starts in the first block.
        Rig rig;
        rig.locate (4.5);
        EXPECT_EQ (noteOns (rig.block (512)).size(), 1u);
    }
}

TEST (BlockGeneration, ChainerPlaysItsPatternsInOrderAtEachSpeed)
{
    struct Case { int speed; int stepsPerAdvance; };

    for (auto c : { Case { 0, 4 }, Case { 1, 8 }, Case { 2, 16 } })
    {
        Rig rig;
        fixVelocityAndGate (rig, 0.3f);

        // Pattern p plays the pitch p on every node.
        for (int p : { 3, 5, 7, 9 })
        {
            // The pattern has to be selected before its pitches are set, since the pitch
            // parameters write to the current pattern.
            rig.set ("pattern_snapshot", (float) p);

            for (int node = 0; node < 7; ++node)
                rig.set (("reza_pitch_step" + std::to_string (node)).c_str(), (float) p);
        }

        rig.set ("pattern_snapshot", 0.0f);
        rig.set ("chainer_onoff", 1.0f);
        // The size counts from zero, so 3 means four chain steps, while the step parameters below
        // are numbered from 1.
        rig.set ("chainer_size", 3.0f);
        rig.set ("chainer_speed", (float) c.speed);
        rig.set ("chainer_step1", 3.0f);
        rig.set ("chainer_step2", 5.0f);
        rig.set ("chainer_step3", 7.0f);
        rig.set ("chainer_step4", 9.0f);

        std::vector<int> positions;
        std::vector<Event> ons;

        // The block limit just guards against an endless loop. At speed 0 it is 900, while the 20
        // notes wanted are there after about 205 blocks.
        for (int b = 0; b < 5 * 16 * c.stepsPerAdvance / 4 * 11 + 20 && ons.size() < (size_t) (5 * c.stepsPerAdvance); ++b)
        {
            const auto events = noteOns (rig.block (512));
            ons.insert (ons.end(), events.begin(), events.end());
            // The display value is read right after publishing, or it could lag behind the engine.
            // Repeated positions are dropped below, so the list holds just the changes.
            rig.engine.publishDisplayValues();

            const int position = (int) rig.engine.chainPositionValue.getValue();

            if (positions.empty() || positions.back() != position)
                positions.push_back (position);
        }

        ASSERT_EQ (ons.size(), (size_t) (5 * c.stepsPerAdvance)) << "speed " << c.speed;
        // The fifth entry proves that the chain wraps. At speed 1, note 19 belongs to entry 19 / 8
        // = 2, which is pattern 7 and so note 55.
        const int order[] = { 3, 5, 7, 9, 3 };

        for (size_t k = 0; k < ons.size(); ++k)
            EXPECT_EQ (ons[k].data1, 48 + order[k / (size_t) c.stepsPerAdvance]) << "speed " << c.speed << " step " << k;

        EXPECT_EQ (positions, (std::vector<int> { 0, 1, 2, 3, 0 })) << "speed " << c.speed;
    }
}

TEST (BlockGeneration, ChainerShowsPositionZeroWhenStoppedAndWhenSwitchedOff)
{
    Rig rig;
    rig.set ("chainer_onoff", 1.0f);
    rig.set ("chainer_speed", 0.0f);
    // The chain advances at step 4, sample 22050, and would do so again at 44100; the run ends
    // between the two.
    rig.run (5 * 5513, 512);   // past the first advance
    rig.engine.publishDisplayValues();
    EXPECT_EQ ((int) rig.engine.chainPositionValue.getValue(), 1);

    rig.head.playing = false;
    rig.block (512);
    rig.engine.publishDisplayValues();
    EXPECT_EQ ((int) rig.engine.chainPositionValue.getValue(), 0);
    EXPECT_EQ (rig.engine.getLastChainIndex(), 0);

    rig.set ("chainer_onoff", 0.0f);
    // Switching off takes effect with the parameter change, before another block runs. The
    // engine's own index becomes -1 for "no chain", while the published position stays at 0.
    EXPECT_EQ (rig.engine.getLastChainIndex(), -1);
    EXPECT_EQ (rig.engine.getPublishedChainPosition(), 0);
}

TEST (BlockGeneration, SeqTypeChangeEndsHeldNotesAtTheNextStepBeforeItPlays)
{
    Rig rig;
    fixVelocityAndGate (rig, 1.0f);
    rig.run (5512 + 1000, 512);   // step 1 sounds
    ASSERT_EQ (rig.engine.getHeldNoteCount(), 1);

    rig.set ("seqtype", 4.0f);
    // The change itself sends nothing: it sets a flag that the next step uses up.
    EXPECT_TRUE (rig.engine.isNoteOffPending());

    std::vector<Event> events;

    // The list starts empty, so at least one block runs, and each pass replaces it. What is left
    // is the block of the next step alone.
    while (noteOns (events).empty())
        events = rig.block (512);

    // The held note's off comes at sample 0 of the step's block, before the new note-on.
    ASSERT_GE (events.size(), 2u);
    EXPECT_TRUE (events[0].isNoteOff());
    EXPECT_EQ (events[0].sample, rig.clock - 512);
    EXPECT_TRUE (events.back().isNoteOn());
    EXPECT_FALSE (rig.engine.isNoteOffPending());

    // The same value again changes nothing.
    rig.set ("seqtype", 4.0f);
    EXPECT_FALSE (rig.engine.isNoteOffPending());
}

TEST (BlockGeneration, MuteKeepsTheGateEndAndLeavesNoHangingNote)
{
    Rig rig;
    fixVelocityAndGate (rig, 0.5f);   // note-off about 2756 samples after the note-on

    auto events = rig.run (2560, 512);
    ASSERT_EQ (noteOns (events).size(), 1u);

    // The note-on has already gone out, so its note-off must still come, at the gate's end and not
    // at the moment of muting.
    rig.set ("midi_mute", 1.0f);
    const auto muted = rig.block (512);   // 2560..3071 holds the gate end
    ASSERT_EQ (muted.size(), 1u);
    EXPECT_TRUE (muted[0].isNoteOff());
    EXPECT_NEAR ((double) muted[0].sample, 2756.0, 2.0);

    const auto later = rig.run (88200, 512);
    EXPECT_TRUE (noteOns (later).empty());
    // The pieces are joined in playing order, because the count of sounding notes pairs each off
    // with an on before it.
    events.insert (events.end(), muted.begin(), muted.end());
    events.insert (events.end(), later.begin(), later.end());
    EXPECT_TRUE (sounding (events).empty());
}

TEST (BlockGeneration, MuteTogglingNeverLeavesANoteSounding)
{
    Rig rig;
    fixVelocityAndGate (rig, 1.0f);
    // The fixed seed makes a failure repeatable. Block sizes run from 64 to 511, so mute changes
    // fall at varied places within a step.
    juce::Random random (1234);
    std::vector<Event> events;

    for (int b = 0; b < 2000; ++b)
    {
        const bool mute = random.nextInt (4) == 0;
        rig.set ("midi_mute", mute ? 1.0f : 0.0f);
        auto block = rig.block (64 + random.nextInt (448));

        if (mute)
        {
            // The whole history is counted again after each muted block. A note begun before the
            // mute must have ended by the end of that block, even if its gate would run longer.
            EXPECT_TRUE (noteOns (block).empty());
            events.insert (events.end(), block.begin(), block.end());
            EXPECT_TRUE (sounding (events).empty()) << "block " << b;
        }
        else
        {
            events.insert (events.end(), block.begin(), block.end());
        }
    }
}

TEST (BlockGeneration, StepsShorterThanABlockHandOnlyTheLastToTheUnit)
{
    Rig rig (44100.0, 1024);
    rig.setTempo (300.0);
    rig.set ("global_clock", 0.0f);   // 1/32 triplet: 735 samples at 300 bpm
    FiringLog log;
    rig.observe (log);

    const auto ons = noteOns (rig.run (1024 * 40, 1024));

    std::map<std::int64_t, int> firingsPerBlock;

    // All blocks have the same size, so dividing a sample by 1024 gives its block. Firings at 0
    // and 735 share block 0, the one at 1470 is alone in block 1.
    for (const auto& f : log.firings)
        ++firingsPerBlock[f.sample / 1024];

    // Every firing block yields exactly one note, at its last firing.
    EXPECT_EQ (ons.size(), firingsPerBlock.size());

    for (const auto& on : ons)
    {
        std::int64_t last = -1;

        // Firings are logged in time order, so the last match wins. In block 0 that is the firing
        // at 735, and the one at 0 gives no note.
        for (const auto& f : log.firings)
            if (f.sample / 1024 == on.sample / 1024)
                last = f.sample;

        EXPECT_EQ (on.sample, last);
    }

    // Guards the case itself: about 56 steps fall into 40 blocks, so some blocks must have held
    // two.
    EXPECT_GT (log.firings.size(), ons.size());
}

TEST (BlockGeneration, SwingWaitStartingAfterAnEvenStepInTheSameBlockDeliversNothing)
{
    Rig rig (44100.0, 1024);
    rig.setTempo (300.0);
    rig.set ("global_clock", 0.0f);
    rig.set ("global_swing", 1.0f);
    FiringLog log;
    rig.observe (log);

    int silentBlocksWithAnEvenFiring = 0;

    for (int b = 0; b < 60; ++b)
    {
        const size_t before = log.firings.size();
        const auto ons = noteOns (rig.block (1024));

        // Blocks without a firing, or whose last firing is an odd step, are not judged here.
        if (log.firings.size() > before && log.firings.back().stepIndex % 2 == 0)
        {
            // An even step was the last firing: was a swing wait started after it?
            const auto lastFiring = log.firings.back().sample - (rig.clock - 1024);
            const double stepLength = 735.0;
            // The wait begins once the odd step's unswung time lies inside the block. Block 0:
            // step 0 at 0, and 735 < 1024, so no note comes out. Block 1: step 2 at offset 446,
            // and 1181 is past the end, so its note plays.
            const bool waitBegins = (double) lastFiring + stepLength < 1024.0;

            if (waitBegins)
            {
                EXPECT_TRUE (ons.empty()) << "block " << b;
                ++silentBlocksWithAnEvenFiring;
            }
            else
            {
                EXPECT_EQ (ons.size(), 1u) << "block " << b;
            }
        }
    }

    // Without this, the test would also pass if the silent case had not come up at all.
    EXPECT_GT (silentBlocksWithAnEvenFiring, 0);
}

TEST (BlockGeneration, ChainAdvancesFallOnMultiplesOfTheSpeedWhereverPlayStarts)
{
    // Starting at step 8 of a bar: the chain still advances at the next step 0, not 16 steps on.
    Rig rig;
    fixVelocityAndGate (rig, 0.3f);
    rig.set ("pattern_snapshot", 1.0f);

    for (int node = 0; node < 7; ++node)
        rig.set (("reza_pitch_step" + std::to_string (node)).c_str(), 1.0f);

    rig.set ("pattern_snapshot", 0.0f);
    rig.set ("chainer_onoff", 1.0f);
    rig.set ("chainer_size", 1.0f);     // two chain steps: pattern 0, then pattern 1
    rig.set ("chainer_step2", 1.0f);
    // Quarter note 2 is step 8, halfway through the cycle.
    rig.locate (2.0);

    const auto ons = noteOns (rig.run (16 * 5513, 512));
    ASSERT_GE (ons.size(), 16u);

    // The first eight notes are steps 8 to 15 on pattern 0. With step 0 the chain moves to pattern
    // 1 and the pitch to 49. Counting 16 steps from the start of play would leave all 16 notes at
    // 48.
    for (size_t k = 0; k < 16; ++k)
        EXPECT_EQ (ons[k].data1, k < 8 ? 48 : 49) << "step " << (k + 8) % 16;
}
