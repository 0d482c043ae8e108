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

/** The parameter layer of the processor: the parameter tree, the undo history, the parameter
    table, and the REZA pattern snapshots with pattern change, copy and paste, randomise and
    reset.

    The parameters' values and the snapshots live in one VkPatternModel, the source of truth: a
    pattern change, a paste, a parameter's change and a restore are commands to it, carried out
    in the order they were given on whichever thread holds it, without waiting (see
    VkPatternModel). Carrying one out sets the REZA parameters' values and the unit's twelve
    records at once, silently; the message thread then tells the parameters' listeners (the
    attachments, the parameter tree, the host) about values set that way, and mirrors the
    snapshots into rezaSnapshotTree and currentPattern, which are what the editor reads: both
    are touched on the message thread only.

    The undo history. Each undo step holds the whole state before and after it (WholeState: the
    58 values, the twelve snapshots, the pattern, the preset name and file); its undo and redo
    set that state as a host change would, telling the listeners only the values that change.
    VkUndoSteps decides where steps end; at every end the model keeps its state, in order with
    the commands around it (VkPatternModel::markBoundary), and the message thread makes one
    action of the change from the state at the last end (the baseline) to it, when there is
    any. The parameter tree keeps no history of its own (it is built without the undo manager).

    A restore by the host (restoreIsBaseline) is the bottom of the history: the history is
    cleared when it lands, on whichever thread it came, and the restored state becomes the
    baseline. A preset load and Initialize are one step each (performAsOneStep). */
class VkParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public VkPatternSnapshotHandler,
                    private VkPatternModel::Outputs
{
public:
    VkParamBase();
    ~VkParamBase() override;

    void timerCallback (int timerId) override;

    /** The preset name, the current preset file and whether that file may be overwritten. */
    struct PresetInfo
    {
        juce::String name, file;
        bool fileIsPreset = false;

        bool operator== (const PresetInfo& o) const   { return name == o.name && file == o.file && fileIsPreset == o.fileIsPreset; }
        bool operator!= (const PresetInfo& o) const   { return ! operator== (o); }
    };

    /** Everything an undo step puts back. */
    struct WholeState
    {
        VkPatternModel::State parameters;
        PresetInfo preset;

        bool operator== (const WholeState& o) const   { return parameters == o.parameters && preset == o.preset; }
        bool operator!= (const WholeState& o) const   { return ! operator== (o); }
    };

    /** The dispatch's part of a "pattern_snapshot" change, after the engine took the index; on
        any thread. */
    void changePattern (int newPattern) override;
    void pastePattern() override;
    void reservedSnapshotOperation() override;

    /** Fills a table with the 58 rows, leaving exactly 58 entries in each array. */
    static void buildParameterTable (VkParamTable& table);

    /** Sets parameter index (0..57) to normalised × its range end, on any thread, as host
        automation does: the parameter's listeners hear it on this thread, when it changes the
        value. Non-finite values and unknown indices are ignored; other values are clamped to
        0..1. */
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

    /** Message thread: undo or redo one step (the editor's undo and redo). A restore that
        landed meanwhile is taken in first (nothing before it can be undone), then the open step
        is closed. */
    void undoStep();
    void redoStep();

    /** Message thread: closes the open step now; it becomes an undo action when it changed
        anything. */
    void closeUndoStep();

    /** Message thread: what fn changes is one undo step of its own, the preset name and file
        included (a preset load, Initialize). */
    void performAsOneStep (const std::function<void()>& fn);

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
    /** The dispatch's part of a change (any thread), before anything else: ends the open step
        first when the change comes 50 ms or more after the last one, and notes what the
        parameter's listeners are told. */
    void parameterChanging (int index, float normalised);

    /** The dispatch's part of a change of a REZA parameter (value index 0..28, normalised). */
    void rezaValueChanged (int valueIndex, float normalised);

    /** The dispatch's part of a change of a parameter outside the snapshots, but the pattern. */
    void settingChanged (int index, float normalised);

    /** A change now that no parameter's listener reports (a paste, a preset load): ends the
        open step first when it is due. Any thread. */
    void noteParameterChange();

    /** Message thread: a control of the editor began or ended a gesture on a parameter. */
    void gestureChanged (int index, bool starting);

    /** After the constructor set the parameters' defaults: the baseline of the history, and no
        step open. */
    void startUndoHistory();

    /** While this thread holds the model: makes `state` the parameters' state, telling each
        parameter's listeners only when its value changes (the pattern first, then the others). */
    void installParameters (const VkPatternModel::State& state);

    /** While this thread holds the model, after a host's restore installed `restored`: the
        history is cleared when the message thread takes it in, and this state is where it
        starts. On the message thread that happens here. */
    void restoreIsBaseline (const WholeState& restored);

    /** Message thread, holding the model: what the history lacks (a restore, steps ended
        elsewhere) goes in; the values set silently are told; the snapshots are mirrored; the
        open step is closed when it is due. The poll runs it. */
    void catchUpHistory();

    /** The slot of a parameter outside the snapshots (but the pattern) in the model's
        settings, -1 for the others; and back. */
    static int settingSlot (int index) noexcept;
    static int settingIndex (int slot) noexcept;

    /** The normalised value a parameter takes for a normalised value (stepped ones round). */
    float snapped (int index, float normalised) const noexcept;

    /** The processor writes a plain value into the unit's record of a pattern; any thread,
        never blocking. */
    virtual void writeUnitRecord (int pattern, int valueIndex, float plain) noexcept = 0;

    /** Message thread: the preset name and file as they stand now, and set as an undo or redo
        puts them back. */
    virtual PresetInfo currentPresetInfo() = 0;
    virtual void showPresetInfo (const PresetInfo& info) = 0;

    /** Message thread: the preset name and file changed outside any undo step (a save): the
        history keeps them, and no undo brings back the ones before. */
    void keepPresetInfoInHistory();

    /** The pattern (0..11) a plain "pattern_snapshot" value selects. */
    static int patternFromPlain (float plain) noexcept;

    /** The host-visible parameter of each index, filled as the processor creates them. */
    std::array<juce::RangedAudioParameter*, VkParams::count> parameterObjects {};

    VkPatternModel patternModel;

private:
    struct UndoStep;

    float showValue (int valueIndex, float normalised) noexcept override;
    void writeRecord (int pattern, int valueIndex, float normalised) noexcept override;
    int selectedPattern() const noexcept override;
    float parameterValue (int valueIndex) const noexcept override;
    float settingValue (int slot) const noexcept override;
    void beforeRelease() override;

    WholeState captureState();
    void recordStepTo (const WholeState& end);
    bool takeRestore (bool clearHistory);
    void takeInPending();   // holding the model: a restore that landed, then the step ends kept since
    void closeStepHolding();
    void recordBoundariesIfFree();
    bool placeState (const WholeState& state, bool withPreset);
    void tellParameter (int index, float normalised);
    void tellShownValues();
    void mirrorSnapshots();

    WholeState baseline;                          // message thread only
    WholeState pendingRestore;                    // the model's holder
    bool restorePending = false;                  // the model's holder
    int oneStepDepth = 0;                         // message thread only
    std::array<std::atomic<float>, VkParams::count> told {};   // what each parameter's listeners heard last
    juce::uint32 mirroredRevision = ~0u;          // message thread only

    JUCE_DECLARE_NON_COPYABLE (VkParamBase)
};
