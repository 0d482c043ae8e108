#pragma once

#include <array>

// Quantises pitches to a root and a scale. The owner sets rootNote / scaleIndex and then calls
// rebuildNoteMaps. Fixed-size storage, so a rebuild on the audio thread allocates nothing.
class VkScaleNoteTables
{
public:
    static constexpr int numScales = 24;
    using Table = std::array<int, 12>;

    VkScaleNoteTables();

    // Rebuilds noteMap and intervalMap for rootNote (0..12, 12 acting as 0) and scaleIndex
    // (0..23); values outside those ranges are clamped first.
    void rebuildNoteMaps() noexcept;

    static const char* getScaleName (int index) noexcept;   // "Chromatic" .. "Ichikosucho"
    static const char* getRootName (int index) noexcept;    // "C" .. "B"

    std::array<Table, numScales> scales;
    int rootNote = 0;
    int scaleIndex = 0;
    Table noteMap {};       // pitch class -> quantised pitch class, in the key of rootNote
    Table intervalMap {};   // interval above the root -> quantised interval
};
