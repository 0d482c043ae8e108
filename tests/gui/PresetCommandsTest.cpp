// The preset commands with the user's answers injected: load, stepping, Save, Save as,
// Initialize All Param Values, Set Preset Folder Location and Open Preset Folder.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// the preset file deleted before it is written; the file written in place; the name and file
// set before the write; a failed write not reported; Save overwriting whatever the current
// file names; the question not naming the file; ".vkpreset" appended to "Bass.VKPRESET"; an
// existing "Bass.vkpreset" overwritten without asking; lastSaveFolder ignored; a document
// carrying the old name; the framework's parser used in place of the processor's loader (the
// oversized preset loads, nothing is reported); a missing file keeping the current file; no
// stepping past a broken preset; "pattern_snapshot" set last by Initialize; Initialize joining
// the edits' undo transaction; Initialize keeping the current file; the dialog guard dropped;
// a relative folder text resolved against the working directory; the preset folder not made
// before "Save as..." or "Open Preset Folder"; a save not making the next step scan again; a
// load failure naming the file twice, or guessing its reason instead of giving the reader's.

#include "GuiTestSupport.h"

#include <VkMenuItemIds.h>
#include <VkPresetCommands.h>
#include <VkStateXmlReader.h>

#include <gtest/gtest.h>

#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using guitest::FakeInteraction;
using guitest::TempFolder;

namespace
{
    // A preset document of another processor: its own name, a path of another machine, and
    // "global_clock" (12) and the second REZA pitch (3) away from their defaults.
    std::string presetDocument (const juce::String& name)
    {
        VkkorvixAudioProcessor source;
        source.setParameterNormalised (VkParams::globalClock, 12.0f / 17.0f);
        source.setParameterNormalised (VkParams::rezaPitch0 + 1, 0.25f);
        source.setPresetNameAndFile (name, "/home/someone/elsewhere.vkpreset", false);
        return source.createStateXml()->toString().toStdString();
    }

    std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file)
    {
        auto result = VkStateXmlReader::fromFile (file);
        EXPECT_TRUE (result.succeeded()) << result.error;
        return std::move (result.root);
    }

    class Commands : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            processor.presetFolderValue = root.getFullPathName();
        }

        int idOf (const juce::File& file)
        {
            menu.buildPresetMenu (root.getFullPathName());
            return menu.presetFiles.indexOf (file.getFullPathName()) + 1;
        }

        // A preset saved through "Save as...", so that it is the current, overwritable file.
        void saveAs (const juce::File& file)
        {
            commands.savePresetAs();
            ui.chooseSaveFile (file);
            ASSERT_EQ (processor.currentPresetFile, file.getFullPathName());
        }

        TempFolder temp;
        const juce::File root = temp.file ("Presets");
        VkkorvixAudioProcessor processor;
        VkMainMenuHandler menu;
        FakeInteraction ui;
        VkPresetCommands commands { processor, menu, ui };
    };
}

//==============================================================================
TEST_F (Commands, LoadTakesTheDocumentsNameAndTheFilesPath)
{
    const auto file = root.getChildFile ("Bass/renamed on disk.vkpreset");
    guitest::writeBytes (file, presetDocument ("Warm Bass"));

    EXPECT_TRUE (commands.handleMenuResult (idOf (file)));

    EXPECT_EQ (processor.presetNameValue.toString(), "Warm Bass");
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
    EXPECT_TRUE (processor.currentPresetFileIsPreset);
    EXPECT_EQ (processor.getParameterPlain (VkParams::globalClock), 12.0f);
    EXPECT_EQ (processor.getParameterPlain (VkParams::rezaPitch0 + 1), 3.0f);
    EXPECT_TRUE (ui.messages.empty());
}

TEST_F (Commands, LoadOfAFileRemovedSinceTheScanEmptiesTheCurrentFile)
{
    const auto file = root.getChildFile ("Bass/gone.vkpreset");
    guitest::writeBytes (file, presetDocument ("Gone"));
    processor.setPresetNameAndFile ("Before", root.getChildFile ("Bass/other.vkpreset").getFullPathName(), true);
    const auto id = idOf (file);
    const auto before = guitest::parameterValues (processor);
    ASSERT_TRUE (file.deleteFile());

    EXPECT_TRUE (commands.handleMenuResult (id));

    EXPECT_EQ (processor.currentPresetFile, "");
    EXPECT_FALSE (processor.currentPresetFileIsPreset);
    EXPECT_EQ (processor.presetNameValue.toString(), "Before");
    EXPECT_EQ (guitest::parameterValues (processor), before);
    EXPECT_TRUE (ui.messages.empty());
}

struct BrokenPreset
{
    const char* label;
    std::string bytes;
    const char* why;
};

class BrokenPresets : public Commands, public ::testing::WithParamInterface<BrokenPreset> {};

TEST_P (BrokenPresets, ChangeNothingAndAreReported)
{
    const auto good = root.getChildFile ("Bass/good.vkpreset");
    const auto broken = root.getChildFile ("Bass/broken.vkpreset");
    guitest::writeBytes (good, presetDocument ("Good"));
    guitest::writeBytes (broken, GetParam().bytes);
    ASSERT_TRUE (commands.loadPreset (idOf (good)));
    const auto before = guitest::parameterValues (processor);

    EXPECT_TRUE (commands.handleMenuResult (idOf (broken)));

    EXPECT_EQ (guitest::parameterValues (processor), before);
    EXPECT_EQ (processor.presetNameValue.toString(), "Good");
    EXPECT_EQ (processor.currentPresetFile, good.getFullPathName());
    EXPECT_TRUE (processor.currentPresetFileIsPreset);

    // The file named once, then what is wrong with it in plain words.
    ASSERT_EQ (ui.messages.size(), 1u);
    EXPECT_EQ (ui.messages[0], juce::String (VkPresetCommands::loadFailedMessage) + "\n" + broken.getFullPathName() + "\n" + GetParam().why);
}

// Every kind of preset file that does not load, and what the user reads: the file's path once,
// then the reader's reason, with expat's words and where it stopped when nothing clearer is known.
#define NOT_WELL_FORMED "The document is not well-formed XML: "

INSTANTIATE_TEST_SUITE_P (Presets, BrokenPresets, ::testing::Values (
    BrokenPreset { "malformed", "<ZIRUROVUZAVE presetName=\"Half\" global_clock=\"0.1\"", NOT_WELL_FORMED "unclosed token (line 1, column 1)." },
    BrokenPreset { "not_xml", "<notxml", NOT_WELL_FORMED "unclosed token (line 1, column 1)." },
    BrokenPreset { "plain_text", "Bass preset, warm", NOT_WELL_FORMED "syntax error (line 1, column 1)." },
    BrokenPreset { "unclosed", "<ZIRUROVUZAVE presetName=\"Open\">\n<snapshot_reza>\n</ZIRUROVUZAVE>\n", NOT_WELL_FORMED "mismatched tag (line 3, column 3)." },
    BrokenPreset { "cut_short", "<ZIRUROVUZAVE presetName=\"Cut\">\n", NOT_WELL_FORMED "no element found (line 2, column 1)." },
    BrokenPreset { "second_root", "<ZIRUROVUZAVE/>\n<ZIRUROVUZAVE/>\n", NOT_WELL_FORMED "junk after document element (line 2, column 1)." },
    BrokenPreset { "not_utf8", "<ZIRUROVUZAVE presetName=\"caf\xe9\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 30)." },
    BrokenPreset { "utf16", std::string ("\xff\xfe<\0Z\0/\0>\0", 10), "The document is not UTF-8 text." },
    BrokenPreset { "undefined_entity", "<ZIRUROVUZAVE presetName=\"&nbsp;\"/>", NOT_WELL_FORMED "undefined entity (line 1, column 1)." },
    BrokenPreset { "doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE ZIRUROVUZAVE SYSTEM \"preset.dtd\">\n<ZIRUROVUZAVE/>", "A DOCTYPE is not accepted (line 2, column 43)." },
    BrokenPreset { "nested_too_deep", "<ZIRUROVUZAVE>" + juce::String::repeatedString ("<a>", 32).toStdString(),
                   "Elements are nested more than 32 deep (line 1, column 108)." },
    BrokenPreset { "empty", "", "The file is empty." },
    BrokenPreset { "only_a_byte_order_mark", "\xef\xbb\xbf", "The document is empty." },
    BrokenPreset { "oversized", "<ZIRUROVUZAVE presetName=\"Big\" global_clock=\"0.1\">"
                                    + std::string (VkStateXmlReader::maxDocumentBytes, ' ') + "</ZIRUROVUZAVE>",
                   "The file is larger than 4 MB." },
    BrokenPreset { "foreign", "<OTHERPLUGIN presetName=\"Foreign\" global_clock=\"0.1\"/>", "The file is not a preset of VK-Korvix_free." }),
    [] (const auto& paramInfo) { return std::string (paramInfo.param.label); });

#undef NOT_WELL_FORMED

TEST_F (Commands, AStepPastAPresetThatDoesNotLoadMovesOn)
{
    // Three presets in one folder; whichever is second in the scan is broken.
    for (const auto* name : { "a", "b", "c" })
        guitest::writeBytes (root.getChildFile (juce::String ("S/") + name + ".vkpreset"), presetDocument (name));

    menu.buildPresetMenu (root.getFullPathName());
    const auto files = menu.presetFiles;
    guitest::writeBytes (juce::File (files[1]), "<ZIRUROVUZAVE");
    ASSERT_TRUE (commands.loadPreset (1));

    commands.stepPreset (true);   // onto the broken one: reported, the first stays current
    EXPECT_EQ (processor.currentPresetFile, files[0]);
    EXPECT_EQ (ui.messages.size(), 1u);

    commands.stepPreset (true);   // on past it
    EXPECT_EQ (processor.currentPresetFile, files[2]);

    commands.stepPreset (true);   // and round to the first
    EXPECT_EQ (processor.currentPresetFile, files[0]);
    EXPECT_EQ (ui.messages.size(), 1u);
}

//==============================================================================
TEST_F (Commands, SaveAsksNamingTheFileAndReplacesItWhole)
{
    const auto file = root.getChildFile ("Bass/Warm.vkpreset");
    saveAs (file);
    const auto old = guitest::readBytes (file);

    // A second name of the same file keeps the old contents only if the file is replaced, not
    // rewritten in place.
    const auto link = file.getSiblingFile ("second name");
    ASSERT_EQ (::link (file.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    processor.setParameterNormalised (VkParams::globalClock, 1.0f);
    processor.presetNameValue = "edited";
    commands.save();

    ASSERT_EQ (ui.questions.size(), 1u);
    EXPECT_TRUE (ui.questions[0].startsWith (VkPresetCommands::overwriteQuestion)) << ui.questions[0];
    EXPECT_TRUE (ui.questions[0].contains (file.getFullPathName())) << ui.questions[0];
    EXPECT_EQ (guitest::readBytes (file), old) << "nothing is written before the answer";

    ui.answer (true);

    const auto xml = readDocument (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getDoubleAttribute ("global_clock"), 1.0);
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Warm");
    EXPECT_EQ (xml->getStringAttribute ("lastPresetFolder"), file.getFullPathName());
    EXPECT_EQ (guitest::readBytes (link), old);
    EXPECT_EQ (guitest::entriesOf (file.getParentDirectory()), juce::StringArray ("Warm.vkpreset", "second name"));
    EXPECT_EQ (processor.presetNameValue.toString(), "Warm");
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
    EXPECT_TRUE (ui.messages.empty());
}

TEST_F (Commands, SaveThatCannotWriteKeepsTheOldFileAndReports)
{
    // The temporary sibling's name ("<name>_temp<hex>.vkpreset") is longer than a file name
    // may be, so the write fails whoever runs the test.
    const auto file = root.getChildFile ("Bass/" + juce::String::repeatedString ("n", 245) + ".vkpreset");
    guitest::writeBytes (file, presetDocument ("Long"));
    ASSERT_TRUE (commands.loadPreset (idOf (file)));
    const auto old = guitest::readBytes (file);

    processor.setParameterNormalised (VkParams::globalClock, 1.0f);
    commands.save();
    ui.answer (true);

    EXPECT_EQ (guitest::readBytes (file), old);
    ASSERT_EQ (ui.messages.size(), 1u);
    EXPECT_TRUE (ui.messages[0].startsWith (VkPresetCommands::saveFailedMessage)) << ui.messages[0];
    EXPECT_TRUE (ui.messages[0].contains (file.getFullPathName()));
    EXPECT_EQ (processor.presetNameValue.toString(), "Long");
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
    EXPECT_EQ (guitest::entriesOf (file.getParentDirectory()), juce::StringArray (file.getFileName()));
}

TEST_F (Commands, CancellingSaveChangesNothing)
{
    const auto file = root.getChildFile ("Bass/Warm.vkpreset");
    saveAs (file);
    const auto old = guitest::readBytes (file);
    processor.setParameterNormalised (VkParams::globalClock, 1.0f);
    processor.presetNameValue = "edited";

    commands.save();
    ui.answer (false);

    EXPECT_EQ (guitest::readBytes (file), old);
    EXPECT_EQ (processor.presetNameValue.toString(), "edited");
    EXPECT_TRUE (ui.messages.empty());
    EXPECT_TRUE (ui.saveRequests.size() == 1u) << "only the save-as of the set-up";
}

TEST_F (Commands, SaveWithoutAnOverwritablePresetRunsSaveAs)
{
    const auto existing = root.getChildFile ("Bass/existing.vkpreset");
    const auto text = root.getChildFile ("Bass/notes.txt");
    guitest::writeBytes (existing, presetDocument ("Existing"));
    guitest::writeBytes (text, "keep me");

    // A project from another machine names a preset path that does not exist here.
    auto restored = processor.createStateXml();
    restored->setAttribute ("lastPresetFolder", "/home/someone/Presets/Bass/theirs.vkpreset");

    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        { "empty", [&] { processor.setPresetNameAndFile ("x", {}, false); } },
        { "restored path", [&] { processor.readStateXml (restored.get()); } },
        { "not a preset file", [&] { processor.setPresetNameAndFile ("x", text.getFullPathName(), true); } },
        { "not recorded as a preset", [&] { processor.setPresetNameAndFile ("x", existing.getFullPathName(), false); } },
        { "a folder", [&] { processor.setPresetNameAndFile ("x", root.getChildFile ("Bass").getFullPathName(), true); } } };

    for (const auto& [label, setUp] : cases)
    {
        setUp();
        const auto requests = ui.saveRequests.size();
        commands.save();

        EXPECT_TRUE (ui.questions.empty()) << label;
        ASSERT_EQ (ui.saveRequests.size(), requests + 1) << label;
        ui.chooseSaveFile ({});
    }

    EXPECT_EQ (guitest::readBytes (text), "keep me");
}

//==============================================================================
struct SaveAsName
{
    const char* chosen;
    const char* written;
    const char* name;
};

class SaveAsNames : public Commands, public ::testing::WithParamInterface<SaveAsName> {};

TEST_P (SaveAsNames, GetThePresetExtensionOnce)
{
    const auto& c = GetParam();
    processor.setParameterNormalised (VkParams::globalClock, 0.5f);

    commands.savePresetAs();
    ASSERT_EQ (ui.saveRequests.size(), 1u);
    EXPECT_EQ (ui.saveRequests[0].title, "save preset as...");
    EXPECT_EQ (ui.saveRequests[0].extension, ".vkpreset");
    EXPECT_EQ (ui.saveRequests[0].start, root);
    ui.chooseSaveFile (root.getChildFile (c.chosen));

    const auto file = root.getChildFile (c.written);
    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
    const auto xml = readDocument (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("presetName"), c.name);
    EXPECT_EQ (xml->getStringAttribute ("lastPresetFolder"), file.getFullPathName());
    EXPECT_EQ (xml->getDoubleAttribute ("global_clock"), processor.getParameterNormalised (VkParams::globalClock));
    EXPECT_TRUE (guitest::readBytes (file).rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0) == 0);

    EXPECT_EQ (processor.presetNameValue.toString(), c.name);
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
    EXPECT_TRUE (processor.currentPresetFileIsPreset);
    EXPECT_EQ (processor.lastSaveFolder, file.getParentDirectory().getFullPathName());
    EXPECT_TRUE (ui.questions.empty());
    EXPECT_TRUE (ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P (Presets, SaveAsNames, ::testing::Values (
    SaveAsName { "Bass", "Bass.vkpreset", "Bass" },
    SaveAsName { "Bass.VKPRESET", "Bass.VKPRESET", "Bass" },
    SaveAsName { "Bass.xml", "Bass.xml.vkpreset", "Bass.xml" },
    SaveAsName { "new/deeper/Bass", "new/deeper/Bass.vkpreset", "Bass" }));

// The chooser has asked about the very file it gives back (with the extension); nothing asks
// again.
TEST_F (Commands, SaveAsWritesTheChoosersFileWithoutAskingAgain)
{
    const auto file = root.getChildFile ("Bass.vkpreset");
    guitest::writeBytes (file, "old");
    processor.presetNameValue = "edited";

    commands.savePresetAs();
    ui.chooseSaveFile (root.getChildFile ("Bass"));

    EXPECT_TRUE (ui.questions.empty());
    ASSERT_NE (readDocument (file), nullptr);
    EXPECT_EQ (processor.presetNameValue.toString(), "Bass");
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
}

TEST_F (Commands, SaveAsStartsWhereTheLastOneSaved)
{
    processor.lastSaveFolder = "";
    commands.savePresetAs();
    EXPECT_EQ (ui.saveRequests.back().start, root);
    ui.chooseSaveFile (temp.file ("Elsewhere/Pad"));

    commands.savePresetAs();
    EXPECT_EQ (ui.saveRequests.back().start, temp.file ("Elsewhere"));
    ui.chooseSaveFile ({});
}

TEST_F (Commands, AFreshInstallsFirstPresetIsSavedInThePresetFolderAndFoundAgain)
{
    // Nothing there yet, as with the default folder on a new machine.
    ASSERT_FALSE (root.exists());

    commands.savePresetAs();
    ASSERT_EQ (ui.saveRequests.size(), 1u);
    EXPECT_EQ (ui.saveRequests[0].start, root);
    EXPECT_TRUE (root.isDirectory()) << "made before the dialog starts in it";
    ui.chooseSaveFile (root.getChildFile ("Bass"));

    const auto bass = root.getChildFile ("Bass.vkpreset");
    ASSERT_TRUE (bass.existsAsFile());
    EXPECT_EQ (processor.currentPresetFile, bass.getFullPathName());

    // In the menu, at its top level.
    const auto listed = menu.buildPresetMenu (root.getFullPathName());
    EXPECT_EQ (menu.presetFiles, juce::StringArray (bass.getFullPathName()));
    juce::PopupMenu::MenuItemIterator item (listed, false);
    ASSERT_TRUE (item.next());
    EXPECT_EQ (item.getItem().text, "Bass");
    EXPECT_EQ (item.getItem().itemID, 1);

    // A step now keeps its scan; the next save-as starts where this one saved.
    commands.stepPreset (true);
    EXPECT_EQ (processor.currentPresetFile, bass.getFullPathName());
    commands.savePresetAs();
    EXPECT_EQ (ui.saveRequests.back().start, root);
    struct stat before {};
    ASSERT_EQ (::stat (root.getFullPathName().toRawUTF8(), &before), 0);
    ui.chooseSaveFile (root.getChildFile ("Lead"));
    const auto lead = root.getChildFile ("Lead.vkpreset");
    ASSERT_EQ (processor.currentPresetFile, lead.getFullPathName());

    // The folder's time stamp as it was, as when the save falls in the clock tick of the scan.
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ASSERT_EQ (::utimensat (AT_FDCWD, root.getFullPathName().toRawUTF8(), times, 0), 0);

    // Both reached by stepping at once: the save made the next step scan again.
    commands.stepPreset (true);
    EXPECT_EQ (processor.currentPresetFile, bass.getFullPathName());
    commands.stepPreset (true);
    EXPECT_EQ (processor.currentPresetFile, lead.getFullPathName());
    EXPECT_EQ (processor.presetNameValue.toString(), "Lead");
    EXPECT_TRUE (ui.messages.empty());
}

TEST_F (Commands, SaveAsThatCannotWriteChangesNothingAndReports)
{
    const auto file = root.getChildFile ("Bass/Warm.vkpreset");
    saveAs (file);
    guitest::writeBytes (temp.file ("blocker"), "a file where a folder would have to be");

    commands.savePresetAs();
    ui.chooseSaveFile (temp.file ("blocker/Pad"));

    ASSERT_EQ (ui.messages.size(), 1u);
    EXPECT_TRUE (ui.messages[0].startsWith (VkPresetCommands::saveFailedMessage));
    EXPECT_TRUE (ui.messages[0].contains (temp.file ("blocker/Pad.vkpreset").getFullPathName())) << ui.messages[0];
    EXPECT_EQ (processor.presetNameValue.toString(), "Warm");
    EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
    EXPECT_EQ (processor.lastSaveFolder, file.getParentDirectory().getFullPathName());
}

TEST_F (Commands, ACancelledSaveAsChangesNothing)
{
    processor.presetNameValue = "kept";
    commands.savePresetAs();
    ui.chooseSaveFile ({});

    EXPECT_EQ (processor.presetNameValue.toString(), "kept");
    EXPECT_EQ (processor.currentPresetFile, "");
    EXPECT_EQ (processor.lastSaveFolder, "");
    EXPECT_EQ (guitest::entriesOf (root), juce::StringArray());
}

TEST_F (Commands, DialogCommandsAreIgnoredWhileADialogIsOpen)
{
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        { "save as", [&] { commands.savePresetAs(); } },
        { "set folder", [&] { commands.setPresetFolderLocation(); } },
        { "save's question", [&] { processor.setPresetNameAndFile ("x", root.getChildFile ("Q.vkpreset").getFullPathName(), true);
                                    commands.save(); } } };
    guitest::writeBytes (root.getChildFile ("Q.vkpreset"), presetDocument ("Q"));

    for (const auto& [label, open] : openers)
    {
        open();
        ASSERT_TRUE (commands.isDialogOpen()) << label;
        const auto counts = std::make_tuple (ui.saveRequests.size(), ui.folderRequests.size(), ui.questions.size());

        commands.savePresetAs();
        commands.save();
        commands.setPresetFolderLocation();
        EXPECT_TRUE (commands.handleMenuResult (VkMenuItemIds::saveAs));

        EXPECT_EQ (std::make_tuple (ui.saveRequests.size(), ui.folderRequests.size(), ui.questions.size()), counts) << label;

        // Cancelled: the commands work again.
        if (ui.pendingQuestion != nullptr)
            ui.answer (false);
        else if (! ui.folderRequests.empty() && ui.folderRequests.back().done != nullptr)
            ui.chooseFolderResult ({});
        else
            ui.chooseSaveFile ({});

        EXPECT_FALSE (commands.isDialogOpen()) << label;
    }

    commands.savePresetAs();
    EXPECT_EQ (ui.saveRequests.size(), 2u);
}

//==============================================================================
TEST_F (Commands, InitializeSetsEveryDefaultKeepsThePatternLeftAndUndoesInOneStep)
{
    // Pattern 5, then edits of REZA values and of settings outside the snapshots.
    processor.setParameterNormalised (VkParams::patternSnapshot, 4.0f / 11.0f);
    vktest::runMessageLoop (80);

    const std::pair<int, float> edits[] = { { VkParams::rezaPitch0 + 2, 5.0f / 12.0f }, { VkParams::rezaStepBehave1, 0.1f },
                                            { VkParams::rezaProb, 0.3f }, { VkParams::chainerOnOff, 1.0f },
                                            { VkParams::chainerStep1 + 2, 7.0f / 11.0f }, { VkParams::globalClock, 1.0f },
                                            { VkParams::globalSwing, 0.4f }, { VkParams::seqType, 1.0f } };

    for (const auto& [index, value] : edits)
        processor.setParameterNormalised (index, value);

    // No pause: Initialize must not join the edits' transaction, however soon it follows them.
    const auto edited = guitest::parameterValues (processor);
    processor.setPresetNameAndFile ("Edited", root.getChildFile ("x.vkpreset").getFullPathName(), true);

    EXPECT_TRUE (commands.handleMenuResult (VkMenuItemIds::initialise));

    for (int i = 0; i < VkParams::count; ++i)
        EXPECT_FLOAT_EQ (processor.getParameterNormalised (i), processor.parameters->getParameter (processor.parameterIds[i])->getDefaultValue())
            << processor.parameterIds[i].toStdString();

    EXPECT_EQ (processor.currentPattern, 0);
    EXPECT_EQ (processor.engine->getPatternIndex(), 0);

    for (int k = VkParams::firstRezaIndex; k < VkParams::firstRezaIndex + VkParams::rezaCount; ++k)
        EXPECT_FLOAT_EQ (vktest::snapshotValue (processor, 4, k), edited[(size_t) k]) << processor.parameterIds[k].toStdString();

    EXPECT_EQ (processor.presetNameValue.toString(), "init*");
    EXPECT_EQ (processor.currentPresetFile, "");

    // Save now asks for a file.
    commands.save();
    EXPECT_TRUE (ui.questions.empty());
    ASSERT_EQ (ui.saveRequests.size(), 1u);
    ui.chooseSaveFile ({});

    ASSERT_TRUE (processor.undoManager->canUndo());
    processor.undoManager->undo();
    vktest::runMessageLoop (20);

    const auto undone = guitest::parameterValues (processor);

    for (int i = 0; i < VkParams::count; ++i)
        EXPECT_FLOAT_EQ (undone[(size_t) i], edited[(size_t) i]) << processor.parameterIds[i].toStdString();

    EXPECT_EQ (processor.currentPattern, 4);
}

//==============================================================================
TEST_F (Commands, SetPresetFolderStartsAtTheParentAndStoresTheChoice)
{
    const auto old = temp.file ("Old/Presets");
    const auto chosen = temp.file ("New Presets");
    ASSERT_TRUE (chosen.createDirectory().wasOk());
    processor.presetFolderValue = old.getFullPathName();

    commands.setPresetFolderLocation();
    ASSERT_EQ (ui.folderRequests.size(), 1u);
    EXPECT_EQ (ui.folderRequests[0].title, "Select Preset Folder of VK-Korvix_free");
    EXPECT_EQ (ui.folderRequests[0].start, temp.file ("Old"));

    ui.chooseFolderResult ({});
    EXPECT_EQ (processor.presetFolderValue.toString(), old.getFullPathName());

    commands.setPresetFolderLocation();
    ui.chooseFolderResult (chosen);

    EXPECT_EQ (processor.presetFolderValue.toString(), chosen.getFullPathName());
    const auto settings = readDocument (PluginSettingState::settingsFileLocation());
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getStringAttribute ("presetLocation"), chosen.getFullPathName());
}

enum class Make { nothing, folder, file };

struct FolderCase
{
    const char* label;
    const char* text;          // folder text; "@" stands for the temporary folder
    Make make;
    const char* message;       // the message before the folder text, if any
    bool opens;
};

class OpenPresetFolder : public Commands, public ::testing::WithParamInterface<FolderCase> {};

TEST_P (OpenPresetFolder, OpensTheFolderMakingItFirst)
{
    const auto& c = GetParam();
    const auto text = juce::String (c.text).replace ("@", temp.folder.getFullPathName());

    // A relative text names, if anything, a folder beside wherever the host happens to run.
    guitest::WorkingDirectory cwd (temp.folder);
    const auto target = temp.folder.getChildFile (text);

    if (c.make == Make::folder)
        ASSERT_TRUE (target.createDirectory().wasOk());
    else if (c.make == Make::file)
        guitest::writeBytes (target, "not a folder");

    processor.presetFolderValue = text;
    EXPECT_TRUE (commands.handleMenuResult (VkMenuItemIds::openPresetFolder));

    EXPECT_EQ (ui.messages, c.message != nullptr ? std::vector<juce::String> { c.message + ("\n" + text) } : std::vector<juce::String>());
    ASSERT_EQ (ui.openedFolders.size(), c.opens ? 1u : 0u);

    if (c.opens)
    {
        EXPECT_EQ (ui.openedFolders[0].getFullPathName(), text);
        EXPECT_TRUE (juce::File (text).isDirectory());
    }
}

INSTANTIATE_TEST_SUITE_P (Presets, OpenPresetFolder, ::testing::Values (
    FolderCase { "empty", "", Make::nothing, nullptr, false },
    FolderCase { "missing", "@/missing/Presets", Make::nothing, nullptr, true },
    FolderCase { "a_file", "@/file", Make::file, "Could not create the preset folder", false },
    FolderCase { "existing", "@/Presets", Make::folder, nullptr, true },
    FolderCase { "relative", "$(touch pwned)", Make::folder, "Preset folder not found", false },
    FolderCase { "shell_text", "@/a $(touch pwned) `touch pwned2`", Make::folder, nullptr, true }),
    [] (const auto& paramInfo) { return std::string (paramInfo.param.label); });

TEST (UnknownItems, AreLeftToTheEditor)
{
    VkkorvixAudioProcessor processor;
    VkMainMenuHandler menu;
    FakeInteraction ui;
    VkPresetCommands commands { processor, menu, ui };

    for (const int id : { 0, -1, 1, 100000004, 100000005, VkMenuItemIds::visitWebSite, VkMenuItemIds::about, VkMenuItemIds::resetWindowSize })
        EXPECT_FALSE (commands.handleMenuResult (id)) << id;

    EXPECT_TRUE (ui.saveRequests.empty() && ui.folderRequests.empty() && ui.questions.empty() && ui.messages.empty());
}
