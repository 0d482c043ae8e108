// The user interaction on the framework's own windows, under a virtual display: the OK/Cancel
// box and the message box, the file chooser launched without a modal loop, the launcher, and
// the preset commands through them. The host may close the editor while any of them is open.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the box's
// completion called after its owner was deleted; after the interaction was deleted; the
// chooser kept alive past the interaction; OK and Cancel swapped.

#include "GuiTestSupport.h"

#include <VkJuceUserInteraction.h>
#include <VkPresetCommands.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
    using namespace guitest;

    const juce::String question = "Overwrite existing file?\n/some/where/Bass.vkpreset";
}

TEST (AlertBoxes, OkAndCancelAnswerTheQuestionNamedInTheBox)
{
    juce::Component owner;
    VkJuceUserInteraction interaction (owner);

    for (const auto& [buttonText, expected] : { std::pair<const char*, bool> { "OK", true }, { "Cancel", false } })
    {
        std::optional<bool> answer;
        interaction.askOkCancel (question, [&] (bool ok) { answer = ok; });
        EXPECT_FALSE (answer.has_value()) << "the question returns before it is answered";

        auto* box = waitForWindow<juce::AlertWindow>();
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->getDescription().contains (question)) << box->getDescription();
        ASSERT_EQ (buttonsOf (*box).size(), 2u);

        auto* button = buttonNamed (*box, buttonText);
        ASSERT_NE (button, nullptr) << buttonText;
        button->triggerClick();

        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return answer.has_value(); }));
        EXPECT_EQ (*answer, expected) << buttonText;
        EXPECT_TRUE (windowsGone());
    }
}

TEST (AlertBoxes, AnswerNothingOnceTheOwnerOrTheInteractionIsGone)
{
    for (const bool ownerGoesFirst : { true, false })
    {
        auto owner = std::make_unique<juce::Component>();
        auto interaction = std::make_unique<VkJuceUserInteraction> (*owner);
        int calls = 0;
        interaction->askOkCancel (question, [&calls] (bool) { ++calls; });

        auto* box = waitForWindow<juce::AlertWindow>();
        ASSERT_NE (box, nullptr);

        if (ownerGoesFirst)
            owner.reset();
        else
            interaction.reset();

        buttonNamed (*box, "OK")->triggerClick();
        EXPECT_TRUE (windowsGone());
        vktest::runMessageLoop (50);
        EXPECT_EQ (calls, 0) << (ownerGoesFirst ? "owner" : "interaction") << " gone first";
    }
}

TEST (AlertBoxes, AMessageHasOneOkButtonAndWaitsForNothing)
{
    juce::Component owner;
    VkJuceUserInteraction interaction (owner);
    interaction.showMessage ("Preset folder not found");

    auto* box = waitForWindow<juce::AlertWindow>();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->getDescription().contains ("Preset folder not found"));
    ASSERT_EQ (buttonsOf (*box).size(), 1u);
    EXPECT_EQ (buttonsOf (*box)[0]->getButtonText(), "OK");

    buttonsOf (*box)[0]->triggerClick();
    EXPECT_TRUE (windowsGone());
}

TEST (FileDialogs, AnswerWithTheChosenFileOrNothing)
{
    guitest::TempFolder temp;
    juce::Component owner;
    VkJuceUserInteraction interaction (owner, { "xdg-open", false });

    // Chosen: the name typed into the dialog, in the folder it started at.
    std::optional<juce::File> chosen;
    interaction.chooseFileToSave ("save preset as...", temp.folder, "*.vkpreset", [&] (const juce::File& f) { chosen = f; });

    auto* dialog = waitForWindow<juce::FileChooserDialogBox>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "save preset as...");
    auto* browser = findChild<juce::FileBrowserComponent> (*dialog);
    ASSERT_NE (browser, nullptr);
    browser->setFileName ("Bass");
    dialog->exitModalState (1);

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, temp.file ("Bass"));
    EXPECT_TRUE (windowsGone());

    // Cancelled: juce::File().
    chosen.reset();
    interaction.chooseFolder ("Select Preset Folder of VK-Korvix_free", temp.folder, [&] (const juce::File& f) { chosen = f; });
    dialog = waitForWindow<juce::FileChooserDialogBox>();
    ASSERT_NE (dialog, nullptr);
    dialog->exitModalState (0);

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return chosen.has_value(); }));
    EXPECT_EQ (*chosen, juce::File());
    EXPECT_TRUE (windowsGone());
}

TEST (FileDialogs, CloseWithoutAnsweringWhenTheInteractionGoes)
{
    guitest::TempFolder temp;
    juce::Component owner;
    auto interaction = std::make_unique<VkJuceUserInteraction> (owner, VkJuceUserInteraction::Options { "xdg-open", false });
    int calls = 0;
    interaction->chooseFileToSave ("save preset as...", temp.folder, "*.vkpreset", [&calls] (const juce::File&) { ++calls; });
    ASSERT_NE (waitForWindow<juce::FileChooserDialogBox>(), nullptr);

    interaction.reset();

    EXPECT_TRUE (windowsGone());
    vktest::runMessageLoop (50);
    EXPECT_EQ (calls, 0);
}

TEST (Launching, GoesThroughTheOpenerProgram)
{
    guitest::TempFolder temp;
    const auto recorder = temp.file ("recorder");
    const auto record = temp.file ("record").getFullPathName().toStdString();
    guitest::writeBytes (recorder, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record + "'\n");
    ASSERT_TRUE (recorder.setExecutePermission (true));

    juce::Component owner;
    VkJuceUserInteraction interaction (owner, { recorder.getFullPathName(), false });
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
TEST (CommandsThroughTheBoxes, SaveWritesOnOkAndNothingOnceTheEditorIsGone)
{
    guitest::TempFolder temp;
    VkkorvixAudioProcessor processor;
    VkMainMenuHandler menu;
    const auto file = temp.file ("Presets/Bass/Warm.vkpreset");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (processor.createStateXml()->writeTo (file));
    processor.setPresetNameAndFile ("Warm", file.getFullPathName(), true);

    auto editor = std::make_unique<juce::Component>();
    auto interaction = std::make_unique<VkJuceUserInteraction> (*editor);
    VkPresetCommands commands (processor, menu, *interaction);

    processor.setParameterNormalised (VkParams::globalClock, 1.0f);
    commands.save();
    auto* box = waitForWindow<juce::AlertWindow>();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->getDescription().contains ("Overwrite existing file?\n" + file.getFullPathName())) << box->getDescription();
    buttonNamed (*box, "OK")->triggerClick();
    const auto clockInFile = [&file]
    {
        const auto xml = juce::parseXML (file);
        return xml != nullptr ? xml->getDoubleAttribute ("global_clock", -1.0) : -1.0;
    };

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return clockInFile() == 1.0; })) << file.loadFileAsString();
    EXPECT_TRUE (windowsGone());

    // The host closes the editor while the question is open; the answer comes later.
    const auto saved = guitest::readBytes (file);
    processor.setParameterNormalised (VkParams::globalClock, 0.0f);
    commands.save();
    box = waitForWindow<juce::AlertWindow>();
    ASSERT_NE (box, nullptr);
    editor.reset();

    buttonNamed (*box, "OK")->triggerClick();
    EXPECT_TRUE (windowsGone());
    vktest::runMessageLoop (100);
    EXPECT_EQ (guitest::readBytes (file), saved);
}
