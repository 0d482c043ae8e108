#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "VkParamTable.h"
#include "VkPatternModel.h"
#include "VkPatternSnapshotHandler.h"

#include <array>
#include <atomic>
#include <memory>

/** The parameter layer of the processor: the parameter tree with its undo manager, the
    parameter table, and the REZA pattern snapshots with pattern change, copy and paste,
    randomise and reset.

    The snapshots live in one VkPatternModel, the source of truth: a pattern change, a paste, a
    REZA value and a restore are commands to it, carried out in the order they were given on
    whichever thread holds it, without waiting (see VkPatternModel). Carrying one out sets the
    REZA parameters' values and the unit's twelve records at once. The message thread then tells
    the parameter tree (and so the undo manager and the host) about values set that way, and
    mirrors the snapshots into rezaSnapshotTree and currentPattern, which are what the editor
    reads: both are touched on the message thread only.

    The parameter tree and the undo manager are written on the message thread (or by a thread
    that holds the message manager's lock) only; elsewhere a parameter is set as host automation
    sets it. */
class VkParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public VkPatternSnapshotHandler,
                    private VkPatternModel::Outputs
{
public:
    VkParamBase();
    ~VkParamBase() override;

    void timerCallback (int timerId) override;

    /** The dispatch's part of a "pattern_snapshot" change, after the engine took the index; on
        any thread. Undo and redo on the message thread only move the index. */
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

    /** The snapshot tree "snapshot_reza" as the document stores it: one child per pattern, each
        with the 29 REZA values (normalised, in table order) as numbers. */
    static const juce::Identifier snapshotTreeType;
    static juce::ValueTree snapshotTreeFrom (const VkPatternModel::Rows& rows);

    /** A snapshot tree whose twelve children hold the parameters' normalised defaults. */
    static juce::ValueTree createDefaultSnapshotTree();

    /** The 29 REZA parameters' normalised defaults, in table order. */
    static VkPatternModel::Row defaultSnapshotRow();

    /** Normalised value of property id in a snapshot child: a number or numeric text, clamped
        to 0..1; 0 when the child or the property is missing or not a finite number. */
    static float readSnapshotValue (const juce::ValueTree& child, const juce::Identifier& id);

    /** True on the message thread and on a thread that holds the message manager's lock. */
    static bool isMessageThreadContext() noexcept;

    /** One consistent picture of the snapshots, with every command given before it carried
        out. Any thread but the audio thread: it may wait a moment for another holder. */
    VkPatternModel::State readPatternState();

    std::unique_ptr<juce::AudioProcessorValueTreeState> parameters;
    std::unique_ptr<juce::UndoManager> undoManager;
    std::unique_ptr<VkParamTable> parameterTable;
    juce::StringArray parameterIds;
    int copySource = -1;
    int pasteTarget = -1;
    juce::Random random;
    std::atomic<int> seqType { 0 };

protected:
    /** The dispatch's part of a change of a REZA parameter (value index 0..28, normalised). */
    void rezaValueChanged (int valueIndex, float normalised);

    /** Message thread: tells the parameter tree about values set elsewhere and mirrors the
        snapshots, if the model is free; the processor's poll calls it. */
    void showPatternChanges();

    /** The processor writes a plain value into the unit's record of a pattern; any thread,
        never blocking. */
    virtual void writeUnitRecord (int pattern, int valueIndex, float plain) noexcept = 0;

    /** The pattern (0..11) a plain "pattern_snapshot" value selects. */
    static int patternFromPlain (float plain) noexcept;

    /** The host-visible parameter of each index, filled as the processor creates them. */
    std::array<juce::RangedAudioParameter*, VkParams::count> parameterObjects {};

    VkPatternModel patternModel;

private:
    float showValue (int valueIndex, float normalised) noexcept override;
    void writeRecord (int pattern, int valueIndex, float normalised) noexcept override;
    int selectedPattern() const noexcept override;
    float parameterValue (int valueIndex) const noexcept override;
    void beforeRelease() override;

    void announceShownValues();
    void announceValue (int index, float normalised);
    void mirrorSnapshots();

    bool announcing = false;                    // message thread only
    int insideValueListener = 0;                // message thread only
    juce::uint32 mirroredRevision = ~0u;        // message thread only

    JUCE_DECLARE_NON_COPYABLE (VkParamBase)
};
