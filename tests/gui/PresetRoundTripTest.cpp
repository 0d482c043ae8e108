// A round trip through preset files: a preset with four chained patterns is saved, the
// parameters are initialised, the preset is loaded from the menu, and the processor then plays
// exactly what a processor that never left the preset plays (processBlock, test play head,
// several chain cycles).
//
// Faults this test was seen to catch (each put in on purpose, then taken out): the snapshot
// tree left out of the saved document; the chainer switch left out of it.

#include "GuiTestSupport.h"

#include <VkPresetCommands.h>

#include <gtest/gtest.h>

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
