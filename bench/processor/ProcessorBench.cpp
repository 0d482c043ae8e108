// The cost of the plug-in's audio block over the framework's floor: processBlock of the
// processor (transport playing, sixteenths at 120 bpm, incoming note-ons now and then) beside
// an empty processor whose block only clears its audio and MIDI; and how soon an incoming note
// takes effect with the editor closed.

#include "VkkorvixAudioProcessor.h"

#include "VkIncomingNoteDelay.h"
#include "VkTempFolder.h"
#include "VkTestPlayHead.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
    class EmptyProcessor : public juce::AudioProcessor
    {
    public:
        const juce::String getName() const override                        { return "empty"; }
        void prepareToPlay (double, int) override                           {}
        void releaseResources() override                                    {}
        using juce::AudioProcessor::processBlock;
        void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override
        {
            audio.clear();
            midi.clear();
        }
        double getTailLengthSeconds() const override                        { return 0.0; }
        bool acceptsMidi() const override                                   { return true; }
        bool producesMidi() const override                                  { return true; }
        juce::AudioProcessorEditor* createEditor() override                 { return nullptr; }
        bool hasEditor() const override                                     { return false; }
        int getNumPrograms() override                                       { return 1; }
        int getCurrentProgram() override                                    { return 0; }
        void setCurrentProgram (int) override                               {}
        const juce::String getProgramName (int) override                    { return {}; }
        void changeProgramName (int, const juce::String&) override          {}
        void getStateInformation (juce::MemoryBlock&) override              {}
        void setStateInformation (const void*, int) override                {}
    };

    template <typename Processor>
    void runBlocks (benchmark::State& state, Processor& processor, bool withIncomingNotes)
    {
        const int n = (int) state.range (0);
        VkTestPlayHead head;
        processor.setPlayHead (&head);
        processor.prepareToPlay (48000.0, n);

        // Wrapped afresh each block around the host's channels, as the plug-in wrapper does, so
        // that clearing them is real work and not skipped as already done.
        std::vector<float> left ((size_t) n, 0.1f), right ((size_t) n, 0.1f);
        float* channels[] = { left.data(), right.data() };
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        int block = 0;

        for (auto _ : state)
        {
            midi.clear();

            // A note-on every 64th block, outside the MIDI-key map, so it is queued and dropped.
            if (withIncomingNotes && (++block & 63) == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 100, (juce::uint8) 90), 0);

            juce::AudioBuffer<float> audio (channels, 2, n);
            processor.processBlock (audio, midi);
            benchmark::DoNotOptimize (midi);
            head.ppq += n * 120.0 / (60.0 * 48000.0);
        }

        state.SetItemsProcessed (state.iterations() * n);
    }

    void BM_ProcessBlock (benchmark::State& state)
    {
        VkkorvixAudioProcessor processor;
        processor.setParameterNormalised (VkParams::midiInput, 1.0f);
        runBlocks (state, processor, true);
    }

    void BM_EmptyProcessor (benchmark::State& state)
    {
        EmptyProcessor processor;
        runBlocks (state, processor, true);
    }

    // How long after its block an incoming note takes effect with the editor closed: 50
    // transpose notes while the processor plays in real time (512 samples at 44.1 kHz a period,
    // in one block or in a burst of as many blocks as the argument), the message loop on this
    // thread. The figures are the counters, in milliseconds.
    void BM_IncomingNoteDelay (benchmark::State& state)
    {
        std::vector<double> delays;

        for (auto _ : state)
        {
            VkkorvixAudioProcessor processor;
            juce::Random random (50);
            delays = vktest::incomingNoteDelays (processor, 50, random, (int) state.range (0));
        }

        double sum = 0.0;

        for (auto d : delays)
            sum += d;

        state.counters["mean_ms"] = sum / (double) delays.size();
        state.counters["median_ms"] = vktest::delayQuantile (delays, 0.5);
        state.counters["p90_ms"] = vktest::delayQuantile (delays, 0.9);
        state.counters["worst_ms"] = vktest::delayQuantile (delays, 1.0);
    }
}

BENCHMARK (BM_ProcessBlock)->Arg (64)->Arg (512);
BENCHMARK (BM_EmptyProcessor)->Arg (64)->Arg (512);
BENCHMARK (BM_IncomingNoteDelay)->Arg (1)->Arg (4)->Iterations (1)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    // The processor reads and may write its settings file; keep it out of the real home.
    vktest::PrivateHome home;

    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
