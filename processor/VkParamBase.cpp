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

    const juce::Identifier valueProperty ("value");
    const juce::Identifier idProperty ("id");

    bool sameModel (const VkPatternModel::State& a, const VkPatternModel::State& b)
    {
        return a.current == b.current && a.live == b.live && a.rows == b.rows;
    }
}

// A pattern change, a paste or a restore in the undo history: the whole model before and after
// it. Recorded after the change was made, so its first perform does nothing.
struct VkParamBase::PatternStep : public juce::UndoableAction
{
    PatternStep (VkParamBase& o, const VkPatternModel::State& b, const VkPatternModel::State& a)
        : owner (o), before (b), after (a) {}

    bool perform() override
    {
        if (recorded)
            owner.placePatternState (after);

        recorded = true;
        return true;
    }

    bool undo() override
    {
        owner.placePatternState (before);
        return true;
    }

    int getSizeInUnits() override   { return (int) (sizeof (*this) / 64); }

    VkParamBase& owner;
    const VkPatternModel::State before, after;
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

    auto* param = parameterObjects[(size_t) index];

    if (param == nullptr)
        return;

    normalised = juce::jlimit (0.0f, 1.0f, normalised);

    if (! isMessageThreadContext() || ! parameters->state.isValid() || index == VkParams::patternSnapshot)
    {
        // Off the message thread the tree and the undo manager are not ours to touch: the
        // change goes the way host automation goes, and the tree follows on the message thread.
        // A pattern change goes into the history as a whole, recorded where it is carried out.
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
    // Also inside an undo or redo: the step's own action then puts back the whole model.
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

    {
        // Held while the recalled values reach the parameter tree, so they go into the undo
        // history with the paste.
        const VkPatternModel::Scope hold (patternModel, true);
        patternModel.paste (copySource, pasteTarget);
    }

    pasteTarget = -1;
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

void VkParamBase::beforeRelease()
{
    if (! isMessageThreadContext())
        return;

    recordPatternStep();

    if (insideValueListener == 0)
        showShownValues();

    mirrorSnapshots();
}

void VkParamBase::showPatternChanges()
{
    // Only tries: a holder on another thread shows nothing here, and the next call comes soon.
    const VkPatternModel::Scope hold (patternModel, false);
}

//==============================================================================
void VkParamBase::noteParameterChange()
{
    treeBehind.store (true);

    if (! undoSteps.noteChange())
        return;

    if (isMessageThreadContext() && undoManager != nullptr && ! undoManager->isPerformingUndoRedo()
        && parameters != nullptr && parameters->state.isValid())
        closeUndoStep();
    else
        stepBoundaryDue.store (true);
}

void VkParamBase::beginStepIfDue()
{
    if (stepBoundaryDue.exchange (false))
        undoManager->beginNewTransaction();
}

void VkParamBase::recordHistory()
{
    if (undoManager == nullptr || undoManager->isPerformingUndoRedo() || parameters == nullptr || ! parameters->state.isValid())
        return;

    beginStepIfDue();
    showPatternChanges();
    writeParameterValuesToTree();
}

void VkParamBase::closeUndoStep()
{
    recordHistory();

    if (undoManager != nullptr)
        undoManager->beginNewTransaction();
}

void VkParamBase::undoStep()
{
    recordHistory();

    if (undoManager != nullptr && undoManager->canUndo())
        undoManager->undo();
}

void VkParamBase::redoStep()
{
    recordHistory();

    if (undoManager != nullptr && undoManager->canRedo())
        undoManager->redo();
}

void VkParamBase::gestureChanged (int index, bool starting)
{
    if (! isMessageThreadContext() || undoManager == nullptr)
        return;

    if (starting)
    {
        // The control began a new transaction for its gesture just before. What the history
        // still lacks belongs to the step before: recorded now, it would take that transaction,
        // so the gesture gets another. Inside the parameter's lock: nothing shown from here.
        const bool gestureBegan = undoManager->getNumActionsInCurrentTransaction() == 0;
        ++insideValueListener;
        recordHistory();
        --insideValueListener;

        if (gestureBegan && undoManager->getNumActionsInCurrentTransaction() > 0)
            undoManager->beginNewTransaction();
    }

    undoSteps.gestureChanged (index, starting);
}

void VkParamBase::startUndoHistory()
{
    for (int i = 0; i < parameterIds.size() && i < VkParams::count; ++i)
        treeChildren[(size_t) i] = parameters->state.getChildWithProperty (idProperty, parameterIds[i]);

    parameters->state.addListener (this);
    undoSteps.reset();
    stepBoundaryDue.store (false);
}

void VkParamBase::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // A value that the framework's own flush brought to the tree, with no parameter callback
    // (a change made off the message thread, seen first by the tree's timer): it is recorded in
    // the step open now, so it opens or extends it; a pattern change goes into the history with
    // it, at once.
    if (writingTree || property != valueProperty || undoManager == nullptr || undoManager->isPerformingUndoRedo()
        || ! isMessageThreadContext())
        return;

    noteParameterChange();

    if (tree.getProperty (idProperty).toString() == parameterIds[VkParams::patternSnapshot])
        showPatternChanges();
}

void VkParamBase::recordPatternStep()
{
    if (undoManager == nullptr || undoManager->isPerformingUndoRedo())
        return;

    VkPatternModel::State before;

    if (! patternModel.takeStep (before) || sameModel (before, patternModel.getState()))
        return;

    beginStepIfDue();
    undoManager->perform (new PatternStep (*this, before, patternModel.getState()));
}

void VkParamBase::placePatternState (const VkPatternModel::State& state)
{
    {
        const VkPatternModel::Scope hold (patternModel, true);
        patternModel.install (state);

        // The undo's own change, not a new step.
        VkPatternModel::State ignored;
        patternModel.takeStep (ignored);
    }

    showParameter (VkParams::patternSnapshot, (float) state.current / (float) (numPatterns - 1));
}

void VkParamBase::showShownValues()
{
    // Setting a value below comes back here through the listener: one pass at a time.
    if (showing)
        return;

    const juce::ScopedValueSetter<bool> guard (showing, true);

    // Held by this thread, so no other thread's command changes a value between reading it and
    // showing it: the tree and the host receive what the model shows. The history has the
    // values already, in the step's action.
    for (auto mask = patternModel.takeValuesToAnnounce(); mask != 0; mask = patternModel.takeValuesToAnnounce())
        for (int k = 0; k < VkParams::rezaCount; ++k)
            if ((mask >> k) & 1u)
                showParameter (VkParams::firstRezaIndex + k, patternModel.getState().live[(size_t) k]);

    // The tree follows the pattern, unless the parameter has moved on already (its command
    // waits): the parameter is never set back from here.
    const int current = patternModel.getState().current;

    if (selectedPattern() == current)
        showParameter (VkParams::patternSnapshot, (float) current / (float) (numPatterns - 1));
}

void VkParamBase::showParameter (int index, float normalised)
{
    auto* param = parameterObjects[(size_t) index];

    if (param == nullptr || parameters == nullptr)
        return;

    const float plain = param->convertFrom0to1 (normalised);
    auto* known = parameters->getRawParameterValue (parameterIds[index]);

    // The pattern is never set silently: when the parameter holds the value, its listeners are
    // being told or have been (this may run inside that call, before the tree's own listener).
    // The tree's copy takes the value first, so the tree does not set it and tell them again.
    if (index == VkParams::patternSnapshot && known != nullptr && param->convertFrom0to1 (param->getValue()) == plain)
        known->store (plain);

    // Without the undo manager: the history holds this change in its own way. The tree then
    // sets the parameter and tells its listeners (the host among them) if they held another
    // value.
    if (auto child = treeChild (index); child.isValid() && (float) child.getProperty (valueProperty) != plain)
    {
        const juce::ScopedValueSetter<bool> guard (writingTree, true);
        child.setProperty (valueProperty, (double) plain, nullptr);
    }

    // The tree held the value already, but the parameter's listeners were never told.
    if (known != nullptr && known->load() != plain)
        param->setValueNotifyingHost (normalised);
}

void VkParamBase::writeParameterValuesToTree()
{
    if (! treeBehind.exchange (false))
        return;

    for (int i = 0; i < VkParams::count; ++i)
    {
        auto* param = parameterObjects[(size_t) i];
        auto* known = parameters->getRawParameterValue (parameterIds[i]);
        auto child = treeChild (i);

        if (i == VkParams::patternSnapshot || param == nullptr || known == nullptr || ! child.isValid())
            continue;

        // What the tree's own flush would write, without waiting for it: the tree's copy of the
        // value, which sets nothing back. Not while that copy lags the parameter: the change is
        // still being told (this may run inside its listener, or inside the tree's own write),
        // or the model set the value silently and shows it next. A later call takes it.
        const auto value = known->load();

        if (param->convertFrom0to1 (param->getValue()) != value)
        {
            treeBehind.store (true);
            continue;
        }

        if ((float) child.getProperty (valueProperty) != value)
        {
            const juce::ScopedValueSetter<bool> guard (writingTree, true);
            child.setProperty (valueProperty, (double) value, undoManager.get());
        }
    }
}

juce::ValueTree VkParamBase::treeChild (int index)
{
    if (! juce::isPositiveAndBelow (index, VkParams::count))
        return {};

    return treeChildren[(size_t) index];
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
