#pragma once

#include "VkKorvix_MainEngine.h"
#include "VkParamTable.h"
#include "VkTestPlayHead.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <vector>

namespace vktest
{
    // A host transport that the tests steer block by block.
    using FakePlayHead = VkTestPlayHead;

    struct Event
    {
        std::int64_t sample;   // absolute, counted from the first block the test ran
        int status;
        int data1;
        int data2;

        bool isNoteOn() const   { return (status & 0xf0) == 0x90 && data2 > 0; }
        bool isNoteOff() const  { return (status & 0xf0) == 0x80 || ((status & 0xf0) == 0x90 && data2 == 0); }
    };

    // Feeds the engine every parameter default in table order, as the processor does.
    inline void applyDefaults (VkKorvix_MainEngine& engine)
    {
        for (const auto& row : VkParams::rows())
            engine.setParameterById (row.id, row.defaultValue);
    }

    // Records every clock firing of an engine.
    struct FiringLog : VkStepFiringObserver
    {
        void stepFired (const VkStepFiring& f) noexcept override
        {
            firings.push_back ({ blockStart + f.sample, f.stepIndex, f.stepPosition });
        }

        struct Entry
        {
            std::int64_t sample;
            int stepIndex;
            int stepPosition;
        };

        std::int64_t blockStart = 0;
        std::vector<Entry> firings;
    };

    // Runs blocks of an engine against a transport that advances by the samples played.
    class Rig
    {
    public:
        explicit Rig (double sampleRate = 44100.0, int maxBlock = 512, bool defaults = true)
            : rate (sampleRate)
        {
            if (defaults)
                applyDefaults (engine);

            engine.prepareToPlay (sampleRate, maxBlock);
            engine.setPlayHead (&head);
            VkKorvix_MainEngine::reserveMidiBuffer (midi);
            audio.setSize (2, juce::jmax (maxBlock, 1));
        }

        // One block; the transport position follows the samples when it plays.
        std::vector<Event> block (int n)
        {
            head.ppq = ppq;

            if (log != nullptr)
                log->blockStart = clock;

            engine.generateBlock (audio, midi, n);

            std::vector<Event> events;

            for (const auto meta : midi)
                events.push_back ({ clock + meta.samplePosition, meta.data[0],
                                    meta.numBytes > 1 ? meta.data[1] : 0, meta.numBytes > 2 ? meta.data[2] : 0 });

            clock += n;

            if (head.playing)
                ppq += (double) n * transportBpm / (60.0 * rate);

            return events;
        }

        // Exactly `samples` samples in blocks of n (the last one shorter); all their events.
        std::vector<Event> run (std::int64_t samples, int n)
        {
            std::vector<Event> all;

            for (std::int64_t done = 0; done < samples; done += n)
            {
                auto events = block ((int) std::min<std::int64_t> (n, samples - done));
                all.insert (all.end(), events.begin(), events.end());
            }

            return all;
        }

        // Moves the transport to a position in quarter notes.
        void locate (double newPpq)     { ppq = newPpq; }

        // The tempo the transport moves at and reports.
        void setTempo (double bpm)      { transportBpm = bpm; head.bpm = bpm; }

        void observe (FiringLog& firingLog);

        void set (const char* id, float value)  { engine.setParameterById (id, value); }

        double rate;
        FakePlayHead head;
        VkKorvix_MainEngine engine;
        juce::MidiBuffer midi;
        juce::AudioBuffer<float> audio;
        std::int64_t clock = 0;         // samples run so far
        double ppq = 0.0;               // transport position of the next block
        double transportBpm = 120.0;
        FiringLog* log = nullptr;
    };

    inline std::vector<Event> noteOns (const std::vector<Event>& events)
    {
        std::vector<Event> result;

        for (const auto& e : events)
            if (e.isNoteOn())
                result.push_back (e);

        return result;
    }

    inline std::vector<Event> noteOffs (const std::vector<Event>& events)
    {
        std::vector<Event> result;

        for (const auto& e : events)
            if (e.isNoteOff())
                result.push_back (e);

        return result;
    }

    inline void Rig::observe (FiringLog& firingLog)
    {
        log = &firingLog;
        engine.setFiringObserver (&firingLog);
    }
}
