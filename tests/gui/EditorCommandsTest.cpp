// The editor's command dispatch, as a table of component IDs: undo and redo with and without
// history, randomise and reset of the REZA pitches, pattern copy and paste, the "steprec"
// layout, and IDs that name no command.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// randomise and reset swapped; copy and paste swapped; "steprec" laying out at once;
// component IDs compared without regard to case, or trimmed; redo undoing.

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using editortest::EditorRig;
using editortest::parameterValue;
using editortest::setParameterValue;

namespace
{
    // Index i holds step i's id. The randomise and reset cases and the button test all walk this
    // array, while the lists given to expectOthersUnchanged repeat the ids by hand, so a changed
    // id has to be changed in both.
    const char* const pitchIds[] = { "reza_pitch_step0", "reza_pitch_step1", "reza_pitch_step2", "reza_pitch_step3",
                                     "reza_pitch_step4", "reza_pitch_step5", "reza_pitch_step6" };

    // An edit in an undo transaction of its own (transactions close 50 ms after the last edit).
    void edit (VkkorvixAudioProcessor& p, const juce::String& id, float value)
    {
        setParameterValue (p, id, value);
        // 120 ms is well past the 50 ms limit, so the transaction is closed on return. Two edits
        // without this wait between them could share a transaction, and one undo would then take
        // back both.
        vktest::runMessageLoop (120);
    }

    // Calls the handler directly with a button that is not in the editor's tree, so the component
    // ID is all that tells the commands apart. The handler has returned by the time this does, but
    // work it posted for later has not run yet.
    void click (VkkorvixAudioProcessorEditor& editor, const juce::String& componentId)
    {
        juce::TextButton button;
        button.setComponentID (componentId);
        editor.buttonClicked (&button);
    }

    // One row of the table. The test runs prepare, records all parameter values, clicks
    // componentId and hands the recorded values to check.
    struct CommandCase
    {
        const char* name;
        const char* componentId;
        // May be null when the freshly opened editor is already the right starting state. A failed
        // ASSERT inside it leaves only the lambda, and the row still goes on to the click.
        std::function<void (VkkorvixAudioProcessor&)> prepare;
        // What changed: the values before the command, the processor after it.
        std::function<void (const std::vector<float>& before, VkkorvixAudioProcessor&)> check;
    };

    // Every value but those of the given ids is as it was.
    void expectOthersUnchanged (const std::vector<float>& before, VkkorvixAudioProcessor& p,
                                std::initializer_list<const char*> changed = {})
    {
        // Values are matched by index, so parameterValues must list them in the order of
        // parameterIds.
        const auto after = guitest::parameterValues (p);

        for (int i = 0; i < (int) before.size(); ++i)
        {
            bool mayChange = false;

            // Ids in the list are skipped, not checked for a change, so the caller has to test
            // their new values itself. With an empty list every parameter is compared.
            for (const auto* id : changed)
                mayChange = mayChange || p.parameterIds[i] == id;

            if (! mayChange)
            {
                EXPECT_EQ (after[(size_t) i], before[(size_t) i]) << p.parameterIds[i];
            }
        }
    }

    // Values are normalised to 0..1: 2/11 on pattern_snapshot is index 2 of 0..11, which is
    // pattern 3. The redo row without history makes an edit first, so a redo that wrongly undoes
    // would move the swing from 0.7 to 0 and be noticed.
    const CommandCase commandCases[] = {
        { "undo with history", "undo",
          [] (VkkorvixAudioProcessor& p) { edit (p, "global_swing", 0.7f); },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              EXPECT_FLOAT_EQ (parameterValue (p, "global_swing"), 0.0f);
              expectOthersUnchanged (before, p, { "global_swing" });
          } },
        { "undo without history", "undo",
          [] (VkkorvixAudioProcessor& p) { ASSERT_FALSE (p.undoManager->canUndo()); },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p) { expectOthersUnchanged (before, p); } },
        { "redo with history", "redo",
          [] (VkkorvixAudioProcessor& p)
          {
              edit (p, "global_swing", 0.7f);
              // Undone through the manager and not by a click, so this row depends on the redo
              // command alone.
              p.undoManager->undo();
              ASSERT_FLOAT_EQ (parameterValue (p, "global_swing"), 0.0f);
          },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              EXPECT_FLOAT_EQ (parameterValue (p, "global_swing"), 0.7f);
              expectOthersUnchanged (before, p, { "global_swing" });
          } },
        { "redo without history", "redo",
          [] (VkkorvixAudioProcessor& p) { edit (p, "global_swing", 0.7f); ASSERT_FALSE (p.undoManager->canRedo()); },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p) { expectOthersUnchanged (before, p); } },
        { "randomise the pitches", "rnd_reza_pitch",
          nullptr,
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              // A random pitch may come out as 0, the value it started from, so asking for all
              // seven to differ would fail now and then.
              int changed = 0;

              for (const auto* id : pitchIds)
                  changed += parameterValue (p, id) != 0.0f ? 1 : 0;

              EXPECT_GE (changed, 2) << "seven random pitches, at most one of them 0 by chance";
              expectOthersUnchanged (before, p, { "reza_pitch_step0", "reza_pitch_step1", "reza_pitch_step2",
                                                  "reza_pitch_step3", "reza_pitch_step4", "reza_pitch_step5",
                                                  "reza_pitch_step6" });
          } },
        { "reset the pitches", "rst_reza_pitch",
          [] (VkkorvixAudioProcessor& p)
          {
              // Gives the steps 1/12 to 7/12, none of them 0, so a reset that misses any one step
              // shows.
              for (int i = 0; i < 7; ++i)
                  setParameterValue (p, pitchIds[i], (float) (i + 1) / 12.0f);
          },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              for (const auto* id : pitchIds)
                  EXPECT_EQ (parameterValue (p, id), 0.0f) << id;

              expectOthersUnchanged (before, p, { "reza_pitch_step0", "reza_pitch_step1", "reza_pitch_step2",
                                                  "reza_pitch_step3", "reza_pitch_step4", "reza_pitch_step5",
                                                  "reza_pitch_step6" });
          } },
        { "copy a pattern", "copy_pattern",
          [] (VkkorvixAudioProcessor& p)
          {
              setParameterValue (p, "seqtype", 1.0f);         // REZA
              setParameterValue (p, "reza_pitch_step3", 5.0f / 12.0f);
          },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              // Copying must leave the parameters alone; its effect only shows through the paste
              // below.
              expectOthersUnchanged (before, p);

              // The copy source is pattern 1: pasted into pattern 3, its pitch comes along.
              setParameterValue (p, "pattern_snapshot", 2.0f / 11.0f);
              vktest::runMessageLoop (20);
              // Pattern 3 has to hold 0 here, or finding 5/12 after the paste would prove nothing.
              ASSERT_EQ (parameterValue (p, "reza_pitch_step3"), 0.0f);
              // Argument 1 pastes and 0 copies.
              p.copyOrPastePattern (1);
              vktest::runMessageLoop (20);
              EXPECT_FLOAT_EQ (parameterValue (p, "reza_pitch_step3"), 5.0f / 12.0f);
          } },
        { "paste a pattern", "paste_pattern",
          [] (VkkorvixAudioProcessor& p)
          {
              setParameterValue (p, "seqtype", 1.0f);
              setParameterValue (p, "reza_pitch_step3", 5.0f / 12.0f);
              // The copy must come before the switch to pattern 3, while pattern 1 is still the
              // source.
              p.copyOrPastePattern (0);
              setParameterValue (p, "pattern_snapshot", 2.0f / 11.0f);
              vktest::runMessageLoop (20);
              ASSERT_EQ (parameterValue (p, "reza_pitch_step3"), 0.0f);
          },
          [] (const std::vector<float>& before, VkkorvixAudioProcessor& p)
          {
              vktest::runMessageLoop (20);
              EXPECT_FLOAT_EQ (parameterValue (p, "reza_pitch_step3"), 5.0f / 12.0f);
              // Still on pattern 3: a jump back to pattern 1 would also show 5/12 in step 3.
              EXPECT_FLOAT_EQ (parameterValue (p, "pattern_snapshot"), 2.0f / 11.0f);
              expectOthersUnchanged (before, p, { "reza_pitch_step3" });
          } },
    };
}

// Each row gets a rig of its own, so no undo history or copied pattern carries over and the rows
// can stand in any order.
TEST (EditorCommands, DispatchOnTheButtonsComponentId)
{
    for (const auto& c : commandCases)
    {
        SCOPED_TRACE (c.name);
        EditorRig rig;
        auto& editor = rig.open();

        if (c.prepare != nullptr)
            c.prepare (*rig.processor);

        // Taken after prepare, so that only the command's own changes count.
        const auto before = guitest::parameterValues (*rig.processor);
        click (editor, c.componentId);
        c.check (before, *rig.processor);
    }
}

TEST (EditorCommands, StepRecLaysTheEditorOutAgainLater)
{
    EditorRig rig;
    auto& editor = rig.open();
    // Bounds no layout would give, as a marker: while they stand, the editor has not been laid out
    // again.
    editor.guiMain->setBounds (0, 0, 10, 10);

    click (editor, "steprec");
    EXPECT_EQ (editor.guiMain->getBounds(), juce::Rectangle<int> (0, 0, 10, 10)) << "not at once";
    // The layout for the default 900 x 392 window: 900 - 2 * 2 = 896 wide and 392 - 2 * 3 = 386
    // high.
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return editor.guiMain->getBounds() == juce::Rectangle<int> (2, 3, 896, 386); }));
}

TEST (EditorCommands, AnIdThatNamesNoCommandDoesNothing)
{
    EditorRig rig;
    auto& editor = rig.open();
    // Leaves something to undo, so that "Undo" taken for "undo" would change the swing.
    edit (*rig.processor, "global_swing", 0.7f);
    const auto before = guitest::parameterValues (*rig.processor);

    // Near misses of real ids: other case, a trailing space, a longer word, and the About item's
    // menu number as text.
    for (const auto* id : { "", "Undo", "bogus", "menu ", "preset_up", "100000013", "rnd_reza_pitches" })
    {
        click (editor, id);
        // Lets posted work run first, so a command that acts late is caught as well.
        paneltest::pumpPending();

        EXPECT_EQ (guitest::parameterValues (*rig.processor), before) << id;
        EXPECT_TRUE (rig.processor->undoManager->canUndo()) << id;
        EXPECT_EQ (editor.getNumOpenMenus(), 0) << id;
        EXPECT_TRUE (editortest::menuWindows().empty()) << id;
        EXPECT_TRUE (rig.interaction->saveRequests.empty() && rig.interaction->folderRequests.empty()
                     && rig.interaction->openedUrls.empty() && rig.interaction->questions.empty()
                     && rig.interaction->messages.empty()) << id;
    }

    // Shows that the silence above came from the ids and not from an editor that had stopped
    // responding.
    click (editor, "undo");
    EXPECT_FLOAT_EQ (parameterValue (*rig.processor, "global_swing"), 0.0f) << "the dispatcher still works";
}

TEST (EditorCommands, TheTreesCommandButtonsReportToTheEditor)
{
    EditorRig rig;
    auto& editor = rig.open();
    auto& p = *rig.processor;

    // Searches the whole component tree by ID. Two buttons sharing an ID fail the count, and none
    // gives null, which the loop below rules out before any result is dereferenced.
    const auto buttonWithId = [&editor] (const juce::String& id) -> juce::Button*
    {
        juce::Button* found = nullptr;
        int count = 0;

        for (auto* c : paneltest::descendants (editor))
            if (auto* b = dynamic_cast<juce::Button*> (c); b != nullptr && b->getComponentID() == id)
            {
                found = b;
                ++count;
            }

        EXPECT_EQ (count, 1) << id;
        return found;
    };

    for (const auto* id : { "menu", "preset", "preset_left", "preset_right", "undo", "redo", "copy_pattern", "paste_pattern",
                            "rnd_reza_pitch", "rst_reza_pitch" })
        ASSERT_NE (buttonWithId (id), nullptr) << id;

    // The REZA page's pair: randomise, then reset, the seven pitches.
    buttonWithId ("rnd_reza_pitch")->triggerClick();
    // triggerClick only posts the click, so the result has to be waited for.
    EXPECT_TRUE (paneltest::pumpUntil ([&]
    {
        int changed = 0;

        for (const auto* id : pitchIds)
            changed += parameterValue (p, id) != 0.0f ? 1 : 0;

        return changed >= 2;
    }));

    buttonWithId ("rst_reza_pitch")->triggerClick();
    EXPECT_TRUE (paneltest::pumpUntil ([&]
    {
        for (const auto* id : pitchIds)
            if (parameterValue (p, id) != 0.0f)
                return false;

        return true;
    }));
    // Closes the transaction of the reset, keeping it apart from the edits that follow.
    vktest::runMessageLoop (120);

    // Clicked as a user would, each reaches the editor's dispatch: copy pattern 1, paste it
    // into pattern 3, undo the paste and redo it.
    setParameterValue (p, "seqtype", 1.0f);
    edit (p, "reza_pitch_step3", 5.0f / 12.0f);
    buttonWithId ("copy_pattern")->triggerClick();
    // A copy changes no parameter that could be waited for. The click must still be delivered
    // before the pattern switches, or pattern 3 would be copied.
    paneltest::pumpPending();

    edit (p, "pattern_snapshot", 2.0f / 11.0f);
    ASSERT_EQ (parameterValue (p, "reza_pitch_step3"), 0.0f);
    buttonWithId ("paste_pattern")->triggerClick();
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return parameterValue (p, "reza_pitch_step3") == 5.0f / 12.0f; }));
    // Closes the paste's transaction, so that undo and redo act on the paste alone and the switch
    // to pattern 3 stays.
    vktest::runMessageLoop (120);

    buttonWithId ("undo")->triggerClick();
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return parameterValue (p, "reza_pitch_step3") == 0.0f; }));
    buttonWithId ("redo")->triggerClick();
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return parameterValue (p, "reza_pitch_step3") == 5.0f / 12.0f; }));
}
