// The settings file and the scale-notes text. HOME points at a temporary folder for every
// test, so nothing here ever touches the real settings of the machine.

#include "PluginSettingState.h"
#include "VkStateXmlReader.h"
#include "VkTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Runs PluginSettingState against a real settings file in a temporary home and checks both the
// values in memory and the bytes on disk. The fixture redirects HOME before a test and restores it
// after. A test usually puts bytes in place with writeFile, calls loadSettings, sometimes changes
// members and calls saveSettings, then compares through contents, parsed and folderEntries. Two
// parameterised suites reuse the fixture for stored window sizes and for unreadable files. The
// scale-notes tests at the end neither load nor save, and compare the text that the object
// publishes.
const juce::String presetSubPath = "Audio/Presets/VK-Plugins/VK-Korvix_free";

// Environment variables belong to the whole process, so the fixture has to put them back, or later
// tests in the same run would still see this temporary home.
class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // getenv points into the environment, and a later setenv may invalidate that pointer, so
        // the text is copied. A variable that was not set leaves the optional empty, which
        // TearDown turns back into unset.
        if (const char* previous = std::getenv ("HOME"))
            savedHome = previous;

        if (const char* previous = std::getenv ("XDG_DATA_HOME"))
            savedDataHome = previous;

        // A fatal failure from here on skips the test body while TearDown still runs, so both
        // variables are saved before the first assertion.
        ASSERT_TRUE (home.isDirectory());
        ASSERT_EQ (::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1), 0);
        // A data folder set on the machine would otherwise decide the default preset folder, and
        // the path built below would not match.
        ASSERT_EQ (::unsetenv ("XDG_DATA_HOME"), 0);
        defaultFolderPath = home.getChildFile (".local/share/" + presetSubPath).getFullPathName();

        // Stop here, before anything is written, unless the settings land in the temporary home.
        ASSERT_EQ (PluginSettingState::settingsFileLocation(),
                   home.getChildFile (".config/Application Support/VK-Plugins/VK-Korvix_free.settings"));
    }

    void TearDown() override
    {
        if (savedHome.has_value())
            ::setenv ("HOME", savedHome->c_str(), 1);
        else
            ::unsetenv ("HOME");

        if (savedDataHome.has_value())
            ::setenv ("XDG_DATA_HOME", savedDataHome->c_str(), 1);
        else
            ::unsetenv ("XDG_DATA_HOME");
    }

    static juce::File file() { return PluginSettingState::settingsFileLocation(); }

    // The assertions return from this helper alone, not from the calling test, which is also why
    // it must return void.
    static void writeFile (const std::string& bytes)
    {
        ASSERT_TRUE (file().getParentDirectory().createDirectory());
        ASSERT_TRUE (file().replaceWithData (bytes.data(), bytes.size()));
    }

    // A file that is missing or cannot be read gives an empty string, since the result of the load
    // is not checked. Tests compare this with an earlier value to tell whether the file was
    // touched.
    static std::string contents()
    {
        // The bytes as they are: a broken file need not be UTF-8 text.
        juce::MemoryBlock data;
        file().loadFileAsData (data);
        return { static_cast<const char*> (data.getData()), data.getSize() };
    }

    // A refused file fails the test without stopping it; the root handed back is then null.
    static std::unique_ptr<juce::XmlElement> parsed()
    {
        auto result = VkStateXmlReader::fromFile (file());
        EXPECT_TRUE (result.succeeded()) << result.error;
        return std::move (result.root);
    }

    // The names come in document order, so a test can tell an attribute changed in place from one
    // removed and appended.
    static std::vector<std::string> attributeNames (const juce::XmlElement& xml)
    {
        std::vector<std::string> names;

        for (int i = 0; i < xml.getNumAttributes(); ++i)
            names.push_back (xml.getAttributeName (i).toStdString());

        return names;
    }

    /** Everything in the settings folder: a write must leave no temporary file behind. */
    static juce::StringArray folderEntries()
    {
        juce::StringArray names;

        for (const auto& entry : juce::RangedDirectoryIterator (file().getParentDirectory(), false, "*",
                                                                juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles))
            names.add (entry.getFile().getFileName());

        // A directory is listed in no fixed order. The sort respects case, so capitals come first
        // and "VK-Korvix_free.settings" stands before "link.settings", as the test with the link
        // expects.
        names.sort (false);
        return names;
    }

    const vktest::TempFolder homeFolder { "vk-settings-home" };
    const juce::File home { homeFolder.path() };

    // Under the user's data folder: a user cannot write to the framework's common data folder
    // (/opt on Linux).
    juce::String defaultFolderPath;

private:
    std::optional<std::string> savedHome, savedDataHome;
};

TEST_F (SettingsFile, FirstRunCreatesTheDefaultFile)
{
    // Taken before loading and compared at the end: storing the default path must not create the
    // folder it names.
    const bool defaultFolderExisted = juce::File (defaultFolderPath).exists();
    ASSERT_FALSE (file().getParentDirectory().exists());

    PluginSettingState settings;
    settings.loadSettings();

    ASSERT_TRUE (file().existsAsFile());
    // rfind from position 0 can match only at the start, so this gives 0 when the text begins with
    // the declaration and npos otherwise.
    EXPECT_EQ (contents().rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << contents();

    const auto xml = parsed();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "ZIRUROVUZAVE");
    EXPECT_EQ (attributeNames (*xml), (std::vector<std::string> { "presetLocation", "window_width", "window_height" }));
    EXPECT_EQ (xml->getStringAttribute ("presetLocation"), defaultFolderPath);
    EXPECT_EQ (xml->getStringAttribute ("window_width"), "900");
    EXPECT_EQ (xml->getStringAttribute ("window_height"), "392");

    EXPECT_EQ (settings.presetFolderValue.toString(), defaultFolderPath);
    EXPECT_EQ (settings.windowWidth, 900);
    EXPECT_EQ (settings.windowHeight, 392);
    EXPECT_EQ (juce::File (defaultFolderPath).exists(), defaultFolderExisted);
    EXPECT_EQ (folderEntries(), juce::StringArray ("VK-Korvix_free.settings"));
}

// Seen to catch (put in on purpose, then taken out): the default under the framework's common
// data folder; a relative $XDG_DATA_HOME taken.
TEST_F (SettingsFile, TheDefaultPresetFolderFollowsTheUsersDataFolder)
{
    // An absolute $XDG_DATA_HOME is the user's data folder; a relative one is ignored.
    const std::pair<const char*, juce::File> cases[] = {
        { "/srv/data home", juce::File ("/srv/data home").getChildFile (presetSubPath) },
        { "relative/data", home.getChildFile (".local/share/" + presetSubPath) },
        { "", home.getChildFile (".local/share/" + presetSubPath) } };

    for (const auto& [dataHome, expected] : cases)
    {
        ASSERT_EQ (::setenv ("XDG_DATA_HOME", dataHome, 1), 0);
        EXPECT_EQ (PluginSettingState::defaultPresetFolder(), expected) << dataHome;
    }

    // The folder does not have to exist, as loading merely stores its path. The space in it must
    // come through unchanged in the file and in memory.
    ASSERT_EQ (::setenv ("XDG_DATA_HOME", "/srv/data home", 1), 0);
    PluginSettingState settings;
    settings.loadSettings();
    EXPECT_EQ (parsed()->getStringAttribute ("presetLocation"), "/srv/data home/" + presetSubPath);
    EXPECT_EQ (settings.presetFolderValue.toString(), "/srv/data home/" + presetSubPath);
}

// The stored width equals the 900 that a new object starts with, so loading has no reason to write
// and the bytes can be compared whole.
TEST_F (SettingsFile, AStoredPresetFolderIsKept)
{
    // Written by an earlier version, which used the common data folder.
    writeFile ("<ZIRUROVUZAVE presetLocation=\"/opt/" + presetSubPath.toStdString() + "\" window_width=\"900\" window_height=\"392\"/>");
    const auto before = contents();

    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.presetFolderValue.toString(), "/opt/" + presetSubPath);
    EXPECT_EQ (contents(), before);
}

// The file before loading, the object afterwards and the file afterwards. The last two differ when
// the stored size is ignored: with 900 by 500, memory stays at 392 and the file at 500.
struct StoredSize
{
    const char* attributes;   // as they stand in the file
    int width, height;        // the size taken
    bool rewritten;
    const char* fileWidth;    // in the file afterwards
    const char* fileHeight;
};

// SettingsFile is a testing::Test already, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class StoredSizes : public SettingsFile, public ::testing::WithParamInterface<StoredSize> {};

// A stored width other than the 900 in memory leads to a rewrite even when the size needs no
// correction: 1126 by 490 is taken as it stands and still written back once.
TEST_P (StoredSizes, AreBroughtToTheNearestAllowedSize)
{
    const auto& c = GetParam();
    const auto original = std::string ("<ZIRUROVUZAVE presetLocation=\"/my/presets\" ") + c.attributes + "/>";
    writeFile (original);

    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.windowWidth, c.width);
    EXPECT_EQ (settings.windowHeight, c.height);
    EXPECT_EQ (settings.presetFolderValue.toString(), "/my/presets");
    // A written file starts with an XML declaration that the original lacks, so a rewrite shows in
    // the bytes even when the attributes come out the same.
    EXPECT_EQ (contents() != original, c.rewritten) << contents();

    const auto xml = parsed();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("presetLocation"), "/my/presets");
    EXPECT_EQ (xml->getStringAttribute ("window_width"), c.fileWidth);
    EXPECT_EQ (xml->getStringAttribute ("window_height"), c.fileHeight);
    EXPECT_EQ (folderEntries(), juce::StringArray ("VK-Korvix_free.settings"));
}

// The rows show limits of 450 by 196 and 9008 by 3920, with a ratio near 2.3. Off the ratio
// neither side is held: 1468 by 400 becomes 1382 by 601, narrower and taller at once. A size of 4
// by 13 ends at the lower limit. A width of 20000 is still usable and is brought down to 9008,
// while a far longer number counts as no width and gives the default.
INSTANTIATE_TEST_SUITE_P (Settings, StoredSizes, ::testing::Values (
    StoredSize { "window_width=\"1126\" window_height=\"490\"", 1126, 490, true, "1126", "490" },
    // The same width as the one in memory: nothing is taken, the height included.
    StoredSize { "window_width=\"900\" window_height=\"500\"", 900, 392, false, "900", "500" },
    StoredSize { "window_width=\"450\" window_height=\"196\"", 450, 196, true, "450", "196" },
    StoredSize { "window_width=\"9008\" window_height=\"3920\"", 9008, 3920, true, "9008", "3920" },
    // Off the ratio or outside the limits (sizes a window manager once gave the editor): the
    // nearest allowed size, which the file then holds.
    StoredSize { "window_width=\"1000.5\" window_height=\"500\"", 1024, 446, true, "1024", "446" },
    StoredSize { "window_width=\"1468\" window_height=\"400\"", 1382, 601, true, "1382", "601" },
    StoredSize { "window_width=\"323\" window_height=\"902\"", 601, 262, true, "601", "262" },
    StoredSize { "window_width=\"4\" window_height=\"13\"", 450, 196, true, "450", "196" },
    StoredSize { "window_width=\"901\" window_height=\"391\"", 901, 392, true, "901", "392" },
    StoredSize { "window_width=\"449\" window_height=\"300\"", 484, 211, true, "484", "211" },
    StoredSize { "window_width=\"9009\" window_height=\"500\"", 7759, 3376, true, "7759", "3376" },
    StoredSize { "window_width=\"1126\" window_height=\"195\"", 1019, 443, true, "1019", "443" },
    StoredSize { "window_width=\"1126\" window_height=\"3921\"", 2382, 1037, true, "2382", "1037" },
    StoredSize { "window_width=\"20000\" window_height=\"99999999999\"", 9008, 3920, true, "9008", "3920" },
    // A width without a usable height: the height that goes with the width.
    StoredSize { "window_width=\"1126\"", 1126, 490, true, "1126", "490" },
    StoredSize { "window_width=\"1126\" window_height=\"0\"", 1126, 490, true, "1126", "490" },
    StoredSize { "window_width=\"1126\" window_height=\"abc\"", 1126, 490, true, "1126", "490" },
    // No usable width: the default size.
    StoredSize { "window_width=\"0\" window_height=\"392\"", 900, 392, true, "900", "392" },
    StoredSize { "", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"abc\" window_height=\"490\"", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"nan\" window_height=\"490\"", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"inf\" window_height=\"490\"", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"-1e30\" window_height=\"490\"", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"1e400\" window_height=\"490\"", 900, 392, true, "900", "392" },
    StoredSize { "window_width=\"99999999999999999999\" window_height=\"490\"", 900, 392, true, "900", "392" }));

// A rewrite has to edit the document it read, not build a new one. Changed attributes also keep
// their places, so zzz is still last.
TEST_F (SettingsFile, ForeignTagAttributesAndChildrenSurviveRewrites)
{
    writeFile ("<Other foo=\"bar\" presetLocation=\"/p\" window_width=\"1126\" window_height=\"490\" zzz=\"1\">"
               "<child a=\"1\"><grandchild b=\"2\"/></child></Other>");

    PluginSettingState settings;
    settings.loadSettings();   // 1126 differs from the width in memory: rewritten once

    const auto expectFile = [] (const char* folder, const char* width, const char* height)
    {
        const auto xml = parsed();
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), "Other");
        EXPECT_EQ (attributeNames (*xml),
                   (std::vector<std::string> { "foo", "presetLocation", "window_width", "window_height", "zzz" }));
        EXPECT_EQ (xml->getStringAttribute ("foo"), "bar");
        EXPECT_EQ (xml->getStringAttribute ("presetLocation"), folder);
        EXPECT_EQ (xml->getStringAttribute ("window_width"), width);
        EXPECT_EQ (xml->getStringAttribute ("window_height"), height);
        EXPECT_EQ (xml->getStringAttribute ("zzz"), "1");

        const auto* child = xml->getChildByName ("child");
        ASSERT_NE (child, nullptr);
        EXPECT_EQ (child->getStringAttribute ("a"), "1");
        ASSERT_NE (child->getChildByName ("grandchild"), nullptr);
        EXPECT_EQ (child->getChildByName ("grandchild")->getStringAttribute ("b"), "2");
    };

    expectFile ("/p", "1126", "490");

    // What the editor does after a resize and after the user picked a folder.
    settings.windowWidth = 1000;
    settings.windowHeight = 435;
    settings.presetFolderValue = "/chosen/folder";
    settings.saveSettings();

    expectFile ("/chosen/folder", "1000", "435");
}

// Loading adds the size attributes, because no width was found, and leaves presetLocation out.
// Saving adds presetLocation too, even though it is empty. New attributes go to the end, so the
// order shows which step wrote them.
TEST_F (SettingsFile, MissingAttributesAreAppendedInOrder)
{
    writeFile ("<ZIRUROVUZAVE foo=\"1\"/>");

    PluginSettingState settings;
    settings.loadSettings();

    // No folder in the file: the folder stays empty rather than becoming the default.
    EXPECT_EQ (settings.presetFolderValue.toString(), "");
    EXPECT_EQ (attributeNames (*parsed()), (std::vector<std::string> { "foo", "window_width", "window_height" }));

    settings.saveSettings();

    EXPECT_EQ (attributeNames (*parsed()),
               (std::vector<std::string> { "foo", "window_width", "window_height", "presetLocation" }));
}

class BrokenFiles : public SettingsFile, public ::testing::WithParamInterface<std::string> {};

// Loading must not repair the file, and a later save with changed values must not replace it
// either. An unreadable file is not treated as a missing one: the preset folder is empty, not the
// default.
TEST_P (BrokenFiles, AreReadAsEmptyAndNeverWritten)
{
    const auto original = GetParam();
    writeFile (original);

    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.presetFolderValue.toString(), "");
    EXPECT_EQ (settings.windowWidth, 900);
    EXPECT_EQ (settings.windowHeight, 392);
    EXPECT_EQ (contents(), original);

    settings.windowWidth = 1000;
    settings.windowHeight = 500;
    settings.presetFolderValue = "/chosen";
    settings.saveSettings();

    EXPECT_EQ (contents(), original);
    EXPECT_EQ (folderEntries(), juce::StringArray ("VK-Korvix_free.settings"));
}

// In order: a tag that does not end, plain text, a document with a DOCTYPE, bytes that are not
// UTF-8, and blanks alone. The blanks matter because a file of zero bytes is handled differently
// and does get written.
INSTANTIATE_TEST_SUITE_P (Settings, BrokenFiles, ::testing::Values (
    std::string ("<ZIRUROVUZAVE presetLocation=\"/p\" window_width=\"1126\""),
    std::string ("not xml at all"),
    std::string ("<?xml version=\"1.0\"?><!DOCTYPE ZIRUROVUZAVE SYSTEM \"/dev/zero\"><ZIRUROVUZAVE window_width=\"1126\"/>"),
    std::string ("<ZIRUROVUZAVE presetLocation=\"\xff\xfe\" window_width=\"1126\" window_height=\"490\"/>"),
    std::string (" \n ")));

// Neither call may delete the folder to make room for a file, and the width set in memory has to
// survive the save that could not write.
TEST_F (SettingsFile, AFolderInPlaceOfTheFileIsLeftAlone)
{
    ASSERT_TRUE (file().createDirectory());

    PluginSettingState settings;
    settings.loadSettings();
    settings.windowWidth = 1000;
    settings.saveSettings();

    EXPECT_TRUE (file().isDirectory());
    EXPECT_EQ (settings.windowWidth, 1000);
}

// Unlike the refused documents above, zero bytes are taken as settings with nothing in them, and
// the file is written with the default size.
TEST_F (SettingsFile, AnEmptyFileIsReadAsOneWithoutAttributes)
{
    ASSERT_TRUE (file().create());
    ASSERT_EQ (file().getSize(), 0);

    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.presetFolderValue.toString(), "");
    EXPECT_EQ (settings.windowWidth, 900);

    const auto xml = parsed();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (attributeNames (*xml), (std::vector<std::string> { "window_width", "window_height" }));
}

// The save has to create the settings folder again as well as the file. Attributes come in the
// order of a first run but with the values in memory, and the size is written as it stands: 1000
// by 444 is off the ratio and is not corrected here.
TEST_F (SettingsFile, ADeletedFileIsRecreatedFromTheValuesInMemory)
{
    writeFile ("<ZIRUROVUZAVE presetLocation=\"/my/presets\" window_width=\"1126\" window_height=\"490\"/>");

    PluginSettingState settings;
    settings.loadSettings();
    ASSERT_EQ (settings.presetFolderValue.toString(), "/my/presets");

    ASSERT_TRUE (file().getParentDirectory().deleteRecursively());

    settings.windowWidth = 1000;
    settings.windowHeight = 444;
    settings.saveSettings();

    EXPECT_EQ (settings.presetFolderValue.toString(), "/my/presets");

    const auto xml = parsed();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (attributeNames (*xml), (std::vector<std::string> { "presetLocation", "window_width", "window_height" }));
    EXPECT_EQ (xml->getStringAttribute ("presetLocation"), "/my/presets");
    EXPECT_EQ (xml->getStringAttribute ("window_width"), "1000");
    EXPECT_EQ (xml->getStringAttribute ("window_height"), "444");
}

TEST_F (SettingsFile, IsReplacedAsAWholeNotWrittenInPlace)
{
    const std::string original = "<ZIRUROVUZAVE presetLocation=\"/p\" window_width=\"900\" window_height=\"392\"/>";
    writeFile (original);

    PluginSettingState settings;
    settings.loadSettings();
    // The stored width is 900, so loading leaves the file alone, and the link made next starts out
    // with the original bytes.
    ASSERT_EQ (contents(), original);

    // A second name for the same file: a write in place would change what it shows too.
    const auto link = file().getSiblingFile ("link.settings");
    // A hard link shares the data, not the name. Moving a new file onto the settings name leaves
    // the link with the old data, while truncating and writing would change both.
    ASSERT_EQ (::link (file().getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    settings.windowWidth = 1000;
    settings.windowHeight = 444;
    settings.saveSettings();

    EXPECT_EQ (parsed()->getStringAttribute ("window_width"), "1000");
    EXPECT_EQ (link.loadFileAsString().toStdString(), original);
    EXPECT_EQ (folderEntries(), juce::StringArray ("VK-Korvix_free.settings", "link.settings"));
}

//==============================================================================
struct ScaleNotesCase
{
    int root, scale;
    // Twelve pairs joined by underscores, a pitch class and then the class it is turned into: in
    // "0_0_1_0", 0 stays and 1 becomes 0.
    const char* text;
};

class ScaleNotes : public ::testing::TestWithParam<ScaleNotesCase> {};

TEST_P (ScaleNotes, ListEachPitchClassWithItsQuantisedClass)
{
    const auto& c = GetParam();
    PluginSettingState settings;

    settings.scaleTables.rootNote = c.root;
    settings.scaleTables.scaleIndex = c.scale;
    // The order counts: root and index first, then the maps that depend on them, then the text.
    settings.scaleTables.rebuildNoteMaps();
    settings.publishScaleNotes();

    EXPECT_EQ (settings.scaleNotesValue.toString(), c.text);
}

// Scale 0 leaves each class alone. Root 12 gives the same text as root 0, since pitch classes
// repeat after twelve. With root 2 and scale 1, class 0 goes down past the octave to 11. Classes
// outside the scale do not all go down: scale 4 sends 9 to 8 but 10 up to 11.
INSTANTIATE_TEST_SUITE_P (Settings, ScaleNotes, ::testing::Values (
    ScaleNotesCase { 0, 0, "0_0_1_1_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11" },
    ScaleNotesCase { 0, 1, "0_0_1_0_2_2_3_2_4_4_5_5_6_5_7_7_8_7_9_9_10_9_11_11" },
    ScaleNotesCase { 12, 1, "0_0_1_0_2_2_3_2_4_4_5_5_6_5_7_7_8_7_9_9_10_9_11_11" },
    ScaleNotesCase { 2, 1, "0_11_1_1_2_2_3_2_4_4_5_4_6_6_7_7_8_7_9_9_10_9_11_11" },
    ScaleNotesCase { 0, 4, "0_0_1_0_2_2_3_3_4_3_5_5_6_5_7_7_8_8_9_8_10_11_11_11" },
    ScaleNotesCase { 9, 11, "0_0_1_0_2_2_3_2_4_4_5_4_6_4_7_7_8_7_9_9_10_9_11_9" }));

// Nothing is loaded or published here, so these values come from construction alone. The text
// equals the row for root 0 and scale 0 above.
TEST (ScaleNotesAtStart, HoldTheChromaticTextOfRootZero)
{
    const PluginSettingState settings;

    EXPECT_EQ (settings.scaleNotesValue.toString(), "0_0_1_1_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11");
    EXPECT_EQ (settings.presetNameValue.toString(), "Preset");
    EXPECT_EQ (settings.windowWidth, 900);
    EXPECT_EQ (settings.windowHeight, 392);
    EXPECT_FALSE (settings.midiInputEnabled.load());
    EXPECT_TRUE (settings.incomingNotes.isEmpty());
}
} // namespace
