// A round trip through preset files: a preset with four chained patterns is saved, the
// parameters are initialised, the preset is loaded from the menu, and the processor then plays
// exactly what a processor that never left the preset plays (processBlock, test play head,
// several chain cycles).
//
// Then the same for any file name: random bytes as a preset's file name, saved with "Save as...",
// loaded from the menu by a fresh processor and saved again; a name that is not UTF-8 is refused.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the snapshot
// tree left out of the saved document; the chainer switch left out of it; "Save as..." writing
// the name and the path from the file name without the rule of what XML can carry.

#include "GuiTestSupport.h"
#include "VkHostileText.h"

#include <VkPresetCommands.h>

#include <gtest/gtest.h>

#include <expat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

namespace
{
    constexpr int chainPatterns[] = { 1, 4, 6, 9 };   // patterns 2, 5, 7 and 10

    void setPlain (VkkorvixAudioProcessor& p, int index, float plain)
    {
        p.setParameterNormalised (index, plain / VkParams::paramMax (index));
    }

    // Each chained pattern walks its corners clockwise from the centre, with one velocity and
    // one gate length, so that nothing is left to chance; each has pitches of its own.
    void setUpChainedPreset (VkkorvixAudioProcessor& p)
    {
        for (const int pattern : chainPatterns)
        {
            setPlain (p, VkParams::patternSnapshot, (float) pattern);

            for (int node = 0; node < 7; ++node)
                setPlain (p, VkParams::rezaPitch0 + node, (float) ((pattern + node * 2) % 13));

            for (int move = 0; move < 5; ++move)
                p.setParameterNormalised (VkParams::rezaStepBehave1 + move, move == 0 ? 1.0f : 0.0f);

            for (int target = 0; target < 7; ++target)
                p.setParameterNormalised (VkParams::rezaStep0Behave1 + target, target == 1 ? 1.0f : 0.0f);

            const float velocity = 0.5f + 0.1f * (float) (pattern % 4);
            p.setParameterNormalised (VkParams::rezaVeloRange1, velocity);
            p.setParameterNormalised (VkParams::rezaVeloRange2, velocity);
            p.setParameterNormalised (VkParams::rezaGateRange1, 0.5f);
            p.setParameterNormalised (VkParams::rezaGateRange2, 0.5f);
            p.setParameterNormalised (VkParams::rezaProb, 1.0f);
        }

        setPlain (p, VkParams::patternSnapshot, 0.0f);   // the last pattern's values go to its snapshot
        setPlain (p, VkParams::chainerSize, 3.0f);
        setPlain (p, VkParams::chainerSpeed, 0.0f);     // four steps per pattern

        for (int step = 0; step < 4; ++step)
            setPlain (p, VkParams::chainerStep1 + step, (float) chainPatterns[step]);

        setPlain (p, VkParams::chainerOnOff, 1.0f);
        setPlain (p, VkParams::globalRoot, 2.0f);
        vktest::runMessageLoop (20);
    }

    struct Note
    {
        juce::int64 sample;
        int number, velocity;
        bool on;

        bool operator== (const Note& o) const { return sample == o.sample && number == o.number && velocity == o.velocity && on == o.on; }
    };

    std::ostream& operator<< (std::ostream& out, const Note& n)
    {
        return out << (n.on ? "on " : "off ") << n.number << " v" << n.velocity << " @" << n.sample;
    }

    // Four chain cycles of four patterns, four sixteenths each, at 120 bpm: eight seconds.
    std::vector<Note> play (vktest::Rig& rig)
    {
        std::vector<Note> notes;
        const int blocks = (int) (8.0 * rig.playHead.sampleRate) / rig.blockSize;

        for (int b = 0; b < blocks; ++b)
            for (const auto& [sample, message] : rig.block())
                if (message.isNoteOnOrOff())
                    notes.push_back ({ sample, message.getNoteNumber(), message.isNoteOn() ? (int) message.getVelocity() : 0, message.isNoteOn() });

        return notes;
    }
}

TEST (PresetRoundTrip, PlaysTheSameNotesAfterSaveInitialiseAndLoad)
{
    guitest::TempFolder temp;
    const auto folder = temp.file ("Presets");
    const auto file = folder.getChildFile ("Chains/Four.vkpreset");

    vktest::Rig reference;
    setUpChainedPreset (*reference.processor);

    vktest::Rig rig;
    auto& p = *rig.processor;
    VkMainMenuHandler menu;
    guitest::FakeInteraction ui;
    VkPresetCommands commands (p, menu, ui);
    p.presetFolderValue = folder.getFullPathName();
    setUpChainedPreset (p);

    commands.savePresetAs();
    ui.chooseSaveFile (file.getParentDirectory().getChildFile ("Four"));
    ASSERT_TRUE (file.existsAsFile());

    commands.initialiseAllParameters();
    ASSERT_EQ (p.getParameterNormalised (VkParams::chainerOnOff), 0.0f);

    menu.buildPresetMenu (folder.getFullPathName());
    ASSERT_EQ (menu.presetFiles, juce::StringArray (file.getFullPathName()));
    ASSERT_TRUE (commands.handleMenuResult (1));
    vktest::runMessageLoop (20);
    EXPECT_TRUE (ui.messages.empty());
    EXPECT_EQ (p.presetNameValue.toString(), "Four");

    const auto expected = play (reference);
    const auto actual = play (rig);

    // The reference plays every pattern of the chain: one note-on per sixteenth.
    std::set<int> numbers;

    for (const auto& n : expected)
        if (n.on)
            numbers.insert (n.number);

    ASSERT_GE (expected.size(), 100u);
    EXPECT_GE (numbers.size(), 8u);

    ASSERT_EQ (actual.size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ (actual[i], expected[i]) << "note " << i;
}

//==============================================================================
namespace
{
    // The "presetName" plain expat reads from a preset file; nothing when it is not well-formed.
    std::optional<std::string> presetNameReadByExpat (const std::string& document)
    {
        std::optional<std::string> name;
        const auto parser = XML_ParserCreate (nullptr);
        XML_SetUserData (parser, &name);
        XML_SetStartElementHandler (parser, [] (void* data, const XML_Char* element, const XML_Char** attributes)
        {
            if (std::string (element) != "ZIRUROVUZAVE")
                return;

            for (int i = 0; attributes[i] != nullptr; i += 2)
                if (std::string (attributes[i]) == "presetName")
                    *static_cast<std::optional<std::string>*> (data) = attributes[i + 1];
        });

        const bool wellFormed = XML_Parse (parser, document.data(), (int) document.size(), XML_TRUE) == XML_STATUS_OK;
        XML_ParserFree (parser);
        return wellFormed ? name : std::nullopt;
    }

    std::vector<float> snapshots (VkkorvixAudioProcessor& p)
    {
        std::vector<float> values;

        for (int q = 0; q < 12; ++q)
            for (int k = 0; k < VkParams::rezaCount; ++k)
                values.push_back (vktest::snapshotValue (p, q, VkParams::firstRezaIndex + k));

        return values;
    }
}

TEST (PresetRoundTrip, AnyFileNameSavesLoadsAndSavesAgainTheSameBytes)
{
    const auto seed = vktest::testSeed();
    SCOPED_TRACE ("seed " + std::to_string (seed) + " (VK_TEST_SEED runs it again)");
    juce::Random r (seed);

    guitest::TempFolder temp;
    const auto folder = temp.file ("Presets/Bank");
    ASSERT_TRUE (folder.createDirectory().wasOk());

    const auto started = std::chrono::steady_clock::now();
    int rounds = 0, refused = 0;

    for (; rounds < 100 && std::chrono::steady_clock::now() - started < std::chrono::seconds (3); ++rounds)
    {
        // Every other name is UTF-8, which most random names are not.
        const auto name = vktest::randomHostileText (r, 8, true, rounds % 2 == 0);
        // The framework's parse of a path would read a stray 0xAF after a '/' as another '/'.
        const auto chosen = juce::File::createFileWithoutCheckingPath (folder.getFullPathName() + "/" + name.text());
        const auto file = juce::File::createFileWithoutCheckingPath (chosen.getFullPathName() + ".vkpreset");

        VkkorvixAudioProcessor saving;
        saving.presetFolderValue = temp.file ("Presets").getFullPathName();

        for (int i = 0; i < VkParams::count; ++i)
            saving.setParameterNormalised (i, r.nextFloat());

        VkMainMenuHandler savingMenu;
        guitest::FakeInteraction savingUi;
        VkPresetCommands savingCommands (saving, savingMenu, savingUi);
        savingCommands.savePresetAs();
        savingUi.chooseSaveFile (chosen);
        const auto written = std::filesystem::exists (file.getFullPathName().toStdString());

        // A name that is not UTF-8 is refused: the framework would lose the file. Nothing of it
        // is left in the folder.
        if (! name.validUtf8)
        {
            ASSERT_EQ (savingUi.messages.size(), 1u) << name.hex();
            EXPECT_EQ (savingUi.messages[0], juce::String (VkPresetCommands::saveFailedMessage) + "\n"
                                                 + folder.getFullPathName() + "/" + name.carried + ".vkpreset\n"
                                                 + VkPresetCommands::notUtf8Message);
            EXPECT_EQ (saving.currentPresetFile, "");
            EXPECT_TRUE (std::filesystem::is_empty (folder.getFullPathName().toStdString())) << name.hex();
            ++refused;

            if (::testing::Test::HasFailure())
                break;

            continue;
        }

        ASSERT_TRUE (savingUi.messages.empty()) << savingUi.messages[0];
        ASSERT_TRUE (written) << name.hex();
        ASSERT_EQ (saving.currentPresetFile, file.getFullPathName());

        // Any XML parser reads it, and finds the name the file name gives, as XML can carry it.
        const auto saved = guitest::readBytes (file);
        const auto readName = presetNameReadByExpat (saved);
        ASSERT_TRUE (readName.has_value()) << name.hex() << "\n" << saved.substr (0, 300);
        EXPECT_EQ (*readName, std::string (name.carried.toRawUTF8(), name.carried.getNumBytesAsUTF8())) << name.hex();

        // A fresh processor loads it from the menu.
        VkkorvixAudioProcessor loading;
        loading.presetFolderValue = saving.presetFolderValue.getValue();
        VkMainMenuHandler menu;
        guitest::FakeInteraction ui;
        VkPresetCommands commands (loading, menu, ui);
        menu.buildPresetMenu (loading.presetFolderValue.toString());
        const int id = menu.presetFiles.indexOf (file.getFullPathName()) + 1;
        ASSERT_GT (id, 0) << name.hex();
        EXPECT_TRUE (commands.loadPreset (id));

        EXPECT_TRUE (ui.messages.empty());
        EXPECT_EQ (guitest::parameterValues (loading), guitest::parameterValues (saving));
        EXPECT_EQ (snapshots (loading), snapshots (saving));
        EXPECT_EQ (loading.presetNameValue.toString(), name.carried) << name.hex();
        EXPECT_EQ (loading.currentPresetFile, file.getFullPathName());

        // Saved again over itself: the same bytes.
        commands.save();
        ASSERT_EQ (ui.questions.size(), 1u);
        ui.answer (true);
        EXPECT_TRUE (ui.messages.empty());
        EXPECT_EQ (guitest::readBytes (file), saved) << name.hex();

        ASSERT_TRUE (file.deleteFile());

        if (::testing::Test::HasFailure())
            break;
    }

    EXPECT_GT (rounds, 10);
    EXPECT_GT (rounds - refused, 0);
    std::printf ("%d rounds, %d names refused\n", rounds, refused);
}
