// The cost of opening the plug-in's window: building the editor with its whole panel tree and
// painting it once at 1126 x 490, beside a plain framework editor with one slider opened and
// painted the same way. Closing is not timed. Prints the ratio of the two at the end.

#include "VkkorvixAudioProcessorEditor.h"

#include "VkTempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace juce
{
    // Declared by hand; the definition comes from the linked JUCE library, so namespace and
    // signature must match it exactly or the link fails.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace
{
    // Used for the plain editor, the plug-in's window and the image alike, so that both editors
    // paint the same number of pixels.
    constexpr int width = 1126, height = 490;

    // The baseline's owner: the benchmark asks it for editors and never runs its audio block, so
    // the overrides only satisfy the base class.
    class PlainProcessor : public juce::AudioProcessor
    {
    public:
        const juce::String getName() const override                        { return "plain"; }
        void prepareToPlay (double, int) override                           {}
        void releaseResources() override                                    {}
        using juce::AudioProcessor::processBlock;
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        double getTailLengthSeconds() const override                        { return 0.0; }
        bool acceptsMidi() const override                                   { return true; }
        bool producesMidi() const override                                  { return true; }
        // Defined below PlainEditor, because creating one needs the complete class.
        juce::AudioProcessorEditor* createEditor() override;
        bool hasEditor() const override                                     { return true; }
        int getNumPrograms() override                                       { return 1; }
        int getCurrentProgram() override                                    { return 0; }
        void setCurrentProgram (int) override                               {}
        const juce::String getProgramName (int) override                    { return {}; }
        void changeProgramName (int, const juce::String&) override          {}
        void getStateInformation (juce::MemoryBlock&) override              {}
        void setStateInformation (const void*, int) override                {}
    };

    // What a new project's editor is: one slider on a filled background.
    class PlainEditor : public juce::AudioProcessorEditor
    {
    public:
        explicit PlainEditor (PlainProcessor& p) : juce::AudioProcessorEditor (p)
        {
            slider.setSliderStyle (juce::Slider::LinearHorizontal);
            slider.setRange (0.0, 1.0);
            addAndMakeVisible (slider);
            // setSize calls resized() at once, so the slider has its bounds before the first
            // paint.
            setSize (width, height);
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId));
        }

        void resized() override
        {
            // Taking 40 off every side of 1126 x 490 leaves 1046 x 410 at (40, 40); the slider
            // gets the top strip of that, 1046 x 40.
            slider.setBounds (getLocalBounds().reduced (40).removeFromTop (40));
        }

    private:
        juce::Slider slider;
    };

    juce::AudioProcessorEditor* PlainProcessor::createEditor()   { return new PlainEditor (*this); }

    void deliverPendingMessages()
    {
        // The argument true makes the call return false on an empty queue instead of waiting for a
        // message, which ends the loop. Messages posted by a handler during the loop are delivered
        // too.
        while (juce::dispatchNextMessageOnSystemQueue (true)) {}
    }

    // Opens (builds and paints) an editor per iteration; closes it untimed.
    template <typename MakeEditor>
    void openEditors (benchmark::State& state, MakeEditor&& makeEditor)
    {
        // Made once, before the timed loop, so that allocating and clearing the pixels counts for
        // neither editor.
        juce::Image image (juce::Image::ARGB, width, height, true);

        for (auto _ : state)
        {
            std::unique_ptr<juce::AudioProcessorEditor> editor (makeEditor());
            {
                // The inner scope ends the drawing context before the pixel is read below.
                juce::Graphics g (image);
                editor->paintEntireComponent (g, true);
            }
            benchmark::DoNotOptimize (image.getPixelAt (width / 2, height / 2));

            // Destroying the editor and handling the messages it leaves behind stay off the clock.
            // Draining the queue here also keeps one iteration's messages from piling up behind
            // the next.
            state.PauseTiming();
            editor.reset();
            deliverPendingMessages();
            state.ResumeTiming();
        }
    }

    void BM_OpenPluginEditor (benchmark::State& state)
    {
        VkkorvixAudioProcessor processor;
        processor.windowWidth = width;
        processor.windowHeight = height;
        // Messages posted while the processor was built are handled before the measured loop
        // begins.
        deliverPendingMessages();
        // The lambda may hold the processor by reference because openEditors destroys each editor
        // before it returns, while the processor still exists.
        openEditors (state, [&processor] { return new VkkorvixAudioProcessorEditor (processor); });
    }

    void BM_OpenPlainEditor (benchmark::State& state)
    {
        PlainProcessor processor;
        openEditors (state, [&processor] { return processor.createEditor(); });
    }

    // The console's report, and each benchmark's time for the ratio: the median of repeated
    // runs (--benchmark_repetitions), else the one run.
    class RatioReporter : public benchmark::ConsoleReporter
    {
    public:
        // May be called several times in a run, so results are gathered in the maps and the ratio
        // is worked out only after all benchmarks have finished.
        void ReportRuns (const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns (runs);

            for (const auto& run : runs)
            {
                if (run.error_occurred)
                    continue;

                // run_name leaves out the aggregate's suffix, so a median and its single runs
                // share one key, the one main looks up.
                const auto name = run.run_name.str();

                if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                    medians[name] = run.GetAdjustedRealTime();
                else if (run.run_type == Run::RT_Iteration)
                    times[name] = run.GetAdjustedRealTime();
            }
        }

        // Gives 0 for a benchmark that left no result, for example one excluded by a filter or
        // ended by an error.
        double timeOf (const std::string& name) const
        {
            if (const auto m = medians.find (name); m != medians.end())
                return m->second;

            const auto t = times.find (name);
            return t != times.end() ? t->second : 0.0;
        }

        std::map<std::string, double> times, medians;
    };
}

// Both must use the same unit: the adjusted times are in that unit, and main divides one by the
// other. 40 ms against 8 ms gives 5.0.
BENCHMARK (BM_OpenPluginEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_OpenPlainEditor)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    // The processor reads and may write its settings file; keep it out of the real home.
    vktest::PrivateHome home;

    // Must outlive every component and processor; being declared after the private home, it is
    // also shut down before that home goes away.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    const auto plugin = reporter.timeOf ("BM_OpenPluginEditor");
    const auto plain = reporter.timeOf ("BM_OpenPlainEditor");

    // Either time is 0 when its benchmark did not run; then no ratio is printed and nothing is
    // divided by zero.
    if (plugin > 0.0 && plain > 0.0)
        std::printf ("opening the plug-in's editor takes %.1f times as long as a plain editor with one slider\n",
                     plugin / plain);

    benchmark::Shutdown();
    return 0;
}
