// Undo through the editor's own controls over a real processor and the real message loop (the
// parameter tree's own timer included): pattern changes made by the pattern selector, by a host
// on another thread, by R, C and Paste, undone and redone with the undo and redo buttons, against
// a model of what the user did; and one drag, knob turn or menu choice as one undo step.
//
// The scripts and the random table run on a clock of the test's own for the 50 ms grouping (so a
// loaded machine cannot move a gap across it) while the message loop runs for the same gaps in
// real time, so the tree's timer and the processor's poll fire between the actions as they would.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the pattern
// index left to the tree's own timer and undone by moving it alone (every scripted sequence and
// most random seeds); the combo-box attachment built without the undo manager (a menu choice
// joined the edits before it); a step closed while a drag holds its gesture (a resting knob,
// number box or multi-slider drag split in two); the multi-slider's columns bound with the
// tree's undo manager (a row drag split per column); the editor's closing not ending the
// gestures it cut short (no step closed again).

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"
#include "UndoTestControls.h"

#include <VkKorvix_SettingPanel_PatternButton.h>
#include <VkKorvix_SettingPanel_VariousSetting.h>
#include <VkRezaSeq_KnobPanel.h>
#include <VkRezaSeq_MultiSlider.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace
{
    constexpr int numPitches = 7;
    using Pitches = std::array<int, numPitches>;

    // What the user made: the pitches of every pattern and the pattern selected, with the undo
    // steps they expect. Changes that follow the last one within 50 ms join its step; a drag or a
    // menu choice begins one of its own; undo and redo close the step open.
    struct UserModel
    {
        struct State
        {
            std::array<Pitches, 12> patterns {};
            int current = 0;
            bool operator== (const State& o) const { return patterns == o.patterns && current == o.current; }
        };

        std::vector<State> history { State {} };
        size_t position = 0;
        bool open = false;
        double lastChangeMs = 0.0;

        const State& now() const { return history[position]; }

        template <typename Edit>
        void change (double timeMs, Edit&& edit, bool gesture = false)
        {
            auto next = now();
            edit (next);

            if (next == now())
                return;

            if (gesture || ! open || timeMs - lastChangeMs >= 50.0)
            {
                history.resize (position + 1);
                history.push_back (next);
                ++position;
            }
            else
            {
                history[position] = next;
            }

            open = true;
            lastChangeMs = timeMs;
        }

        bool canUndo() const { return position > 0; }
        bool canRedo() const { return position + 1 < history.size(); }
        void undo() { if (canUndo()) { --position; open = false; } }
        void redo() { if (canRedo()) { ++position; open = false; } }
    };

    enum class Act { click, knob, host, undo, redo, rnd, rst, copy, paste };

    struct Action
    {
        Act act;
        int a = 0;          // the pattern (click, host) or the knob
        int b = 0;          // the knob's pitch
        double gapMs = 0;   // before the action
    };

    juce::String describe (const Action& x)
    {
        const char* names[] = { "click", "knob", "host", "undo", "redo", "R", "C", "copy", "paste" };
        return juce::String (names[(int) x.act]) + " " + juce::String (x.a) + " " + juce::String (x.b) + " after "
               + juce::String (x.gapMs) + " ms";
    }

    // An editor over a processor, the controls the scripts use, and the script runner.
    struct UndoBench
    {
        UndoBench()
        {
            p.undoClock = [this] { return clockMs.load(); };
        }

        juce::Button& button (const juce::String& id)  { return controls.button (id); }
        void press (juce::Button& b)                    { controls.press (b); }

        // Lets time pass: the test's clock at once, the message loop for as long in real time.
        void wait (double ms)
        {
            clockMs = clockMs.load() + ms;
            vktest::runMessageLoop ((int) ms);
        }

        void hostSelects (int pattern)
        {
            auto& param = paneltest::parameter (p, "pattern_snapshot");
            std::thread host ([&param, pattern] { param.setValueNotifyingHost ((float) pattern / 11.0f); });
            host.join();
        }

        // Carries out one action of a script and what the user expects of it.
        void perform (const Action& x, UserModel& user)
        {
            wait (x.gapMs);
            const auto t = clockMs.load();

            switch (x.act)
            {
                case Act::click:
                    press (selector->buttons[(size_t) x.a]);
                    user.change (t, [&] (auto& s) { s.current = x.a; });
                    break;

                case Act::knob:
                    knobs->units[(size_t) x.a].knob.setValue (x.b, juce::sendNotificationSync);
                    user.change (t, [&] (auto& s) { s.patterns[(size_t) s.current][(size_t) x.a] = x.b; });
                    break;

                case Act::host:
                {
                    // Never the current pattern: a host's repeat of it still counts as a change.
                    const int target = x.a == user.now().current ? (x.a + 1) % 12 : x.a;
                    hostSelects (target);
                    user.change (t, [&] (auto& s) { s.current = target; });
                    break;
                }

                case Act::undo:
                    press (button ("undo"));
                    user.undo();
                    break;

                case Act::redo:
                    press (button ("redo"));
                    user.redo();
                    break;

                case Act::rnd:
                {
                    press (button ("rnd_reza_pitch"));
                    const auto shown = pitchesShown();   // chance decides; the user sees what it chose
                    user.change (t, [&] (auto& s) { s.patterns[(size_t) s.current] = shown; });
                    break;
                }

                case Act::rst:
                    press (button ("rst_reza_pitch"));
                    user.change (t, [&] (auto& s) { s.patterns[(size_t) s.current] = Pitches {}; });
                    break;

                case Act::copy:
                    press (button ("copy_pattern"));
                    copied = user.now().current;
                    break;

                case Act::paste:
                    press (button ("paste_pattern"));
                    if (copied >= 0)
                        user.change (t, [&] (auto& s) { s.patterns[(size_t) s.current] = s.patterns[(size_t) copied]; });
                    break;
            }
        }

        Pitches pitchesShown()
        {
            Pitches shown {};
            for (int k = 0; k < numPitches; ++k)
                shown[(size_t) k] = juce::roundToInt (knobs->units[(size_t) k].knob.getValue());
            return shown;
        }

        // Every pattern's snapshot and unit record, the values shown and the pattern lit, as the
        // user expects them.
        void expectMatches (const UserModel& user, const juce::String& after)
        {
            SCOPED_TRACE (after.toStdString());
            const auto& expected = user.now();
            const auto state = p.readPatternState();

            EXPECT_EQ (state.current, expected.current);
            EXPECT_EQ (p.engine->getPatternIndex(), expected.current);

            for (int q = 0; q < 12; ++q)
            {
                const auto& row = q == state.current ? state.live : state.rows[(size_t) q];
                const auto record = p.engine->getRezaUnit().getPattern (q);

                for (int k = 0; k < numPitches; ++k)
                {
                    const auto want = expected.patterns[(size_t) q][(size_t) k];
                    EXPECT_EQ (juce::roundToInt (row[(size_t) k] * 12.0f), want) << "pattern " << q << " pitch " << k;
                    EXPECT_EQ (record.pitches[(size_t) k], want) << "unit record of pattern " << q << " pitch " << k;
                }
            }

            EXPECT_TRUE (paneltest::pumpUntil ([&]
            {
                return paneltest::litButtons (*selector) == paneltest::Lit { expected.current }
                       && pitchesShown() == expected.patterns[(size_t) expected.current];
            }, 1000)) << "the editor shows pattern " << expected.current;
        }

        void run (const std::vector<Action>& script)
        {
            UserModel user;

            for (const auto& x : script)
            {
                perform (x, user);
                expectMatches (user, describe (x));
            }

            // Every step the user made is there once, closed, and undoes and redoes exactly.
            wait (100.0);
            juce::String log = "then undone";

            while (user.canUndo())
            {
                perform ({ Act::undo }, user);
                expectMatches (user, log);
            }

            EXPECT_FALSE (p.undoManager->canUndo());

            while (user.canRedo())
            {
                perform ({ Act::redo }, user);
                expectMatches (user, "then redone");
            }

            EXPECT_FALSE (p.undoManager->canRedo());
        }

        editortest::EditorRig rig;
        VkkorvixAudioProcessor& p = *rig.processor;
        VkkorvixAudioProcessorEditor& editor = rig.open();
        std::atomic<double> clockMs { 1000.0 };
        undotest::EditorControls controls { editor };
        VkKorvix_SettingPanel_PatternButton* selector = controls.selector;
        VkRezaSeq_KnobPanel* knobs = controls.knobs;
        VkKorvix_SettingPanel_VariousSetting* settings = controls.settings;
        std::map<juce::String, VkRezaSeq_MultiSlider*>& rows = controls.rows;
        int copied = -1;
    };

    // Pattern 5 holds D# on knob 1, pattern 9 is current with C; every script starts so.
    const std::vector<Action> setUp = {
        { Act::click, 4, 0, 0 }, { Act::knob, 0, 3, 200 }, { Act::click, 8, 0, 200 }, { Act::knob, 1, 7, 200 },
    };

    std::vector<Action> withSetUp (std::initializer_list<Action> rest)
    {
        auto script = setUp;
        script.insert (script.end(), rest);
        return script;
    }
}

TEST (EditorUndo, EverySequenceSeenToDamageAPatternKeepsEveryPatternsValues)
{
    struct Case { const char* name; std::vector<Action> script; };

    const Case cases[] = {
        { "a click, a second later undo, then other patterns",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::undo, 0, 0, 1000 }, { Act::click, 2, 0, 300 }, { Act::click, 8, 0, 300 } }) },
        { "undo, undo, redo",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::undo, 0, 0, 300 }, { Act::undo, 0, 0, 300 }, { Act::redo, 0, 0, 300 },
                       { Act::click, 2, 0, 300 }, { Act::click, 8, 0, 300 } }) },
        { "undo at once after a click, redo after the tree's timer",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::undo, 0, 0, 0 }, { Act::redo, 0, 0, 600 }, { Act::click, 8, 0, 300 } }) },
        { "undo within 0.1 s of a click",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::undo, 0, 0, 80 }, { Act::redo, 0, 0, 600 }, { Act::undo, 0, 0, 30 } }) },
        { "a click, R, one undo",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::rnd, 0, 0, 20 }, { Act::undo, 0, 0, 300 }, { Act::click, 8, 0, 300 } }) },
        { "a click, C, undo, redo",
          withSetUp ({ { Act::click, 4, 0, 300 }, { Act::rst, 0, 0, 10 }, { Act::undo, 0, 0, 200 }, { Act::redo, 0, 0, 10 } }) },
        { "copy, paste into another pattern, undo the paste and the click",
          withSetUp ({ { Act::copy, 0, 0, 100 }, { Act::click, 4, 0, 100 }, { Act::paste, 0, 0, 30 }, { Act::undo, 0, 0, 300 },
                       { Act::click, 8, 0, 300 }, { Act::click, 4, 0, 300 } }) },
        { "a host's change, then undo in the editor",
          withSetUp ({ { Act::host, 4, 0, 300 }, { Act::undo, 0, 0, 5 }, { Act::host, 2, 0, 300 }, { Act::undo, 0, 0, 300 },
                       { Act::click, 4, 0, 300 } }) },
        { "a host's change right after a knob, and a knob right after it",
          withSetUp ({ { Act::knob, 2, 11, 300 }, { Act::host, 4, 0, 10 }, { Act::knob, 2, 5, 10 }, { Act::undo, 0, 0, 300 } }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        UndoBench bench;
        bench.run (c.script);
    }
}

// Random scripts of pattern clicks, knob edits, a host's pattern changes from its own thread,
// undo and redo, with gaps of 0 to 600 ms (half of them under 80 ms, around the grouping's
// 50 ms), each checked against the user's model after every action and undone and redone in full
// at the end. The seeds are fixed: the same scripts run every time.
TEST (EditorUndo, RandomSequencesKeepEveryPatternAsTheUserMadeIt)
{
    for (const juce::int64 seed : { 11, 23, 37, 41, 59, 67, 71, 83 })
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        juce::Random random (seed);
        std::vector<Action> script;

        for (int i = 0; i < 12; ++i)
        {
            Action x { (Act) random.nextInt (5) };
            x.gapMs = random.nextBool() ? random.nextInt (80) : 80 + random.nextInt (521);

            if (x.act == Act::click || x.act == Act::host)
            {
                x.a = random.nextInt (12);
            }
            else if (x.act == Act::knob)
            {
                x.a = random.nextInt (numPitches);
                x.b = random.nextInt (13);
            }

            script.push_back (x);
        }

        UndoBench bench;
        bench.run (script);
    }
}

namespace
{
    // Drags a control up by steps of 10 pixels, resting between the events, as a hand would;
    // one rest is longer than the 50 ms that close a step, and longer than the tree's timer.
    void dragUp (juce::Component& control, int steps)
    {
        const juce::Point<float> start { 10.0f, 60.0f };
        control.mouseDown (paneltest::mouseEvent (control, start, true));

        for (int i = 1; i <= steps; ++i)
        {
            vktest::runMessageLoop (i == steps / 2 ? 150 : 20);
            control.mouseDrag (paneltest::mouseEvent (control, start.translated (0.0f, -10.0f * (float) i), true));
        }

        vktest::runMessageLoop (20);
        control.mouseUp (paneltest::mouseEvent (control, start.translated (0.0f, -10.0f * (float) steps), false));
    }

    float plainOf (VkkorvixAudioProcessor& p, const char* id) { return paneltest::plain (p, id); }
}

// A drag of a knob, of a number box, over the whole Step Behavior row and up the Prob column:
// each is undone by exactly one undo, and the edit made before it (a step of its own) stays.
TEST (EditorUndo, EveryDragIsOneUndoStep)
{
    struct Case
    {
        const char* name;
        std::function<juce::Component& (UndoBench&)> control;
        std::vector<const char*> ids;   // what the drag changes
        std::function<void (UndoBench&)> drag;
    };

    const auto dragUpBy = [] (std::function<juce::Component& (UndoBench&)> control, int steps)
    {
        return [control, steps] (UndoBench& b) { dragUp (control (b), steps); };
    };

    const auto knob = [] (UndoBench& b) -> juce::Component& { return b.knobs->units[2].knob; };
    const auto numberBox = [] (UndoBench& b) -> juce::Component& { return b.settings->transpSlider; };
    const auto stepRow = [] (UndoBench& b) -> juce::Component& { return *b.rows["reza_stepbehave1"]; };
    const auto probColumn = [] (UndoBench& b) -> juce::Component& { return *b.rows["reza_prob1"]; };

    const Case cases[] = {
        { "knob", knob, { "reza_pitch_step2" }, dragUpBy (knob, 10) },
        { "number box", numberBox, { "global_transp" }, dragUpBy (numberBox, 10) },
        { "prob column", probColumn, { "reza_prob1" }, [] (UndoBench& b)
          {
              // Pressed at the bottom, then up the column one event at a time.
              auto& row = *b.rows["reza_prob1"];
              row.setSize (20, 80);
              row.mouseDown (paneltest::mouseEvent (row, { 10.0f, 75.0f }, true));

              for (int i = 1; i <= 7; ++i)
              {
                  vktest::runMessageLoop (i == 3 ? 150 : 20);
                  row.mouseDrag (paneltest::mouseEvent (row, { 10.0f, 75.0f - 5.0f * (float) i }, true));
              }

              row.mouseUp (paneltest::mouseEvent (row, { 10.0f, 40.0f }, false));
          } },
        { "step behavior row", stepRow,
          { "reza_stepbehave1", "reza_stepbehave2", "reza_stepbehave3", "reza_stepbehave4", "reza_stepbehave5" },
          [] (UndoBench& b)
          {
              auto& row = *b.rows["reza_stepbehave1"];
              row.setSize (100, 80);
              const int ys[] = { 20, 60, 15, 65, 10 };
              row.mouseDown (paneltest::mouseEvent (row, { 5.0f, (float) ys[0] }, true));

              for (int i = 1; i < 10; ++i)
              {
                  vktest::runMessageLoop (i == 6 ? 150 : 20);
                  row.mouseDrag (paneltest::mouseEvent (row, { 5.0f + 10.0f * (float) i, (float) ys[i / 2] }, true));
              }

              row.mouseUp (paneltest::mouseEvent (row, { 95.0f, 10.0f }, false));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        UndoBench b;
        b.p.undoClock = nullptr;   // the real clock: the rests are real

        // An edit before, closed as a step of its own.
        b.settings->swingSlider.setValue (0.3, juce::sendNotificationSync);
        vktest::runMessageLoop (120);

        std::vector<float> before;
        for (const auto* id : c.ids)
            before.push_back (plainOf (b.p, id));

        c.drag (b);
        vktest::runMessageLoop (120);

        bool changed = false;
        for (size_t i = 0; i < c.ids.size(); ++i)
            changed = changed || plainOf (b.p, c.ids[i]) != before[i];
        EXPECT_TRUE (changed);

        b.press (b.button ("undo"));

        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ (plainOf (b.p, c.ids[i]), before[i]) << c.ids[i];

        EXPECT_FLOAT_EQ (plainOf (b.p, "global_swing"), 0.3f);
        b.press (b.button ("undo"));
        EXPECT_FLOAT_EQ (plainOf (b.p, "global_swing"), 0.0f);
        EXPECT_FALSE (b.p.undoManager->canUndo());
    }
}

// A menu choice is a step of its own, also when it follows other edits within 50 ms; edits
// that follow one another within 50 ms still share one.
TEST (EditorUndo, AMenuChoiceIsOneUndoStepEvenRightAfterOtherEdits)
{
    UndoBench b;
    auto& settings = *b.settings;

    settings.transpSlider.setValue (15.0, juce::sendNotificationSync);
    b.wait (10.0);
    settings.swingSlider.setValue (0.4, juce::sendNotificationSync);
    b.wait (10.0);   // the loop settled, still within 50 ms of the edits
    settings.clockMenu.setSelectedId (3, juce::sendNotificationSync);
    b.wait (100.0);

    EXPECT_EQ (plainOf (b.p, "global_clock"), 2.0f);
    b.press (b.button ("undo"));
    EXPECT_EQ (plainOf (b.p, "global_clock"), 5.0f);
    EXPECT_EQ (plainOf (b.p, "global_transp"), 15.0f);
    EXPECT_FLOAT_EQ (plainOf (b.p, "global_swing"), 0.4f);

    b.press (b.button ("undo"));
    EXPECT_EQ (plainOf (b.p, "global_transp"), 12.0f);
    EXPECT_FLOAT_EQ (plainOf (b.p, "global_swing"), 0.0f);
    EXPECT_FALSE (b.p.undoManager->canUndo());
}

// An editor closed in the middle of a drag never ends the drag's gesture: the steps must still
// close afterwards.
TEST (EditorUndo, AnEditorClosedMidDragLeavesNoStepOpenForever)
{
    UndoBench b;
    auto& knob = b.knobs->units[0].knob;
    knob.mouseDown (paneltest::mouseEvent (knob, { 10.0f, 60.0f }, true));
    knob.mouseDrag (paneltest::mouseEvent (knob, { 10.0f, 0.0f }, true));
    b.rig.close();
    b.wait (100.0);

    b.p.setParameterNormalised (VkParams::globalSwing, 0.2f);
    b.wait (100.0);
    b.p.setParameterNormalised (VkParams::globalSwing, 0.6f);
    b.wait (100.0);

    b.p.undoStep();
    EXPECT_FLOAT_EQ (plainOf (b.p, "global_swing"), 0.2f);
}
