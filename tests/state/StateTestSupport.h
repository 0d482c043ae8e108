#pragma once

#include "ProcessorTestSupport.h"

#include <string>
#include <vector>

namespace statetest
{
    /** A host chunk holding the given text: magic, length, text and a zero byte. */
    juce::MemoryBlock frame (const juce::String& text);

    /** The chunk of a processor. */
    juce::MemoryBlock chunkOf (VkkorvixAudioProcessor& p);

    /** The XML text inside a chunk. */
    juce::String textOf (const juce::MemoryBlock& chunk);

    /** Normalised values of all 58 parameters. */
    std::vector<float> parameterValues (VkkorvixAudioProcessor& p);

    /** The twelve snapshots, 29 normalised values each, as the processor reads them. */
    std::vector<std::vector<float>> snapshotValues (VkkorvixAudioProcessor& p);

    /** Fails the current test unless every parameter is finite and within 0..1. */
    void expectEveryParameterInRange (VkkorvixAudioProcessor& p, const std::string& context);

    /** A processor with every parameter away from its default, twelve distinct snapshots, a
        preset name and a preset file; pattern 6 selected last. The same seed gives the same
        state. */
    void makeDistinctState (VkkorvixAudioProcessor& p, int seed);
}
