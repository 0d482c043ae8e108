// The host-visible parameters, the construction of the processor and its small framework answers.

#include "ProcessorTestSupport.h"
#include "VkExpectedParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Checks the parameter table and the processor's answers to a host, from construction through
// preparation to extreme input. The expected table is compared with the host's parameter list, and
// the defaults are then followed into the engine, the snapshot tree and the key map. Later tests
// feed in unusual sample rates, block sizes, bus layouts and parameter values, and check that the
// engine stays within its limits. Each test builds its own processor, so they can run in any
// order.
TEST (Parameters, HostSeesTheTableInIndexOrderWithLabelsAndDefaults)
{
    VkkorvixAudioProcessor p;
    const auto expected = vktest::expectedParameters();
    const auto& params = p.getParameters();

    // The sizes are asserted first because the loop below indexes all three lists up to 57.
    ASSERT_EQ (expected.size(), 58u);
    ASSERT_EQ (params.size(), 58);
    ASSERT_EQ (p.parameterIds.size(), 58);

    for (int i = 0; i < 58; ++i)
    {
        const auto& e = expected[(size_t) i];
        // The host's list holds base class pointers; the ID and the range are only reachable
        // through the ranged type.
        auto* param = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (param, nullptr) << i;

        EXPECT_EQ (param->paramID, juce::String (e.id)) << i;
        EXPECT_EQ (p.parameterIds[i], juce::String (e.id)) << i;
        EXPECT_EQ (param->getName (100), juce::String (e.name)) << i;
        EXPECT_EQ (param->getLabel(), juce::String (e.name)) << i;
        EXPECT_FALSE (param->isDiscrete()) << i;
        EXPECT_TRUE (param->isAutomatable()) << i;
        EXPECT_FALSE (param->isMetaParameter()) << i;
        EXPECT_EQ (param->getNormalisableRange().start, 0.0f) << i;
        EXPECT_EQ (param->getNormalisableRange().end, e.end) << i;
        EXPECT_EQ (p.paramMax.at (i), e.end) << i;
        // Each range starts at 0, so the normalised value is the plain one divided by the end: a
        // default of 12 in a range up to 24 gives 0.5.
        EXPECT_FLOAT_EQ (param->getDefaultValue(), e.defaultPlain / e.end) << i;
        EXPECT_FLOAT_EQ (param->getValue(), e.defaultPlain / e.end) << i;
    }
}

TEST (Parameters, DefaultTextConversionShowsStepsAsWholeNumbers)
{
    VkkorvixAudioProcessor p;
    auto* clock = p.parameters->getParameter ("global_clock");
    auto* swing = p.parameters->getParameter ("global_swing");

    // The clock has an interval of 1 and is shown without decimals, while the continuous swing
    // keeps seven. In the other direction, "17" is the end of the clock's range and so becomes
    // 1.0.
    EXPECT_EQ (clock->getText (clock->getValue(), 0), "5");
    EXPECT_EQ (swing->getText (0.25f, 0), "0.2500000");
    EXPECT_FLOAT_EQ (clock->getValueForText ("17"), 1.0f);
}

TEST (Parameters, EngineReceivedEveryDefault)
{
    VkkorvixAudioProcessor p;
    auto& e = *p.engine;

    EXPECT_EQ (e.getClockIndex(), 5);
    // Several engine values are offset from the plain parameter named beside them: transpose 12
    // and octave 2 are the neutral middle and arrive as 0, while chainer size 3 arrives as 4, one
    // more than the parameter.
    EXPECT_EQ (e.getTranspose(), 0);       // "global_transp" 12
    EXPECT_EQ (e.getOctaveOffset(), 0);    // "global_goct" 2
    EXPECT_EQ (e.getChainerSize(), 4);     // "chainer_size" 3
    EXPECT_EQ (e.getChainSpeedSteps(), 16);
    EXPECT_EQ (e.getPatternIndex(), 0);
    EXPECT_FALSE (e.isChainerOn());
    EXPECT_EQ (p.currentPattern, 0);
    EXPECT_EQ (p.seqType.load(), 0);
    EXPECT_FALSE (p.midiInputEnabled.load());
}

TEST (Parameters, SnapshotTreeStartsWithTheNormalisedDefaults)
{
    VkkorvixAudioProcessor p;
    const auto& tree = p.rezaSnapshotTree;

    ASSERT_TRUE (tree.hasType ("snapshot_reza"));
    ASSERT_EQ (tree.getNumChildren(), 12);

    for (int c = 0; c < 12; ++c)
    {
        const auto child = tree.getChild (c);
        EXPECT_EQ (child.getType().toString(), "snap" + juce::String (c + 1));
        // A snapshot holds just the 29 values that belong to a pattern. The pitch steps end at 6,
        // and the pattern selector itself must not be stored, as checked below.
        EXPECT_EQ (child.getNumProperties(), 29);
        EXPECT_EQ ((double) child["reza_knobrange3"], 1.0);
        EXPECT_EQ ((double) child["reza_knobrange2"], 0.0);
        EXPECT_EQ ((double) child["reza_stepbehave1"], 0.5);
        EXPECT_EQ ((double) child["reza_pitch_step6"], 0.0);
        EXPECT_EQ ((double) child["reza_velorange2"], 1.0);
        EXPECT_EQ ((double) child["reza_prob1"], 1.0);
        EXPECT_FALSE (child.hasProperty ("reza_pitch_step7"));
        EXPECT_FALSE (child.hasProperty ("pattern_snapshot"));
    }
}

TEST (Parameters, MidiKeyMapSelectsPatternsAndSetsTranspose)
{
    VkkorvixAudioProcessor p;

    // The expected values are normalised: note 41 is the sixth pattern key and gives 5/11, and
    // note 72 is 12 semitones above 60 and gives 12/24 = 0.5.
    struct Case { int note; int index; float value; };
    const Case cases[] = { { 36, 30, 0.0f }, { 41, 30, 5.0f / 11.0f }, { 47, 30, 1.0f },
                           { 60, 53, 0.0f }, { 72, 53, 0.5f }, { 84, 53, 1.0f } };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (p.midiKeyMap.contains (c.note)) << c.note;
        EXPECT_EQ (p.midiKeyMap[c.note].parameterIndex, c.index) << c.note;
        EXPECT_FLOAT_EQ (p.midiKeyMap[c.note].normalisedValue, c.value) << c.note;
    }

    // These are the notes just outside both key ranges, and the two ends of the MIDI range.
    for (int note : { 0, 35, 48, 59, 85, 127 })
        EXPECT_FALSE (p.midiKeyMap.contains (note)) << note;

    // 12 pattern keys (36 to 47) and 25 transpose keys (60 to 84).
    EXPECT_EQ (p.midiKeyMap.size(), 37);
}

TEST (Parameters, SmallFrameworkAnswers)
{
    VkkorvixAudioProcessor p;

    EXPECT_EQ (p.getName(), "VK-Korvix_free");
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "");
    EXPECT_EQ (p.getProgramName (7), "");
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (VkkorvixAudioProcessor::wantsStartSync (juce::PluginHostType()));
    EXPECT_FALSE (p.engine->getStartSync());
}

TEST (Parameters, PrepareReachesTheEngine)
{
    VkkorvixAudioProcessor p;
    p.prepareToPlay (48000.0, 2048);

    EXPECT_EQ (p.engine->getSampleRateSetting(), 48000.0);
    EXPECT_EQ (p.engine->getBlockSize(), 2048);
}

// What a host may announce: any sample rate and block size leaves a plug-in that plays, at
// once and after the host prepares it sensibly again.
TEST (Parameters, PrepareWithAnyRateAndBlockSizeLeavesAWorkingPlugIn)
{
    auto noteOnsIn = [] (vktest::Rig& rig, int blocks)
    {
        int count = 0;

        for (int b = 0; b < blocks; ++b)
            for (const auto& e : rig.block())
                count += e.second.isNoteOn() ? 1 : 0;

        return count;
    };

    for (double rate : { 0.0, std::nan (""), 1.0, 1.0e7 })
    {
        for (int size : { 0, 1, 1 << 29 })
        {
            // The rig keeps delivering blocks of 512 samples whatever size is announced next, so
            // the engine also has to cope with blocks longer than it was told.
            vktest::Rig rig (512);
            rig.processor->prepareToPlay (rate, size);

            const auto clockRate = rig.processor->engine->getClockSampleRate();
            EXPECT_TRUE (std::isfinite (clockRate) && clockRate > 0.0) << rate << " " << size;
            // An announced size of 1 << 29 samples must not lead to a buffer of that length.
            EXPECT_LE (rig.processor->engine->getModBuffer().getNumSamples(), VkKorvix_MainEngine::maxModBufferSamples);
            // One note is enough here, since the length of a step in samples depends on the clock
            // rate the engine settled on.
            EXPECT_GT (noteOnsIn (rig, 50), 0) << rate << " " << size;

            rig.processor->prepareToPlay (44100.0, 512);
            // 200 blocks are 102400 samples, or about 18 steps, so 15 leaves a small margin.
            EXPECT_GE (noteOnsIn (rig, 200), 15) << rate << " " << size;   // a step every 5512.5 samples
        }
    }
}

TEST (Parameters, OnlyStereoBusesAreOffered)
{
    VkkorvixAudioProcessor p;

    ASSERT_EQ (p.getBusCount (true), 1);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (p.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    // What a VST 2 wrapper offers its host: the largest channel count a bus accepts.
    EXPECT_EQ (p.getBus (true, 0)->getMaxSupportedChannels (64), 2);
    EXPECT_EQ (p.getBus (false, 0)->getMaxSupportedChannels (64), 2);

    auto layout = p.getBusesLayout();
    // Only the output is changed; the input stays stereo, so the refusal comes from the eight
    // output channels.
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::discreteChannels (8);
    EXPECT_FALSE (p.checkBusesLayoutSupported (layout));
}

// What a host may throw at a parameter: nothing of it may reach the parameter or the engine
// outside the range.
TEST (Parameters, HostValuesOutsideTheRangeAreClampedAndNonFiniteOnesIgnored)
{
    VkkorvixAudioProcessor p;
    auto* pattern = p.parameters->getParameter ("pattern_snapshot");
    auto* clock = p.parameters->getParameter ("global_clock");

    // Pattern 3 is neither end of the range, so an ignored value can be told from one clamped to 0
    // or 11.
    pattern->setValueNotifyingHost (3.0f / 11.0f);
    ASSERT_EQ (p.engine->getPatternIndex(), 3);

    struct Case { float value; float expectedPattern; };
    // The order matters, as each case starts from what the one before left: the non-finite values
    // come first, while pattern 3 is still selected. After them 7.5 is clamped to 1, which is
    // pattern 11, and -1e30 to 0.
    const Case cases[] = { { std::nanf (""), 3 }, { INFINITY, 3 }, { -INFINITY, 3 }, { 7.5f, 11 }, { -1e30f, 0 }, { 1e30f, 11 } };

    for (const auto& c : cases)
    {
        pattern->setValueNotifyingHost (c.value);
        clock->setValueNotifyingHost (c.value);

        EXPECT_TRUE (std::isfinite (pattern->getValue())) << c.value;
        EXPECT_FLOAT_EQ (pattern->getValue() * 11.0f, c.expectedPattern) << c.value;
        EXPECT_EQ (p.engine->getPatternIndex(), (int) c.expectedPattern) << c.value;
        EXPECT_GE (clock->getValue(), 0.0f);
        EXPECT_LE (clock->getValue(), 1.0f);
        // The clock has 18 settings, 0 to 17; the upper bound is exclusive.
        EXPECT_TRUE (juce::isPositiveAndBelow (p.engine->getClockIndex(), 18));
    }

    // The test runs on the message thread, so the last pattern change was carried out at once.
    EXPECT_EQ (p.currentPattern, 11);
}

TEST (Parameters, BuildingTheTableLeavesExactly58Rows)
{
    // Starts with an empty table, one shorter than 58 rows and one longer, so that both growing
    // and cutting down are covered.
    for (int start : { 0, 3, 80 })
    {
        VkParamTable table;

        for (int i = 0; i < start; ++i)
        {
            table.ids.add ("stale" + juce::String (i));
            table.names.add ("Stale");
            table.ranges.add ({ 0.0f, 99.0f });
            table.defaults.add (7.0f);
        }

        VkParamBase::buildParameterTable (table);

        EXPECT_EQ (table.ids.size(), 58) << start;
        EXPECT_EQ (table.names.size(), 58) << start;
        EXPECT_EQ (table.ranges.size(), 58) << start;
        EXPECT_EQ (table.defaults.size(), 58) << start;
        // If the new rows were merely appended, row 0 would still be "stale0".
        EXPECT_EQ (table.ids[0], "seqtype") << start;
        EXPECT_EQ (table.ids[57], "global_clock") << start;
        EXPECT_EQ (table.ranges[57].end, 17.0f) << start;
        EXPECT_EQ (table.ranges[57].interval, 1.0f) << start;
        EXPECT_EQ (table.ranges[54].interval, 0.0f) << start;
        // Defaults are kept in plain units in the table, not normalised: 12 here, not 0.5.
        EXPECT_EQ (table.defaults[53], 12.0f) << start;
    }
}
