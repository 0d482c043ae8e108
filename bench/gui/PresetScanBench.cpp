// How long the preset menu takes to open and a "<"/">" step to answer, for preset folders that
// lead far: the file system's root, /proc, a folder holding a link to the root, and a folder of
// 10,000 presets. Every one must stay well under 0.2 s; the slowest is printed at the end.
// A step normally reuses the last scan; the rescanning step is measured too (a save, or a change
// in the folder, makes the next step scan again).

#include "VkMainMenuHandler.h"

#include "VkTempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace
{
    // The folders, made once for the whole run.
    struct Fixtures
    {
        Fixtures()
        {
            const juce::File root (temp.path());
            linkToRoot = root.getChildFile ("Linked");
            linkToRoot.getChildFile ("Bass").createDirectory();
            std::ofstream (linkToRoot.getChildFile ("Bass/Round.vkpreset").getFullPathName().toStdString()) << "<x/>";
            [[maybe_unused]] const int linked = ::symlink ("/", linkToRoot.getChildFile ("everything").getFullPathName().toRawUTF8());

            manyPresets = root.getChildFile ("Many");
            const auto big = manyPresets.getChildFile ("Big");
            big.createDirectory();

            for (int i = 1; i <= 10000; ++i)
                std::ofstream (big.getChildFile ("Preset " + juce::String (i) + ".vkpreset").getFullPathName().toStdString()) << "<x/>";
        }

        vktest::TempFolder temp { "vk-preset-bench" };
        juce::File linkToRoot, manyPresets;
    };

    Fixtures& fixtures()
    {
        static Fixtures f;
        return f;
    }

    juce::String folderOf (int which)
    {
        switch (which)
        {
            case 0:  return "/";
            case 1:  return "/proc";
            case 2:  return fixtures().linkToRoot.getFullPathName();
            default: return fixtures().manyPresets.getFullPathName();
        }
    }

    const char* labelOf (int which)
    {
        static const char* labels[] = { "root", "proc", "link to root", "10000 presets" };
        return labels[which];
    }

    void BM_OpenPresetMenu (benchmark::State& state)
    {
        const auto folder = folderOf ((int) state.range (0));
        state.SetLabel (labelOf ((int) state.range (0)));
        VkMainMenuHandler handler;

        for (auto _ : state)
        {
            auto menu = handler.buildPresetMenu (folder);
            benchmark::DoNotOptimize (menu.getNumItems());
        }

        state.counters["folders"] = handler.lastScanCounts().folders;
        state.counters["entries"] = handler.lastScanCounts().entries;
    }

    // A step as "<" and ">" make it: the scan of the last step reused.
    void BM_StepPreset (benchmark::State& state)
    {
        const auto folder = folderOf ((int) state.range (0));
        state.SetLabel (labelOf ((int) state.range (0)));
        VkMainMenuHandler handler;
        handler.buildPresetMenu (folder);
        juce::String current = handler.presetFiles.isEmpty() ? "/nowhere.vkpreset" : handler.presetFiles[0];

        for (auto _ : state)
        {
            const int id = handler.stepPreset (true, current, folder);

            if (id > 0)
                current = handler.presetFiles[id - 1];
        }
    }

    // A step right after a save: the folder is scanned again.
    void BM_StepPresetAfterASave (benchmark::State& state)
    {
        const auto folder = folderOf ((int) state.range (0));
        state.SetLabel (labelOf ((int) state.range (0)));
        VkMainMenuHandler handler;

        for (auto _ : state)
        {
            handler.forgetPresetScan();
            benchmark::DoNotOptimize (handler.stepPreset (true, "/nowhere.vkpreset", folder));
        }
    }

    // The console's report and the slowest time of any run.
    class SlowestReporter : public benchmark::ConsoleReporter
    {
    public:
        void ReportRuns (const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns (runs);

            for (const auto& run : runs)
            {
                if (run.error_occurred || run.run_type != Run::RT_Iteration)
                    continue;

                const auto seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier (run.time_unit);

                if (seconds > slowestSeconds)
                {
                    slowestSeconds = seconds;
                    slowestName = run.benchmark_name() + " (" + run.report_label + ")";
                }
            }
        }

        double slowestSeconds = 0.0;
        std::string slowestName;
    };
}

BENCHMARK (BM_OpenPresetMenu)->DenseRange (0, 3)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_StepPreset)->DenseRange (0, 3)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_StepPresetAfterASave)->DenseRange (0, 3)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    fixtures();
    SlowestReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    std::printf ("slowest: %.1f ms, %s; the limit is 200 ms\n", reporter.slowestSeconds * 1000.0, reporter.slowestName.c_str());
    benchmark::Shutdown();
    return 0;
}
