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
    // An undo or redo brings the recorded recall itself (and the undo manager refuses new
    // actions meanwhile), so it only moves the index. The undo manager is the message
    // thread's; a host's change during an undo is an ordinary pattern change.
    if (isMessageThreadContext() && undoManager != nullptr && undoManager->isPerformingUndoRedo())
        patternModel.follow (newPattern);
    else
        patternModel.select (newPattern);
}

void VkParamBase::rezaValueChanged (int valueIndex, float normalised)
{
    // A thread that holds the model sets REZA parameters only to show what the model already
    // holds (announcing values, a restore): such a change is an echo. Given as a command it
    // would come after the commands other threads left meanwhile, and undo them.
    if (patternModel.isHeldByThisThread())
        return;

    // On the message thread this runs inside the framework's lock of that parameter; telling
    // the tree about other parameters from here would nest their locks in every order. The
    // values wait for the next pattern change or the timer.
    const bool messageThread = isMessageThreadContext();

    if (messageThread)
        ++insideValueListener;

    patternModel.setValue (valueIndex, normalised);

    if (messageThread)
        --insideValueListener;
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

    if (insideValueListener == 0)
        announceShownValues();

    mirrorSnapshots();
}

void VkParamBase::showPatternChanges()
{
    // Only tries: a holder on another thread shows nothing here, and the next call comes soon.
    const VkPatternModel::Scope hold (patternModel, false);
}

void VkParamBase::announceShownValues()
{
    // An undo or redo refuses new actions; the values wait for the next call. Setting a value
    // below comes back here through the listener: one pass at a time.
    if (announcing || (undoManager != nullptr && undoManager->isPerformingUndoRedo()))
        return;

    const juce::ScopedValueSetter<bool> guard (announcing, true);

    // Held by this thread, so no other thread's command changes a value between reading it and
    // setting it: the tree, the undo history and the host receive what the model shows.
    for (auto mask = patternModel.takeValuesToAnnounce(); mask != 0; mask = patternModel.takeValuesToAnnounce())
        for (int k = 0; k < VkParams::rezaCount; ++k)
            if ((mask >> k) & 1u)
                announceValue (VkParams::firstRezaIndex + k, patternModel.getState().live[(size_t) k]);
}

void VkParamBase::announceValue (int index, float normalised)
{
    auto* param = parameterObjects[(size_t) index];

    if (param == nullptr || parameters == nullptr || ! parameters->state.isValid())
        return;

    const float plain = param->convertFrom0to1 (normalised);
    auto value = parameters->getParameterAsValue (parameterIds[index]);

    // The tree records the value in the undo history and tells the parameter's listeners (the
    // host among them) unless the tree's own copy of the value already matched it.
    if ((double) value.getValue() != (double) plain)
        value = (double) plain;

    // The tree held the value already, but the parameter's listeners were never told.
    if (auto* known = parameters->getRawParameterValue (parameterIds[index]); known != nullptr && known->load() != plain)
        param->sendValueChangedMessageToListeners (normalised);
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
