// The built plug-in as a host sees it, through the project's own VST 2 host: identity,
// parameters, the MIDI it plays and the MIDI it takes in.

#include "VkExpectedParameters.h"
#include "VkPluginUnderTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace
{
    // Indices as the host sees them, looked up in the expected list by id.
    const int pitch0 = vktest::expectedIndex ("reza_pitch_step0"), pattern = vktest::expectedIndex ("pattern_snapshot"),
              chainerOnOff = vktest::expectedIndex ("chainer_onoff"), chainerSize = vktest::expectedIndex ("chainer_size"),
              chainerStep1 = vktest::expectedIndex ("chainer_step1"), midiInput = vktest::expectedIndex ("midiinput_input"),
              transpose = vktest::expectedIndex ("global_transp");
    // The sample counts in the tests follow from this rate: at 120 bpm a beat is 22050 samples and
    // a sixteenth 5512.5.
    constexpr double sampleRate = 44100.0;

    std::unique_ptr<VkVstHost> loadPlugin (int blockSize = 512)
    {
        return vktest::loadPlugin (blockSize, sampleRate);
    }

    // Runs numBlocks * blockSize samples. Every caller passes the block size its host was loaded
    // with.
    void play (VkVstHost& host, int numBlocks, int blockSize)
    {
        for (int i = 0; i < numBlocks; ++i)
            host.processBlock (blockSize);
    }

    // The plug-in applies incoming notes on its own message thread; wait for the effect.
    bool waitFor (const std::function<bool()>& condition)
    {
        // A steady clock, so that a change of the system time can neither cut the two seconds
        // short nor stretch them.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (2);

        while (std::chrono::steady_clock::now() < end)
        {
            if (condition())
                return true;

            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }

        // One last look after the deadline: the condition may have come true during the final
        // sleep.
        return condition();
    }

    // Positions count from the start of the run, not from the start of a block, so runs with
    // different block sizes can be compared directly.
    std::vector<long long> noteOnPositions (const VkVstHost& host)
    {
        std::vector<long long> positions;

        for (const auto& e : host.receivedEvents())
            if (e.isNoteOn())
                positions.push_back (e.samplePosition);

        return positions;
    }
}

TEST (BlackBox, DeclaresItselfAsTheInstrument)
{
    auto host = loadPlugin();
    ASSERT_NE (host, nullptr);

    // Four characters packed into one integer, the first in the highest byte: 0x566B3234. Hosts
    // find the plug-in of a saved project by this id, so a change would orphan existing projects.
    EXPECT_EQ (host->uniqueId(), (std::int32_t) (('V' << 24) | ('k' << 16) | ('2' << 8) | '4'));
    EXPECT_EQ (host->version(), 100);
    EXPECT_TRUE (host->hasFlag (effFlagsIsSynth));
    EXPECT_TRUE (host->hasFlag (effFlagsProgramChunks));
    EXPECT_TRUE (host->hasFlag (effFlagsCanReplacing));
    EXPECT_EQ (host->category(), kPlugCategSynth);
    EXPECT_EQ (host->effectName(), "VK-Korvix_free");
    EXPECT_EQ (host->numInputs(), 2);
    EXPECT_EQ (host->numOutputs(), 2);
    EXPECT_EQ (host->numPrograms(), 1);
    EXPECT_EQ (host->canDo ("receiveVstMidiEvent"), 1);
    EXPECT_EQ (host->canDo ("sendVstMidiEvent"), 1);
}

TEST (BlackBox, BothEntryPointsCreateTheEffect)
{
    // Older VST 2 hosts look up "main", later ones "VSTPluginMain"; both must lead to the same
    // effect.
    for (const char* entry : { "VSTPluginMain", "main" })
    {
        // A host per round, so that each entry point has to create the effect by itself.
        VkVstHost host;
        std::string error;
        ASSERT_TRUE (host.load (VK_PLUGIN_PATH, error, entry)) << error;
        EXPECT_EQ (host.uniqueId(), (std::int32_t) (('V' << 24) | ('k' << 16) | ('2' << 8) | '4')) << entry;
        EXPECT_EQ (host.numParameters(), 58) << entry;
    }
}

TEST (BlackBox, ExportsOnlyItsEntryPoints)
{
    // Anything else in the dynamic symbol table could bind to a host's own JUCE or standard
    // library (or theirs to ours) when both live in one process.
    std::unique_ptr<FILE, int (*) (FILE*)> nm (popen ("nm -D --defined-only '" VK_PLUGIN_PATH "'", "r"), pclose);
    ASSERT_NE (nm, nullptr);

    std::set<std::string> exported;
    char line[4096];

    while (std::fgets (line, sizeof (line), nm.get()) != nullptr)
    {
        std::istringstream fields (line);
        std::string address, type, name;

        // A symbol line reads address, type, name. A line with fewer than three fields fails the
        // extraction and is skipped.
        if (fields >> address >> type >> name)
            exported.insert (name);
    }

    // Comparing whole sets fails on a missing entry point as well as on an extra symbol.
    EXPECT_EQ (exported, (std::set<std::string> { "VSTPluginMain", "main" }));
}

TEST (BlackBox, ListsTheParametersInTableOrderWithTheirDefaults)
{
    auto host = loadPlugin();
    ASSERT_NE (host, nullptr);

    const auto expected = vktest::expectedParameters();
    // Must stop the test on a mismatch, as the loop indexes the expected list by the host's count.
    ASSERT_EQ (host->numParameters(), (int) expected.size());

    for (int i = 0; i < host->numParameters(); ++i)
    {
        const auto& e = expected[(size_t) i];
        EXPECT_EQ (host->parameterName (i), e.name) << i;
        EXPECT_EQ (host->parameterLabel (i), e.name) << i;
        // The host sees normalised values. Dividing by the end alone is enough only for ranges
        // that start at 0: a plain 5 with an end of 17 gives about 0.294.
        EXPECT_FLOAT_EQ (host->getParameter (i), e.defaultPlain / e.end) << e.id;
    }

    EXPECT_EQ (host->parameterDisplay (57), "5");
}

TEST (BlackBox, PlaysSixteenthsOnChannelOneAtTheSamePositionsForEveryBlockSize)
{
    std::vector<long long> reference;

    // The first size supplies the reference for the other two. 4000 is no multiple of 512 or 64,
    // so its block borders fall elsewhere between the notes.
    for (int blockSize : { 512, 64, 4000 })
    {
        auto host = loadPlugin (blockSize);
        ASSERT_NE (host, nullptr);

        // The division rounds down, so the runs differ slightly in length: 689 blocks of 512 make
        // 352768 samples, 88 blocks of 4000 only 352000.
        const int numBlocks = (int) (4 * 4 * 22050 / blockSize);   // about four bars
        play (*host, numBlocks, blockSize);

        for (const auto& e : host->receivedEvents())
            EXPECT_EQ (e.channel(), 1) << blockSize;

        const auto positions = noteOnPositions (*host);

        if (reference.empty())
        {
            reference = positions;
            // About 352800 samples hold 64 sixteenths; the lower bound also keeps the comparisons
            // from passing on an empty list.
            ASSERT_GE (reference.size(), 60u);

            // One sixteenth at 120 bpm is 5512.5 samples.
            for (size_t i = 0; i < reference.size(); ++i)
                EXPECT_NEAR ((double) reference[i], (double) i * 5512.5, 1.0) << i;
        }
        else
        {
            const auto n = std::min (positions.size(), reference.size());
            // One note fewer is allowed, because a shorter run may end just before the last note.
            ASSERT_GE (n, reference.size() - 1) << blockSize;

            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ (positions[i], reference[i]) << blockSize << " note " << i;
        }

        // The plug-in plays through MIDI alone; its audio output must stay silent.
        EXPECT_EQ (host->peakOutput(), 0.0f);
    }
}

TEST (BlackBox, IncomingMidiIsNeverPassedThrough)
{
    auto host = loadPlugin();
    ASSERT_NE (host, nullptr);
    // The input is switched on so that the plug-in takes the events in, and their absence from the
    // output means something.
    host->setParameter (midiInput, 1.0f);

    // 40 blocks are 20480 samples, time for about four sixteenths of the plug-in's own.
    for (int i = 0; i < 40; ++i)
    {
        host->queueMidi (3, 0x94, 64, 100);    // note-on, channel 5
        host->queueMidi (9, 0xb4, 7, 90);      // controller
        host->queueMidi (20, 0x84, 64, 0);     // note-off
        host->processBlock (512);
    }

    // Without a note of its own the loop below would check nothing.
    ASSERT_FALSE (host->receivedEvents().empty());

    for (const auto& e : host->receivedEvents())
    {
        // The queued events are on channel 5, so a note passed through shows by its channel and
        // the controller by its type too.
        EXPECT_EQ (e.channel(), 1);
        EXPECT_TRUE (e.isNoteOn() || e.isNoteOff());
    }
}

TEST (BlackBox, IncomingNotesSwitchPatternsAndSetTheTranspose)
{
    struct Case { int note; int velocity; int index; float expected; };
    std::vector<Case> cases;

    // Notes 36 to 47 select the twelve patterns: note 42 gives q = 6 and the value 6/11.
    for (int q = 0; q < 12; ++q)
        cases.push_back ({ 36 + q, 100, pattern, (float) q / 11.0f });

    // Notes 60 to 84 span the transpose range: 60 gives 0, 66 gives 0.25, 72 gives 0.5 and 84
    // gives 1.
    for (int n = 60; n <= 84; n += 6)
        cases.push_back ({ n, 100, transpose, (float) (n - 60) / 24.0f });

    auto host = loadPlugin();
    ASSERT_NE (host, nullptr);
    host->setParameter (midiInput, 1.0f);
    // Both start away from the first value expected of them, 0, so that no case can pass before
    // its note has been applied.
    host->setParameter (pattern, 6.0f / 11.0f);
    host->setParameter (transpose, 0.75f);

    for (const auto& c : cases)
    {
        host->queueNoteOn (5, 1, c.note, c.velocity);
        host->processBlock (512);
        EXPECT_TRUE (waitFor ([&] { return host->getParameter (c.index) == c.expected; })) << c.note;
    }

    // Velocity 0, and notes outside the two ranges, leave everything as it is.
    const float patternBefore = host->getParameter (pattern), transposeBefore = host->getParameter (transpose);

    // Note 40 lies in the pattern range and is ruled out by its velocity alone. The others sit
    // just outside the ranges: 35 and 48 around the patterns, 59 and 85 around the transpose.
    for (const auto& [note, velocity] : std::vector<std::pair<int, int>> { { 40, 0 }, { 35, 100 }, { 48, 100 }, { 59, 100 }, { 85, 100 } })
        host->queueNoteOn (5, 1, note, velocity);

    host->processBlock (512);
    // That nothing happens cannot be waited for, so the message thread gets a fixed time in which
    // a wrong change would show.
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    EXPECT_EQ (host->getParameter (pattern), patternBefore);
    EXPECT_EQ (host->getParameter (transpose), transposeBefore);

    // With the input switched off, nothing is applied.
    host->setParameter (midiInput, 0.0f);
    // Applied, these would give pattern 1/11 and transpose 1/24, while both parameters stand at 1
    // after the cases above.
    host->queueNoteOn (5, 1, 37, 100);
    host->queueNoteOn (6, 1, 61, 100);
    host->processBlock (512);
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    EXPECT_EQ (host->getParameter (pattern), patternBefore);
    EXPECT_EQ (host->getParameter (transpose), transposeBefore);
}

TEST (BlackBox, HostileParameterValuesLeaveEveryParameterInRangeAndThePluginPlaying)
{
    auto host = loadPlugin();
    ASSERT_NE (host, nullptr);

    const float hostile[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 2.0f, -1.0f, 1e30f, -1e-30f };

    for (float v : hostile)
    {
        for (int i = 0; i < host->numParameters(); ++i)
            host->setParameter (i, v);

        // The indices just before the first and just after the last parameter must be harmless as
        // well.
        host->setParameter (-1, v);
        host->setParameter (host->numParameters(), v);
        // Playing between the rounds makes the engine run with what each value left behind.
        play (*host, 4, 512);
    }

    for (int i = 0; i < host->numParameters(); ++i)
    {
        const float value = host->getParameter (i);
        EXPECT_TRUE (std::isfinite (value)) << i;
        EXPECT_GE (value, 0.0f) << i;
        EXPECT_LE (value, 1.0f) << i;
        EXPECT_FALSE (host->parameterDisplay (i).empty()) << i;
    }

    // Back to sane values, it plays again.
    host->setParameter (51, 0.0f);       // midi mute off
    host->setParameter (29, 1.0f);       // probability
    host->setParameter (57, 5.0f / 17.0f);
    // Drops the notes of the rounds above, so that only those played from here on count.
    host->clearReceivedEvents();
    // 51200 samples hold about nine sixteenths; five are enough, since the other parameters keep
    // what the last round left.
    play (*host, 100, 512);
    EXPECT_GE (noteOnPositions (*host).size(), 5u);
}

// A chain of four patterns reaches the unit's records through the saved snapshots alone: a fresh
// instance that restores the chunk must play the same notes without any pattern being selected.
TEST (BlackBox, AChainOfFourPatternsPlaysTheSameAfterReloadingIntoAFreshInstance)
{
    auto configure = [] (VkVstHost& host)
    {
        for (int q = 0; q < 4; ++q)
        {
            // The pattern has to be selected first, because the pitches set next belong to the
            // current one.
            host.setParameter (pattern, (float) q / 11.0f);

            // The values are 1/12, 4/12, 7/12 and 10/12, three steps apart, so each pattern can be
            // told by its pitch.
            for (int node = 0; node < 7; ++node)   // one pitch per pattern, whatever the walk does
                host.setParameter (pitch0 + node, (float) (3 * q + 1) / 12.0f);
        }

        host.setParameter (pattern, 0.0f);
        // Sizes count from 0 here: 3 of 15 stands for four patterns.
        host.setParameter (chainerSize, 3.0f / 15.0f);

        for (int q = 0; q < 4; ++q)
            host.setParameter (chainerStep1 + q, (float) q / 11.0f);

        host.setParameter (chainerOnOff, 1.0f);
    };

    auto notesOf = [] (VkVstHost& host)
    {
        std::vector<std::pair<long long, int>> notes;

        for (const auto& n : host.receivedNotes())
            notes.emplace_back (n.samplePosition, n.note);

        return notes;
    };

    auto original = loadPlugin();
    ASSERT_NE (original, nullptr);
    configure (*original);
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    // Taken before anything plays, so that both instances start from the same state and the same
    // position.
    const auto chunk = original->getChunk();
    play (*original, 4 * 4 * 22050 / 512, 512);
    const auto before = notesOf (*original);

    auto restored = loadPlugin();
    ASSERT_NE (restored, nullptr);
    restored->setChunk (chunk);
    play (*restored, 4 * 4 * 22050 / 512, 512);
    const auto after = notesOf (*restored);

    ASSERT_GE (before.size(), 60u);
    // Position and pitch of each note must match exactly; the size check before it rules out two
    // empty lists.
    EXPECT_EQ (before, after);

    // Each cycle of sixteen steps plays the next pattern of the chain.
    std::vector<int> pitchPerCycle;

    // Takes the first note of each cycle, 0, 16, 32 and 48, which relies on every step sounding.
    for (size_t i = 0; i < before.size(); i += 16)
        pitchPerCycle.push_back (before[i].second);

    ASSERT_GE (pitchPerCycle.size(), 4u);
    // Differences to the first cycle, 3, 6 and 9 semitones, keep the check independent of the
    // absolute pitch.
    for (size_t c = 1; c < 4; ++c)
        EXPECT_EQ (pitchPerCycle[c] - pitchPerCycle[0], 3 * (int) c) << c;
}
