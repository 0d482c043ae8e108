#pragma once

#include "HeldNote.h"
#include "VkScaleNoteTables.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>

// Destination of each of the four modulation sources (0 = none).
using VkModRouting = std::array<int, 4>;

// The abstract step unit: the part of a sequencer type that, once per audio block, decides which
// step plays and writes its notes. Timing numbers are written from the parameter thread and the
// audio thread, so each is an atomic.
class VkSeqUnitBase
{
public:
    static constexpr int maxWeights = 128;

    VkSeqUnitBase();
    virtual ~VkSeqUnitBase();

    virtual void setSampleRate (double newSampleRate);
    virtual void setTempo (double newTempo);

    // The per-block entry; the base does nothing. stepPosition is the engine's step position
    // (cycle x 16 + step) on entry and the step to display on return.
    virtual void processStep (juce::MidiBuffer& out,
                              const juce::AudioBuffer<float>& modBuffer,
                              const VkModRouting& modRouting,
                              int& stepPosition,
                              int firedSample,
                              bool fired,
                              int chainPattern,
                              int channel,
                              bool playing,
                              VkHeldNoteQueue& held,
                              const VkScaleNoteTables& scaleTables,
                              int blockLength);

    virtual void setParameterById (const juce::String& id, float value) = 0;
    virtual void initPatterns();
    virtual void updateStepRate();

    virtual void sendNoteOn (juce::MidiBuffer& out, int note, int channel, int sampleOffset,
                             VkHeldNoteQueue& held, float velocity);
    virtual void sendNoteOff (juce::MidiBuffer& out, int note, int channel, int sampleOffset,
                              VkHeldNoteQueue& held);

    // Step order for units that walk a row of stepCount (1..16) steps from firstStep.
    virtual void nextStepIndex (int& position, int mode, int firstStep, int stepCount, int& walkPosition);
    virtual void randomWalkStep (int& step, int firstStep, int stepCount, int& walkPosition);

    // Modulation read-outs: the sum of the sources routed to one destination at one sample.
    virtual void readModDest1 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, int& result, int sampleIndex);
    virtual void readModDest2 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, float& result, int sampleIndex);
    virtual void readModDest3 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, float& result, int sampleIndex);
    virtual void readModDest6 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, int& result, int sampleIndex);
    virtual void readModDest4 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, int& result, int sampleIndex);
    virtual void readModDest5 (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting, int& result, int sampleIndex);

    virtual void requestRetrigger (float value);

    // Weighted random choice over one weight set (0 = moves from a corner, 1 = targets from the
    // centre, 2 = octaves) of a pattern; any other set gives 0.
    void chooseWeighted (int& result, int weightSet, int patternIndex);

    // Clock division 0..17 ("global_clock"); recomputes the step rate.
    void setClockIndex (int index);

    double getSampleRate() const noexcept       { return sampleRate.load(); }
    double getTempo() const noexcept            { return tempo.load(); }
    double getStepRate() const noexcept         { return stepRate.load(); }
    int getClockIndex() const noexcept          { return clockIndex.load(); }
    bool isRetriggerPending() const noexcept    { return retriggerPending.load(); }

    // The step-order lists for a row of n steps (1..16).
    const juce::Array<int>& getPingPongTable (int n) const;
    const juce::Array<int>& getPingPongRepeatTable (int n) const;

protected:
    // Copies the weights of a set of a pattern into dest and returns how many there are
    // (0 when the set does not exist).
    virtual int copyWeights (int weightSet, int patternIndex, std::array<int, maxWeights>& dest);

    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<double> invSampleRate { 1.0 / 44100.0 };
    std::atomic<double> tempo { 120.0 };
    std::atomic<bool> retriggerPending { false };
    double gatePhase = 0.0;                       // steps since the last note-on (audio thread)
    std::atomic<double> stepRate { 0.0 };         // steps per sample
    std::array<juce::Array<int>, 16> pingPongTables;
    std::array<juce::Array<int>, 16> pingPongRepeatTables;
    juce::Random random;
    bool wasPlaying = false;
    std::atomic<int> clockIndex { 1 };
    std::array<int, maxWeights> weightScratch {};

private:
    std::atomic<unsigned> rateGeneration { 0 };

    JUCE_DECLARE_NON_COPYABLE (VkSeqUnitBase)
};
