// Hosts round the position they report (one common Linux host to 1/1920 of a quarter note), so
// consecutive blocks overlap or leave small gaps. The clock must still fire every step once, in
// order, close to where it belongs.

#include "ClockReference.h"
#include "EngineTestSupport.h"
#include "FiringRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vktest;
using namespace vkref;

namespace
{
    constexpr double ticksPerBeat = 1920.0;

    std::vector<Firing> runRounded (const Combo& c, std::int64_t total)
    {
        ComboEngine run (c);

        for (std::int64_t start = 0; start < total; start += c.block)
            run.block (start, std::round ((double) start * run.beatsPerSample() * ticksPerBeat) / ticksPerBeat, total);

        return run.recorder.firings;
    }
}

TEST (ClockJitter, RoundedHostPositionsFireEveryStepOnceInOrder)
{
    const int blocks[] = { 64, 100, 512, 4096 };
    const std::int64_t tempi[] = { 12000, 9137, 17450, 6000 };
    int combination = 0;

    for (int rate : { 44100, 48000 })
        for (int b = 0; b < 4; ++b)
            for (int clock = 0; clock < 18; ++clock, ++combination)
            {
                const Combo c { rate, blocks[b], clock, tempi[(clock + b) % 4], combination % 3 };
                const auto total = (std::int64_t) (20.0 * rate);
                const auto expected = reference (c, total);
                const auto actual = runRounded (c, total);

                // Half a tick of rounding, in samples, plus one sample.
                const double tolerance = 0.5 / ticksPerBeat * rate * 60.0 / ((double) c.tempoHundredths / 100.0) + 1.0;

                // The last step may fall after the end for one and before it for the other.
                ASSERT_NEAR ((double) actual.size(), (double) expected.size(), 1.0) << ::testing::PrintToString (c);
                const size_t common = std::min (actual.size(), expected.size());

                for (size_t k = 0; k < common; ++k)
                {
                    ASSERT_EQ (actual[k].stepPosition, (int) k) << ::testing::PrintToString (c) << ", firing " << k;
                    ASSERT_EQ (actual[k].stepIndex, (int) k % 16) << ::testing::PrintToString (c);
                    ASSERT_NEAR ((double) actual[k].sample, (double) expected[k].sample, tolerance)
                        << ::testing::PrintToString (c) << ", firing " << k;
                }
            }
}

TEST (ClockJitter, ALoopBackUnderRoundingStillRestartsTheSteps)
{
    // A loop of one bar at 1/16: the host jumps from 4.0 back to 0.0, rounded as above.
    Rig rig (48000.0, 64);
    FiringLog log;
    rig.observe (log);

    for (int pass = 0; pass < 3; ++pass)
    {
        rig.locate (0.0);

        while (rig.ppq < 4.0 - 1e-9)
        {
            const double exact = rig.ppq;
            rig.ppq = std::round (exact * ticksPerBeat) / ticksPerBeat;
            rig.block (64);
            rig.ppq = exact + 64.0 / 24000.0;
        }
    }

    // Each pass plays every step once, in order. Rounding may put the last block of a pass a
    // few samples ahead, so that the next pass's step 0 fires at the pass's very end; the pass
    // after the jump then does not play it again.
    ASSERT_GE (log.firings.size(), 48u);
    ASSERT_LE (log.firings.size(), 49u);

    for (size_t k = 0; k < log.firings.size(); ++k)
    {
        EXPECT_EQ (log.firings[k].stepIndex, (int) k % 16) << "firing " << k;
        EXPECT_EQ (log.firings[k].stepPosition % 16, log.firings[k].stepIndex);
        EXPECT_LT (log.firings[k].stepPosition, 17);   // the jump back restarts the cycle count
    }
}
