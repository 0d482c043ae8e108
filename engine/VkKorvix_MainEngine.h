#pragma once

#include "HeldNote.h"
#include "VkEngineShared.h"
#include "VkKorvix_SeqUnit_Reza.h"
#include "VkProcBase.h"
#include "VkScaleNoteTables.h"

#include <array>
#include <atomic>
#include <memory>

// One step taken over by the clock (also those that a block does not hand to the unit).
struct VkStepFiring
{
    int sample;         // within the block
    int stepIndex;      // 0..15
    int stepPosition;   // cycle count x 16 + step index
};

// Sees every firing of the clock, on the audio thread; lets tests check the clock against a
// reference.
class VkStepFiringObserver
{
public:
    virtual ~VkStepFiringObserver() = default;
    virtual void stepFired (const VkStepFiring& firing) noexcept = 0;
};

// The sequencer engine: turns the host transport into a clock of sixteen steps per cycle with
// swing, clock divisions, pattern chaining, restarts and mute, and drives the REZA unit.
//
// Threads: generateBlock runs on the audio thread; setParameterById on whichever thread changes
// a parameter; the two display values are set on the message thread only (by the engine's
// timer or its owner's, through publishDisplayValues).
class VkKorvix_MainEngine : public VkProcBase,
                            private juce::Timer
{
public:
    // Room generateBlock may need in a MIDI buffer: 128 all-notes-off, the held notes and the
    // unit's own events, each stored with its sample position and size.
    static constexpr int maxMidiBytesPerBlock = 4096;
    static void reserveMidiBuffer (juce::MidiBuffer& midi);

    VkKorvix_MainEngine();
    ~VkKorvix_MainEngine() override;

    void prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock) override;
    void reset() override;
    void resetSampleRate() override;
    void generateBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples) override;
    void setParameterById (const juce::String& id, float value) override;
    void initialise() override;

    // The same by parameter index (0..57, the table's order), for callers on the audio thread:
    // no text is compared or built. A REZA value goes into the current pattern's record.
    void setParameterByIndex (int index, float value) noexcept;

    // Writes a REZA parameter into one given pattern record (0..11) of the unit.
    void setPatternParameterById (int patternIndex, const juce::String& id, float value);

    // The same by value index (0..28, the REZA parameters in table order); never blocks.
    void setPatternValue (int patternIndex, int valueIndex, float value) noexcept;

    // The modulation buffer is sized outside the audio thread, and never beyond this: nothing
    // writes it and the unit reads it only where it has samples.
    static constexpr int maxModBufferSamples = 8192;

    // Start sync: the clock starts only close after a whole quarter note (hosts of the Cubase family).
    void setStartSync (bool shouldSync) noexcept    { startSync.store (shouldSync); }
    bool getStartSync() const noexcept              { return startSync.load(); }

    // Message thread: sets the display values from the numbers the audio thread published.
    void publishDisplayValues();

    // For an owner that publishes the display values from a timer of its own: the engine's timer
    // stops, and one wake-up of the message thread serves both.
    void leaveDisplayToOwner();

    // Display values: the played REZA node (0..6) and the chain position. Message thread only.
    juce::Value playedStepValue;
    juce::Value chainPositionValue;

    // The numbers last published for the display values (any thread).
    int getPublishedPlayedStep() const noexcept     { return publishedPlayedStep.load(); }
    int getPublishedChainPosition() const noexcept  { return publishedChainPosition.load(); }

    // This instance's current pattern, octave offset and transpose.
    int getPatternIndex() const noexcept            { return shared.sharedPatternIndex.load(); }
    int getOctaveOffset() const noexcept            { return shared.sharedOctaveOffset.load(); }
    int getTranspose() const noexcept               { return shared.sharedTranspose.load(); }

    // Settings as the engine holds them.
    double getSampleRateSetting() const noexcept    { return sampleRate; }
    double getClockSampleRate() const noexcept      { return clockSampleRate.load(); }
    double getTempo() const noexcept                { return tempo; }
    int getBlockSize() const noexcept               { return blockSize; }   // the largest announced or seen
    double getSamplesPerBeat() const noexcept       { return samplesPerBeat.load(); }
    double getCycleRate() const noexcept            { return cycleRate.load(); }
    double getStepRate() const noexcept             { return stepRate.load(); }
    double getSwing() const noexcept                { return swing.load(); }
    int getClockIndex() const noexcept              { return clockIndex.load(); }
    int getCycleCount() const noexcept              { return cycleCount.load(); }
    int getRoot() const noexcept                    { return root.load(); }
    int getScale() const noexcept                   { return scale.load(); }
    int getSeqType() const noexcept                 { return seqType.load(); }
    bool isNoteOffPending() const noexcept          { return noteOffPending.load(); }
    bool isChainerOn() const noexcept               { return chainerOn.load(); }
    int getChainerSize() const noexcept             { return chainerSize.load(); }
    int getChainSpeedSteps() const noexcept         { return chainSpeedSteps.load(); }
    int getChainStep (int index) const noexcept;
    int getLastChainIndex() const noexcept          { return lastChainIndex.load(); }
    bool isMidiMuted() const noexcept               { return midiMute.load(); }
    int getLastStepIndex() const noexcept           { return lastStepIndex; }
    int getHeldNoteCount() const noexcept           { return heldNotes.size(); }
    const juce::AudioBuffer<float>& getModBuffer() const noexcept   { return modBuffer; }
    const VkModRouting& getModRouting() const noexcept              { return modRouting; }
    const VkScaleNoteTables& getScaleTables() const noexcept        { return *scaleTables; }

    VkKorvix_SeqUnit_Reza& getRezaUnit() noexcept               { return rezaUnit; }
    const VkKorvix_SeqUnit_Reza& getRezaUnit() const noexcept   { return rezaUnit; }

    // Test hook: an observer of every clock firing (nullptr for none). Set it while no block runs.
    void setFiringObserver (VkStepFiringObserver* observer) noexcept { firingObserver.store (observer); }

private:
    struct BlockClock;

    void timerCallback() override;
    void recomputeRates() noexcept;
    void setClockSampleRate (double newRate);
    void publishChainPosition (int index) noexcept;
    void publishPlayedStep (int step) noexcept;
    void flushHeldNotes (juce::MidiBuffer& midi) noexcept;
    void runClock (int numSamples, bool discontinuous, bool& fired, int& firedSample, int& stepPosition) noexcept;
    void dropNoteOns (juce::MidiBuffer& midi) noexcept;

    VkEngineShared shared;

    std::atomic<int> root { 0 };
    std::atomic<int> scale { 0 };
    bool restartPending = true;
    std::atomic<bool> startSync { false };
    bool syncPending = false;
    bool synced = false;
    bool wasPlaying = false;
    int stopCountdown = 0;
    std::atomic<bool> midiMute { false };
    std::atomic<double> clockSampleRate { 44100.0 };
    std::atomic<double> clockTempo { 120.0 };
    std::atomic<double> samplesPerBeat { 22050.0 };
    std::atomic<double> swing { 0.0 };
    std::atomic<int> clockIndex { 1 };
    double phase = 0.0;
    std::atomic<double> cycleRate { 0.0 };
    double swingAccumulator = 0.0;
    std::atomic<double> stepRate { 0.0 };
    double lastPosition = 0.0;
    int lastStepIndex = -1;
    std::atomic<int> cycleCount { 0 };
    int chainPosition = 0;
    int chainCounter = -1;
    std::atomic<int> chainSpeedSteps { 16 };
    std::atomic<bool> chainerOn { false };
    std::atomic<int> lastChainIndex { -1 };
    std::atomic<int> chainerSize { 4 };
    std::array<std::atomic<int>, 16> chainSteps {};
    std::unique_ptr<VkScaleNoteTables> scaleTables;
    std::atomic<int> seqType { 0 };
    std::atomic<bool> noteOffPending { false };
    VkKorvix_SeqUnit_Reza rezaUnit { shared };
    juce::AudioBuffer<float> modBuffer;
    VkModRouting modRouting {};
    VkHeldNoteQueue heldNotes;

    // Clock bookkeeping of the audio thread.
    int ratesClockIndex = -1;          // the clock index the current block's rates belong to
    bool clockRan = false;             // the previous block ran the clock
    double expectedPosition = 0.0;     // where the host should be at the next block if it kept going
    std::atomic<unsigned> rateGeneration { 0 };

    // Display publication: the audio thread stores, the message thread sets the values.
    std::atomic<int> publishedPlayedStep { 0 };
    std::atomic<int> publishedChainPosition { 0 };
    std::atomic<bool> displayDirty { false };

    std::atomic<VkStepFiringObserver*> firingObserver { nullptr };

    // Room to set aside the events a muted block keeps (at most 128 all-notes-off, the held
    // notes' offs and the unit's few events).
    struct KeptEvent
    {
        int sample;
        int size;
        juce::uint8 bytes[3];
    };

    std::array<KeptEvent, 512> keptEvents {};

    JUCE_DECLARE_NON_COPYABLE (VkKorvix_MainEngine)
};
