#pragma once

#include <atomic>

// The current pattern, octave offset and transpose of one plug-in instance. The engine's
// parameter handling writes them and the REZA unit reads them; they are per engine, so two
// instances in one host never change each other's pattern or notes.
struct VkEngineShared
{
    std::atomic<int> sharedPatternIndex { 0 };   // 0..11
    std::atomic<int> sharedOctaveOffset { 0 };   // semitones, -24..+36
    std::atomic<int> sharedTranspose { 0 };      // semitones, -12..+12
};
