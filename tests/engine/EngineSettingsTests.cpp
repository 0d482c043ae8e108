/*
 * Checks how settings reach the engine: rates and block sizes go in through prepareToPlay,
 * parameters through setParameterById, and the results are read back through getters. Some tests
 * use a bare engine and run no blocks. Those that need playback use Rig, which applies the
 * defaults, prepares the engine and plays blocks against a moving transport. The split matters
 * because some settings act inside the setter, some wait for the next block, and the display
 * values wait for a separate publish step.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vktest;

// The getters must give usable values before prepareToPlay has run. At 120 bpm and 44100 Hz a beat
// lasts 44100 x 60 / 120 = 22050 samples.
TEST (EngineSettings, FreshEngine)
{
    VkKorvix_MainEngine engine;

    EXPECT_EQ (engine.getSampleRateSetting(), 44100.0);
    EXPECT_EQ (engine.getClockSampleRate(), 44100.0);
    EXPECT_EQ (engine.getTempo(), 120.0);
    EXPECT_EQ (engine.getBlockSize(), 512);
    EXPECT_EQ (engine.getSamplesPerBeat(), 22050.0);
    EXPECT_EQ (engine.getModBuffer().getNumChannels(), 4);
    EXPECT_EQ (engine.getModBuffer().getNumSamples(), 512);
    EXPECT_EQ (engine.getModBuffer().getMagnitude (0, 512), 0.0f);
    EXPECT_EQ (engine.getModRouting(), (VkModRouting { 0, 0, 0, 0 }));
    EXPECT_EQ (engine.getHeldNoteCount(), 0);
    EXPECT_EQ ((int) engine.playedStepValue.getValue(), 0);
    EXPECT_EQ ((int) engine.chainPositionValue.getValue(), 0);
    EXPECT_FALSE (engine.getStartSync());
    EXPECT_EQ (engine.getClockIndex(), 1);   // until the processor passes the defaults in
    EXPECT_EQ (engine.getChainerSize(), 4);
    EXPECT_EQ (engine.getChainSpeedSteps(), 16);
    EXPECT_EQ (engine.getName(), "VK-Korvix_free");
    EXPECT_TRUE (engine.acceptsMidi());
    EXPECT_TRUE (engine.producesMidi());

    // The defaults move the clock from row 1 to row 5, one bar per cycle: 4 beats x 22050 / 16
    // steps = 5512.5 samples per step. The step rate is the inverse of that.
    applyDefaults (engine);
    EXPECT_EQ (engine.getClockIndex(), 5);
    EXPECT_NEAR (engine.getStepRate(), 1.0 / 5512.5, 1e-15);
    EXPECT_EQ (engine.getOctaveOffset(), 0);
    EXPECT_EQ (engine.getTranspose(), 0);
}

TEST (EngineSettings, PrepareToPlay)
{
    {
        VkKorvix_MainEngine engine;
        applyDefaults (engine);
        engine.prepareToPlay (48000.0, 256);
        EXPECT_EQ (engine.getSampleRateSetting(), 48000.0);
        EXPECT_EQ (engine.getClockSampleRate(), 48000.0);
        // At 48000 Hz a beat is 24000 samples, so a step is 4 x 24000 / 16 = 6000. The unit keeps
        // its own sample rate and step rate, which must follow the engine's.
        EXPECT_NEAR (engine.getStepRate(), 1.0 / 6000.0, 1e-15);
        EXPECT_EQ (engine.getRezaUnit().getSampleRate(), 48000.0);
        EXPECT_NEAR (engine.getRezaUnit().getStepRate(), engine.getStepRate(), 1e-18);
        // An announced 256 does not shrink the initial 512; the block size only grows.
        EXPECT_EQ (engine.getBlockSize(), 512);
        EXPECT_EQ (engine.getModBuffer().getNumSamples(), 512);
    }
    {
        VkKorvix_MainEngine engine;
        engine.prepareToPlay (48000.0, 1024);
        // Preparing again with a larger size must leave the buffer both resized and silent over
        // its whole new length. The later 128 then keeps 2048.
        engine.prepareToPlay (48000.0, 2048);
        EXPECT_EQ (engine.getBlockSize(), 2048);
        EXPECT_EQ (engine.getModBuffer().getNumChannels(), 4);
        EXPECT_EQ (engine.getModBuffer().getNumSamples(), 2048);
        EXPECT_EQ (engine.getModBuffer().getMagnitude (0, 2048), 0.0f);
        engine.prepareToPlay (48000.0, 128);
        EXPECT_EQ (engine.getBlockSize(), 2048);
    }
    {
        VkKorvix_MainEngine engine;
        // A rate of zero is stored as the setting, but the clock and the unit stay at 44100, so no
        // step length is worked out from zero.
        engine.prepareToPlay (0.0, 512);
        EXPECT_EQ (engine.getSampleRateSetting(), 0.0);
        EXPECT_EQ (engine.getClockSampleRate(), 44100.0);
        EXPECT_EQ (engine.getRezaUnit().getSampleRate(), 44100.0);
    }
}

// The modulation buffer is sized outside the audio thread and never beyond its cap: a block
// larger than announced grows nothing, and an absurd announced size neither throws nor takes
// gigabytes.
TEST (EngineSettings, ModulationBufferIsCappedAndNeverGrowsInABlock)
{
    // The announced size, then the expected getBlockSize(), then the expected buffer length. The
    // last two part above the cap: the block size still records what was announced, while the
    // buffer stops at maxModBufferSamples. Uncapped, 1 << 29 samples in four float channels would
    // take 8 GiB.
    struct Case { int announced; int blockSize; int bufferSamples; };
    const Case cases[] = {
        { 256, 512, 512 },
        { 4096, 4096, 4096 },
        { VkKorvix_MainEngine::maxModBufferSamples + 1, VkKorvix_MainEngine::maxModBufferSamples + 1, VkKorvix_MainEngine::maxModBufferSamples },
        { 1 << 29, 1 << 29, VkKorvix_MainEngine::maxModBufferSamples },
    };

    for (const auto& c : cases)
    {
        // Each case needs a fresh engine, because a block size left by an earlier case would never
        // shrink again.
        VkKorvix_MainEngine engine;
        applyDefaults (engine);
        engine.prepareToPlay (44100.0, c.announced);
        EXPECT_EQ (engine.getBlockSize(), c.blockSize) << c.announced;
        EXPECT_EQ (engine.getModBuffer().getNumSamples(), c.bufferSamples) << c.announced;
    }

    Rig rig (44100.0, 512);
    // The same read pointer after the oversized blocks shows that the storage was not replaced,
    // which an unchanged length alone would not prove.
    const auto* before = rig.engine.getModBuffer().getReadPointer (0);
    rig.run (65536 * 2, 65536);
    EXPECT_EQ (rig.engine.getBlockSize(), 65536);
    EXPECT_EQ (rig.engine.getModBuffer().getNumSamples(), 512);
    EXPECT_EQ (rig.engine.getModBuffer().getReadPointer (0), before);
}

TEST (EngineSettings, ParameterValuesBecomeEngineSettings)
{
    VkKorvix_MainEngine engine;
    applyDefaults (engine);

    // Each row holds the raw parameter value and the engine's value after conversion. Octave 5
    // gives (5 - 2) x 12 = 36 semitones; transpose 24.9 drops to 24, then 24 - 12 = 12; chain size
    // 3 is an index and gives 4 steps.
    struct Case { const char* id; float value; int which; double expected; };
    // which: 0 swing, 1 octave, 2 transpose, 3 chain size, 4 chain speed, 5 pattern,
    //        6 root, 7 scale, 8 clock, 9 seq type, 10 chain step 1, 11 chain step 16, 12 mute, 13 chainer on
    const Case cases[] = {
        { "global_swing", 0.5f, 0, 0.2 },     { "global_swing", 1.0f, 0, 0.8 },
        { "global_swing", 4.0f, 0, 0.8 },     { "global_swing", -1.0f, 0, 0.0 },
        { "global_goct", 2.0f, 1, 0 },        { "global_goct", 5.0f, 1, 36 },
        { "global_goct", 0.0f, 1, -24 },      { "global_goct", 1.0e9f, 1, 36 },
        { "global_transp", 12.0f, 2, 0 },     { "global_transp", 0.0f, 2, -12 },
        { "global_transp", 24.9f, 2, 12 },    { "global_transp", -1.0e9f, 2, -12 },
        { "chainer_size", 3.0f, 3, 4 },       { "chainer_size", 15.0f, 3, 16 },
        { "chainer_size", 100.0f, 3, 16 },    { "chainer_size", -2.0f, 3, 1 },
        { "chainer_speed", 0.0f, 4, 4 },      { "chainer_speed", 1.0f, 4, 8 },
        { "chainer_speed", 2.0f, 4, 16 },     { "chainer_speed", 3.0f, 4, 16 },
        { "chainer_speed", 5.0f, 4, 16 },     { "chainer_speed", -1.0f, 4, 4 },
        { "pattern_snapshot", 11.5f, 5, 11 }, { "pattern_snapshot", 99.0f, 5, 11 },
        { "pattern_snapshot", -3.0f, 5, 0 },  { "global_root", 99.0f, 6, 12 },
        { "global_scale", 99.0f, 7, 23 },     { "global_scale", 7.0f, 7, 7 },
        { "global_clock", 40.0f, 8, 17 },     { "global_clock", -1.0f, 8, 0 },
        { "seqtype", 9.0f, 9, 4 },            { "chainer_step1", 50.0f, 10, 11 },
        { "chainer_step16", 6.0f, 11, 6 },    { "midi_mute", 1.0f, 12, 1 },
        { "midi_mute", 0.0f, 12, 0 },         { "chainer_onoff", 1.0f, 13, 1 },
    };

    // One engine serves all the rows, so a row starts from what the rows before it left. Swing -1
    // follows a swing of 0.8, so reading 0.0 shows that the value was clamped and not ignored.
    for (const auto& c : cases)
    {
        engine.setParameterById (c.id, c.value);

        const double actual = c.which == 0 ? engine.getSwing()
                            : c.which == 1 ? engine.getOctaveOffset()
                            : c.which == 2 ? engine.getTranspose()
                            : c.which == 3 ? engine.getChainerSize()
                            : c.which == 4 ? engine.getChainSpeedSteps()
                            : c.which == 5 ? engine.getPatternIndex()
                            : c.which == 6 ? engine.getRoot()
                            : c.which == 7 ? engine.getScale()
                            : c.which == 8 ? engine.getClockIndex()
                            : c.which == 9 ? engine.getSeqType()
                            : c.which == 10 ? engine.getChainStep (0)
                            : c.which == 11 ? engine.getChainStep (15)
                            : c.which == 12 ? (engine.isMidiMuted() ? 1 : 0)
                                            : (engine.isChainerOn() ? 1 : 0);

        EXPECT_NEAR (actual, c.expected, 1e-6) << c.id << " " << c.value;
    }
}

TEST (EngineSettings, NonFiniteValuesAndUnknownIdsChangeNothing)
{
    VkKorvix_MainEngine engine;
    applyDefaults (engine);
    // Gives swing a known value, 0.2 after conversion, for the bad values to disturb.
    engine.setParameterById ("global_swing", 0.5f);

    for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity() })
    {
        for (const auto& row : VkParams::rows())
            engine.setParameterById (row.id, bad);
    }

    // Near misses of real ids: a step past 16, a leading zero and no number. If "chainer_step01"
    // were read as step 1, getChainStep (0) would become 3 and the loop at the end would fail.
    engine.setParameterById ("chainer_step17", 3.0f);
    engine.setParameterById ("chainer_step01", 3.0f);
    engine.setParameterById ("chainer_step", 3.0f);

    EXPECT_EQ (engine.getSwing(), 0.2);
    EXPECT_EQ (engine.getClockIndex(), 5);
    EXPECT_EQ (engine.getPatternIndex(), 0);
    EXPECT_EQ (engine.getChainerSize(), 4);
    EXPECT_EQ (engine.getRezaUnit().getPattern (0).probability, 1.0f);

    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (engine.getChainStep (i), 0);
}

// No block runs here, so the pending flag shows what the setter alone did. Setting type 0 on a
// fresh engine must leave it clear.
TEST (EngineSettings, SeqTypeChangeArmsTheNoteRestartOnlyWhenItDiffers)
{
    VkKorvix_MainEngine engine;
    engine.setParameterById ("seqtype", 0.0f);
    EXPECT_FALSE (engine.isNoteOffPending());
    engine.setParameterById ("seqtype", 4.0f);
    EXPECT_TRUE (engine.isNoteOffPending());
}

TEST (EngineSettings, ClockChangeWhilePlayingResetsTheCycleCountAtOnce)
{
    Rig rig;
    rig.run (3 * 88200, 512);
    // Three cycles of 88200 samples end exactly here. The count starts at 0 and moves on only past
    // a cycle's end, so it reads 2.
    EXPECT_EQ (rig.engine.getCycleCount(), 2);

    rig.set ("global_clock", 8.0f);   // 1/8
    // No block runs between the change and these checks, so the setter itself must reset the count
    // and pass the new clock to the unit. Row 8 spans two bars: 8 x 22050 / 16 = 11025 samples per
    // step.
    EXPECT_EQ (rig.engine.getCycleCount(), 0);
    EXPECT_NEAR (rig.engine.getStepRate(), 1.0 / 11025.0, 1e-15);
    EXPECT_EQ (rig.engine.getRezaUnit().getClockIndex(), 8);
    EXPECT_NEAR (rig.engine.getRezaUnit().getStepRate(), 1.0 / 11025.0, 1e-15);

    FiringLog log;
    rig.observe (log);
    rig.run (3 * 11025 + 100, 512);
    ASSERT_GE (log.firings.size(), 3u);

    // Only the gaps between firings are compared, so the check does not depend on where the first
    // one falls after the change. The 1.5 allows for firings landing on whole samples.
    for (size_t k = 1; k < log.firings.size(); ++k)
        EXPECT_NEAR ((double) (log.firings[k].sample - log.firings[k - 1].sample), 11025.0, 1.5);
}

TEST (EngineSettings, RezaIdsReachTheUnitOnly)
{
    VkKorvix_MainEngine engine;
    applyDefaults (engine);
    const double swing = engine.getSwing();
    engine.setParameterById ("reza_prob1", 0.3f);
    EXPECT_EQ (engine.getRezaUnit().getPattern (0).probability, 0.3f);
    EXPECT_EQ (engine.getSwing(), swing);

    // The number in this id is the array index itself, so step4 lands in pitches[4], whereas
    // "chainer_step1" sets chain step 0. The pattern is named by the first argument.
    engine.setPatternParameterById (7, "reza_pitch_step4", 9.0f);
    EXPECT_EQ (engine.getRezaUnit().getPattern (7).pitches[4], 9);
}

TEST (EngineSettings, RootAndScaleReachTheTablesInTheNextBlock)
{
    Rig rig;
    rig.set ("global_root", 2.0f);
    rig.set ("global_scale", 1.0f);
    // The setters only store root and scale; the tables keep the old root until a block runs.
    EXPECT_EQ (rig.engine.getScaleTables().rootNote, 0);

    rig.block (64);
    EXPECT_EQ (rig.engine.getScaleTables().rootNote, 2);
    EXPECT_EQ (rig.engine.getScaleTables().scaleIndex, 1);
    EXPECT_EQ (rig.engine.getScaleTables().noteMap[0], 11);
}

TEST (EngineSettings, DisplayValuesChangeOnlyOnTheMessageThreadSide)
{
    Rig rig;
    rig.set ("chainer_onoff", 1.0f);
    rig.set ("chainer_speed", 0.0f);
    // Speed 0 moves the chain every 4 steps. The run of 27565 samples passes step 4 at 22050 but
    // not step 8 at 44100, so the position is 1.
    rig.run (5 * 5513, 512);

    // The blocks published numbers but did not touch the values.
    EXPECT_EQ (rig.engine.getPublishedChainPosition(), 1);
    EXPECT_EQ ((int) rig.engine.chainPositionValue.getValue(), 0);

    rig.engine.publishDisplayValues();
    EXPECT_EQ ((int) rig.engine.chainPositionValue.getValue(), 1);
    EXPECT_EQ ((int) rig.engine.playedStepValue.getValue(), rig.engine.getPublishedPlayedStep());
}

TEST (EngineSettings, TheEnginesTimerPublishesOnTheMessageThread)
{
    // Timers and the message loop need JUCE initialised. It is declared first so that it outlives
    // the engine and its timer.
    juce::ScopedJuceInitialiser_GUI juceInit;

    // Counts notifications. JUCE delivers Value callbacks asynchronously, so they arrive only
    // while the message loop runs.
    struct Counter : juce::Value::Listener
    {
        void valueChanged (juce::Value&) override   { ++changes; }
        int changes = 0;
    };

    Counter counter;
    // -1 marks a delayed callback that never ran, since 0 is a possible chain position.
    int firstValue = -1, firstChanges = -1;

    {
        Rig rig;
        rig.set ("chainer_onoff", 1.0f);
        rig.set ("chainer_speed", 0.0f);
        rig.engine.chainPositionValue.addListener (&counter);
        rig.run (5 * 5513, 512);

        // The message loop runs the engine's timer; the audio side goes on in between, with the
        // same chain position, which notifies nobody.
        juce::Timer::callAfterDelay (300, [&]
        {
            firstValue = (int) rig.engine.chainPositionValue.getValue();
            firstChanges = counter.changes;
            // One more block ends at sample 28077, still before step 8, so the chain position
            // stays 1.
            rig.run (512, 512);
        });
        // Leaves the timer another 300 ms to publish the unchanged position before the loop stops.
        juce::Timer::callAfterDelay (600, [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
        juce::MessageManager::getInstance()->runDispatchLoop();

        rig.engine.chainPositionValue.removeListener (&counter);
    }

    EXPECT_EQ (firstValue, 1);
    EXPECT_EQ (firstChanges, 1);
    // Still one change after the second block: publishing an equal value must not notify listeners
    // again.
    EXPECT_EQ (counter.changes, 1);
}
