// Host automation of "pattern_snapshot", as users arrange a song with it: a host thread switches
// patterns while the message loop runs and the audio thread plays. No pattern may lose its
// content, every unit record must hold its own pattern's values, and a state saved by the host
// right after a switch must restore as one consistent picture. Run under ThreadSanitizer too.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace
{
    constexpr int numPatterns = 12;
    using Values = std::array<float, VkParams::rezaCount>;

    // Twelve patterns that differ in every one of their 29 values. Pitches are whole steps and
    // the other values sixteenths below 1 (the unit keeps a gate below a whole step), so the
    // parameters and the unit take them exactly.
    Values patternValues (int q)
    {
        Values v {};

        for (int k = 0; k < VkParams::rezaCount; ++k)
            v[(size_t) k] = k < 7 ? (float) ((q + 2 * k) % 13) / 12.0f
                                  : (float) ((q + 2 * k) % 15 + 1) / 16.0f;

        return v;
    }

    using vktest::selectPattern;

    // Gives every pattern its values through the editor's road, then selects pattern `last`.
    void fillPatterns (VkkorvixAudioProcessor& p, int last)
    {
        for (int q = 0; q < numPatterns; ++q)
        {
            selectPattern (p, q);
            const auto v = patternValues (q);

            for (int k = 0; k < VkParams::rezaCount; ++k)
                p.setParameterNormalised (VkParams::firstRezaIndex + k, v[(size_t) k]);
        }

        selectPattern (p, last);
    }

    Values shownValues (VkkorvixAudioProcessor& p)
    {
        Values v {};

        for (int k = 0; k < VkParams::rezaCount; ++k)
            v[(size_t) k] = p.getParameterNormalised (VkParams::firstRezaIndex + k);

        return v;
    }

    // A unit record in the same terms: what the record holds of each of the 29 values.
    Values recordTerms (const RezaPattern& r)
    {
        Values v {};

        for (size_t k = 0; k < 7; ++k)
            v[k] = (float) r.pitches[k];

        for (size_t k = 0; k < 5; ++k)
            v[7 + k] = (float) r.stepBehave[k];

        for (size_t k = 0; k < 7; ++k)
            v[12 + k] = (float) r.step0Behave[k];

        for (size_t k = 0; k < 5; ++k)
            v[19 + k] = (float) r.knobRange[k];

        v[24] = r.veloRange1;
        v[25] = r.veloRange2;
        v[26] = r.gateRange1;
        v[27] = r.gateRange2;
        v[28] = r.probability;
        return v;
    }

    // What the unit's record of a pattern with these values holds: whole pitches, weights in
    // percent, the rest as they are.
    Values expectedRecordTerms (const Values& values)
    {
        auto v = values;

        for (size_t k = 0; k < 7; ++k)
            v[k] = (float) juce::roundToInt (values[k] * 12.0f);

        for (size_t k = 7; k < 24; ++k)
            v[k] = (float) (int) (values[k] * 100.0f);

        return v;
    }

    void expectRecordHolds (VkkorvixAudioProcessor& p, int q, const Values& v, const char* context)
    {
        EXPECT_EQ (recordTerms (p.engine->getRezaUnit().getPattern (q)), expectedRecordTerms (v))
            << context << ": unit record of pattern " << q;
    }

    Values snapshotOf (VkkorvixAudioProcessor& p, int q)
    {
        Values v {};

        for (int k = 0; k < VkParams::rezaCount; ++k)
            v[(size_t) k] = vktest::snapshotValue (p, q, VkParams::firstRezaIndex + k);

        return v;
    }

    using AllValues = std::array<Values, numPatterns>;

    AllValues allPatternValues()
    {
        AllValues all;

        for (int q = 0; q < numPatterns; ++q)
            all[(size_t) q] = patternValues (q);

        return all;
    }

    // Every pattern holds its own values: the snapshots of the patterns not shown, the
    // parameters for the one shown, every unit record, and each pattern again when the editor
    // selects it.
    void expectEveryPatternIntact (VkkorvixAudioProcessor& p, const char* context,
                                   const AllValues& expected = allPatternValues())
    {
        const int shown = p.currentPattern;

        for (int q = 0; q < numPatterns; ++q)
        {
            if (q != shown)
            {
                EXPECT_EQ (snapshotOf (p, q), expected[(size_t) q]) << context << ": snapshot of pattern " << q;
            }

            expectRecordHolds (p, q, expected[(size_t) q], context);
        }

        EXPECT_EQ (shownValues (p), expected[(size_t) shown]) << context << ": shown pattern " << shown;

        for (int q : { 3, 0, 11, 4, 1, 7, 2, 10, 5, 9, 6, 8 })
        {
            selectPattern (p, q);
            EXPECT_EQ (shownValues (p), expected[(size_t) q]) << context << ": pattern " << q << " selected";
        }
    }

    bool settled (VkkorvixAudioProcessor& p)
    {
        const int selected = (int) p.getParameterPlain (VkParams::patternSnapshot);
        return p.currentPattern == selected && p.engine->getPatternIndex() == selected;
    }
}

// Thousands of switches at 1 to 20 ms, and in bursts with none, while the message loop runs
// and a third thread plays blocks: afterwards every pattern holds what it held before, and the
// parameter, the engine and the shown pattern agree.
TEST (PatternAutomation, HostSwitchingPatternsLosesNoPattern)
{
    vktest::Rig rig (256);
    auto& p = *rig.processor;
    fillPatterns (p, 0);
    vktest::runMessageLoop (60);
    expectRecordHolds (p, 0, patternValues (0), "before");

    auto* patternParam = p.getParameters()[VkParams::patternSnapshot];
    std::atomic<bool> hostDone { false }, stop { false };
    std::atomic<int> switches { 0 };

    std::thread host ([&]
    {
        juce::Random r (8);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (12);
        int previous = 0;

        while (switches.load() < 3000 && std::chrono::steady_clock::now() < end)
        {
            // A burst of back-to-back switches now and then, otherwise 1 to 20 ms apart (most
            // of them short, as a dense automation lane gives them).
            const int burst = r.nextInt (8) == 0 ? 2 + r.nextInt (30) : 1;

            for (int b = 0; b < burst; ++b)
            {
                // The case first seen failing, half of the time: back and forth between patterns 1 and 4.
                int next = r.nextBool() ? (previous == 0 ? 3 : 0) : r.nextInt (numPatterns);
                patternParam->setValueNotifyingHost ((float) next / 11.0f);
                previous = next;
                ++switches;
            }

            const int gap = r.nextInt (4) == 0 ? 1 + r.nextInt (20) : 1 + r.nextInt (3);
            std::this_thread::sleep_for (std::chrono::microseconds (gap * 1000 - r.nextInt (500)));
        }

        hostDone.store (true);
    });

    std::thread audio ([&]
    {
        while (! stop.load())
        {
            rig.block();
            std::this_thread::sleep_for (std::chrono::microseconds (700));
        }
    });

    while (! hostDone.load())
        vktest::runMessageLoop (2);

    host.join();
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return settled (p); }));
    vktest::runMessageLoop (20);
    stop.store (true);
    audio.join();

    EXPECT_GE (switches.load(), 1000);
    EXPECT_TRUE (settled (p)) << "parameter " << p.getParameterPlain (VkParams::patternSnapshot)
                              << ", engine " << p.engine->getPatternIndex() << ", shown " << p.currentPattern;
    expectEveryPatternIntact (p, "after host automation");
}

// A host reads the chunk on its own thread at any time, also right after it switched the
// pattern: the chunk must hold the new pattern with its own values, and the pattern just left
// with the edits it had since it was selected.
TEST (PatternAutomation, StateSavedRightAfterAHostSwitchRestoresEveryPattern)
{
    VkkorvixAudioProcessor source;
    fillPatterns (source, 0);
    auto expected = allPatternValues();
    auto* patternParam = source.getParameters()[VkParams::patternSnapshot];
    juce::Random r (4);
    int previous = 0;

    for (int round = 0; round < 12; ++round)
    {
        // Edits of the pattern shown, as the editor makes them.
        auto& edited = expected[(size_t) previous];
        edited[0] = (float) ((round + 5) % 13) / 12.0f;
        edited[28] = (float) (round % 15 + 1) / 16.0f;
        source.setParameterNormalised (VkParams::rezaPitch0, edited[0]);
        source.setParameterNormalised (VkParams::rezaProb, edited[28]);

        int next = r.nextInt (numPatterns);

        if (next == previous)
            next = (next + 5) % numPatterns;

        juce::MemoryBlock chunk;

        std::thread host ([&]
        {
            patternParam->setValueNotifyingHost ((float) next / 11.0f);
            source.getStateInformation (chunk);
        });

        host.join();
        previous = next;

        VkkorvixAudioProcessor restored;
        restored.setStateInformation (chunk.getData(), (int) chunk.getSize());
        vktest::runMessageLoop (5);

        ASSERT_EQ (restored.currentPattern, next) << "round " << round;
        EXPECT_EQ (restored.engine->getPatternIndex(), next) << "round " << round;
        expectEveryPatternIntact (restored, "restored", expected);

        // The source follows its host too (its message thread's view within a few polls, longer
        // on a loaded machine); the check above selected patterns in the copy only.
        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return source.currentPattern == next; }, 3000))
            << "round " << round << ": shown " << source.currentPattern;
    }

    expectEveryPatternIntact (source, "source", expected);
}
