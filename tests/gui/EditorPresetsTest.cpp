// Presets through the editor: the preset menu opened from the Preset button inside the window
// and chosen from with the keyboard, "<" and ">" on the menu bar, the preset items of the main
// menu through the editor, and the dialogs drawn in the window with the host closing the window
// while they are open.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// the preset menu shown with the main menu's options; the arrows swapped; an empty menu shown
// (the editor counts it open for ever); preset item ids not handed to the preset commands; the
// preset menu inside the host's window instead of the editor (deleted twice on closing).

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"

#include <VkMenuItemIds.h>
#include <VkPresetCommands.h>

#include <gtest/gtest.h>

using editortest::EditorRig;
using guitest::TempFolder;

namespace
{
    void writePreset (const juce::File& file, const juce::String& name, float swing = 0.0f)
    {
        VkkorvixAudioProcessor source;
        source.setParameterNormalised (VkParams::globalSwing, swing);
        source.setPresetNameAndFile (name, file.getFullPathName(), true);
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (source.createStateXml()->writeTo (file));
    }

    VkkorvixAudioProcessorEditor& openOnDesktop (EditorRig& rig, bool windowDialogs = false)
    {
        auto& editor = windowDialogs ? rig.openWithWindowDialogs() : rig.open();
        EXPECT_TRUE (guitest::showOnDesktop (editor));
        return editor;
    }

    VkPluginMenuPanel& menuBar (VkkorvixAudioProcessorEditor& editor)
    {
        return *editor.guiMain->pluginMenuPanel;
    }

    juce::String presetButtonText (VkkorvixAudioProcessorEditor& editor)
    {
        return menuBar (editor).presetButton.getButtonText();
    }

    void clickAndWait (juce::Button& button)
    {
        button.triggerClick();
        paneltest::pumpPending();
        paneltest::pumpPending();
    }
}

TEST (PresetMenu, OpensInsideTheWindowAndLoadsTheChosenPreset)
{
    TempFolder temp;
    const auto preset = temp.file ("Presets/Bass/one.vkpreset");
    writePreset (preset, "First One", 0.5f);

    EditorRig rig;
    rig.processor->presetFolderValue = temp.file ("Presets").getFullPathName();
    auto& editor = openOnDesktop (rig);

    paneltest::click (menuBar (editor).presetButton);
    auto* window = editortest::waitForMenuWindow();
    ASSERT_NE (window, nullptr);

    // Drawn inside the plug-in's window, at 900 x 392 at least 180 wide with items 23 high.
    EXPECT_EQ (window->getParentComponent(), &editor);
    EXPECT_EQ (&window->getLookAndFeel(), &editor.menuLookAndFeel);
    EXPECT_GE (window->getWidth(), 180);
    ASSERT_EQ (window->getNumChildComponents(), 1);
    EXPECT_EQ (window->getChildComponent (0)->getHeight(), 23);
    EXPECT_EQ (editor.getNumOpenMenus(), 1);

    // The folder "Bass", its sub-menu, its preset.
    EXPECT_TRUE (window->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (window->keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    ASSERT_TRUE (paneltest::pumpUntil ([] { return editortest::menuWindows().size() == 2; }));
    EXPECT_TRUE (editortest::menuWindows().back()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));

    EXPECT_TRUE (paneltest::pumpUntil ([&] { return presetButtonText (editor) == "First One"; }));
    EXPECT_EQ (rig.processor->currentPresetFile, preset.getFullPathName());
    EXPECT_FLOAT_EQ (editortest::parameterValue (*rig.processor, "global_swing"), 0.5f);
    EXPECT_EQ (editor.getNumOpenMenus(), 0);
    EXPECT_NE (menuBar (editor).presetButton.getState(), juce::Button::buttonDown);   // normal, or over with the pointer on it
}

TEST (PresetMenu, AHostClosingTheWindowLeavesTheMenuWindowToTheFramework)
{
    // As in the VST 2 wrapper: the editor is a child of the host window's component, which
    // deletes its children when the host closes the window.
    struct HostWindow : public juce::Component
    {
        ~HostWindow() override { deleteAllChildren(); }
    };

    TempFolder temp;
    writePreset (temp.file ("Presets/Bass/one.vkpreset"), "One");
    EditorRig rig;
    rig.processor->presetFolderValue = temp.file ("Presets").getFullPathName();
    auto& editor = rig.open();
    auto host = std::make_unique<HostWindow>();
    host->setSize (editor.getWidth(), editor.getHeight());
    host->addAndMakeVisible (rig.editor.release());   // the host window owns it now
    host->addToDesktop (0);
    host->setVisible (true);

    paneltest::click (menuBar (editor).presetButton);
    auto* opened = editortest::waitForMenuWindow();
    ASSERT_NE (opened, nullptr);
    EXPECT_EQ (opened->getParentComponent(), &editor);
    juce::Component::SafePointer<juce::Component> window (opened);

    // The host's close: menus dismissed, then its window deleted with the editor. The menu
    // window goes once, when the framework's completion runs (twice under AddressSanitizer's
    // eyes when the host window deleted it too).
    juce::PopupMenu::dismissAllActiveMenus();
    host.reset();
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return window == nullptr; }));
    paneltest::pumpPending();
}

TEST (PresetMenu, NothingOpensWithoutAFolderOrWithoutPresets)
{
    TempFolder temp;
    ASSERT_TRUE (temp.file ("Presets").createDirectory().wasOk());

    for (const auto& folder : { juce::String(), temp.file ("Presets").getFullPathName(), temp.file ("missing").getFullPathName() })
    {
        EditorRig rig;
        rig.processor->presetFolderValue = folder;
        auto& editor = openOnDesktop (rig);
        auto& button = menuBar (editor).presetButton;

        paneltest::click (button);
        paneltest::pumpPending();
        EXPECT_TRUE (editortest::menuWindows().empty()) << folder;
        EXPECT_EQ (editor.getNumOpenMenus(), 0) << folder;
        EXPECT_NE (button.getState(), juce::Button::buttonDown) << folder;
        EXPECT_EQ (rig.processor->currentPresetFile, "") << folder;
    }
}

TEST (PresetStepping, TheMenuBarsArrowsStepThroughTheTree)
{
    TempFolder temp;

    for (const auto* name : { "a", "b", "c" })
        writePreset (temp.file (juce::String ("Presets/Leads/") + name + ".vkpreset"), juce::String ("Lead ") + name);

    EditorRig rig;
    rig.processor->presetFolderValue = temp.file ("Presets").getFullPathName();
    auto& editor = openOnDesktop (rig);
    auto& left = menuBar (editor).presetLeftButton;
    auto& right = menuBar (editor).presetRightButton;

    // No current preset file: nothing.
    clickAndWait (right);
    clickAndWait (left);
    EXPECT_EQ (rig.processor->currentPresetFile, "");
    EXPECT_EQ (presetButtonText (editor), "Preset");

    // In the menu's order, both ends wrapping.
    editor.buildPresetMenu (rig.processor->presetFolderValue.toString());
    const auto files = editor.presetFiles;
    ASSERT_EQ (files.size(), 3);
    editor.handleMenuResult (1);
    ASSERT_EQ (rig.processor->currentPresetFile, files[0]);

    const std::pair<juce::Button*, int> steps[] = { { &right, 1 }, { &right, 2 }, { &right, 0 }, { &left, 2 }, { &left, 1 } };

    for (const auto& [button, index] : steps)
    {
        clickAndWait (*button);
        EXPECT_EQ (rig.processor->currentPresetFile, files[index]);
        EXPECT_TRUE (paneltest::pumpUntil ([&, i = index]
        {
            return presetButtonText (editor) == "Lead " + juce::File (files[i]).getFileNameWithoutExtension();
        }));
    }
}

TEST (PresetItems, ReachThePresetCommandsThroughTheEditor)
{
    TempFolder temp;
    EditorRig rig;
    rig.processor->presetFolderValue = temp.file ("Presets").getFullPathName();
    auto& editor = rig.open();
    auto& ui = *rig.interaction;

    // Save with no current file asks for one.
    editor.handleMenuResult (VkMenuItemIds::save);
    ASSERT_EQ (ui.saveRequests.size(), 1u);
    EXPECT_EQ (ui.saveRequests[0].title, "save preset as...");
    EXPECT_EQ (ui.saveRequests[0].start, temp.file ("Presets"));
    ui.chooseSaveFile (temp.file ("Presets/Mine/Bass"));

    const auto saved = temp.file ("Presets/Mine/Bass.vkpreset");
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return presetButtonText (editor) == "Bass"; }));

    // Save now asks before it overwrites, naming the file.
    editortest::setParameterValue (*rig.processor, "global_swing", 0.25f);
    editor.handleMenuResult (VkMenuItemIds::save);
    ASSERT_EQ (ui.questions.size(), 1u);
    EXPECT_TRUE (ui.questions[0].startsWith ("Overwrite existing file?"));
    EXPECT_TRUE (ui.questions[0].contains (saved.getFullPathName()));
    ui.answer (true);
    EXPECT_TRUE (saved.loadFileAsString().contains ("global_swing=\"0.25\""));

    // Save as starts where the last one saved.
    editor.savePresetAs();
    ASSERT_EQ (ui.saveRequests.size(), 2u);
    EXPECT_EQ (ui.saveRequests[1].start, temp.file ("Presets/Mine"));
    ui.chooseSaveFile ({});

    editor.handleMenuResult (VkMenuItemIds::initialise);
    EXPECT_EQ (rig.processor->presetNameValue.toString(), "init*");
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return presetButtonText (editor) == "init*"; }));
    EXPECT_FLOAT_EQ (editortest::parameterValue (*rig.processor, "global_swing"), 0.0f);

    editor.handleMenuResult (VkMenuItemIds::setPresetFolder);
    ASSERT_EQ (ui.folderRequests.size(), 1u);
    EXPECT_EQ (ui.folderRequests[0].title, "Select Preset Folder of VK-Korvix_free");
    const auto chosen = temp.file ("Elsewhere");
    ASSERT_TRUE (chosen.createDirectory().wasOk());
    ui.chooseFolderResult (chosen);
    EXPECT_EQ (rig.processor->presetFolderValue.toString(), chosen.getFullPathName());
    EXPECT_TRUE (editortest::settingsText().contains (chosen.getFullPathName()));

    editor.handleMenuResult (VkMenuItemIds::openPresetFolder);
    ASSERT_EQ (ui.openedFolders.size(), 1u);
    EXPECT_EQ (ui.openedFolders[0], chosen);
}

TEST (PresetDialogs, SavesQuestionInTheWindowAnswersSaveAndNothingOnceTheWindowIsGone)
{
    TempFolder temp;
    const auto preset = temp.file ("Presets/Mine/Bass.vkpreset");
    writePreset (preset, "Bass");

    for (const bool closeFirst : { false, true })
    {
        SCOPED_TRACE (closeFirst ? "window closed first" : "answered");
        EditorRig rig;
        ASSERT_TRUE (rig.processor->loadPresetFile (preset).isEmpty());
        editortest::setParameterValue (*rig.processor, "global_swing", closeFirst ? 0.75f : 0.5f);
        const auto before = preset.loadFileAsString();

        auto& editor = openOnDesktop (rig, true);
        editor.handleMenuResult (VkMenuItemIds::save);

        auto* box = guitest::topDialog<VkMessageDialog> (editor);
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->getMessage().contains (preset.getFullPathName()));
        EXPECT_EQ (&box->getLookAndFeel(), &(*editor.defaultLookAndFeel)->look);
        EXPECT_EQ (guitest::somethingBesidesTheWindow (&editor), "");

        // OK with the keyboard, the host's close on its heels.
        EXPECT_TRUE (guitest::pressKey (editor, juce::KeyPress (juce::KeyPress::returnKey)));

        if (closeFirst)
            rig.close();
        else
            EXPECT_TRUE (guitest::dialogsGone (editor));

        paneltest::pumpPending();

        if (closeFirst)
            EXPECT_EQ (preset.loadFileAsString(), before);
        else
            EXPECT_TRUE (preset.loadFileAsString().contains ("global_swing=\"0.5\""));
    }
}

TEST (PresetDialogs, DialogsStillOpenWhenTheWindowClosesGoWithItUnanswered)
{
    TempFolder temp;
    const auto folder = temp.file ("Presets");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    guitest::writeBytes (temp.file ("Presets/Bass.vkpreset"), "old");

    // "Save as...", "Set Preset Folder Location", the overwrite question over "Save as..." and
    // "Preset folder not found", each answered the moment the host closes the window.
    struct Case { const char* name; int item; juce::String typed; juce::String folder; };
    const Case cases[] = {
        { "save as", VkMenuItemIds::saveAs, "Lead", folder.getFullPathName() },
        { "preset folder", VkMenuItemIds::setPresetFolder, {}, folder.getFullPathName() },
        { "overwrite", VkMenuItemIds::saveAs, "Bass.vkpreset", folder.getFullPathName() },
        { "folder not made", VkMenuItemIds::openPresetFolder, {}, temp.file ("in the way").getFullPathName() },
        { "folder not found", VkMenuItemIds::openPresetFolder, {}, "not/absolute" },
    };
    guitest::writeBytes (temp.file ("in the way"), "a file");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EditorRig rig;
        rig.processor->presetFolderValue = c.folder;
        const auto settings = editortest::settingsText();
        auto& editor = openOnDesktop (rig, true);
        editor.handleMenuResult (c.item);

        if (c.typed.isNotEmpty())
        {
            auto* chooser = guitest::topDialog<VkFileDialog> (editor);
            ASSERT_NE (chooser, nullptr);
            chooser->getBrowser().setFileName (c.typed);

            if (c.typed.endsWith (".vkpreset"))
            {
                EXPECT_TRUE (guitest::pressKey (editor, juce::KeyPress (juce::KeyPress::returnKey)));
                ASSERT_TRUE (paneltest::pumpUntil ([&] { return guitest::topDialog<VkMessageDialog> (editor) != nullptr; }));
            }
        }

        auto* dialog = guitest::topDialog (editor);
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (guitest::somethingBesidesTheWindow (&editor), "");
        juce::Component::SafePointer<juce::Component> open (dialog);

        dialog->answer (true);
        rig.close();
        EXPECT_TRUE (open == nullptr) << "gone with the window";
        EXPECT_EQ (guitest::somethingBesidesTheWindow (nullptr), "");
        paneltest::pumpPending();

        EXPECT_EQ (guitest::entriesOf (folder), juce::StringArray ("Bass.vkpreset"));
        EXPECT_EQ (guitest::readBytes (temp.file ("Presets/Bass.vkpreset")), "old");
        EXPECT_EQ (rig.processor->presetFolderValue.toString(), c.folder);
        EXPECT_EQ (editortest::settingsText(), settings);
        EXPECT_EQ (rig.processor->currentPresetFile, "");
    }
}
