/*
 * Holds the reference scale tables as plain data, kept apart from the tables under test so that a
 * mistake there cannot confirm itself. A row's position is its scale index, and the tests use it
 * directly as scaleIndex, so the order matters as much as the contents. Each row lists twelve
 * target intervals above the root.
 */
#pragma once

// The 24 scale tables as written down, for the tests that check the tables and the notes played
// through them.

#include <vector>

namespace vktest
{
    struct ScaleRow
    {
        const char* name;
        std::vector<int> intervals;   // where chromatic interval i goes
    };

    // Being inline, the list can be included by several test files and still be one object.
    // Interval 0 stays 0 in every row, so the root is never moved. In Major, for example, interval
    // 3 goes to 2, while in Harmonic Minor 10 goes up to 11.
    inline const std::vector<ScaleRow> scaleRows = {
        { "Chromatic",        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "Major",            { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 } },
        { "Double Major",     { 0, 0, 1, 1, 4, 5, 5, 7, 7, 8, 8, 11 } },
        { "Natural Minor",    { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 10, 10 } },
        { "Harmonic Minor",   { 0, 0, 2, 3, 3, 5, 5, 7, 8, 8, 11, 11 } },
        { "Melodic Minor",    { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 11, 11 } },
        { "Dorian",           { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 10, 10 } },
        { "Phrygian",         { 0, 1, 1, 3, 3, 5, 5, 7, 8, 8, 10, 10 } },
        { "Lydian",           { 0, 0, 2, 2, 4, 4, 6, 7, 7, 9, 9, 11 } },
        { "Mixolydian",       { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 10, 10 } },
        { "Major Pentatonic", { 0, 0, 2, 2, 4, 4, 4, 7, 7, 9, 9, 9 } },
        { "Minor Pentatonic", { 0, 0, 0, 3, 3, 5, 5, 7, 7, 7, 10, 10 } },
        { "Wholetone",        { 0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10 } },
        { "Altered",          { 0, 1, 1, 3, 3, 4, 6, 6, 8, 8, 10, 10 } },
        { "Blues",            { 0, 0, 0, 3, 3, 5, 6, 7, 7, 7, 10, 10 } },
        { "Flamenco",         { 0, 1, 1, 4, 4, 5, 5, 7, 8, 8, 11, 11 } },
        { "Tritone",          { 0, 1, 1, 1, 4, 4, 6, 6, 7, 7, 10, 10 } },
        { "Gipsy",            { 0, 0, 2, 3, 3, 6, 6, 7, 8, 8, 10, 10 } },
        { "Insen",            { 0, 1, 1, 5, 5, 5, 7, 7, 8, 8, 10, 10 } },
        { "Iwato",            { 0, 1, 1, 1, 5, 5, 6, 6, 6, 10, 10, 10 } },
        { "Ryukyu",           { 0, 0, 4, 4, 4, 5, 5, 7, 7, 7, 11, 11 } },
        { "Octatonic w-h",    { 0, 0, 2, 3, 3, 5, 6, 6, 8, 9, 9, 11 } },
        { "Octatonic h-w",    { 0, 1, 3, 3, 4, 6, 6, 7, 7, 9, 10, 10 } },
        { "Ichikosucho",      { 0, 0, 2, 2, 4, 5, 6, 7, 7, 9, 9, 11 } },
    };
}
