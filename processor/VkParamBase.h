#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "VkParamTable.h"
#include "VkPatternSnapshotHandler.h"

#include <array>
#include <atomic>
#include <memory>

/** The parameter layer of the processor: the parameter tree with its undo manager, the
    parameter table, and the REZA pattern snapshots with pattern change, copy and paste,
    randomise and reset.

    Threads. The parameter tree, the undo manager and the snapshot tree are written on the
    message thread (or by a thread that holds the message manager's lock) only. A parameter
    change that arrives on another thread (host automation, a state restore) reaches the
    listener there; a pattern change among them is noted and carried out by the message
    thread's next call of applyPendingPatternChange, while the engine already plays the new
    pattern (REZA values the host sets after it go to the new pattern, as they would have if
    the change had been carried out at once). snapshotLock guards the snapshot tree and currentPattern for the readers on other
    threads (saving the state); it is never held while parameters are set.

    The unit's twelve pattern records follow the snapshots: after every recall all 29 values go
    to the engine, and after construction, undo, redo and restores the twelve records are
    loaded again (the current one from the parameters, the others from the snapshot tree). */
class VkParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public VkPatternSnapshotHandler
{
public:
    /** Plain values of the 29 REZA parameters of one pattern, in table order. */
    using RezaValues = std::array<float, VkParams::rezaCount>;
    using UnitRecords = std::array<RezaValues, numPatterns>;

    VkParamBase();
    ~VkParamBase() override;

    void timerCallback (int timerId) override;

    void changePattern (int newPattern) override;
    void pastePattern() override;
    void reservedSnapshotOperation() override;

    /** Fills a table with the 58 rows, leaving exactly 58 entries in each array. */
    static void buildParameterTable (VkParamTable& table);

    /** Sets parameter index (0..57) to normalised × its range end. On the message thread the
        change goes through the parameter tree with the undo manager; elsewhere straight to the
        parameter, as host automation does. Non-finite values and unknown indices are ignored;
        other values are clamped to 0..1. */
    void setParameterNormalised (int index, float normalised);

    /** The parameter's current normalised value (0 for an unknown index). */
    float getParameterNormalised (int index) const;

    /** The parameter's current value in its own range (0 for an unknown index). */
    float getParameterPlain (int index) const;

    /** 0 = copy, 1 = paste; message thread. */
    void copyOrPastePattern (int mode);

    /** 0 = randomise, anything else = reset the seven REZA pitches; message thread. */
    void randomiseOrResetPitch (int mode);

    /** A snapshot tree whose twelve children hold the parameters' normalised defaults. */
    static juce::ValueTree createDefaultSnapshotTree();

    /** Normalised value of property id in a snapshot child: a number or numeric text, clamped
        to 0..1; 0 when the child or the property is missing or not a finite number. */
    static float readSnapshotValue (const juce::ValueTree& child, const juce::Identifier& id);

    /** True on the message thread and on a thread that holds the message manager's lock. */
    static bool isMessageThreadContext() noexcept;

    /** Message thread: carries out the pattern changes that arrived on other threads. */
    void applyPendingPatternChange();

    std::unique_ptr<juce::AudioProcessorValueTreeState> parameters;
    std::unique_ptr<juce::UndoManager> undoManager;
    std::unique_ptr<VkParamTable> parameterTable;
    juce::StringArray parameterIds;
    int copySource = -1;
    int pasteTarget = -1;
    juce::Random random;
    std::atomic<int> seqType { 0 };

protected:
    /** The dispatch's part of a "pattern_snapshot" change, after the engine took the index:
        carried out at once on the message thread, queued from any other thread. */
    void requestPatternChange (int newPattern);

    /** The dispatch's note of a change of REZA parameter index (1..29) on another thread: a
        value set after a queued pattern change belongs to the new pattern, so its recall must
        not overwrite it. Lock-free. */
    void noteRezaParameterChange (int index) noexcept;

    /** Sends the 29 REZA values the parameters hold to the engine (through the listener), so
        the unit's current record matches them even where a recall changed nothing. */
    void pushRezaValuesToEngine();

    /** Loads the unit's twelve records: the current pattern from the parameters, the others
        from the snapshot tree. */
    void syncUnitRecords();

    /** The processor writes the records into the engine. */
    virtual void writeUnitRecords (const UnitRecords& records) = 0;

    /** Replaces the snapshot tree and the current pattern together (a restore). */
    void installSnapshotTree (const juce::ValueTree& tree, int pattern);

    /** The pattern (0..11) a plain "pattern_snapshot" value selects. */
    static int patternFromPlain (float plain) noexcept;

    juce::CriticalSection snapshotLock;

    /** Above 0 while a restore sets parameters: pattern changes then only follow the index,
        since the restore installs its own snapshots and pattern when it ends. */
    std::atomic<int> restoresInFlight { 0 };

    /** A restore moves to a new generation, which makes the queued pattern changes stale. */
    std::atomic<unsigned> snapshotGeneration { 0 };

private:
    RezaValues currentRezaPlainValues() const;

    /** Stores the parameters' values into the pattern left (when storeLeaving), recalls the
        selected pattern into every REZA parameter whose bit is not in keepMask, and pushes the
        29 values to the engine. */
    void switchPattern (int newPattern, bool storeLeaving, juce::uint32 keepMask);

    // Pattern changes from other threads, for the message thread: each with the REZA values
    // (normalised) the parameters held when it arrived, which belong to the pattern it left,
    // and which of them the host had set since the change before. A restore makes the queued
    // changes stale by moving to a new generation.
    struct QueuedPatternChange
    {
        int pattern = 0;
        unsigned generation = 0;
        juce::uint32 touched = 0;
        RezaValues leaving {};
    };

    static constexpr int patternQueueSize = 32;
    juce::AbstractFifo patternQueueFifo { patternQueueSize };
    std::array<QueuedPatternChange, patternQueueSize> patternQueue;
    std::atomic<juce::uint32> touchedSinceLastChange { 0 };

    JUCE_DECLARE_NON_COPYABLE (VkParamBase)
};
