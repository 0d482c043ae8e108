// Undo steps that each hold the whole state, through the editor's own controls over a real
// processor and the real message loop: a preset load and Initialize undone and redone with
// everything they replaced (values, the twelve snapshots, the pattern, the preset name and
// file), a paste into a pattern that is not current, a drag whose events all come within one
// turn of the message loop, and steps that still close after a gesture has ended.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the state's
// comparison ignoring the stored snapshots (a paste into another pattern, or a preset that
// differs only there, was never recorded); a gesture flag that never clears (every later edit
// joined one never-closing step); a gesture start closing the step while another gesture of the
// same drag is open (a drag faster than the poll split in two); a preset load not closing the
// step before it (the edits before joined it); the preset name and file left out of a load's
// step (undone, the button kept "Bass", and Save overwrote Bass.vkpreset).

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"
#include "UndoTestControls.h"

#include <VkMenuItemIds.h>
#include <VkRezaSeq_KnobPanel.h>
#include <VkRezaSeq_MultiSlider.h>
#include <VkKorvix_SettingPanel_PatternButton.h>
#include <VkKorvix_SettingPanel_VariousSetting.h>

#include <gtest/gtest.h>

#include <map>

using guitest::TempFolder;

namespace
{
    // An editor over a processor, with the controls the tests use.
    struct Bench
    {
        juce::Button& button (const juce::String& id)  { return controls.button (id); }
        void press (juce::Button& b)                    { controls.press (b); }

        void selectPattern (int pattern)     { press (selector->buttons[(size_t) pattern]); }
        void turnKnob (int knob, int pitch)  { knobs->units[(size_t) knob].knob.setValue (pitch, juce::sendNotificationSync); }

        // The whole state as a host would save it: every value, the twelve snapshots, the
        // pattern, the preset name and file.
        juce::String state()                 { return p.createStateXml()->toString(); }

        juce::String presetButtonText()      { return editor.guiMain->pluginMenuPanel->presetButton.getButtonText(); }

        editortest::EditorRig rig;
        VkkorvixAudioProcessor& p = *rig.processor;
        VkkorvixAudioProcessorEditor& editor = rig.open();
        guitest::FakeInteraction& ui = *rig.interaction;
        undotest::EditorControls controls { editor };
        VkKorvix_SettingPanel_PatternButton* selector = controls.selector;
        VkRezaSeq_KnobPanel* knobs = controls.knobs;
        VkKorvix_SettingPanel_VariousSetting* settings = controls.settings;
        std::map<juce::String, VkRezaSeq_MultiSlider*>& rows = controls.rows;
    };

    // A preset of another instance: pattern 6 current with its own pitches, pattern 2 edited,
    // the swing and the clock away from their defaults.
    void writePreset (const juce::File& file, const juce::String& name)
    {
        VkkorvixAudioProcessor source;
        vktest::selectPattern (source, 1);
        source.setParameterNormalised (VkParams::rezaPitch0 + 3, 5.0f / 12.0f);
        vktest::selectPattern (source, 5);
        source.setParameterNormalised (VkParams::rezaPitch0, 9.0f / 12.0f);
        source.setParameterNormalised (VkParams::rezaProb, 0.25f);
        source.setParameterNormalised (VkParams::globalSwing, 0.6f);
        source.setParameterNormalised (VkParams::globalClock, 3.0f / 17.0f);
        source.setPresetNameAndFile (name, file.getFullPathName(), true);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (source.createStateXml()->writeTo (file));
    }

    int menuIdOf (Bench& b, const juce::File& file)
    {
        b.editor.buildPresetMenu (b.p.presetFolderValue.toString());
        return b.editor.presetFiles.indexOf (file.getFullPathName()) + 1;
    }
}

// Lead loaded from the preset menu, then patterns 3 and 7 edited, then (at once) Bass loaded or
// Initialize chosen: one undo puts back the whole state before it, the preset button and the
// file that Save writes included; redo brings the change back; the edits before are a step of
// their own.
TEST (WholeStateUndo, APresetLoadOrInitializeIsOneStepThatPutsEverythingBack)
{
    struct Case { const char* name; bool load; const char* nameAfter; };

    for (const auto& c : { Case { "preset load", true, "Bass" }, Case { "Initialize", false, "init*" } })
    {
        SCOPED_TRACE (c.name);
        TempFolder temp;
        const auto lead = temp.file ("Presets/Lead/Lead.vkpreset"), bass = temp.file ("Presets/Bass/Bass.vkpreset");
        writePreset (lead, "Lead");
        writePreset (bass, "Bass");
        const auto bassBytes = guitest::readBytes (bass), leadBytes = guitest::readBytes (lead);

        Bench b;
        b.p.presetFolderValue = temp.file ("Presets").getFullPathName();
        b.editor.handleMenuResult (menuIdOf (b, lead));
        ASSERT_EQ (b.p.presetNameValue.toString(), "Lead");
        vktest::runMessageLoop (100);

        b.selectPattern (2);
        b.turnKnob (1, 7);
        b.selectPattern (6);
        b.turnKnob (2, 4);
        b.settings->swingSlider.setValue (0.3, juce::sendNotificationSync);

        const auto before = b.state();
        b.editor.handleMenuResult (c.load ? menuIdOf (b, bass) : VkMenuItemIds::initialise);
        const auto after = b.state();
        ASSERT_NE (after, before);
        ASSERT_TRUE (paneltest::pumpUntil ([&] { return b.presetButtonText() == c.nameAfter; }));

        b.press (b.button ("undo"));
        EXPECT_EQ (b.state(), before);
        EXPECT_EQ (b.p.currentPattern, 6);
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return b.presetButtonText() == "Lead"
                                                        && paneltest::litButtons (*b.selector) == paneltest::Lit { 6 }; }));

        b.press (b.button ("redo"));
        EXPECT_EQ (b.state(), after);
        b.press (b.button ("undo"));
        EXPECT_EQ (b.state(), before);

        // Save asks about Lead's file, never Bass's, and writes the state the user sees.
        b.editor.handleMenuResult (VkMenuItemIds::save);
        ASSERT_EQ (b.ui.questions.size(), 1u);
        EXPECT_TRUE (b.ui.questions[0].contains (lead.getFullPathName()));
        b.ui.answer (true);
        EXPECT_EQ (guitest::readBytes (bass), bassBytes);
        EXPECT_NE (guitest::readBytes (lead), leadBytes);
        EXPECT_TRUE (lead.loadFileAsString().contains ("global_swing=\"0.3"));

        // The edits before the load are a step of their own, and the save renamed nothing.
        b.press (b.button ("undo"));
        EXPECT_NE (b.state(), before);
        EXPECT_EQ (b.p.presetNameValue.toString(), "Lead");
        EXPECT_EQ (b.p.currentPresetFile, lead.getFullPathName());
    }
}

// A change of a pattern that is not current changes only the stored snapshots: it is a step all
// the same, and its undo puts that pattern back.
TEST (WholeStateUndo, AChangeOfAnotherPatternsSnapshotIsAStep)
{
    struct Case { const char* name; bool preset; };

    for (const auto& c : { Case { "a paste into a pattern that is not current", false },
                           Case { "a preset loaded again after only another pattern's snapshot changed in it", true } })
    {
        SCOPED_TRACE (c.name);
        TempFolder temp;
        Bench b;
        const auto file = temp.file ("Presets/Other/Other.vkpreset");
        b.p.presetFolderValue = temp.file ("Presets").getFullPathName();

        // Pattern 3 holds a pitch; pattern 1 is current again.
        b.selectPattern (2);
        b.turnKnob (2, 11);
        b.selectPattern (0);
        vktest::runMessageLoop (100);

        // The preset as it stands, loaded: the name and the file stay the same from here on.
        auto xml = b.p.createStateXml();
        xml->setAttribute ("presetName", "Other");

        if (c.preset)
        {
            ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE (xml->writeTo (file));
            b.editor.handleMenuResult (menuIdOf (b, file));
            vktest::runMessageLoop (100);
        }

        ASSERT_EQ (vktest::snapshotValue (b.p, 9, VkParams::rezaPitch0 + 2), 0.0f);
        const auto before = b.state();

        if (c.preset)
        {
            xml->getChildByName ("snapshot_reza")->getChildByName ("snap10")->setAttribute ("reza_pitch_step2", 11.0 / 12.0);
            ASSERT_TRUE (xml->writeTo (file));
            b.editor.handleMenuResult (menuIdOf (b, file));
        }
        else
        {
            b.p.copySource = 2;
            b.p.pasteTarget = 9;
            b.p.pastePattern();
        }

        vktest::runMessageLoop (100);
        ASSERT_FLOAT_EQ (vktest::snapshotValue (b.p, 9, VkParams::rezaPitch0 + 2), 11.0f / 12.0f);
        ASSERT_EQ (b.p.currentPattern, 0);

        b.press (b.button ("undo"));
        EXPECT_EQ (vktest::snapshotValue (b.p, 9, VkParams::rezaPitch0 + 2), 0.0f);
        EXPECT_EQ (b.p.engine->getRezaUnit().getPattern (9).pitches[2], 0);
        EXPECT_EQ (b.state(), before);
    }
}

// A drag across the Step Behavior row whose press, moves and release all come before the
// message loop runs once: one undo takes back every column it changed, and the edit before it
// stays.
TEST (WholeStateUndo, ADragFasterThanThePollIsOneUndoStep)
{
    Bench b;
    b.settings->swingSlider.setValue (0.3, juce::sendNotificationSync);
    vktest::runMessageLoop (120);

    auto& row = *b.rows["reza_stepbehave1"];
    row.setSize (100, 80);
    row.mouseDown (paneltest::mouseEvent (row, { 5.0f, 20.0f }, true));    // column 0
    row.mouseDrag (paneltest::mouseEvent (row, { 25.0f, 60.0f }, true));   // column 1
    row.mouseDrag (paneltest::mouseEvent (row, { 45.0f, 10.0f }, true));   // column 2
    row.mouseUp (paneltest::mouseEvent (row, { 45.0f, 10.0f }, false));
    vktest::runMessageLoop (120);

    for (const auto* id : { "reza_stepbehave1", "reza_stepbehave2", "reza_stepbehave3" })
        ASSERT_NE (paneltest::plain (b.p, id), 0.5f) << id;

    b.press (b.button ("undo"));

    for (const auto* id : { "reza_stepbehave1", "reza_stepbehave2", "reza_stepbehave3" })
        EXPECT_EQ (paneltest::plain (b.p, id), 0.5f) << id;

    EXPECT_FLOAT_EQ (paneltest::plain (b.p, "global_swing"), 0.3f);
}

// After a knob drag has ended, edits 100 ms apart are steps of their own again: each undo takes
// back one of them, the drag last.
TEST (WholeStateUndo, StepsCloseAgainOnceAGestureHasEnded)
{
    Bench b;
    auto& knob = b.knobs->units[0].knob;
    knob.mouseDown (paneltest::mouseEvent (knob, { 10.0f, 60.0f }, true));
    knob.mouseDrag (paneltest::mouseEvent (knob, { 10.0f, 0.0f }, true));
    knob.mouseUp (paneltest::mouseEvent (knob, { 10.0f, 0.0f }, false));
    vktest::runMessageLoop (100);
    const auto pitch = paneltest::plain (b.p, "reza_pitch_step0");
    ASSERT_NE (pitch, 0.0f);

    b.settings->swingSlider.setValue (0.2, juce::sendNotificationSync);
    vktest::runMessageLoop (100);
    b.settings->swingSlider.setValue (0.6, juce::sendNotificationSync);
    vktest::runMessageLoop (100);

    b.press (b.button ("undo"));
    EXPECT_FLOAT_EQ (paneltest::plain (b.p, "global_swing"), 0.2f);
    EXPECT_EQ (paneltest::plain (b.p, "reza_pitch_step0"), pitch);

    b.press (b.button ("undo"));
    EXPECT_FLOAT_EQ (paneltest::plain (b.p, "global_swing"), 0.0f);
    EXPECT_EQ (paneltest::plain (b.p, "reza_pitch_step0"), pitch);

    b.press (b.button ("undo"));
    EXPECT_EQ (paneltest::plain (b.p, "reza_pitch_step0"), 0.0f);
    EXPECT_FALSE (b.p.undoManager->canUndo());
}
