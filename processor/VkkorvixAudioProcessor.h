#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "PluginSettingState.h"
#include "VkKorvix_MainEngine.h"
#include "VkNoteWake.h"
#include "VkParamBase.h"

#include <atomic>
#include <functional>
#include <memory>

/** The plug-in object the host sees: a MIDI step sequencer with 58 automatable parameters that
    replaces the block's MIDI with the notes of its engine, on channel 1.

    Threads. processBlock runs on the host's audio thread and only queues incoming note-ons for
    the message thread. A parameter change reaches the processor on whichever thread made it
    (the audio thread too, in hosts that automate there), as a listener of each parameter: it
    goes to the engine and to the pattern snapshots at once, by index, without allocating or
    waiting, and leaves everything that touches the parameter tree, the undo manager or a
    juce::Value to the message thread. A poll on the message thread (every 20 ms, every
    millisecond while the editor is open) applies queued notes oldest first, shows what changed elsewhere, publishes the engine's display values and
    brings the undo history up to date; while an undo step is open it also comes back the moment
    the step is due to close, 50 ms after the last parameter change (VkUndoSteps). While "Midi
    Note Input" is on and no editor is open, VkNoteWake brings it forward within about a
    millisecond of a block that queued notes. */
class VkkorvixAudioProcessor : public juce::AudioProcessor,
                               public VkParamBase,
                               public PluginSettingState,
                               public juce::AudioProcessorParameter::Listener
{
public:
    VkkorvixAudioProcessor();
    ~VkkorvixAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    /** A new editor from the installed factory, or nothing when none is installed. */
    juce::AudioProcessorEditor* createEditor() override;

    /** Whether an editor factory is installed: always in the plug-in. */
    bool hasEditor() const override;

    /** How the processor builds its editor. The editor lives in gui/, which builds on this
        library, so whoever links both installs it: the plug-in's entry point before it creates
        the processor, and tests that open editors through createEditor. Message thread. */
    using EditorFactory = juce::AudioProcessorEditor* (*) (VkkorvixAudioProcessor&);
    static void setEditorFactory (EditorFactory factory) noexcept;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    // The state document: host state and preset files. A host's restore (setStateInformation,
    // on any thread) is the bottom of the undo history; readStateXml applies a document as an
    // edit (undoable). Both tell the host only the values that change.
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    std::unique_ptr<juce::XmlElement> createStateXml();
    void writeStateXml (juce::XmlElement& xml);
    void readStateXml (const juce::XmlElement* xml);

    /** Message thread (the editor's preset menu): reads a preset file with the safe reader and
        applies it as one undo step (an undo puts back every value, the snapshots, the pattern
        and the preset name and file); the file becomes the current preset file. Returns an
        empty text on success, else why the file was not loaded, as a sentence for the user
        that does not name the file (the state is then left as it was): the reader's reason, or
        that the document is not a preset of this plug-in. */
    juce::String loadPresetFile (const juce::File& file);

    /** Whether a file may be overwritten as a preset: an existing regular file with the
        extension ".vkpreset" (any case), named by an absolute path. */
    static bool isOverwritablePresetFile (const juce::String& path);

    /** Sets the preset name, the current preset file and whether that file may be overwritten,
        together, for the message thread and for saves on other threads. The editor's preset
        commands call it on the message thread after a save, an initialise or a failed load.
        Inside performAsOneStep (Initialize) the change is part of that undo step; otherwise
        (a save) the undo history keeps the new name and file, and no undo brings back the
        old ones. */
    void setPresetNameAndFile (const juce::String& name, const juce::String& file, bool fileIsPreset);

    /** The parameter dispatch by id, with a value in the parameter's own range; the constructor
        hands every default in through it. Changes made later arrive by index (below). */
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void timerCallback (int timerId) override;

    /** Message thread: does what other threads left for it (queued notes, showing pattern
        changes and scale changes made elsewhere, preset names of a restore, recording changes
        in the undo history and closing its step, the engine's display values). The poll runs it
        every 20 ms (every millisecond while the editor is open), at the moment an open undo
        step is due to close, and as soon as noteWake sees queued notes. */
    void processPendingWork();

    /** Message thread: the editor opened or closed; while one is open the poll runs every
        millisecond. */
    void editorOpened();
    void editorClosed();

    /** Whether a host asks for the engine's start sync: every host of the Cubase family. */
    static bool wantsStartSync (const juce::PluginHostType& host);

    // Other threads cannot wake the message thread (the audio thread may not even post), so it
    // looks for their work itself: often enough that the editor's played step moves smoothly,
    // seldom enough that an instance without its editor costs next to nothing. While the editor
    // is open the user can undo or click within milliseconds of a change from elsewhere, and the
    // history must have it by then. Incoming notes have a watch of their own (noteWake).
    static constexpr int pollTimerId = 1;
    static constexpr int pollIntervalMs = 20;
    static constexpr int editorPollIntervalMs = 1;
    int openEditors = 0;   // message thread only

    std::unique_ptr<VkKorvix_MainEngine> engine;
    bool playHeadHandedOver = false;

    // Runs the poll's tick at once when the audio thread has queued notes (without an editor,
    // while "Midi Note Input" is on); scheduleNextPoll starts and stops it.
    VkNoteWake noteWake { incomingNotes, [this] { timerCallback (pollTimerId); } };

protected:
    void writeUnitRecord (int pattern, int valueIndex, float plain) noexcept override;
    PresetInfo currentPresetInfo() override;
    void showPresetInfo (const PresetInfo& info) override;

private:
    // The listener of every parameter (any thread); the framework calls it, tests may too,
    // through the listener base.
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void dispatchParameter (int index, float plain);
    void requestScaleChange();
    void applyScaleChange();
    void drainIncomingNotes();
    void scheduleNextPoll();
    void applyPendingPresetNameAndFile();
    void assignPresetNameAndFile (const juce::String& name, const juce::String& file, bool fileIsPreset);
    void applyStateXml (const juce::XmlElement& xml, bool hostRestore);

    std::atomic<int> requestedRoot { 0 };
    std::atomic<int> requestedScale { 0 };
    std::atomic<bool> scaleChangePending { false };

    // Preset name and file of a restore made off the message thread, for the message thread;
    // and the message thread's copies of both, for a save made off the message thread.
    juce::CriticalSection pendingPresetLock;
    bool presetPending = false;
    bool pendingPresetFileIsPreset = false;
    juce::String pendingPresetName, pendingPresetFile;
    juce::String sharedPresetName, sharedPresetFile;

    /** Preset name and file as a save on this thread may read them. */
    std::pair<juce::String, juce::String> presetNameAndFileForSaving();

    juce::MidiBuffer generatedMidi;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkkorvixAudioProcessor)
};
