#pragma once

#include <array>

// One of the twelve pattern records of the REZA unit. Node 0 is the centre of the hexagon,
// nodes 1..6 its corners clockwise from the top.
struct RezaPattern
{
    static constexpr int numNodes = 7;
    static constexpr int numMoves = 5;     // clockwise, counter-clockwise, stay, random corner, centre
    static constexpr int numOctaves = 5;   // -24, -12, 0, +12, +24 semitones

    std::array<int, numNodes> pitches {};      // 0..12 semitones above the base note
    std::array<int, numMoves> stepBehave {};   // weights 0..100 of the moves from a corner
    std::array<int, numNodes> step0Behave {};  // weights 0..100 of the targets of a move from the centre
    std::array<int, numOctaves> knobRange {};  // weights 0..100 of the octaves

    float veloRange1 = 0.0f;
    float veloRange2 = 1.0f;
    float gateRange1 = 0.0f;   // in steps
    float gateRange2 = 1.0f;
    float probability = 1.0f;

    // Play state, moved by the step processing.
    bool playStep = true;      // result of the probability test at the last node move
    float gate = 0.5f;         // gate length drawn for the pattern's last note, in steps
    int node = -1;             // current node; -1 until the pattern has started
};
