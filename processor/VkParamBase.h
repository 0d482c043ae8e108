#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "VkParamTable.h"
#include "VkPatternModel.h"
#include "VkPatternSnapshotHandler.h"
#include "VkUndoSteps.h"

#include <array>
#include <atomic>
#include <functional>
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
    sets it.

    The undo history. A pattern change, a paste or a restore is recorded as one action that
    holds the whole model before and after it (all twelve snapshots, the values shown and the
    pattern): its undo and redo put back the pattern and its values together, whatever the
    values' own actions around it do meanwhile. Other values are recorded as the parameter tree's
    own actions, in the order the model carried them out: the message thread writes what the
    parameters hold into the tree soon after every change (the framework's own flush would come
    20 to 500 ms later and record a change into whatever step is open then), and records a
    pattern change as soon as it sees one, before any value that follows it. VkUndoSteps decides
    where steps begin and end. */
class VkParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public VkPatternSnapshotHandler,
                    private VkPatternModel::Outputs,
                    private juce::ValueTree::Listener
{
public:
    VkParamBase();
    ~VkParamBase() override;

    void timerCallback (int timerId) override;

    /** The dispatch's part of a "pattern_snapshot" change, after the engine took the index; on
        any thread. */
    void changePattern (int newPattern) override;
    void pastePattern() override;
    void reservedSnapshotOperation() override;

    /** Fills a table with the 58 rows, leaving exactly 58 entries in each array. */
    static void buildParameterTable (VkParamTable& table);

    /** Sets parameter index (0..57) to normalised × its range end. On the message thread the
        change goes through the parameter tree with the undo manager (the pattern, whose change
        the history records as a whole, straight to the parameter); elsewhere straight to the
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

    /** Message thread: undo or redo one step, after the history has taken every change made
        before (the editor's undo and redo). */
    void undoStep();
    void redoStep();

    /** Message thread: the history takes what it lacks (a pattern change not yet recorded,
        values the parameter tree does not hold yet). Nothing while an undo or redo runs. */
    void recordHistory();

    /** Message thread: records what the history lacks, then begins a new step. */
    void closeUndoStep();

    /** The clock the undo grouping reads, in milliseconds; tests give it a clock of their own.
        Set it before any parameter changes. */
    std::function<double()> undoClock;
    VkUndoSteps undoSteps { undoClock };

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

    /** Any thread, before the change is carried out: a parameter changes now. Closes the open
        step first when the change comes 50 ms or more after the last (on another thread, the
        message thread does so before it records anything more), and marks the parameter tree
        as behind the parameters. */
    void noteParameterChange();

    /** Message thread: a control of the editor began or ended a gesture on a parameter. */
    void gestureChanged (int index, bool starting);

    /** After the constructor set the parameters' defaults: the tree is watched from here on,
        and no step is open. */
    void startUndoHistory();

    /** Message thread: inside the listener of a parameter other than the pattern, whose lock is
        held, the tree may be written but no other parameter set (their locks would nest in
        every order). */
    int insideValueListener = 0;

    /** The processor writes a plain value into the unit's record of a pattern; any thread,
        never blocking. */
    virtual void writeUnitRecord (int pattern, int valueIndex, float plain) noexcept = 0;

    /** The pattern (0..11) a plain "pattern_snapshot" value selects. */
    static int patternFromPlain (float plain) noexcept;

    /** The host-visible parameter of each index, filled as the processor creates them. */
    std::array<juce::RangedAudioParameter*, VkParams::count> parameterObjects {};

    VkPatternModel patternModel;

private:
    struct PatternStep;

    float showValue (int valueIndex, float normalised) noexcept override;
    void writeRecord (int pattern, int valueIndex, float normalised) noexcept override;
    int selectedPattern() const noexcept override;
    float parameterValue (int valueIndex) const noexcept override;
    void beforeRelease() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    void showPatternChanges();
    void recordPatternStep();
    void placePatternState (const VkPatternModel::State& state);
    void showShownValues();
    void showParameter (int index, float normalised);
    void writeParameterValuesToTree();
    void beginStepIfDue();
    juce::ValueTree treeChild (int index);
    void mirrorSnapshots();

    std::array<juce::ValueTree, VkParams::count> treeChildren;   // each parameter's in the tree
    std::atomic<bool> treeBehind { false };       // the tree may lack a parameter's value
    std::atomic<bool> stepBoundaryDue { false };  // a change off the message thread closed a step
    bool showing = false;                         // message thread only
    bool writingTree = false;                     // message thread only
    juce::uint32 mirroredRevision = ~0u;          // message thread only

    JUCE_DECLARE_NON_COPYABLE (VkParamBase)
};
