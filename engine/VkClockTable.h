#pragma once

#include <array>
#include <cstddef>

// One row of the clock division table: a cycle of sixteen steps lasts bars / factor bars of four
// quarter notes. Factor 1.5 gives triplets, 2/3 dotted values.
struct VkClockRow
{
    double bars;
    double factor;
};

namespace VkClock
{
    constexpr int numRows = 18;
    constexpr double dotted = 2.0 / 3.0;   // exactly, so dotted cycles stay on the bar grid

    // Keyed by "global_clock" 0..17.
    constexpr std::array<VkClockRow, numRows> table { {
        { 0.5, 1.5 },       // 0  1/32 triplet
        { 0.25, dotted },   // 1  1/64 dotted
        { 0.5, 1.0 },       // 2  1/32
        { 1.0, 1.5 },       // 3  1/16 triplet
        { 0.5, dotted },    // 4  1/32 dotted
        { 1.0, 1.0 },       // 5  1/16
        { 2.0, 1.5 },       // 6  1/8 triplet
        { 1.0, dotted },    // 7  1/16 dotted
        { 2.0, 1.0 },       // 8  1/8
        { 4.0, 1.5 },       // 9  1/4 triplet
        { 2.0, dotted },    // 10 1/8 dotted
        { 4.0, 1.0 },       // 11 1/4
        { 8.0, 1.5 },       // 12 1/2 triplet
        { 4.0, dotted },    // 13 1/4 dotted
        { 8.0, 1.0 },       // 14 1/2
        { 16.0, 1.5 },      // 15 whole-note triplet
        { 8.0, dotted },    // 16 1/2 dotted
        { 16.0, 1.0 },      // 17 whole note
    } };

    inline const VkClockRow& row (int index) noexcept
    {
        return table[(std::size_t) (index < 0 ? 0 : (index >= numRows ? numRows - 1 : index))];
    }

    // Tempi the clock works with; a host reporting something outside is taken at the nearest end.
    constexpr double minTempo = 1.0;
    constexpr double maxTempo = 10000.0;

    // Steps per sample for a tempo (beats per minute), a sample rate (positive) and a clock row.
    // Never more than one step per sample, so that no input can make a block's work unbounded.
    inline double stepRate (double tempo, double sampleRate, int index) noexcept
    {
        const auto& r = row (index);
        tempo = tempo < minTempo ? minTempo : (tempo > maxTempo ? maxTempo : tempo);
        const double barSeconds = 60.0 / tempo * 4.0;
        const double rate = 1.0 / (barSeconds * r.bars * 0.0625) * r.factor / sampleRate;
        return rate < 1.0 ? rate : 1.0;
    }
}
