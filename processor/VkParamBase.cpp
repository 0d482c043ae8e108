#include "VkParamBase.h"

#include "VkStateValueSanitiser.h"

#include <cmath>

namespace
{
    const juce::Identifier snapshotTreeType ("snapshot_reza");

    // Property names of the 29 snapshot values, in table order.
    const std::array<juce::Identifier, VkParams::rezaCount>& rezaIds()
    {
        static const auto ids = []
        {
            std::array<juce::Identifier, VkParams::rezaCount> result;

            for (int k = 0; k < VkParams::rezaCount; ++k)
                result[(size_t) k] = juce::Identifier (VkParams::rows()[(size_t) (VkParams::firstRezaIndex + k)].id);

            return result;
        }();

        return ids;
    }
}

VkParamBase::VkParamBase()
{
    undoManager = std::make_unique<juce::UndoManager> (30000, 30);
    parameterTable = std::make_unique<VkParamTable>();
    buildParameterTable (*parameterTable);
    random.setSeedRandomly();
}

VkParamBase::~VkParamBase()
{
    stopTimer (0);
    stopTimer (1);

    // The tree refers to the undo manager, so it goes first.
    parameters.reset();
    undoManager.reset();
    parameterTable.reset();
}

void VkParamBase::timerCallback (int) {}

void VkParamBase::reservedSnapshotOperation() {}

void VkParamBase::buildParameterTable (VkParamTable& table)
{
    VkParams::fillTable (table);
}

bool VkParamBase::isMessageThreadContext() noexcept
{
    if (auto* mm = juce::MessageManager::getInstanceWithoutCreating())
        return mm->currentThreadHasLockedMessageManager();

    return false;
}

int VkParamBase::patternFromPlain (float plain) noexcept
{
    if (! std::isfinite (plain))
        return 0;

    return juce::jlimit (0, numPatterns - 1, (int) plain);
}

float VkParamBase::getParameterNormalised (int index) const
{
    if (parameters == nullptr || ! juce::isPositiveAndBelow (index, parameterIds.size()))
        return 0.0f;

    if (auto* param = parameters->getParameter (parameterIds[index]))
        return param->getValue();

    return 0.0f;
}

float VkParamBase::getParameterPlain (int index) const
{
    if (parameters == nullptr || ! juce::isPositiveAndBelow (index, parameterIds.size()))
        return 0.0f;

    if (auto* param = parameters->getParameter (parameterIds[index]))
        return param->convertFrom0to1 (param->getValue());

    return 0.0f;
}

void VkParamBase::setParameterNormalised (int index, float normalised)
{
    if (parameters == nullptr || ! juce::isPositiveAndBelow (index, parameterIds.size()) || ! std::isfinite (normalised))
        return;

    auto* param = parameters->getParameter (parameterIds[index]);

    if (param == nullptr)
        return;

    normalised = juce::jlimit (0.0f, 1.0f, normalised);

    if (! isMessageThreadContext() || ! parameters->state.isValid())
    {
        // Off the message thread the tree and the undo manager are not ours to touch: the
        // change goes the way host automation goes, and the tree follows on the message thread.
        param->setValueNotifyingHost (normalised);
        return;
    }

    // Stepped parameters are set to their snapped value, so the tree never holds a value that
    // the parameter would round (which would leave a stray undo step when the tree catches up).
    const float plain = param->convertFrom0to1 (normalised);
    auto value = parameters->getParameterAsValue (parameterIds[index]);

    if ((double) value.getValue() != (double) plain)
        value = (double) plain;
    else if (param->convertFrom0to1 (param->getValue()) != plain)
        param->setValueNotifyingHost (normalised);   // automation moved it; the tree lags behind
}

juce::ValueTree VkParamBase::createDefaultSnapshotTree()
{
    juce::ValueTree tree (snapshotTreeType);

    for (int p = 0; p < numPatterns; ++p)
    {
        juce::ValueTree child (snapshotChildType (p));

        for (int k = 0; k < VkParams::rezaCount; ++k)
        {
            const int index = VkParams::firstRezaIndex + k;
            const float normalised = VkParams::rows()[(size_t) index].defaultValue / VkParams::paramMax (index);
            child.setProperty (rezaIds()[(size_t) k], (double) normalised, nullptr);
        }

        tree.appendChild (child, nullptr);
    }

    return tree;
}

float VkParamBase::readSnapshotValue (const juce::ValueTree& child, const juce::Identifier& id)
{
    if (! child.isValid())
        return 0.0f;

    const auto value = VkStateValueSanitiser::finiteValue (child.getProperty (id));
    return value.has_value() ? VkStateValueSanitiser::clampNormalised (*value) : 0.0f;
}

VkParamBase::RezaValues VkParamBase::currentRezaPlainValues() const
{
    RezaValues values {};

    for (int k = 0; k < VkParams::rezaCount; ++k)
        values[(size_t) k] = getParameterPlain (VkParams::firstRezaIndex + k);

    return values;
}

void VkParamBase::requestPatternChange (int newPattern)
{
    if (isMessageThreadContext())
    {
        changePattern (newPattern);
        return;
    }

    // A restore installs its own pattern and snapshots.
    if (restoresInFlight.load() > 0)
        return;

    // One writer at a time: the framework calls a parameter's listeners under that parameter's
    // own lock, and only "pattern_snapshot" leads here, so host threads never write at once.
    const auto scope = patternQueueFifo.write (1);

    if (scope.blockSize1 + scope.blockSize2 == 0)
        return;   // the message thread is far behind; it still follows the parameter in the end

    auto& change = patternQueue[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
    change.pattern = newPattern;
    change.generation = snapshotGeneration.load();
    change.touched = touchedSinceLastChange.exchange (0);

    for (int k = 0; k < VkParams::rezaCount; ++k)
        change.leaving[(size_t) k] = getParameterNormalised (VkParams::firstRezaIndex + k);
}

void VkParamBase::noteRezaParameterChange (int index) noexcept
{
    const int k = index - VkParams::firstRezaIndex;

    if (juce::isPositiveAndBelow (k, VkParams::rezaCount) && ! isMessageThreadContext())
        touchedSinceLastChange.fetch_or (juce::uint32 (1) << k);
}

void VkParamBase::applyPendingPatternChange()
{
    if (restoresInFlight.load() > 0)
        return;

    const int numQueued = patternQueueFifo.getNumReady();
    const auto generation = snapshotGeneration.load();
    bool anyQueued = false;
    int current = 0;

    {
        const juce::ScopedLock sl (snapshotLock);
        current = currentPattern;
        int previous = current;

        // Replay the queued changes into the snapshots. The first one left the current pattern
        // with all the values the parameters held then; a pattern passed through on the way
        // keeps its snapshot, apart from the values the host set while it was selected.
        for (int i = 0; i < numQueued; ++i)
        {
            QueuedPatternChange change;

            {
                const auto scope = patternQueueFifo.read (1);
                change = patternQueue[(size_t) (scope.blockSize1 > 0 ? scope.startIndex1 : scope.startIndex2)];
            }

            if (change.generation != generation)
                continue;

            const auto mask = anyQueued ? change.touched : ~juce::uint32 (0);
            auto child = rezaSnapshotTree.getChildWithName (snapshotChildType (previous));

            if (child.isValid())
                for (int k = 0; k < VkParams::rezaCount; ++k)
                    if ((mask >> k) & 1u)
                        child.setProperty (rezaIds()[(size_t) k], (double) change.leaving[(size_t) k], nullptr);

            anyQueued = true;
            previous = juce::jlimit (0, numPatterns - 1, change.pattern);
        }
    }

    // The parameter has the last word, also after an overflow of the queue.
    const int target = patternFromPlain (getParameterPlain (VkParams::patternSnapshot));
    const auto keep = touchedSinceLastChange.exchange (0);

    if (anyQueued)
        switchPattern (target, false, keep);
    else if (target != current)
        switchPattern (target, true, 0);
}

void VkParamBase::changePattern (int newPattern)
{
    newPattern = juce::jlimit (0, numPatterns - 1, newPattern);

    // An undo or redo replays the recorded recall itself (and the undo manager refuses new
    // actions meanwhile), and a restore brings its own snapshots: both only move the index.
    if ((undoManager != nullptr && undoManager->isPerformingUndoRedo()) || restoresInFlight.load() > 0)
    {
        bool haveTree = false;

        {
            const juce::ScopedLock sl (snapshotLock);
            currentPattern = newPattern;
            haveTree = rezaSnapshotTree.isValid();
        }

        if (haveTree)
            syncUnitRecords();

        return;
    }

    switchPattern (newPattern, true, 0);
}

void VkParamBase::switchPattern (int newPattern, bool storeLeaving, juce::uint32 keepMask)
{
    RezaValues recalled {};

    {
        const juce::ScopedLock sl (snapshotLock);
        const int previous = currentPattern;
        currentPattern = newPattern;

        if (! rezaSnapshotTree.isValid() || rezaSnapshotSize <= 0)
            return;

        auto leaving = rezaSnapshotTree.getChildWithName (snapshotChildType (previous));

        if (storeLeaving && leaving.isValid())
            for (int k = 0; k < VkParams::rezaCount; ++k)
                leaving.setProperty (rezaIds()[(size_t) k],
                                     (double) getParameterNormalised (VkParams::firstRezaIndex + k), nullptr);

        const auto selected = rezaSnapshotTree.getChildWithName (snapshotChildType (newPattern));

        for (int k = 0; k < VkParams::rezaCount; ++k)
            recalled[(size_t) k] = readSnapshotValue (selected, rezaIds()[(size_t) k]);
    }

    for (int k = 0; k < VkParams::rezaCount; ++k)
        if (((keepMask >> k) & 1u) == 0)
            setParameterNormalised (VkParams::firstRezaIndex + k, recalled[(size_t) k]);

    pushRezaValuesToEngine();
}

void VkParamBase::copyOrPastePattern (int mode)
{
    if (mode != 0 && mode != 1)
        return;

    // The pattern shown must be the pattern selected before anything is copied or pasted.
    applyPendingPatternChange();

    const int pattern = patternFromPlain (getParameterPlain (VkParams::patternSnapshot));

    if (mode == 0)
    {
        copySource = pattern;
        return;
    }

    pasteTarget = pattern;

    if (pasteTarget != copySource
        && juce::isPositiveAndBelow (copySource, numPatterns)
        && juce::isPositiveAndBelow (pasteTarget, numPatterns))
        pastePattern();
}

void VkParamBase::pastePattern()
{
    if (! juce::isPositiveAndBelow (copySource, numPatterns) || ! juce::isPositiveAndBelow (pasteTarget, numPatterns))
        return;

    RezaValues recalled {};

    {
        const juce::ScopedLock sl (snapshotLock);

        if (! rezaSnapshotTree.isValid())
            return;

        const auto source = rezaSnapshotTree.getChildWithName (snapshotChildType (copySource));
        auto target = rezaSnapshotTree.getChildWithName (snapshotChildType (pasteTarget));

        if (target.isValid())
            for (const auto& id : rezaIds())
                target.setProperty (id, (double) readSnapshotValue (source, id), nullptr);

        const auto selected = rezaSnapshotTree.getChildWithName (snapshotChildType (currentPattern));

        for (int k = 0; k < VkParams::rezaCount; ++k)
            recalled[(size_t) k] = readSnapshotValue (selected, rezaIds()[(size_t) k]);
    }

    for (int k = 0; k < VkParams::rezaCount; ++k)
        setParameterNormalised (VkParams::firstRezaIndex + k, recalled[(size_t) k]);

    pushRezaValuesToEngine();
    pasteTarget = -1;
}

void VkParamBase::randomiseOrResetPitch (int mode)
{
    random.setSeedRandomly();

    for (int k = 0; k < 7; ++k)
        setParameterNormalised (VkParams::rezaPitch0 + k, mode == 0 ? random.nextFloat() : 0.0f);

    pushRezaValuesToEngine();
}

void VkParamBase::pushRezaValuesToEngine()
{
    for (int k = 0; k < VkParams::rezaCount; ++k)
    {
        const int index = VkParams::firstRezaIndex + k;

        if (juce::isPositiveAndBelow (index, parameterIds.size()))
            parameterChanged (parameterIds[index], getParameterPlain (index));
    }
}

void VkParamBase::syncUnitRecords()
{
    UnitRecords records {};

    {
        const juce::ScopedLock sl (snapshotLock);

        if (! rezaSnapshotTree.isValid())
            return;

        for (int p = 0; p < numPatterns; ++p)
        {
            if (p == currentPattern)
            {
                records[(size_t) p] = currentRezaPlainValues();
                continue;
            }

            const auto child = rezaSnapshotTree.getChildWithName (snapshotChildType (p));

            for (int k = 0; k < VkParams::rezaCount; ++k)
            {
                const int index = VkParams::firstRezaIndex + k;
                const float normalised = readSnapshotValue (child, rezaIds()[(size_t) k]);
                auto* param = parameters != nullptr && juce::isPositiveAndBelow (index, parameterIds.size())
                                  ? parameters->getParameter (parameterIds[index]) : nullptr;

                // The value the parameter would take on a recall, snapped like it.
                records[(size_t) p][(size_t) k] = param != nullptr ? param->convertFrom0to1 (normalised)
                                                                   : normalised * VkParams::paramMax (index);
            }
        }
    }

    writeUnitRecords (records);
}

void VkParamBase::installSnapshotTree (const juce::ValueTree& tree, int pattern)
{
    const juce::ScopedLock sl (snapshotLock);
    rezaSnapshotTree = tree;
    currentPattern = juce::jlimit (0, numPatterns - 1, pattern);
}
