// The engine's clock against a plain per-sample reference model in exact integer arithmetic:
// every firing at the reference's sample, sixteen steps per cycle in order, no repeats, and
// every note-on ended by a note-off.

#include "ClockReference.h"
#include "EngineTestSupport.h"
#include "FiringRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vktest;
using namespace vkref;

namespace
{
    constexpr double transportSeconds = 180.0;

    std::vector<Combo> allCombos()
    {
        std::vector<Combo> combos;
        const int rates[] = { 44100, 48000, 96000 };
        const int blocks[] = { 1, 64, 512, 4096 };

        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 4; ++b)
                for (int clock = 0; clock < 18; ++clock)
                {
                    // Tempi spread over 60..200 bpm in hundredths, a different one per combination.
                    const std::int64_t tempo = 6000 + (clock * 7919 + b * 104729 + r * 1299709) % 14001;
                    combos.push_back ({ rates[r], blocks[b], clock, tempo, (clock + b) % 3 });
                }

        return combos;
    }

    class ClockProperty : public ::testing::TestWithParam<Combo> {};
}

TEST_P (ClockProperty, FiresAtTheReferenceSamplesAndEndsEveryNote)
{
    const auto c = GetParam();
    const auto total = (std::int64_t) (transportSeconds * c.rate);

    ComboEngine run (c);

    std::map<int, int> sounding;
    std::vector<std::int64_t> noteOnSamples;
    bool unmatchedOff = false;

    auto collect = [&] (std::int64_t blockStart)
    {
        for (const auto meta : run.midi)
        {
            const int status = meta.data[0] & 0xf0;

            if (status == 0x90 && meta.data[2] > 0)
            {
                ++sounding[meta.data[1]];
                noteOnSamples.push_back (blockStart + meta.samplePosition);
            }
            else if (status == 0x80)
            {
                if (sounding[meta.data[1]] == 0)
                    unmatchedOff = true;
                else
                    --sounding[meta.data[1]];
            }
        }
    };

    for (std::int64_t start = 0; start < total; start += c.block)
    {
        run.block (start, (double) start * run.beatsPerSample(), total);
        collect (start);
    }

    // Stop: the first stopped block ends every note that sounds.
    run.head.playing = false;
    run.engine.generateBlock (run.audio, run.midi, c.block);
    collect (total);

    const auto expected = reference (c, total);

    ASSERT_FALSE (expected.empty());
    ASSERT_EQ (run.recorder.firings.size(), expected.size());

    for (size_t k = 0; k < expected.size(); ++k)
    {
        ASSERT_EQ (run.recorder.firings[k], expected[k]) << "firing " << k;

        // Sixteen steps per cycle, in order, each once.
        ASSERT_EQ (expected[k].stepPosition, (int) k);
    }

    // Notes start only where steps fired.
    size_t f = 0;

    for (auto on : noteOnSamples)
    {
        while (f < expected.size() && expected[f].sample < on)
            ++f;

        ASSERT_TRUE (f < expected.size() && expected[f].sample == on) << "note-on at " << (long long) on;
    }

    EXPECT_FALSE (noteOnSamples.empty());
    EXPECT_FALSE (unmatchedOff);

    for (const auto& [note, count] : sounding)
        EXPECT_EQ (count, 0) << "note " << note << " still sounds";
}

INSTANTIATE_TEST_SUITE_P (AllCombinations, ClockProperty, ::testing::ValuesIn (allCombos()),
                          [] (const ::testing::TestParamInfo<Combo>& paramInfo)
                          {
                              const auto& c = paramInfo.param;
                              return "Rate" + std::to_string (c.rate) + "_Block" + std::to_string (c.block)
                                   + "_Clock" + std::to_string (c.clock);
                          });
