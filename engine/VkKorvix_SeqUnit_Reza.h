#pragma once

#include "HeldNote.h"
#include "RezaPattern.h"
#include "VkEngineShared.h"
#include "VkSeqUnitBase.h"

#include <array>
#include <atomic>

// The REZA step unit: seven nodes on a hexagon, twelve patterns. Parameter values reach the
// pattern records from whichever thread changes a parameter (the audio thread among them, when a
// host automates there); each value is an atomic, so neither a write nor the audio thread's
// refresh of its own play copy ever takes a lock. A refresh may see a recall half done; the next
// step sees it whole.
class VkKorvix_SeqUnit_Reza : public VkSeqUnitBase
{
public:
    static constexpr int numPatterns = 12;
    static constexpr int numValues = 29;   // the REZA parameters of one pattern

    VkKorvix_SeqUnit_Reza();                                   // with settings of its own
    explicit VkKorvix_SeqUnit_Reza (VkEngineShared& engineShared);
    ~VkKorvix_SeqUnit_Reza() override;

    void processStep (juce::MidiBuffer& out,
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
                      int blockLength) override;

    // Stores a REZA parameter into the current pattern; other ids are ignored.
    void setParameterById (const juce::String& id, float value) override;

    // Stores a REZA parameter into a given pattern (0..11), whatever the current one is: lets
    // the owner load every record from stored snapshots.
    void setPatternParameterById (int patternIndex, const juce::String& id, float value);

    // The same by value index (0..28, table order of the REZA parameters); other indices and
    // non-finite values are ignored. Never blocks, never allocates.
    void setPatternValue (int patternIndex, int valueIndex, float value) noexcept;

    void initPatterns() override;

    // Value index 0..28 of a REZA parameter id, -1 for any other id.
    int valueIndexOf (const juce::String& id) const;

    // A pattern's record: its parameter values and its play state. The play state belongs to
    // the audio thread; read it only while no block is being generated.
    RezaPattern getPattern (int patternIndex) const;

    int getLastPattern() const noexcept             { return lastPattern; }
    int getPendingNoteOffCount() const noexcept     { return pendingNoteOffs.size(); }
    double getGatePhase() const noexcept            { return gatePhase; }
    VkEngineShared& getShared() noexcept            { return *shared; }

protected:
    int copyWeights (int weightSet, int patternIndex, std::array<int, maxWeights>& dest) override;

private:
    struct PendingNoteOff
    {
        int note = 0;
        int channel = 1;
    };

    // A record's 29 values in the form the record keeps them (whole numbers for pitches and
    // weights), as atomics.
    using StoredValues = std::array<std::atomic<float>, numValues>;

    static float storedForm (int valueIndex, float value) noexcept;
    static void copyValues (RezaPattern& dest, const StoredValues& src) noexcept;
    void refreshPlayCopy (int patternIndex) noexcept;
    int moveNode (int patternIndex, bool patternChangeRule);
    void sendFrontNoteOff (juce::MidiBuffer& out, int sampleOffset, VkHeldNoteQueue& held);

    VkEngineShared ownShared;
    VkEngineShared* shared = &ownShared;

    std::array<StoredValues, numPatterns> patterns;     // values as the parameters set them
    std::array<RezaPattern, numPatterns> playPatterns;  // the audio thread's copy and play state
    juce::HashMap<juce::String, int> paramIndexById { 101 };
    VkFixedFifo<PendingNoteOff, 4> pendingNoteOffs;
    int lastPattern = -1;

    JUCE_DECLARE_NON_COPYABLE (VkKorvix_SeqUnit_Reza)
};
