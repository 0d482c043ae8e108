#pragma once

// A plain per-sample model of the sequencer clock in exact integer arithmetic, to check the
// engine's clock against.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace vkref
{
    __extension__ typedef __int128 int128;

    // The clock rows as exact fractions: bars per cycle and rate factor.
    struct ExactRow { std::int64_t barsNum, barsDen, factorNum, factorDen; };

    constexpr ExactRow exactRows[18] = {
        { 1, 2, 3, 2 }, { 1, 4, 2, 3 }, { 1, 2, 1, 1 }, { 1, 1, 3, 2 }, { 1, 2, 2, 3 }, { 1, 1, 1, 1 },
        { 2, 1, 3, 2 }, { 1, 1, 2, 3 }, { 2, 1, 1, 1 }, { 4, 1, 3, 2 }, { 2, 1, 2, 3 }, { 4, 1, 1, 1 },
        { 8, 1, 3, 2 }, { 4, 1, 2, 3 }, { 8, 1, 1, 1 }, { 16, 1, 3, 2 }, { 8, 1, 2, 3 }, { 16, 1, 1, 1 },
    };

    struct Combo
    {
        int rate;
        int block;
        int clock;
        std::int64_t tempoHundredths;   // 6000..20000
        int swingCase;                  // "global_swing" 0, 0.5 or 1
    };

    inline void PrintTo (const Combo& c, std::ostream* os)
    {
        *os << c.rate << " Hz, block " << c.block << ", clock " << c.clock << ", "
            << (double) c.tempoHundredths / 100.0 << " bpm, swing " << c.swingCase * 0.5;
    }

    struct Firing
    {
        std::int64_t sample;
        int stepIndex;
        int stepPosition;

        bool operator== (const Firing& o) const
        {
            return sample == o.sample && stepIndex == o.stepIndex && stepPosition == o.stepPosition;
        }
    };

    inline std::ostream& operator<< (std::ostream& os, const Firing& f)
    {
        return os << "{sample " << (long long) f.sample << ", step " << f.stepIndex << ", position " << f.stepPosition << "}";
    }

    // Per sample: the phase is (t + 1) / L cycles with L the cycle length in samples; it wraps
    // only when strictly past a cycle's end; step = floor(phase in cycle x 15.9999); an even step
    // fires on its first sample, an odd one once the samples waited reach the swing.
    inline std::vector<Firing> reference (const Combo& c, std::int64_t totalSamples)
    {
        const auto& row = exactRows[c.clock];
        // L = rate x 60 / tempo x 4 x bars / factor = num / den samples.
        const std::int64_t num = (std::int64_t) c.rate * 240 * row.barsNum * row.factorDen * 100;
        const std::int64_t den = c.tempoHundredths * row.barsDen * row.factorNum;
        // Swing in steps: 0, 1/5 or 4/5.
        const std::int64_t swingNum[] = { 0, 1, 4 };
        const std::int64_t swingDen = 5;

        std::vector<Firing> firings;
        int lastStep = -1;
        std::int64_t waited = 0;

        for (std::int64_t t = 0; t < totalSamples; ++t)
        {
            const int128 a = (int128) (t + 1) * den;
            const int128 cycle = (a - 1) / num;
            const int128 within = a - cycle * num;   // (0, num]
            const int s = (int) std::min<int128> (15, within * 159999 / ((int128) num * 10000));

            if (s == lastStep)
                continue;

            if (s % 2 == 1)
            {
                ++waited;

                // waited x (16 / L) >= swing
                if ((int128) waited * 16 * den * swingDen < (int128) swingNum[c.swingCase] * num)
                    continue;

                waited = 0;
            }

            lastStep = s;
            firings.push_back ({ t, s, (int) (cycle * 16 + s) });
        }

        return firings;
    }

}
