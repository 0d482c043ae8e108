#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>

/** The pattern snapshots of the REZA sequencer: one child of the snapshot tree per pattern,
    holding the normalised values of the 29 REZA parameters, and the range end of every
    parameter index. The parameter layer implements the operations. */
class VkPatternSnapshotHandler
{
public:
    VkPatternSnapshotHandler();
    virtual ~VkPatternSnapshotHandler();

    /** Stores the REZA values into the pattern left and recalls the pattern selected (0..11). */
    virtual void changePattern (int newPattern) = 0;

    /** Writes the copied pattern's snapshot into the paste target and recalls it. */
    virtual void pastePattern() = 0;

    /** A third snapshot operation that other sequencer types may need; REZA has no use for it. */
    virtual void reservedSnapshotOperation() = 0;

    /** Number of patterns, and the type of the child of pattern p (0..11): "snap" + (p + 1). */
    static constexpr int numPatterns = 12;
    static juce::Identifier snapshotChildType (int pattern);

    /** The pattern (0..11) whose values the REZA parameters show, as the message thread shows
        it (the parameter layer keeps the snapshots themselves; this follows them). Message
        thread only. */
    int currentPattern = 0;

    /** "snapshot_reza" with the children "snap1".."snap12": the snapshots as the message thread
        shows them; writing into it changes no pattern. Invalid until the processor builds it.
        Message thread only. */
    juce::ValueTree rezaSnapshotTree;

    /** Range end of each parameter index 0..57. */
    std::map<int, float> paramMax;

    /** Number of parameters in a snapshot: the parameters with the indices 1 to 29. */
    int rezaSnapshotSize = 29;

private:
    JUCE_DECLARE_NON_COPYABLE (VkPatternSnapshotHandler)
};
