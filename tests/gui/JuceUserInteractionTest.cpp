// The user interaction on dialogs drawn inside its owner's window, under a virtual display: the
// OK/Cancel question and the message, the file and folder choosers with their overwrite
// question, the launcher, and the preset commands through them. Nothing of it may be a window
// of its own or a modal component (the framework's plug-in wrapper then defers deleting the
// editor, and the host's later close deletes it on the wrong thread); the host may close the
// window while any of it is open.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): a dialog
// shown as a modal component; Return and Escape swapped; the answer given synchronously from
// inside the button's click; the dialogs left behind when the owner goes; the completion called
// after the interaction was deleted; a chosen file that exists given back without asking; the
// keyboard focus left with a component under the veil; the question about the name typed
// instead of the file written; "Sub/Name" needing a second Return; the folder chooser's name
// box labelled "file:".

#include "GuiTestSupport.h"

#include <VkJuceUserInteraction.h>
#include <VkPresetCommands.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    using namespace guitest;

    const juce::String question = "Overwrite existing file?\n/some/where/Bass.vkpreset";

    // A window as the host shows the editor: on the desktop, able to take the focus.
    struct Window : public juce::Component
    {
        Window()
        {
            setSize (900, 392);
            EXPECT_TRUE (showOnDesktop (*this));
        }
    };

    // "Save as..."'s chooser over a folder; its answer lands in chosen.
    VkFileDialog* openSaveChooser (VkJuceUserInteraction& interaction, juce::Component& owner, const juce::File& folder,
                                   std::optional<juce::File>& chosen)
    {
        interaction.chooseFileToSave ("save preset as...", folder, ".vkpreset", [&chosen] (const juce::File& f) { chosen = f; });
        return topDialog<VkFileDialog> (owner);
    }

    // The text of the label beside a chooser's name box.
    juce::String nameLabel (VkFileDialog& dialog)
    {
        auto* names = findChild<juce::TextEditor> (dialog.getBrowser());

        for (auto* child : dialog.getBrowser().getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getAttachedComponent() == names)
                return label->getText();

        return "(no label)";
    }

    // A click on the dialog's button at an index of its row.
    void click (VkInWindowDialog& dialog, int index)
    {
        const auto buttons = buttonsOf (dialog);

        if (index < (int) buttons.size())
            buttons[(size_t) index]->triggerClick();
        else
            ADD_FAILURE() << "no button " << index;
    }
}

TEST (WindowDialogs, AQuestionLiesInTheWindowAndAnswersByButtonOrKey)
{
    Window owner;
    VkJuceUserInteraction interaction (owner);

    struct Case { const char* how; std::function<void (VkMessageDialog&)> answer; bool expected; };
    const Case cases[] = {
        { "OK",     [] (VkMessageDialog& d) { click (d, 0); }, true },
        { "Cancel", [] (VkMessageDialog& d) { click (d, 1); }, false },
        { "Return", [&] (VkMessageDialog&) { EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::returnKey))); }, true },
        { "Escape", [&] (VkMessageDialog&) { EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::escapeKey))); }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        std::optional<bool> answer;
        interaction.askOkCancel (question, [&] (bool ok) { answer = ok; });

        auto* box = topDialog<VkMessageDialog> (owner);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getMessage(), question);
        EXPECT_EQ (box->getBounds(), owner.getLocalBounds()) << "over the whole window";
        EXPECT_EQ (somethingBesidesTheWindow (&owner), "");
        EXPECT_EQ (buttonTexts (*box), juce::StringArray ("OK", "Cancel"));

        c.answer (*box);
        EXPECT_FALSE (answer.has_value()) << "answered later, not from inside the click or key";

        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (*answer, c.expected);
        EXPECT_TRUE (dialogsGone (owner));
    }
}

TEST (WindowDialogs, GoUnansweredWithTheOwnerOrTheInteraction)
{
    for (const bool ownerGoesFirst : { true, false })
    {
        SCOPED_TRACE (ownerGoesFirst ? "owner gone first" : "interaction gone first");
        auto owner = std::make_unique<Window>();
        auto interaction = std::make_unique<VkJuceUserInteraction> (*owner);
        int calls = 0;
        interaction->askOkCancel (question, [&calls] (bool) { ++calls; });
        interaction->chooseFolder ("folder", {}, [&calls] (const juce::File&) { ++calls; });
        interaction->showMessage ("Preset folder not found");

        juce::Component::SafePointer<juce::Component> asked (owner->getChildComponent (0));
        juce::Component::SafePointer<juce::Component> chooser (owner->getChildComponent (1));
        juce::Component::SafePointer<juce::Component> message (topDialog (*owner));
        ASSERT_TRUE (asked != nullptr && chooser != nullptr && message != nullptr);

        // Answered, but the answers are still on their way when the window goes.
        click (*topDialog<VkMessageDialog> (*owner), 0);
        click (*static_cast<VkInWindowDialog*> (asked.getComponent()), 0);

        if (ownerGoesFirst)
            owner.reset();
        else
            interaction.reset();

        EXPECT_TRUE (asked == nullptr && chooser == nullptr && message == nullptr) << "gone at once";
        vktest::runMessageLoop (50);
        EXPECT_EQ (calls, 0);
        EXPECT_EQ (somethingBesidesTheWindow (owner.get()), "");
    }
}

TEST (WindowDialogs, AMessageHasOneOkButtonThatReturnOrEscapeCloses)
{
    Window owner;
    VkJuceUserInteraction interaction (owner);

    for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
    {
        interaction.showMessage ("Preset folder not found");

        auto* box = topDialog<VkMessageDialog> (owner);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getMessage(), "Preset folder not found");
        EXPECT_EQ (buttonTexts (*box), juce::StringArray ("OK"));
        EXPECT_EQ (somethingBesidesTheWindow (&owner), "");

        EXPECT_TRUE (pressKey (owner, juce::KeyPress (key)));
        EXPECT_TRUE (dialogsGone (owner)) << key;
    }
}

TEST (WindowDialogs, KeepTheKeyboardFocusWhileOpen)
{
    Window owner;
    juce::TextButton menuButton ("Menu");
    owner.addAndMakeVisible (menuButton);
    menuButton.setBounds (10, 10, 80, 20);
    VkJuceUserInteraction interaction (owner);

    interaction.showMessage ("Preset folder not found");
    auto* box = topDialog (owner);
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->hasKeyboardFocus (true));

    // As the framework does when the menu that opened the dialog closes: the focus back to the
    // menu's button, under the veil.
    menuButton.grabKeyboardFocus();
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return box->hasKeyboardFocus (true); }));

    EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (dialogsGone (owner));
}

TEST (WindowDialogs, ChoosersAnswerWithTheChosenFileOrNothing)
{
    guitest::TempFolder temp;
    Window owner;
    VkJuceUserInteraction interaction (owner);

    // Chosen: the name typed into the chooser, in the folder it started at, given with Return
    // in the name box.
    std::optional<juce::File> chosen;
    auto* dialog = openSaveChooser (interaction, owner, temp.folder, chosen);
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "save preset as...");
    EXPECT_EQ (dialog->getBrowser().getRoot(), temp.folder);
    EXPECT_EQ (somethingBesidesTheWindow (&owner), "");

    auto* names = findChild<juce::TextEditor> (dialog->getBrowser());
    ASSERT_NE (names, nullptr);
    EXPECT_TRUE (names->hasKeyboardFocus (false)) << "the name box takes the keys";
    EXPECT_EQ (nameLabel (*dialog), "file:");
    names->setText ("Bass");
    EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::returnKey)));

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, temp.file ("Bass.vkpreset"));
    EXPECT_TRUE (dialogsGone (owner));

    // Cancelled with Escape, from the name box too: juce::File().
    chosen.reset();
    ASSERT_NE (openSaveChooser (interaction, owner, temp.folder, chosen), nullptr);
    EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, juce::File());
    EXPECT_TRUE (dialogsGone (owner));

    // A folder: the one the chooser stands in, or the one picked in it; a missing start starts
    // at its nearest folder that exists.
    ASSERT_TRUE (temp.file ("Presets/Bass").createDirectory().wasOk());

    for (const bool pickSubFolder : { false, true })
    {
        chosen.reset();
        interaction.chooseFolder ("Select Preset Folder of VK-Korvix_free", temp.file ("Presets/missing/deeper"),
                                  [&] (const juce::File& f) { chosen = f; });
        dialog = topDialog<VkFileDialog> (owner);
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getBrowser().getRoot(), temp.file ("Presets"));

        if (pickSubFolder)
            dialog->getBrowser().setFileName ("Bass");

        // The box holds a folder's name.
        EXPECT_EQ (nameLabel (*dialog), "folder:");

        ASSERT_EQ (buttonTexts (*dialog), juce::StringArray ("Open", "Cancel"));
        click (*dialog, 0);
        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
        EXPECT_EQ (*chosen, pickSubFolder ? temp.file ("Presets/Bass") : temp.file ("Presets"));
        EXPECT_TRUE (dialogsGone (owner));
    }
}

TEST (WindowDialogs, AFileThatExistsIsGivenOnlyOnceOverwritingIsConfirmed)
{
    guitest::TempFolder temp;
    guitest::writeBytes (temp.file ("Bass.vkpreset"), "old");
    Window owner;
    VkJuceUserInteraction interaction (owner);

    std::optional<juce::File> chosen;
    auto* chooser = openSaveChooser (interaction, owner, temp.folder, chosen);
    ASSERT_NE (chooser, nullptr);
    chooser->getBrowser().setFileName ("Bass.vkpreset");

    // Cancel goes back to the chooser; OK gives the file.
    for (const bool ok : { false, true })
    {
        click (*chooser, 0);
        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return topDialog<VkMessageDialog> (owner) != nullptr; }));

        auto* ask = topDialog<VkMessageDialog> (owner);
        EXPECT_EQ (ask->getMessage(), "Overwrite existing file?\n" + temp.file ("Bass.vkpreset").getFullPathName());
        EXPECT_EQ (topDialog (owner), ask) << "over the chooser";
        click (*ask, ok ? 0 : 1);

        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return topDialog<VkMessageDialog> (owner) == nullptr; }));
        vktest::runMessageLoop (20);

        if (! ok)
        {
            EXPECT_FALSE (chosen.has_value());
            EXPECT_EQ (topDialog (owner), chooser);
            EXPECT_TRUE (findChild<juce::TextEditor> (chooser->getBrowser())->hasKeyboardFocus (false));
        }
    }

    ASSERT_TRUE (chosen.has_value());
    EXPECT_EQ (*chosen, temp.file ("Bass.vkpreset"));
    EXPECT_TRUE (dialogsGone (owner));
}

// What is typed into "Save as..."'s name box and Return, the files that are there, and what
// the chooser asks and gives back: it asks about the file that will be written, which has the
// extension, and about nothing else; a name in a sub-folder is saved with the first Return.
TEST (WindowDialogs, SaveAsksAboutExactlyTheFileItWillWrite)
{
    struct Case
    {
        const char* label;
        std::vector<const char*> existing;
        const char* typed;
        const char* asksAbout;   // nullptr: no question
        const char* given;
    };

    const Case cases[] = {
        { "a file without the extension", { "Bass" }, "Bass", nullptr, "Bass.vkpreset" },
        { "the file with the extension", { "Bass.vkpreset" }, "Bass", "Bass.vkpreset", "Bass.vkpreset" },
        { "both", { "Bass", "Bass.vkpreset" }, "Bass", "Bass.vkpreset", "Bass.vkpreset" },
        { "typed with the extension", { "Bass.VKPRESET" }, "Bass.VKPRESET", "Bass.VKPRESET", "Bass.VKPRESET" },
        { "in a sub-folder", { "Sub/" }, "Sub/Name", nullptr, "Sub/Name.vkpreset" },
        { "in a sub-folder, over a preset", { "Sub/Name.vkpreset" }, "Sub/Name", "Sub/Name.vkpreset", "Sub/Name.vkpreset" },
        { "in a new sub-folder", {}, "New/Name", nullptr, "New/Name.vkpreset" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        guitest::TempFolder temp;

        for (const juce::String path : c.existing)
        {
            if (path.endsWithChar ('/'))
                ASSERT_TRUE (temp.file (path).createDirectory().wasOk());
            else
                guitest::writeBytes (temp.file (path), "old");
        }

        Window owner;
        VkJuceUserInteraction interaction (owner);
        std::optional<juce::File> chosen;
        auto* chooser = openSaveChooser (interaction, owner, temp.folder, chosen);
        ASSERT_NE (chooser, nullptr);

        findChild<juce::TextEditor> (chooser->getBrowser())->setText (c.typed);
        EXPECT_TRUE (pressKey (owner, juce::KeyPress (juce::KeyPress::returnKey)));

        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value() || topDialog<VkMessageDialog> (owner) != nullptr; }));

        if (c.asksAbout != nullptr)
        {
            auto* ask = topDialog<VkMessageDialog> (owner);
            ASSERT_NE (ask, nullptr);
            EXPECT_EQ (ask->getMessage(), "Overwrite existing file?\n" + temp.file (c.asksAbout).getFullPathName());
            click (*ask, 0);
            ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
        }

        EXPECT_EQ (topDialog<VkMessageDialog> (owner), nullptr) << "asked once at most";
        ASSERT_TRUE (chosen.has_value());
        EXPECT_EQ (*chosen, temp.file (c.given));
        EXPECT_TRUE (dialogsGone (owner));
    }
}

TEST (Launching, GoesThroughTheOpenerProgram)
{
    guitest::TempFolder temp;
    const auto recorder = temp.file ("recorder");
    const auto record = temp.file ("record").getFullPathName().toStdString();
    guitest::writeBytes (recorder, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record + "'\n");
    ASSERT_TRUE (recorder.setExecutePermission (true));

    juce::Component owner;
    VkJuceUserInteraction interaction (owner, { recorder.getFullPathName() });
    ASSERT_TRUE (interaction.openFolder (temp.folder));
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return temp.file ("record").existsAsFile(); }));
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return guitest::readBytes (temp.file ("record")).size() > (size_t) temp.folder.getFullPathName().length(); }));
    ASSERT_TRUE (interaction.openUrl (juce::URL (temp.file ("page.md"))));
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return juce::StringArray::fromLines (guitest::readBytes (temp.file ("record"))).size() >= 3; }));

    const auto lines = juce::StringArray::fromLines (guitest::readBytes (temp.file ("record")));
    EXPECT_EQ (lines[0], temp.folder.getFullPathName());
    EXPECT_EQ (lines[1], juce::URL (temp.file ("page.md")).toString (true));
}

//==============================================================================
TEST (CommandsThroughTheDialogs, SaveWritesOnOkAndNothingOnceTheEditorIsGone)
{
    guitest::TempFolder temp;
    VkkorvixAudioProcessor processor;
    VkMainMenuHandler menu;
    const auto file = temp.file ("Presets/Bass/Warm.vkpreset");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (processor.createStateXml()->writeTo (file));
    processor.setPresetNameAndFile ("Warm", file.getFullPathName(), true);

    auto editor = std::make_unique<Window>();
    auto interaction = std::make_unique<VkJuceUserInteraction> (*editor);
    VkPresetCommands commands (processor, menu, *interaction);

    processor.setParameterNormalised (VkParams::globalClock, 1.0f);
    commands.save();
    auto* box = topDialog<VkMessageDialog> (*editor);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getMessage(), "Overwrite existing file?\n" + file.getFullPathName());
    click (*box, 0);
    const auto clockInFile = [&file]
    {
        const auto xml = juce::parseXML (file);
        return xml != nullptr ? xml->getDoubleAttribute ("global_clock", -1.0) : -1.0;
    };

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return clockInFile() == 1.0; })) << file.loadFileAsString();
    EXPECT_TRUE (dialogsGone (*editor));

    // The host closes the editor right after OK was clicked, before the answer arrived.
    const auto saved = guitest::readBytes (file);
    processor.setParameterNormalised (VkParams::globalClock, 0.0f);
    commands.save();
    box = topDialog<VkMessageDialog> (*editor);
    ASSERT_NE (box, nullptr);
    click (*box, 0);
    editor.reset();

    EXPECT_EQ (somethingBesidesTheWindow (nullptr), "");
    vktest::runMessageLoop (100);
    EXPECT_EQ (guitest::readBytes (file), saved);
}
