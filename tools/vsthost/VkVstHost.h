#pragma once

// A minimal VST 2 host for the command line and for the black-box tests: it loads one plug-in
// instance from a shared object, gives it a running transport and collects the MIDI it sends.
// Everything runs on the thread that calls it, except the host callback, which the plug-in may
// also call from its own threads (automation from its message thread).

#include <pluginterfaces/fst/aeffectx.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct VkHostMidiEvent
{
    std::int64_t samplePosition = 0;   // absolute, counted from the first processed sample
    unsigned char data[3] = { 0, 0, 0 };

    int status() const      { return data[0] & 0xf0; }
    int channel() const     { return (data[0] & 0x0f) + 1; }
    bool isNoteOn() const   { return status() == 0x90 && data[2] > 0; }
    bool isNoteOff() const  { return status() == 0x80 || (status() == 0x90 && data[2] == 0); }
};

struct VkHostNote
{
    std::int64_t samplePosition = 0;
    int channel = 1;
    int note = 0;
    int velocity = 0;
    std::int64_t length = -1;          // -1: no note-off was received
};

struct VkHostAutomation
{
    int index = 0;
    float value = 0.0f;
};

class VkVstHost
{
public:
    VkVstHost();
    ~VkVstHost();

    VkVstHost (const VkVstHost&) = delete;
    VkVstHost& operator= (const VkVstHost&) = delete;

    // Loads the shared object and creates one instance through the named entry point, or
    // through VSTPluginMain (else "main") when none is named.
    bool load (const std::string& path, std::string& error, const char* entryPoint = nullptr);
    // Closes the editor (effEditClose) before the plug-in, as hosts do.
    void close();
    // effClose with the editor still open, as some hosts do when they remove a plug-in.
    void closeLeavingEditorOpen();
    bool isLoaded() const                 { return effect != nullptr; }
    AEffect* getEffect() const            { return effect; }

    // What the plug-in declares.
    std::int32_t uniqueId() const;
    std::int32_t version() const;
    bool hasFlag (int flag) const;
    int numParameters() const;
    int numInputs() const;
    int numOutputs() const;
    int numPrograms() const;
    std::string effectName();
    std::string vendorName();
    int category();
    VstIntPtr canDo (const char* what);

    std::string parameterName (int index);
    std::string parameterLabel (int index);
    std::string parameterDisplay (int index);
    float getParameter (int index);
    void setParameter (int index, float value);
    int findParameter (const std::string& name);   // by name, -1 when absent

    std::vector<char> getChunk();
    void setChunk (const std::vector<char>& chunk);

    // Audio setup and transport.
    void prepare (double sampleRate, int maxBlockSize);
    void setTempo (double bpm)                    { tempo = bpm; }
    void setPlaying (bool shouldPlay)             { playing = shouldPlay; }
    void setPositionInQuarterNotes (double ppq)   { ppqPosition = ppq; }
    double getPositionInQuarterNotes() const      { return ppqPosition; }
    std::int64_t getSamplePosition() const        { return samplePosition; }
    double getSampleRate() const                  { return sampleRate; }

    // Incoming MIDI for the next block, at a sample offset inside it.
    void queueMidi (int offsetInBlock, unsigned char status, unsigned char data1, unsigned char data2);
    void queueNoteOn (int offsetInBlock, int channel, int note, int velocity);

    // Sends the queued events, processes one block and advances the transport when playing.
    void processBlock (int numSamples);

    // Everything the plug-in sent through audioMasterProcessEvents, in arrival order.
    std::vector<VkHostMidiEvent> receivedEvents() const;
    void clearReceivedEvents();
    // Note-ons paired with their note-offs (first-in first-out per note and channel).
    std::vector<VkHostNote> receivedNotes() const;
    std::vector<VkHostAutomation> receivedAutomation() const;

    // Largest absolute sample value the plug-in wrote to its outputs so far.
    float peakOutput() const  { return outputPeak; }

    // The plug-in's window. The host gives it a native parent window (an X window id on Linux)
    // and calls editorIdle regularly from the same thread, as hosts do from their interface
    // thread; the plug-in may ask for another size meanwhile (requestedEditorSize).
    bool editorSize (int& width, int& height);       // effEditGetRect; false when none is given
    bool openEditor (unsigned long parentWindow);    // effEditOpen
    void editorIdle();                               // effEditIdle
    void closeEditor();                              // effEditClose
    // The last size the plug-in asked for through audioMasterSizeWindow, or 0 by 0.
    void requestedEditorSize (int& width, int& height) const;

private:
    static VstIntPtr hostCallback (AEffect*, int opcode, int index, VstIntPtr value, void* ptr, float opt);
    VstIntPtr handleCallback (int opcode, int index, VstIntPtr value, void* ptr, float opt);
    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);
    void fillTimeInfo();

    void* library = nullptr;
    AEffect* effect = nullptr;

    double sampleRate = 44100.0;
    int blockSize = 512;
    double tempo = 120.0;
    bool playing = true;
    double ppqPosition = 0.0;
    std::int64_t samplePosition = 0;
    VstTimeInfo timeInfo {};

    std::vector<std::vector<float>> inputs, outputs;
    std::vector<float*> inputPointers, outputPointers;
    float outputPeak = 0.0f;

    struct QueuedEvent { int offset; size_t order; unsigned char data[3]; };
    std::vector<QueuedEvent> queued;
    std::vector<VstMidiEvent> eventStorage;
    std::vector<char> eventListStorage;

    bool editorOpen = false;
    int requestedWidth = 0, requestedHeight = 0;

    mutable std::mutex receivedLock;
    std::vector<VkHostMidiEvent> received;
    std::vector<VkHostAutomation> automation;
};
