// Pattern snapshots: change, copy and paste, randomise and reset, undo, and the unit's records.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    constexpr int pitch0 = VkParams::rezaPitch0, pitch6 = VkParams::rezaPitch0 + 6, stepBehave1 = VkParams::rezaStepBehave1,
                  knobRange3 = VkParams::rezaKnobRange1 + 2, prob = VkParams::rezaProb, pattern = VkParams::patternSnapshot,
                  swing = VkParams::globalSwing;

    using vktest::selectPattern;

    float value (VkkorvixAudioProcessor& p, int index)
    {
        return p.getParameterNormalised (index);
    }

    RezaPattern unitRecord (VkkorvixAudioProcessor& p, int patternIndex)
    {
        return p.engine->getRezaUnit().getPattern (patternIndex);
    }
}

TEST (Snapshots, ChangingPatternStoresTheOneLeftAndRecallsTheOneSelected)
{
    VkkorvixAudioProcessor p;
    p.setParameterNormalised (pitch0, 7.0f / 12.0f);
    p.setParameterNormalised (stepBehave1, 0.25f);
    p.setParameterNormalised (prob, 0.3f);

    selectPattern (p, 3);

    EXPECT_EQ (p.currentPattern, 3);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), 7.0f / 12.0f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, stepBehave1), 0.25f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, prob), 0.3f);
    EXPECT_FLOAT_EQ (value (p, pitch0), 0.0f);
    EXPECT_FLOAT_EQ (value (p, stepBehave1), 0.5f);
    EXPECT_FLOAT_EQ (value (p, prob), 1.0f);
    EXPECT_FLOAT_EQ (value (p, knobRange3), 1.0f);

    p.setParameterNormalised (pitch0, 2.0f / 12.0f);
    selectPattern (p, 0);

    EXPECT_FLOAT_EQ (value (p, pitch0), 7.0f / 12.0f);
    EXPECT_FLOAT_EQ (value (p, stepBehave1), 0.25f);
    EXPECT_FLOAT_EQ (value (p, prob), 0.3f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 3, pitch0), 2.0f / 12.0f);

    // Each pattern's record in the unit holds that pattern's values.
    EXPECT_EQ (unitRecord (p, 0).pitches[0], 7);
    EXPECT_EQ (unitRecord (p, 3).pitches[0], 2);
    EXPECT_EQ (unitRecord (p, 0).stepBehave[0], 25);
    EXPECT_FLOAT_EQ (unitRecord (p, 0).probability, 0.3f);
}

// The snapshot tree shows the snapshots; it is not where they live. A write into it changes no
// pattern, and the next change shows the snapshots again.
TEST (Snapshots, TheSnapshotTreeOnlyShowsTheSnapshots)
{
    VkkorvixAudioProcessor p;
    p.rezaSnapshotTree.getChildWithName ("snap2").setProperty ("reza_pitch_step0", 5.0 / 12.0, nullptr);

    selectPattern (p, 1);

    EXPECT_FLOAT_EQ (value (p, pitch0), 0.0f);
    EXPECT_EQ (unitRecord (p, 1).pitches[0], 0);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 1, pitch0), 0.0f);
}

// A restored document may lack a pattern's snapshot or hold its values as text.
TEST (Snapshots, MissingChildRecallsZeroAndTextPropertiesReadAsNumbers)
{
    VkkorvixAudioProcessor p;
    auto xml = p.createStateXml();
    auto* tree = xml->getChildByName ("snapshot_reza");
    ASSERT_NE (tree, nullptr);
    tree->removeChildElement (tree->getChildByName ("snap5"), true);

    auto* snap6 = tree->getChildByName ("snap6");
    ASSERT_NE (snap6, nullptr);
    snap6->setAttribute ("reza_pitch_step6", "0.75");
    snap6->setAttribute ("reza_prob1", "0.25");
    snap6->setAttribute ("reza_stepbehave1", "not a number");
    p.readStateXml (xml.get());

    selectPattern (p, 4);

    for (int k = 1; k <= 29; ++k)
        EXPECT_EQ (value (p, k), 0.0f) << k;

    selectPattern (p, 5);

    EXPECT_FLOAT_EQ (value (p, pitch6), 0.75f);
    EXPECT_FLOAT_EQ (value (p, prob), 0.25f);
    EXPECT_FLOAT_EQ (value (p, stepBehave1), 0.0f);
}

TEST (Snapshots, CopyAndPasteWorkWithTheDefaultSequencerType)
{
    VkkorvixAudioProcessor p;
    ASSERT_EQ (p.seqType.load(), 0);

    selectPattern (p, 2);
    p.setParameterNormalised (pitch0, 4.0f / 12.0f);
    p.setParameterNormalised (prob, 0.5f);
    p.copyOrPastePattern (0);
    EXPECT_EQ (p.copySource, 2);

    selectPattern (p, 5);
    p.copyOrPastePattern (1);

    EXPECT_FLOAT_EQ (value (p, pitch0), 4.0f / 12.0f);
    EXPECT_FLOAT_EQ (value (p, prob), 0.5f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 5, pitch0), 4.0f / 12.0f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 2, prob), 0.5f);
    EXPECT_EQ (unitRecord (p, 5).pitches[0], 4);
    EXPECT_EQ (p.pasteTarget, -1);
    EXPECT_EQ (p.copySource, 2);

    // The same copy goes into further patterns.
    selectPattern (p, 7);
    p.copyOrPastePattern (1);
    EXPECT_FLOAT_EQ (value (p, pitch0), 4.0f / 12.0f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 7, prob), 0.5f);

    // Onto the copied pattern itself, and with an unknown mode, nothing happens.
    selectPattern (p, 2);
    p.setParameterNormalised (pitch0, 9.0f / 12.0f);
    p.copyOrPastePattern (1);
    p.copyOrPastePattern (2);
    EXPECT_FLOAT_EQ (value (p, pitch0), 9.0f / 12.0f);
}

TEST (Snapshots, PasteBeforeAnyCopyDoesNothing)
{
    VkkorvixAudioProcessor p;
    p.setParameterNormalised (pitch0, 3.0f / 12.0f);
    p.copyOrPastePattern (1);

    EXPECT_FLOAT_EQ (value (p, pitch0), 3.0f / 12.0f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), 0.0f);
}

TEST (Snapshots, RandomiseSetsWholePitchesAndResetClearsThem)
{
    VkkorvixAudioProcessor p;
    p.setParameterNormalised (prob, 0.3f);
    p.setParameterNormalised (swing, 0.6f);

    bool sawNonZero = false;

    for (int round = 0; round < 5; ++round)
    {
        p.randomiseOrResetPitch (0);

        for (int k = pitch0; k <= pitch6; ++k)
        {
            const float plain = p.getParameterPlain (k);
            EXPECT_EQ (plain, std::round (plain)) << k;
            EXPECT_GE (plain, 0.0f);
            EXPECT_LE (plain, 12.0f);
            sawNonZero = sawNonZero || plain != 0.0f;
            EXPECT_EQ (unitRecord (p, 0).pitches[(size_t) (k - pitch0)], (int) plain);
        }
    }

    EXPECT_TRUE (sawNonZero);
    EXPECT_FLOAT_EQ (value (p, prob), 0.3f);
    EXPECT_FLOAT_EQ (value (p, swing), 0.6f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), 0.0f);   // stored only when the pattern is left

    p.randomiseOrResetPitch (1);

    for (int k = pitch0; k <= pitch6; ++k)
        EXPECT_EQ (value (p, k), 0.0f) << k;

    EXPECT_FLOAT_EQ (value (p, prob), 0.3f);
}

// Undo and redo replay a pattern change with its recall; no store or recall may run inside
// them, and both snapshots keep their values.
TEST (Snapshots, UndoAndRedoAcrossPatternChangesKeepEverySnapshot)
{
    VkkorvixAudioProcessor p;
    auto settle = [] { vktest::runMessageLoop (70); };

    selectPattern (p, 1);
    p.setParameterNormalised (pitch0, 3.0f / 12.0f);
    p.setParameterNormalised (prob, 0.4f);
    settle();
    selectPattern (p, 2);
    p.setParameterNormalised (pitch0, 9.0f / 12.0f);
    p.setParameterNormalised (prob, 0.8f);
    settle();
    selectPattern (p, 0);
    settle();

    selectPattern (p, 1);
    settle();
    selectPattern (p, 2);
    settle();

    auto expectPattern = [&] (int index, float pitch, float probability)
    {
        EXPECT_EQ (p.currentPattern, index);
        EXPECT_EQ (p.engine->getPatternIndex(), index);
        EXPECT_FLOAT_EQ (value (p, pattern) * 11.0f, (float) index);
        EXPECT_FLOAT_EQ (value (p, pitch0), pitch);
        EXPECT_FLOAT_EQ (value (p, prob), probability);
    };

    auto expectSnapshotsAndRecords = [&]
    {
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 1, pitch0), 3.0f / 12.0f);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 1, prob), 0.4f);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 2, pitch0), 9.0f / 12.0f);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 2, prob), 0.8f);
        EXPECT_EQ (unitRecord (p, 1).pitches[0], 3);
        EXPECT_FLOAT_EQ (unitRecord (p, 1).probability, 0.4f);
        EXPECT_EQ (unitRecord (p, 2).pitches[0], 9);
        EXPECT_FLOAT_EQ (unitRecord (p, 2).probability, 0.8f);
    };

    ASSERT_TRUE (p.undoManager->undo());
    expectPattern (1, 3.0f / 12.0f, 0.4f);
    expectSnapshotsAndRecords();

    ASSERT_TRUE (p.undoManager->redo());
    expectPattern (2, 9.0f / 12.0f, 0.8f);
    expectSnapshotsAndRecords();

    ASSERT_TRUE (p.undoManager->undo());
    expectPattern (1, 3.0f / 12.0f, 0.4f);
    expectSnapshotsAndRecords();

    selectPattern (p, 2);
    expectPattern (2, 9.0f / 12.0f, 0.8f);
    selectPattern (p, 1);
    expectPattern (1, 3.0f / 12.0f, 0.4f);
    expectSnapshotsAndRecords();
}

// Edits closer together than 50 ms form one undo step. The processor reads a clock the test
// sets, so a loaded machine cannot stretch a gap past the threshold; the message loop still
// runs between the edits, as the timer that closes transactions would.
TEST (Snapshots, UndoGroupsEditsThatFollowWithin50Milliseconds)
{
    struct Case { double gapMs; bool firstUndoneToo; };

    for (const auto& c : { Case { 30.0, true }, Case { 49.0, true }, Case { 50.0, false }, Case { 60.0, false } })
    {
        VkkorvixAudioProcessor p;
        double now = 1000.0;
        p.undoClock = [&now] { return now; };

        p.setParameterNormalised (swing, 0.2f);
        now += c.gapMs;
        vktest::runMessageLoop (5);
        p.setParameterNormalised (prob, 0.5f);
        now += 100.0;
        vktest::runMessageLoop (5);

        p.undoStep();
        EXPECT_FLOAT_EQ (value (p, prob), 1.0f) << c.gapMs;
        EXPECT_FLOAT_EQ (value (p, swing), c.firstUndoneToo ? 0.0f : 0.2f) << c.gapMs;
    }
}

// The history keeps the last 30 steps: 40 edits, each a step of its own, undo back to the 10th.
TEST (Snapshots, TheHistoryKeepsThirtySteps)
{
    VkkorvixAudioProcessor p;
    double now = 1000.0;
    p.undoClock = [&now] { return now; };

    for (int i = 1; i <= 40; ++i)
    {
        p.setParameterNormalised (swing, (float) i / 40.0f);
        now += 100.0;
        p.closeUndoStep();
    }

    int undone = 0;

    for (; p.undoManager->canUndo() && undone < 100; ++undone)
        p.undoStep();

    EXPECT_EQ (undone, 30);
    EXPECT_FLOAT_EQ (value (p, swing), 10.0f / 40.0f);
}

// A host's pattern change is carried out on the host's thread: the engine, the parameters and
// the unit's records follow at once; the snapshot tree and the shown pattern on the message thread.
TEST (Snapshots, PatternChangeFromAnotherThreadIsCarriedOutAtOnceAndShownOnTheMessageThread)
{
    VkkorvixAudioProcessor p;
    p.setParameterNormalised (pitch0, 6.0f / 12.0f);

    std::thread host ([&] { p.parameters->getParameter ("pattern_snapshot")->setValueNotifyingHost (4.0f / 11.0f); });
    host.join();

    EXPECT_EQ (p.engine->getPatternIndex(), 4);
    EXPECT_FLOAT_EQ (value (p, pitch0), 0.0f);
    EXPECT_EQ (unitRecord (p, 0).pitches[0], 6);

    vktest::runMessageLoopUntil ([&] { return p.currentPattern == 4; });

    EXPECT_EQ (p.currentPattern, 4);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), 6.0f / 12.0f);

    // The parameter tree (what attachments and the undo history see) shows the recalled value.
    EXPECT_EQ ((float) p.parameters->getParameterAsValue ("reza_pitch_step0").getValue(), 0.0f);
}

TEST (Snapshots, TwoInstancesDoNotAffectEachOther)
{
    VkkorvixAudioProcessor a, b;

    selectPattern (a, 3);
    a.setParameterNormalised (pitch0, 8.0f / 12.0f);
    b.setParameterNormalised (pitch0, 2.0f / 12.0f);

    EXPECT_EQ (a.engine->getPatternIndex(), 3);
    EXPECT_EQ (b.engine->getPatternIndex(), 0);
    EXPECT_EQ (b.currentPattern, 0);
    EXPECT_EQ (unitRecord (a, 3).pitches[0], 8);
    EXPECT_EQ (unitRecord (a, 0).pitches[0], 0);
    EXPECT_EQ (unitRecord (b, 0).pitches[0], 2);
    EXPECT_EQ (unitRecord (b, 3).pitches[0], 0);

    a.setParameterNormalised (53, 1.0f);   // transpose +12 in one instance only
    EXPECT_EQ (a.engine->getTranspose(), 12);
    EXPECT_EQ (b.engine->getTranspose(), 0);
}

// A host's pattern change while the processor's poll is held up (the parameter tree's own timer
// flushes it meanwhile, which the history does not read) goes into the history with its recall,
// in a step that closes; undo and redo then move the pattern and its values together, and the
// edit before the change stays a step of its own.
TEST (Snapshots, APatternChangeMadeWhileThePollIsHeldUpIsOneClosedStepWithItsRecall)
{
    VkkorvixAudioProcessor p;
    double now = 1000.0;
    p.undoClock = [&now] { return now; };

    p.setParameterNormalised (pitch0, 3.0f / 12.0f);
    now += 100.0;

    p.stopTimer (VkkorvixAudioProcessor::pollTimerId);
    std::thread host ([&] { p.parameters->getParameter ("pattern_snapshot")->setValueNotifyingHost (2.0f / 11.0f); });
    host.join();

    const auto index = p.parameters->state.getChildWithProperty ("id", "pattern_snapshot");
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return (double) index.getProperty ("value") == 2.0; }));
    now += 100.0;
    p.startTimer (VkkorvixAudioProcessor::pollTimerId, VkkorvixAudioProcessor::pollIntervalMs);
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return p.currentPattern == 2; }));

    p.setParameterNormalised (prob, 0.5f);   // on pattern 2, a step of its own
    now += 100.0;
    vktest::runMessageLoop (5);

    p.undoStep();
    EXPECT_FLOAT_EQ (value (p, prob), 1.0f);
    EXPECT_EQ (p.engine->getPatternIndex(), 2);

    p.undoStep();
    EXPECT_EQ (p.engine->getPatternIndex(), 0);
    EXPECT_FLOAT_EQ (value (p, pitch0), 3.0f / 12.0f);
    EXPECT_EQ (unitRecord (p, 2).pitches[0], 0);

    p.undoStep();
    EXPECT_FLOAT_EQ (value (p, pitch0), 0.0f);
    EXPECT_FALSE (p.undoManager->canUndo());

    p.redoStep();
    p.redoStep();
    EXPECT_EQ (p.engine->getPatternIndex(), 2);
    EXPECT_FLOAT_EQ (value (p, pitch0), 0.0f);
    EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), 3.0f / 12.0f);
    EXPECT_EQ (unitRecord (p, 0).pitches[0], 3);
}

// However the pattern changes (an incoming note, a host's thread, the message thread as the
// editor's Initialize sets it, a preset loaded), the change is one step with its recall: undo
// brings back the pattern left with its own values and every snapshot as it was, redo the
// pattern chosen with its own.
TEST (Snapshots, EveryWayOfChangingThePatternIsUndoneAndRedoneWithItsValues)
{
    struct Case { const char* name; std::function<void (vktest::Rig&)> change; float pitchAfter; float snapshot0After; };

    const auto pattern2 = [] (VkkorvixAudioProcessor& p) { return p.engine->getPatternIndex() == 2; };

    const Case cases[] = {
        { "incoming note", [&] (vktest::Rig& rig)
          {
              juce::MidiBuffer note;
              note.addEvent (juce::MidiMessage::noteOn (1, 38, (juce::uint8) 100), 0);
              rig.block (note);
              ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return pattern2 (*rig.processor); }));
          }, 9.0f / 12.0f, 3.0f / 12.0f },
        { "host thread", [&] (vktest::Rig& rig)
          {
              std::thread host ([&] { rig.processor->parameters->getParameter ("pattern_snapshot")->setValueNotifyingHost (2.0f / 11.0f); });
              host.join();
          }, 9.0f / 12.0f, 3.0f / 12.0f },
        { "message thread", [&] (vktest::Rig& rig) { selectPattern (*rig.processor, 2); }, 9.0f / 12.0f, 3.0f / 12.0f },
        { "preset", [&] (vktest::Rig& rig)
          {
              // A document with pattern 3 current holding 7, and default snapshots.
              VkkorvixAudioProcessor other;
              selectPattern (other, 2);
              other.setParameterNormalised (pitch0, 7.0f / 12.0f);
              rig.processor->readStateXml (other.createStateXml().get());
          }, 7.0f / 12.0f, 0.0f },
    };

    // With the message thread's poll running between the changes, and without it (a busy
    // message thread: the next change or the undo itself then closes the step).
    for (const bool pollRuns : { true, false })
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + (pollRuns ? "" : ", no poll"));
        vktest::Rig rig;
        auto& p = *rig.processor;
        double now = 1000.0;
        p.undoClock = [&now] { return now; };
        const auto settle = [&] { now += 100.0; vktest::runMessageLoop (pollRuns ? 5 : 0); };

        p.setParameterNormalised (VkParams::midiInput, 1.0f);
        selectPattern (p, 2);
        p.setParameterNormalised (pitch0, 9.0f / 12.0f);
        settle();
        selectPattern (p, 0);
        p.setParameterNormalised (pitch0, 3.0f / 12.0f);
        settle();

        c.change (rig);
        settle();
        ASSERT_EQ (p.engine->getPatternIndex(), 2);
        EXPECT_FLOAT_EQ (value (p, pitch0), c.pitchAfter);

        p.undoStep();
        EXPECT_EQ (p.engine->getPatternIndex(), 0);
        EXPECT_FLOAT_EQ (value (p, pitch0), 3.0f / 12.0f);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 2, pitch0), 9.0f / 12.0f);
        EXPECT_EQ (unitRecord (p, 0).pitches[0], 3);
        EXPECT_EQ (unitRecord (p, 2).pitches[0], 9);

        p.redoStep();
        EXPECT_EQ (p.engine->getPatternIndex(), 2);
        EXPECT_FLOAT_EQ (value (p, pitch0), c.pitchAfter);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, pitch0), c.snapshot0After);
        EXPECT_EQ (unitRecord (p, 2).pitches[0], juce::roundToInt (c.pitchAfter * 12.0f));
    }
}
