#pragma once

// A host transport that tests and benchmarks steer by hand: tempo, position in quarter notes,
// playing; `failing` makes the position query fail as some hosts' do.

#include <juce_audio_processors/juce_audio_processors.h>

class VkTestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (failing)
            return {};

        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = true;
    bool failing = false;
};
