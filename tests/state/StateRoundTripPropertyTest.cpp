// Whatever the plug-in saves through the host's path, a fresh instance restores, and saves again
// byte for byte: random parameter values and snapshots, and random bytes as the preset name, the
// preset file and the preset folder (invalid UTF-8, overlong forms, surrogates, control
// characters, U+FFFE and U+FFFF, 4-byte characters), as file names on Linux may hold them.
//
// Faults this test was seen to catch (each put in on purpose, then taken out): the preset file's
// path written into the state without the rule of what XML can carry (a surrogate read from a
// file name became "&#55296;", which expat refuses, so the whole state was lost); the settings
// file's folder written without the rule.

#include "StateTestSupport.h"
#include "VkHostileText.h"

#include <gtest/gtest.h>

#include <expat.h>

#include <chrono>

using namespace statetest;

namespace
{
    // What plain expat reads of the chunk's document: the three texts, or an error.
    struct ExpatReading
    {
        bool wellFormed = false;
        std::string error, presetName, presetFile;
    };

    ExpatReading readWithExpat (const juce::MemoryBlock& chunk)
    {
        ExpatReading reading;
        const auto parser = XML_ParserCreate (nullptr);
        XML_SetUserData (parser, &reading);
        XML_SetStartElementHandler (parser, [] (void* data, const XML_Char* name, const XML_Char** attributes)
        {
            auto& r = *static_cast<ExpatReading*> (data);

            if (std::string (name) != "ZIRUROVUZAVE")
                return;

            for (int i = 0; attributes[i] != nullptr; i += 2)
            {
                if (std::string (attributes[i]) == "presetName")
                    r.presetName = attributes[i + 1];
                else if (std::string (attributes[i]) == "lastPresetFolder")
                    r.presetFile = attributes[i + 1];
            }
        });

        const auto* text = static_cast<const char*> (chunk.getData()) + 8;
        reading.wellFormed = XML_Parse (parser, text, (int) chunk.getSize() - 9, XML_TRUE) == XML_STATUS_OK;
        if (! reading.wellFormed)
            reading.error = XML_ErrorString (XML_GetErrorCode (parser));

        XML_ParserFree (parser);
        return reading;
    }

    std::string bytesOf (const juce::String& s)
    {
        return std::string (s.toRawUTF8(), s.getNumBytesAsUTF8());
    }
}

TEST (StateRoundTrip, AnyNameFileAndFolderComeBackAndTheSecondSaveIsTheSameBytes)
{
    const auto seed = vktest::testSeed();
    SCOPED_TRACE ("seed " + std::to_string (seed) + " (VK_TEST_SEED runs it again)");
    juce::Random r (seed);

    const auto started = std::chrono::steady_clock::now();
    int rounds = 0;

    // A few seconds at most; each round builds two processors.
    for (; rounds < 200 && std::chrono::steady_clock::now() - started < std::chrono::seconds (3); ++rounds)
    {
        const auto name = vktest::randomHostileText (r, 12, false);
        const auto file = vktest::randomHostileText (r, 12, false);
        const auto folder = vktest::randomHostileText (r, 12, false);

        VkkorvixAudioProcessor saved;
        makeDistinctState (saved, r.nextInt());
        saved.setPresetNameAndFile (name.text(), "/presets/" + file.text() + ".vkpreset", false);
        saved.presetFolderValue = "/home/user/" + folder.text();
        saved.saveSettings();

        const auto chunk = chunkOf (saved);

        // Any XML parser reads it.
        const auto reading = readWithExpat (chunk);
        ASSERT_TRUE (reading.wellFormed) << reading.error << "\n" << name.hex() << "\n" << file.hex();
        EXPECT_EQ (reading.presetName, bytesOf (name.carried));
        EXPECT_EQ (reading.presetFile, bytesOf ("/presets/" + file.carried + ".vkpreset"));

        // A fresh instance, as a host restores a project; it reads the settings file as it starts.
        VkkorvixAudioProcessor restored;
        EXPECT_EQ (restored.presetFolderValue.toString(), "/home/user/" + folder.carried) << folder.hex();
        restored.setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_EQ (restored.presetNameValue.toString(), name.carried) << name.hex();
        EXPECT_EQ (restored.currentPresetFile, "/presets/" + file.carried + ".vkpreset") << file.hex();
        EXPECT_EQ (parameterValues (restored), parameterValues (saved));
        EXPECT_EQ (snapshotValues (restored), snapshotValues (saved));

        const auto again = chunkOf (restored);
        ASSERT_EQ (again, chunk) << textOf (again).substring (0, 300) << "\n" << textOf (chunk).substring (0, 300);

        if (::testing::Test::HasFailure())
            break;
    }

    EXPECT_GT (rounds, 20);
    std::printf ("%d rounds\n", rounds);
}
