#pragma once

#include "VkkorvixAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

namespace vktest
{
    /** Dispatches the message thread's messages (timers among them) for about ms milliseconds. */
    void runMessageLoop (int ms);

    /** Dispatches messages until the condition holds or timeoutMs have passed; returns the
        condition. For effects that the message thread's timer brings about. */
    bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs = 2000);

    /** Selects pattern q (0..11) through "pattern_snapshot", as the editor or a host would. */
    void selectPattern (VkkorvixAudioProcessor& p, int q);

    /** A host transport: tempo, position in quarter notes advancing with each block, playing. */
    class FakePlayHead : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override;

        double bpm = 120.0;
        double sampleRate = 44100.0;
        double ppq = 0.0;
        bool playing = true;
        juce::int64 samplePosition = 0;

        void advance (int numSamples);
    };

    /** A processor with a transport, prepared at 44.1 kHz. */
    struct Rig
    {
        explicit Rig (int blockSize = 512);

        /** Runs one block with the given incoming MIDI; returns what the plug-in sent, with
            sample positions counted from the first block. */
        std::vector<std::pair<juce::int64, juce::MidiMessage>> block (juce::MidiBuffer incoming = {});

        std::unique_ptr<VkkorvixAudioProcessor> processor;
        FakePlayHead playHead;
        juce::AudioBuffer<float> audio;
        int blockSize;
    };

    /** The index of a parameter id, -1 when there is none. */
    int indexOf (const VkkorvixAudioProcessor& p, const juce::String& id);

    /** The snapshot value of a REZA parameter in pattern p (0..11). */
    float snapshotValue (VkkorvixAudioProcessor& p, int pattern, int parameterIndex);
}
