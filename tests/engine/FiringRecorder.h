#pragma once

// Collects the engine's clock firings with their sample positions counted from the start of
// the transport, in the reference model's form; and an engine set up for one combination of
// the clock checks.

#include "ClockReference.h"
#include "EngineTestSupport.h"

#include "VkKorvix_MainEngine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vkref
{
    struct FiringRecorder : VkStepFiringObserver
    {
        void stepFired (const VkStepFiring& f) noexcept override
        {
            firings.push_back ({ blockStart + f.sample, f.stepIndex, f.stepPosition });
        }

        std::int64_t blockStart = 0;
        std::vector<Firing> firings;
    };

    // The engine with the defaults, the combination's clock, swing, rate and block size, a
    // playing transport at its tempo and a recorder of its firings.
    struct ComboEngine
    {
        explicit ComboEngine (const Combo& c)
            : combo (c), tempo ((double) c.tempoHundredths / 100.0), audio (2, c.block)
        {
            vktest::applyDefaults (engine);
            engine.setParameterById ("global_clock", (float) c.clock);
            engine.setParameterById ("global_swing", (float) c.swingCase * 0.5f);
            engine.prepareToPlay (c.rate, c.block);

            head.bpm = tempo;
            engine.setPlayHead (&head);
            engine.setFiringObserver (&recorder);
            VkKorvix_MainEngine::reserveMidiBuffer (midi);
        }

        double beatsPerSample() const   { return tempo / (60.0 * combo.rate); }

        // The block that starts `start` samples into the transport, with the host reporting
        // `ppq`; the last block of a run of `total` samples is cut short there.
        void block (std::int64_t start, double ppq, std::int64_t total)
        {
            head.ppq = ppq;
            recorder.blockStart = start;
            engine.generateBlock (audio, midi, (int) std::min<std::int64_t> (combo.block, total - start));
        }

        const Combo combo;
        const double tempo;
        VkTestPlayHead head;
        FiringRecorder recorder;
        VkKorvix_MainEngine engine;
        juce::MidiBuffer midi;
        juce::AudioBuffer<float> audio;
    };
}
