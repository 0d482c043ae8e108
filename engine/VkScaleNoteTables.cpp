/*
 * Holds the scale data and turns a chosen root and scale into two lookup maps. The constructor
 * copies the constant rows into the object and builds the maps once; after that they change only
 * when rebuildNoteMaps runs, so a new rootNote or scaleIndex has no effect on them before that
 * call.
 */
#include "VkScaleNoteTables.h"

#include <cstddef>

namespace
{
    // Position is the semitone above the root and the entry is the scale tone it becomes. A tone
    // outside the scale may move down or up: Major sends 1 to 0, Flamenco sends 3 to 4.
    constexpr std::array<VkScaleNoteTables::Table, VkScaleNoteTables::numScales> scaleData { {
        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 },   // Chromatic
        { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 },    // Major
        { 0, 0, 1, 1, 4, 5, 5, 7, 7, 8, 8, 11 },    // Double Major
        { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 10, 10 },   // Natural Minor
        { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 11, 11 },   // Harmonic Minor
        { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 11, 11 },   // Melodic Minor
        { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 10, 10 },   // Dorian
        { 0, 1, 1, 3, 3, 5, 5, 7, 8, 8, 10, 10 },   // Phrygian
        { 0, 0, 2, 2, 4, 4, 6, 7, 7, 9, 9, 11 },    // Lydian
        { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 10, 10 },   // Mixolydian
        { 0, 0, 2, 2, 4, 4, 4, 7, 7, 9, 9, 9 },     // Major Pentatonic
        { 0, 0, 0, 3, 3, 5, 5, 7, 7, 7, 10, 10 },   // Minor Pentatonic
        { 0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10 },   // Wholetone
        { 0, 1, 1, 3, 3, 4, 6, 6, 8, 8, 10, 10 },   // Altered
        { 0, 0, 0, 3, 3, 5, 6, 7, 7, 7, 10, 10 },   // Blues
        { 0, 1, 1, 4, 4, 5, 5, 7, 8, 8, 11, 11 },   // Flamenco
        { 0, 1, 1, 1, 4, 4, 6, 6, 7, 7, 10, 10 },   // Tritone
        { 0, 0, 2, 3, 3, 6, 6, 7, 8, 8, 10, 10 },   // Gipsy
        { 0, 1, 1, 5, 5, 5, 7, 7, 8, 8, 10, 10 },   // Insen
        { 0, 1, 1, 1, 5, 5, 6, 6, 6, 10, 10, 10 },  // Iwato
        { 0, 0, 4, 4, 4, 5, 5, 7, 7, 7, 11, 11 },   // Ryukyu
        { 0, 0, 2, 3, 3, 5, 6, 6, 8, 9, 9, 11 },    // Octatonic w-h
        { 0, 1, 3, 3, 4, 6, 6, 7, 7, 9, 10, 10 },   // Octatonic h-w
        { 0, 0, 2, 2, 4, 5, 6, 7, 7, 9, 9, 11 },    // Ichikosucho
    } };

    // Must stay in the same order as the rows of scaleData, since one index selects both.
    constexpr std::array<const char*, VkScaleNoteTables::numScales> scaleNames {
        "Chromatic", "Major", "Double Major", "Natural Minor", "Harmonic Minor", "Melodic Minor",
        "Dorian", "Phrygian", "Lydian", "Mixolydian", "Major Pentatonic", "Minor Pentatonic",
        "Wholetone", "Altered", "Blues", "Flamenco", "Tritone", "Gipsy", "Insen", "Iwato",
        "Ryukyu", "Octatonic w-h", "Octatonic h-w", "Ichikosucho"
    };

    constexpr std::array<const char*, 12> rootNames {
        "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"
    };

    int clampTo (int v, int lo, int hi) noexcept    { return v < lo ? lo : (v > hi ? hi : v); }
}

VkScaleNoteTables::VkScaleNoteTables()
    : scales (scaleData)
{
    // With root 0 and the Chromatic row, both maps start out mapping each pitch class to itself.
    rebuildNoteMaps();
}

void VkScaleNoteTables::rebuildNoteMaps() noexcept
{
    // Clamping comes before the wrap: 12 becomes 0, but 15 is first cut to 12 and so also becomes
    // 0, not 3.
    const int r = clampTo (rootNote, 0, 12) % 12;
    const auto& t = scales[(std::size_t) clampTo (scaleIndex, 0, numScales - 1)];

    for (int i = 0; i < 12; ++i)
    {
        // Both sides wrap at the octave. With root 2 and Major, i = 1 writes slot 3 with 2, so D#
        // becomes D. The twelve passes reach each slot once, leaving no old entry behind.
        noteMap[(std::size_t) ((r + i) % 12)] = (r + t[(std::size_t) i]) % 12;
        intervalMap[(std::size_t) i] = t[(std::size_t) i];
    }
}

const char* VkScaleNoteTables::getScaleName (int index) noexcept
{
    return scaleNames[(std::size_t) clampTo (index, 0, numScales - 1)];
}

const char* VkScaleNoteTables::getRootName (int index) noexcept
{
    // Index 12 wraps to the first name, matching how rebuildNoteMaps treats the root.
    return rootNames[(std::size_t) (clampTo (index, 0, 12) % 12)];
}
