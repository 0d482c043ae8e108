// Preset files as the editor loads them, the documents of the older format, and which restored
// preset paths the editor's Save may overwrite.

#include "StateTestSupport.h"
#include "VkTempFolder.h"

#include <VkStateXmlReader.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace statetest;

namespace
{
    const juce::File fixtures (VK_PERSISTENCE_FIXTURES);

    // What the older format's fixture holds (pattern 6 selected).
    void expectOldFormatState (VkkorvixAudioProcessor& p)
    {
        EXPECT_EQ (p.presetNameValue.toString(), "Old Format & Co");
        EXPECT_EQ (p.currentPattern, 5);
        EXPECT_EQ (p.engine->getPatternIndex(), 5);
        EXPECT_EQ (p.getParameterPlain (VkParams::seqType), 4.0f);
        EXPECT_EQ (p.getParameterPlain (VkParams::rezaPitch0 + 1), 2.0f);
        EXPECT_EQ (p.getParameterPlain (VkParams::rezaPitch0 + 6), 11.0f);
        EXPECT_FLOAT_EQ (p.getParameterNormalised (VkParams::rezaStepBehave1 + 2), 0.1f);
        EXPECT_FLOAT_EQ (p.getParameterNormalised (VkParams::rezaProb), 0.7f);
        EXPECT_EQ (p.getParameterPlain (VkParams::globalClock), 7.0f);
        EXPECT_EQ (p.getParameterPlain (VkParams::chainerStep1 + 3), 8.0f);
        EXPECT_EQ (p.getParameterNormalised (VkParams::chainerOnOff), 1.0f);

        // The snapshot of pattern 1 as written, and pattern 6's matching the parameters.
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, VkParams::rezaPitch0), 0.53846156597137451172f);
        EXPECT_FLOAT_EQ (vktest::snapshotValue (p, 0, VkParams::rezaPitch0 + 1), 0.076923079788684844971f);
        EXPECT_EQ (vktest::snapshotValue (p, 5, VkParams::rezaProb), p.getParameterNormalised (VkParams::rezaProb));
        expectEveryParameterInRange (p, "old format");
    }
}

TEST (OldFormat, ChunkLoadsIntoAProcessor)
{
    juce::MemoryBlock chunk;
    ASSERT_TRUE (fixtures.getChildFile ("old_format_chunk.bin").loadFileAsData (chunk));

    VkkorvixAudioProcessor p;
    p.setStateInformation (chunk.getData(), (int) chunk.getSize());

    expectOldFormatState (p);
    EXPECT_EQ (p.currentPresetFile, "/home/user/Presets/VK-Korvix_free/Bass/old format.vkpreset");
    // That file does not exist here: Save must ask for a new one.
    EXPECT_FALSE (p.currentPresetFileIsPreset);

    // Saved again in today's format, it reads back to the same state.
    const auto again = chunkOf (p);
    VkkorvixAudioProcessor q;
    q.setStateInformation (again.getData(), (int) again.getSize());
    EXPECT_EQ (parameterValues (q), parameterValues (p));
    EXPECT_EQ (snapshotValues (q), snapshotValues (p));
    EXPECT_EQ (chunkOf (q), again);
}

TEST (OldFormat, PresetFileLoadsThroughTheEditorsPath)
{
    const auto file = fixtures.getChildFile ("old_format.vkpreset");

    VkkorvixAudioProcessor p;
    EXPECT_EQ (p.loadPresetFile (file), "");

    expectOldFormatState (p);
    EXPECT_EQ (p.currentPresetFile, file.getFullPathName());
    EXPECT_TRUE (p.currentPresetFileIsPreset);
}

TEST (PresetFile, SavedDocumentLoadsBackAndFailuresChangeNothing)
{
    const vktest::TempFolder owned ("vk-preset-files");
    const juce::File folder (owned.path());

    VkkorvixAudioProcessor source;
    makeDistinctState (source, 21);
    const auto saved = folder.getChildFile ("Saved.vkpreset");
    ASSERT_TRUE (source.createStateXml()->writeTo (saved, juce::XmlElement::TextFormat()));

    const auto foreign = folder.getChildFile ("foreign.vkpreset");
    ASSERT_TRUE (foreign.replaceWithText ("<OTHER presetName=\"x\" reza_pitch_step0=\"0.5\"/>"));

    VkkorvixAudioProcessor p;
    p.setParameterNormalised (VkParams::rezaPitch0, 4.0f / 12.0f);
    const auto before = chunkOf (p);

    for (const auto& bad : { foreign, folder.getChildFile ("missing.vkpreset"), folder })
    {
        EXPECT_NE (p.loadPresetFile (bad), "") << bad.getFullPathName();
        EXPECT_EQ (chunkOf (p), before) << bad.getFullPathName();
        EXPECT_FALSE (p.currentPresetFileIsPreset);
    }

    EXPECT_EQ (p.loadPresetFile (saved), "");
    EXPECT_EQ (parameterValues (p), parameterValues (source));
    EXPECT_EQ (snapshotValues (p), snapshotValues (source));
    EXPECT_EQ (p.presetNameValue.toString(), source.presetNameValue.toString());
    EXPECT_EQ (p.currentPresetFile, saved.getFullPathName());
    EXPECT_TRUE (p.currentPresetFileIsPreset);
}

// What loadPresetFile says when a file does not load: the reader's own reason, a sentence for
// the user that does not name the file (the editor does, once). Here what the editor's menu
// never offers (a file gone, not a regular file); the documents that do not load are in the
// editor's table of broken presets (tests/gui/PresetCommandsTest.cpp).
TEST (PresetFile, ProblemsAreTheReadersOwnReasons)
{
    const vktest::TempFolder owned ("vk-preset-problems");
    const juce::File folder (owned.path());
    const auto notRegular = "The file cannot be read: it is not a regular file.";

    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
        juce::String expected;
    };

    const auto write = [] (std::string bytes)
    {
        // Not replaceWithData, which deletes the file when there is nothing to write.
        return [bytes] (const juce::File& f) { std::ofstream (f.getFullPathName().toStdString(), std::ios::binary) << bytes; };
    };

    const Case cases[] = {
        { "missing", [] (const juce::File&) {}, "The file was not found." },
        { "dangling link", [] (const juce::File& f) { ASSERT_EQ (::symlink ("nowhere", f.getFullPathName().toRawUTF8()), 0); }, "The file was not found." },
        { "folder", [] (const juce::File& f) { ASSERT_TRUE (f.createDirectory().wasOk()); }, notRegular },
        { "pipe", [] (const juce::File& f) { ASSERT_EQ (::mkfifo (f.getFullPathName().toRawUTF8(), 0600), 0); }, notRegular },
        { "empty", write (""), "The file is empty." },
        { "another plug-in's", write ("<OTHER presetName=\"x\"/>"), "The file is not a preset of VK-Korvix_free." },
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile (juce::String (c.name) + ".vkpreset");
        c.make (file);

        VkkorvixAudioProcessor p;
        EXPECT_EQ (p.loadPresetFile (file), c.expected) << c.name;
    }
}

// The path a restore brings is kept and saved again whatever it names, but only an existing
// regular ".vkpreset" file may be overwritten later.
TEST (PresetFile, RestoredPathIsOverwritableOnlyWhenItNamesAPresetFile)
{
    const vktest::TempFolder owned ("vk-restored-paths");
    const juce::File folder (owned.path());
    ASSERT_TRUE (folder.getChildFile ("sub.vkpreset").createDirectory());
    ASSERT_TRUE (folder.getChildFile ("a.vkpreset").replaceWithText ("<ZIRUROVUZAVE/>"));
    ASSERT_TRUE (folder.getChildFile ("B.VKPRESET").replaceWithText ("<ZIRUROVUZAVE/>"));
    ASSERT_TRUE (folder.getChildFile ("notes.txt").replaceWithText ("keep me"));
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder.getChildFile ("zero.vkpreset"), true));

    struct Case { juce::String path; bool overwritable; };
    const Case cases[] = {
        { folder.getChildFile ("a.vkpreset").getFullPathName(), true },
        { folder.getChildFile ("B.VKPRESET").getFullPathName(), true },
        { folder.getChildFile ("missing.vkpreset").getFullPathName(), false },
        { folder.getChildFile ("sub.vkpreset").getFullPathName(), false },
        { folder.getChildFile ("notes.txt").getFullPathName(), false },
        { folder.getChildFile ("zero.vkpreset").getFullPathName(), false },
        { "a.vkpreset", false },
        { "", false },
    };

    for (const auto& c : cases)
    {
        for (bool onHostThread : { false, true })
        {
            VkkorvixAudioProcessor p;
            auto xml = p.createStateXml();
            xml->setAttribute ("lastPresetFolder", c.path);

            if (onHostThread)
                std::thread ([&] { p.readStateXml (xml.get()); }).join();
            else
                p.readStateXml (xml.get());

            EXPECT_TRUE (vktest::runMessageLoopUntil ([&] { return p.currentPresetFile == c.path; })) << c.path;
            EXPECT_EQ (p.currentPresetFileIsPreset, c.overwritable) << c.path << " " << onHostThread;
            EXPECT_EQ (p.createStateXml()->getStringAttribute ("lastPresetFolder"), c.path);
        }
    }

    EXPECT_EQ (folder.getChildFile ("notes.txt").loadFileAsString(), "keep me");
}
