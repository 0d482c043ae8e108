#include "VkkorvixAudioProcessor.h"

#include "VkRangedParameter.h"

#include <cmath>

VkkorvixAudioProcessor::VkkorvixAudioProcessor()
{
    // Notes 36 to 47 select patterns 1 to 12, notes 60 to 84 set the transpose (-12..+12).
    for (int note = 36; note <= 47; ++note)
        midiKeyMap.set (note, { VkParams::patternSnapshot, (float) (note - 36) / 11.0f });

    for (int note = 60; note <= 84; ++note)
        midiKeyMap.set (note, { VkParams::globalTranspose, (float) (note - 60) / 24.0f });

    // The engine exists before the first parameter, so every initial value reaches it.
    engine = std::make_unique<VkKorvix_MainEngine>();
    engine->leaveDisplayToOwner();   // the poll publishes them
    VkKorvix_MainEngine::reserveMidiBuffer (generatedMidi);

    // Without the undo manager: the history records whole states (VkParamBase), and the tree
    // would record every value a second time.
    parameters = std::make_unique<juce::AudioProcessorValueTreeState> (*this, nullptr);

    parameterIds.clear();

    for (int i = 0; i < VkParams::count; ++i)
    {
        const auto& id = parameterTable->ids[i];
        const auto& name = parameterTable->names[i];

        auto* param = parameters->createAndAddParameter (std::make_unique<VkRangedParameter> (id, name, name,
                                                                                             parameterTable->ranges[i],
                                                                                             parameterTable->defaults[i]));
        parameterObjects[(size_t) i] = param;

        // Listening to the parameter itself: every change arrives with its index (nothing to
        // look up on the audio thread), also one the tree's cached copy would call unchanged.
        param->addListener (this);
        parameterIds.add (id);
        parameterChanged (id, parameterTable->defaults[i]);
    }

    parameters->state = juce::ValueTree ("ZIRUROVUZAVE");

    // What the editor reads of the snapshots; the message thread keeps it following the model.
    rezaSnapshotTree = createDefaultSnapshotTree();

    loadSettings();

    if (wantsStartSync (juce::PluginHostType()))
        engine->setStartSync (true);

    sharedPresetName = presetNameValue.toString();
    sharedPresetFile = currentPresetFile;

    // The initial values open no undo step; the message thread's poll starts here.
    startUndoHistory();
    stopTimer (0);
    startTimer (pollTimerId, pollIntervalMs);
}

VkkorvixAudioProcessor::~VkkorvixAudioProcessor()
{
    noteWake.setWatching (false);
    stopTimer (0);
    stopTimer (pollTimerId);

    for (auto* param : parameterObjects)
        if (param != nullptr)
            param->removeListener (this);

    engine.reset();
}

bool VkkorvixAudioProcessor::wantsStartSync (const juce::PluginHostType& host)
{
    return host.isCubase();
}

const juce::String VkkorvixAudioProcessor::getName() const   { return "VK-Korvix_free"; }

void VkkorvixAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    engine->prepareToPlay (sampleRate, maximumExpectedSamplesPerBlock);
}

void VkkorvixAudioProcessor::releaseResources() {}

bool VkkorvixAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // The audio is silence; offering more would let a VST 2 host see 64 outputs.
    const auto in = layouts.getMainInputChannelSet();
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && (in == juce::AudioChannelSet::stereo() || in.isDisabled());
}

void VkkorvixAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const int numSamples = buffer.getNumSamples();

    if (! playHeadHandedOver)
    {
        playHeadHandedOver = true;
        engine->setPlayHead (getPlayHead());
    }

    buffer.clear();

    // Note-ons go to the message thread; everything that came in is dropped from the output.
    if (midiInputEnabled.load())
    {
        for (const auto metadata : midiMessages)
        {
            if (metadata.samplePosition >= numSamples || metadata.numBytes < 3)
                continue;

            const auto* data = metadata.data;

            if ((data[0] & 0xf0) == 0x90 && data[2] != 0)
                incomingNotes.push (data[1]);
        }
    }

    // The thread that wakes the message thread for the notes learns the pace of the blocks.
    noteWake.blockEnded();

    generatedMidi.clear();

    if (numSamples > 0)
        engine->generateBlock (buffer, generatedMidi, numSamples);

    midiMessages.clear();
    midiMessages.addEvents (generatedMidi, 0, -1, 0);
}

double VkkorvixAudioProcessor::getTailLengthSeconds() const   { return 0.0; }
bool VkkorvixAudioProcessor::acceptsMidi() const              { return true; }
bool VkkorvixAudioProcessor::producesMidi() const             { return true; }

namespace
{
    std::atomic<VkkorvixAudioProcessor::EditorFactory> editorFactory { nullptr };
}

void VkkorvixAudioProcessor::setEditorFactory (EditorFactory factory) noexcept
{
    editorFactory = factory;
}

juce::AudioProcessorEditor* VkkorvixAudioProcessor::createEditor()
{
    const auto factory = editorFactory.load();
    return factory != nullptr ? factory (*this) : nullptr;
}

bool VkkorvixAudioProcessor::hasEditor() const
{
    return editorFactory.load() != nullptr;
}

int VkkorvixAudioProcessor::getNumPrograms()                           { return 1; }
int VkkorvixAudioProcessor::getCurrentProgram()                        { return 0; }
void VkkorvixAudioProcessor::setCurrentProgram (int)                   {}
const juce::String VkkorvixAudioProcessor::getProgramName (int)        { return {}; }
void VkkorvixAudioProcessor::changeProgramName (int, const juce::String&) {}

void VkkorvixAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    dispatchParameter (VkParams::indexOf (parameterID), newValue);
}

void VkkorvixAudioProcessor::parameterValueChanged (int parameterIndex, float newValue)
{
    if (! std::isfinite (newValue) || ! juce::isPositiveAndBelow (parameterIndex, VkParams::count))
        return;

    // The value the parameter takes for it: clamped, and rounded where the range has steps.
    if (auto* param = parameterObjects[(size_t) parameterIndex])
        dispatchParameter (parameterIndex, param->convertFrom0to1 (juce::jlimit (0.0f, 1.0f, newValue)));
}

void VkkorvixAudioProcessor::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    gestureChanged (parameterIndex, gestureIsStarting);
}

void VkkorvixAudioProcessor::dispatchParameter (int index, float newValue)
{
    // Any thread, the audio thread among them: nothing here allocates or waits.
    if (! std::isfinite (newValue) || ! juce::isPositiveAndBelow (index, VkParams::count))
        return;

    auto* param = parameterObjects[(size_t) index];
    const float normalised = param != nullptr ? param->convertTo0to1 (newValue) : newValue / VkParams::paramMax (index);

    // Before the change is carried out, so that a step it ends ends with what came before.
    parameterChanging (index, normalised);

    // The engine first, so that it holds the value before anything below. A REZA value goes to
    // the snapshots, which file it in the unit's record of the pattern it belongs to.
    const int rezaIndex = index - VkParams::firstRezaIndex;

    if (juce::isPositiveAndBelow (rezaIndex, VkParams::rezaCount))
    {
        rezaValueChanged (rezaIndex, normalised);
    }
    else
    {
        engine->setParameterByIndex (index, newValue);
        settingChanged (index, normalised);
    }

    switch (index)
    {
        case VkParams::globalRoot:
            requestedRoot.store (juce::jlimit (0, 12, (int) newValue));
            requestScaleChange();
            break;

        case VkParams::globalScale:
            requestedScale.store (juce::jlimit (0, VkScaleNoteTables::numScales - 1, (int) newValue));
            requestScaleChange();
            break;

        case VkParams::patternSnapshot:
            changePattern (patternFromPlain (newValue));
            break;

        case VkParams::seqType:
            seqType.store (juce::jlimit (0, 4, (int) newValue));
            break;

        case VkParams::midiInput:
            midiInputEnabled.store (newValue > 0.0f);
            break;

        default:
            break;
    }
}

void VkkorvixAudioProcessor::requestScaleChange()
{
    if (isMessageThreadContext())
        applyScaleChange();
    else
        scaleChangePending.store (true);
}

void VkkorvixAudioProcessor::applyScaleChange()
{
    scaleChangePending.store (false);
    scaleTables.rootNote = requestedRoot.load();
    scaleTables.scaleIndex = requestedScale.load();
    scaleTables.rebuildNoteMaps();
    publishScaleNotes();
}

void VkkorvixAudioProcessor::timerCallback (int timerId)
{
    if (timerId != pollTimerId)
        return;

    processPendingWork();
    scheduleNextPoll();
}

void VkkorvixAudioProcessor::editorOpened()
{
    ++openEditors;
    scheduleNextPoll();
}

void VkkorvixAudioProcessor::editorClosed()
{
    openEditors = juce::jmax (0, openEditors - 1);
    scheduleNextPoll();
}

void VkkorvixAudioProcessor::scheduleNextPoll()
{
    // With the editor open, the user can undo, redo or click a pattern within milliseconds of a
    // change made elsewhere, and the history has to have caught up by then: the poll runs every
    // millisecond. With it closed nothing answers that fast: every 20 ms, and back the moment an
    // open undo step is due to close (the last change may have come from another thread, which
    // cannot restart the timer).
    int interval = pollIntervalMs;

    if (openEditors > 0)
        interval = editorPollIntervalMs;
    else if (const auto due = undoSteps.msUntilDue(); due >= 0.0)
        interval = (int) juce::jlimit (1.0, (double) pollIntervalMs, std::ceil (due));

    if (getTimerInterval (pollTimerId) != interval)
        startTimer (pollTimerId, interval);

    // Incoming notes are applied within about a millisecond of their block. The editor's poll is
    // that quick already; without it, a thread looks for queued notes after each block and
    // brings the next tick forward, but only while notes can come in.
    noteWake.setWatching (openEditors == 0 && midiInputEnabled.load());
}

void VkkorvixAudioProcessor::processPendingWork()
{
    applyPendingPresetNameAndFile();

    {
        // Copies (reference-counted, no allocation) for saves on other threads.
        const juce::ScopedLock sl (pendingPresetLock);
        sharedPresetName = presetNameValue.toString();
        sharedPresetFile = currentPresetFile;
    }

    if (scaleChangePending.load())
        applyScaleChange();

    drainIncomingNotes();

    {
        // Only tries: a holder on another thread is carrying out commands, and the next poll
        // comes soon.
        const VkPatternModel::Scope hold (patternModel, false);

        if (hold.acquiredHere())
            catchUpHistory();
    }

    engine->publishDisplayValues();
}

void VkkorvixAudioProcessor::drainIncomingNotes()
{
    int note = 0;

    // Oldest first; a note without an entry has no effect. Notes the audio thread adds meanwhile
    // are applied in the same call.
    while (incomingNotes.pop (note))
    {
        if (midiKeyMap.contains (note))
        {
            const auto target = midiKeyMap[note];
            setParameterNormalised (target.parameterIndex, target.normalisedValue);
        }
    }
}

void VkkorvixAudioProcessor::writeUnitRecord (int pattern, int valueIndex, float plain) noexcept
{
    engine->setPatternValue (pattern, valueIndex, plain);
}

void VkkorvixAudioProcessor::setPresetNameAndFile (const juce::String& name, const juce::String& file, bool fileIsPreset)
{
    assignPresetNameAndFile (name, file, fileIsPreset);

    // A save, or a preset file that is gone: outside a load or an initialise, no undo brings
    // back the name and file before.
    keepPresetInfoInHistory();
}

VkParamBase::PresetInfo VkkorvixAudioProcessor::currentPresetInfo()
{
    applyPendingPresetNameAndFile();
    return { presetNameValue.toString(), currentPresetFile, currentPresetFileIsPreset };
}

void VkkorvixAudioProcessor::showPresetInfo (const PresetInfo& info)
{
    assignPresetNameAndFile (info.name, info.file, info.fileIsPreset);
}

void VkkorvixAudioProcessor::assignPresetNameAndFile (const juce::String& name, const juce::String& file, bool fileIsPreset)
{
    {
        const juce::ScopedLock sl (pendingPresetLock);
        pendingPresetName = name;
        pendingPresetFile = file;
        pendingPresetFileIsPreset = fileIsPreset;
        presetPending = true;
    }

    if (isMessageThreadContext())
        applyPendingPresetNameAndFile();
}

void VkkorvixAudioProcessor::applyPendingPresetNameAndFile()
{
    juce::String name, file;
    bool fileIsPreset = false;

    {
        const juce::ScopedLock sl (pendingPresetLock);

        if (! presetPending)
            return;

        presetPending = false;
        name = pendingPresetName;
        file = pendingPresetFile;
        fileIsPreset = pendingPresetFileIsPreset;
    }

    presetNameValue = name;
    currentPresetFile = file;
    currentPresetFileIsPreset = fileIsPreset;

    // A save on another thread sees the new name and file at once, not a tick later.
    const juce::ScopedLock sl (pendingPresetLock);
    sharedPresetName = name;
    sharedPresetFile = file;
}

std::pair<juce::String, juce::String> VkkorvixAudioProcessor::presetNameAndFileForSaving()
{
    if (isMessageThreadContext())
    {
        // A restore on another thread may have landed since the last poll.
        applyPendingPresetNameAndFile();
        return { presetNameValue.toString(), currentPresetFile };
    }

    const juce::ScopedLock sl (pendingPresetLock);

    if (presetPending)
        return { pendingPresetName, pendingPresetFile };

    return { sharedPresetName, sharedPresetFile };
}
