#include "VkParamBase.h"

#include "VkStateValueSanitiser.h"

#include <cmath>

namespace
{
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

// One undo step: the whole state before and after it. Recorded once the step has ended, so its
// first perform does nothing.
struct VkParamBase::UndoStep : public juce::UndoableAction
{
    UndoStep (VkParamBase& o, const WholeState& b, const WholeState& a)
        : owner (o), before (b), after (a), presetChanges (b.preset != a.preset) {}

    bool perform() override
    {
        const bool first = ! recorded;
        recorded = true;
        return first || owner.placeState (after, presetChanges);
    }

    // False only when a host's restore landed meanwhile: the manager then clears the history.
    bool undo() override                { return owner.placeState (before, presetChanges); }

    // In bytes, as the framework's own actions count: the manager's 30000 units then keep its
    // minimum of 30 steps.
    int getSizeInUnits() override       { return (int) sizeof (*this); }

    VkParamBase& owner;
    const WholeState before, after;
    const bool presetChanges;   // only a step that changed them (a load, Initialize) sets them
    bool recorded = false;
};

VkParamBase::VkParamBase()
    : patternModel (*this, defaultSnapshotRow())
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

    // The tree's parameters are listened to by the history's owner: the tree goes first.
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
    if (! juce::isPositiveAndBelow (index, VkParams::count))
        return 0.0f;

    if (auto* param = parameterObjects[(size_t) index])
        return param->getValue();

    return 0.0f;
}

float VkParamBase::getParameterPlain (int index) const
{
    if (! juce::isPositiveAndBelow (index, VkParams::count))
        return 0.0f;

    if (auto* param = parameterObjects[(size_t) index])
        return param->convertFrom0to1 (param->getValue());

    return 0.0f;
}

void VkParamBase::setParameterNormalised (int index, float normalised)
{
    if (parameters == nullptr || ! juce::isPositiveAndBelow (index, VkParams::count) || ! std::isfinite (normalised))
        return;

    // Straight to the parameter, on any thread: the dispatch carries the change out where it is
    // made, and the undo history takes it at the end of its step.
    tellParameter (index, juce::jlimit (0.0f, 1.0f, normalised));
}

float VkParamBase::snapped (int index, float normalised) const noexcept
{
    if (auto* param = parameterObjects[(size_t) index])
        return param->convertTo0to1 (param->convertFrom0to1 (normalised));

    return normalised;
}

int VkParamBase::settingSlot (int index) noexcept
{
    if (index == VkParams::seqType)
        return 0;

    if (index > VkParams::patternSnapshot && index < VkParams::count)
        return index - VkParams::patternSnapshot;

    return -1;
}

int VkParamBase::settingIndex (int slot) noexcept
{
    return slot == 0 ? VkParams::seqType : VkParams::patternSnapshot + slot;
}

VkPatternModel::Row VkParamBase::defaultSnapshotRow()
{
    VkPatternModel::Row values {};

    for (int k = 0; k < VkParams::rezaCount; ++k)
    {
        const int index = VkParams::firstRezaIndex + k;
        values[(size_t) k] = VkParams::rows()[(size_t) index].defaultValue / VkParams::paramMax (index);
    }

    return values;
}

const juce::Identifier VkParamBase::snapshotTreeType ("snapshot_reza");

juce::ValueTree VkParamBase::snapshotTreeFrom (const VkPatternModel::Rows& rows)
{
    juce::ValueTree tree (snapshotTreeType);

    for (int p = 0; p < numPatterns; ++p)
    {
        juce::ValueTree child (snapshotChildType (p));

        for (int k = 0; k < VkParams::rezaCount; ++k)
            child.setProperty (rezaIds()[(size_t) k], (double) rows[(size_t) p][(size_t) k], nullptr);

        tree.appendChild (child, nullptr);
    }

    return tree;
}

juce::ValueTree VkParamBase::createDefaultSnapshotTree()
{
    VkPatternModel::Rows rows;
    rows.fill (defaultSnapshotRow());
    return snapshotTreeFrom (rows);
}

float VkParamBase::readSnapshotValue (const juce::ValueTree& child, const juce::Identifier& id)
{
    if (! child.isValid())
        return 0.0f;

    const auto value = VkStateValueSanitiser::finiteValue (child.getProperty (id));
    return value.has_value() ? VkStateValueSanitiser::clampNormalised (*value) : 0.0f;
}

//==============================================================================
void VkParamBase::changePattern (int newPattern)
{
    // Also inside an undo or redo, which installed the pattern already: then nothing happens.
    patternModel.select (newPattern);
}

void VkParamBase::rezaValueChanged (int valueIndex, float normalised)
{
    // A thread that holds the model sets REZA parameters only to show what the model already
    // holds (announcing values, a restore): such a change is an echo. Given as a command it
    // would come after the commands other threads left meanwhile, and undo them.
    if (patternModel.isHeldByThisThread())
        return;

    patternModel.setValue (valueIndex, normalised);
}

void VkParamBase::settingChanged (int index, float normalised)
{
    const int slot = settingSlot (index);

    // As above: the holder sets them only to show what it installed.
    if (slot >= 0 && ! patternModel.isHeldByThisThread())
        patternModel.setSetting (slot, normalised);
}

void VkParamBase::copyOrPastePattern (int mode)
{
    if (mode != 0 && mode != 1)
        return;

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

    // A change that no parameter reports: the step before it ends first when it is due.
    noteParameterChange();
    patternModel.paste (copySource, pasteTarget);
    pasteTarget = -1;

    if (isMessageThreadContext())
        recordBoundariesIfFree();
}

void VkParamBase::randomiseOrResetPitch (int mode)
{
    random.setSeedRandomly();

    for (int k = 0; k < 7; ++k)
        setParameterNormalised (VkParams::rezaPitch0 + k, mode == 0 ? random.nextFloat() : 0.0f);
}

VkPatternModel::State VkParamBase::readPatternState()
{
    const VkPatternModel::Scope hold (patternModel, true);
    return patternModel.getState();
}

//==============================================================================
float VkParamBase::showValue (int valueIndex, float normalised) noexcept
{
    auto* param = parameterObjects[(size_t) (VkParams::firstRezaIndex + valueIndex)];

    if (param == nullptr)
        return normalised;

    // The parameter's own value, an atomic: no listener, no lock.
    param->setValue (normalised);
    return param->convertTo0to1 (param->convertFrom0to1 (normalised));
}

void VkParamBase::writeRecord (int pattern, int valueIndex, float normalised) noexcept
{
    const int index = VkParams::firstRezaIndex + valueIndex;

    if (auto* param = parameterObjects[(size_t) index])
        writeUnitRecord (pattern, valueIndex, param->convertFrom0to1 (normalised));
    else
        writeUnitRecord (pattern, valueIndex, normalised * VkParams::paramMax (index));
}

int VkParamBase::selectedPattern() const noexcept
{
    return patternFromPlain (getParameterPlain (VkParams::patternSnapshot));
}

float VkParamBase::parameterValue (int valueIndex) const noexcept
{
    return getParameterNormalised (VkParams::firstRezaIndex + valueIndex);
}

float VkParamBase::settingValue (int slot) const noexcept
{
    return getParameterNormalised (settingIndex (slot));
}

void VkParamBase::beforeRelease()
{
    // Only the mirror here: a release may come inside a parameter's listener (whose lock is
    // held), where no other parameter may be set; the values set silently are told by the
    // poll and by the operations that install a state.
    if (isMessageThreadContext())
        mirrorSnapshots();
}

//==============================================================================
void VkParamBase::parameterChanging (int index, float normalised)
{
    // Before the change is carried out, so that a step it ends ends with what came before.
    noteParameterChange();

    if (juce::isPositiveAndBelow (index, VkParams::count))
        told[(size_t) index].store (normalised);
}

void VkParamBase::noteParameterChange()
{
    if (! undoSteps.noteChange())
        return;

    // The model keeps its state once every command given before is carried out, before this
    // change's own; on the message thread the history takes it at once when it can.
    patternModel.markBoundary();

    if (isMessageThreadContext())
        recordBoundariesIfFree();
}

void VkParamBase::gestureChanged (int index, bool starting)
{
    if (! isMessageThreadContext())
        return;

    if (undoSteps.gestureChanged (index, starting))
    {
        // Inside the parameter's lock (the framework holds it while it tells its listeners):
        // the model is not waited for here.
        patternModel.markBoundary();
        recordBoundariesIfFree();
    }
}

void VkParamBase::startUndoHistory()
{
    const VkPatternModel::Scope hold (patternModel, true);
    patternModel.clearBoundaries();
    baseline = captureState();
    undoSteps.reset();
}

VkParamBase::WholeState VkParamBase::captureState()
{
    jassert (patternModel.isHeldByThisThread());
    return { patternModel.getState(), currentPresetInfo() };
}

void VkParamBase::recordStepTo (const WholeState& end)
{
    if (end != baseline && undoManager != nullptr)
    {
        undoManager->beginNewTransaction();
        undoManager->perform (new UndoStep (*this, baseline, end));
        undoManager->beginNewTransaction();
    }

    baseline = end;
}

bool VkParamBase::takeRestore (bool clearHistory)
{
    if (! restorePending)
        return false;

    restorePending = false;

    if (clearHistory && undoManager != nullptr)
        undoManager->clearUndoHistory();

    baseline = pendingRestore;
    return true;
}

void VkParamBase::takeInPending()
{
    // A restore first: the ends kept before it were cleared with it, those after it build on it.
    takeRestore (true);

    // The preset name and file change only on the message thread, at ends of steps of their
    // own: as they stand now, they stood at these ends.
    for (int i = 0; i < patternModel.getNumBoundaries(); ++i)
        recordStepTo ({ patternModel.getBoundary (i), currentPresetInfo() });

    patternModel.clearBoundaries();
}

void VkParamBase::closeStepHolding()
{
    takeInPending();
    tellShownValues();
    recordStepTo (captureState());
    undoSteps.reset();
}

void VkParamBase::recordBoundariesIfFree()
{
    if (undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    // Only when this call takes the model: an outer holder on this thread may be halfway
    // through a change, and another thread's may not be waited for here.
    const VkPatternModel::Scope hold (patternModel, false);

    if (! hold.acquiredHere())
        return;

    takeInPending();
}

void VkParamBase::catchUpHistory()
{
    jassert (patternModel.isHeldByThisThread());

    if (undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    takeInPending();
    tellShownValues();
    mirrorSnapshots();

    if (undoSteps.closeIfDue())
        recordStepTo (captureState());
}

void VkParamBase::closeUndoStep()
{
    if (! isMessageThreadContext() || undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    const VkPatternModel::Scope hold (patternModel, true);
    closeStepHolding();
}

void VkParamBase::undoStep()
{
    if (! isMessageThreadContext() || undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    // Held throughout: a restore on another thread lands before all of this or after it.
    const VkPatternModel::Scope hold (patternModel, true);
    closeStepHolding();

    if (undoManager->canUndo())
        undoManager->undo();
}

void VkParamBase::redoStep()
{
    if (! isMessageThreadContext() || undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    const VkPatternModel::Scope hold (patternModel, true);
    takeInPending();
    tellShownValues();

    // An edit since the last step leaves nothing to redo (closed, it would clear what there
    // was), and its step stays open.
    if (captureState() != baseline)
        return;

    if (undoManager->canRedo())
        undoManager->redo();
}

void VkParamBase::performAsOneStep (const std::function<void()>& fn)
{
    if (! isMessageThreadContext())
        return;

    closeUndoStep();

    {
        const juce::ScopedValueSetter<int> inside (oneStepDepth, oneStepDepth + 1);
        fn();
    }

    closeUndoStep();
}

void VkParamBase::keepPresetInfoInHistory()
{
    if (isMessageThreadContext() && oneStepDepth == 0)
        baseline.preset = currentPresetInfo();
}

void VkParamBase::restoreIsBaseline (const WholeState& restored)
{
    jassert (patternModel.isHeldByThisThread());

    // What the model kept at ends of steps before (and during) the restore is history that the
    // restore clears.
    patternModel.clearBoundaries();
    pendingRestore = restored;
    restorePending = true;

    if (isMessageThreadContext() && undoManager != nullptr && ! undoManager->isPerformingUndoRedo())
    {
        takeRestore (true);
        mirrorSnapshots();
    }
}

bool VkParamBase::placeState (const WholeState& state, bool withPreset)
{
    const VkPatternModel::Scope hold (patternModel, true);

    // An undo or redo called straight on the manager, with a host's restore not yet taken in:
    // nothing before the restore may come back. False makes the manager clear the history.
    if (takeRestore (false))
        return false;

    installParameters (state.parameters);

    if (withPreset)
        showPresetInfo (state.preset);

    mirrorSnapshots();

    // The listeners' echoes of the values told are no step of their own.
    patternModel.clearBoundaries();
    baseline = captureState();
    undoSteps.reset();
    return true;
}

void VkParamBase::installParameters (const VkPatternModel::State& state)
{
    jassert (patternModel.isHeldByThisThread());

    // The model first, so every pattern record of the unit plays the state at once and the
    // parameter changes below find it in place (each one is then an echo).
    patternModel.install (state);

    tellParameter (VkParams::patternSnapshot, (float) patternModel.getState().current / (float) (numPatterns - 1));

    for (int slot = 0; slot < VkPatternModel::numSettings; ++slot)
        tellParameter (settingIndex (slot), patternModel.getState().settings[(size_t) slot]);

    tellShownValues();
}

void VkParamBase::tellParameter (int index, float normalised)
{
    auto* param = parameterObjects[(size_t) index];

    if (param == nullptr)
        return;

    // Only a change: a value the listeners heard already is not told again (the host would
    // take it for an edit).
    const auto value = snapped (index, normalised);

    if (param->getValue() != value || told[(size_t) index].load() != value)
        param->setValueNotifyingHost (value);
}

void VkParamBase::tellShownValues()
{
    // Held by this thread, so no other thread's command changes a value between reading it and
    // telling it: the listeners hear what the model shows.
    jassert (patternModel.isHeldByThisThread());
    bool toldAny = false;

    for (auto mask = patternModel.takeValuesToAnnounce(); mask != 0; mask = patternModel.takeValuesToAnnounce())
    {
        for (int k = 0; k < VkParams::rezaCount; ++k)
        {
            if (((mask >> k) & 1u) == 0)
                continue;

            const int index = VkParams::firstRezaIndex + k;
            const auto value = patternModel.getState().live[(size_t) k];

            if (auto* param = parameterObjects[(size_t) index]; param != nullptr && told[(size_t) index].load() != value)
            {
                param->setValueNotifyingHost (value);
                toldAny = true;
            }
        }
    }

    // The tree that the framework keeps of the parameters follows now rather than on its own
    // timer (a host's generic editor and the state it copies read it).
    if (toldAny && parameters != nullptr && isMessageThreadContext())
        parameters->copyState();
}

void VkParamBase::mirrorSnapshots()
{
    if (patternModel.getRevision() == mirroredRevision || ! rezaSnapshotTree.isValid())
        return;

    mirroredRevision = patternModel.getRevision();
    const auto& state = patternModel.getState();

    for (int p = 0; p < numPatterns; ++p)
    {
        auto child = rezaSnapshotTree.getChildWithName (snapshotChildType (p));

        if (! child.isValid())
        {
            child = juce::ValueTree (snapshotChildType (p));
            rezaSnapshotTree.addChild (child, p, nullptr);
        }

        for (int k = 0; k < VkParams::rezaCount; ++k)
            child.setProperty (rezaIds()[(size_t) k], (double) state.rows[(size_t) p][(size_t) k], nullptr);
    }

    currentPattern = state.current;
}
