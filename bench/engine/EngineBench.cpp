// Cost of one generateBlock call on a playing transport: 48 kHz, 120 bpm, clock 1/16, the
// shortest sixty-fourth (1/64 dotted) and, to show the cost of the samples alone, a whole note
// (a step every 96000 samples); blocks of 64, 512 and 4096 samples.

#include "VkKorvix_MainEngine.h"
#include "VkParamTable.h"

#include "VkTestPlayHead.h"

#include <benchmark/benchmark.h>

namespace
{
    void generateBlock (benchmark::State& state)
    {
        const int blockSize = (int) state.range (0);
        const int clock = (int) state.range (1);
        constexpr double rate = 48000.0;

        VkKorvix_MainEngine engine;

        for (const auto& row : VkParams::rows())
            engine.setParameterById (row.id, row.defaultValue);

        engine.setParameterById ("global_clock", (float) clock);
        engine.prepareToPlay (rate, blockSize);

        VkTestPlayHead head;
        engine.setPlayHead (&head);

        juce::AudioBuffer<float> audio (2, blockSize);
        juce::MidiBuffer midi;
        VkKorvix_MainEngine::reserveMidiBuffer (midi);
        const double beatsPerBlock = blockSize * 120.0 / (60.0 * rate);
        std::int64_t events = 0;

        for (auto _ : state)
        {
            engine.generateBlock (audio, midi, blockSize);
            events += midi.getNumEvents();
            head.ppq += beatsPerBlock;
        }

        state.counters["events/block"] = benchmark::Counter ((double) events / (double) state.iterations());
        state.SetLabel (clock == 5 ? "1/16" : (clock == 1 ? "1/64 dotted" : "whole note"));
    }
}

BENCHMARK (generateBlock)
    ->ArgNames ({ "block", "clock" })
    ->ArgsProduct ({ { 64, 512, 4096 }, { 5, 1, 17 } })
    ->Unit (benchmark::kNanosecond);

BENCHMARK_MAIN();
