/*
 * Loads a VST 2 plug-in from a shared library and drives it as a host does. Calls to the plug-in
 * go through its AEffect, mostly by way of dispatch, and its calls back arrive in the static
 * hostCallback, which finds the host object through the effect's user field. The expected order is
 * load, prepare, then blocks: MIDI is queued first, and processBlock hands it over, renders and
 * moves the transport on. What the plug-in sends back, such as MIDI, automation and size requests,
 * is stored under receivedLock and read later as copies. The lock is not held during calls into
 * the plug-in, so a callback can take it.
 */
#include "VkVstHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

namespace
{
    using PluginEntry = AEffect* (*) (audioMasterCallback);

    // The plug-in calls the host before it has handed out its AEffect (audioMasterVersion with a
    // null effect); during load that call is routed to the host being loaded.
    thread_local VkVstHost* hostBeingLoaded = nullptr;

    std::string readString (AEffect* effect, int opcode, int index, size_t capacity)
    {
        if (effect == nullptr)
            return {};

        // The extra byte is set to zero after the call, so the text ends even when the plug-in
        // fills the whole capacity without a terminator.
        std::vector<char> text (capacity + 1, 0);
        effect->dispatcher (effect, opcode, index, 0, text.data(), 0.0f);
        text.back() = 0;
        return std::string (text.data());
    }
}

VkVstHost::VkVstHost() = default;

VkVstHost::~VkVstHost()
{
    close();
}

bool VkVstHost::load (const std::string& path, std::string& error, const char* entryPoint)
{
    // A plug-in loaded earlier is closed first, so each failure below leaves the host without an
    // effect.
    close();

    // The library stays mapped for the life of the process: a framework plug-in keeps threads
    // and static objects that must not vanish under them.
    library = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);

    if (library == nullptr)
    {
        const char* reason = dlerror();
        error = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown error");
        return false;
    }

    // A caller that names an entry point gets that one or an error; the older name "main" is tried
    // only when none was named.
    auto entry = reinterpret_cast<PluginEntry> (dlsym (library, entryPoint != nullptr ? entryPoint : "VSTPluginMain"));

    if (entry == nullptr && entryPoint == nullptr)
        entry = reinterpret_cast<PluginEntry> (dlsym (library, "main"));

    if (entry == nullptr)
    {
        error = path + (entryPoint != nullptr ? " does not export " + std::string (entryPoint)
                                              : " exports neither VSTPluginMain nor main");
        return false;
    }

    // The effect's user field cannot be set before the entry point returns, so callbacks made
    // inside it find the host through this variable. It is thread-local, so loads on two threads
    // do not mix.
    hostBeingLoaded = this;
    effect = entry (&VkVstHost::hostCallback);
    hostBeingLoaded = nullptr;

    if (effect == nullptr || effect->magic != kEffectMagic)
    {
        effect = nullptr;
        error = path + " did not create a VST 2 effect";
        return false;
    }

    // Set before effOpen, because the plug-in may call the host while it opens and hostBeingLoaded
    // is null again by then.
    effect->user = this;
    dispatch (effOpen);
    return true;
}

void VkVstHost::close()
{
    // The editor goes first, while there is still an effect to receive effEditClose.
    closeEditor();
    closeLeavingEditorOpen();
}

void VkVstHost::closeLeavingEditorOpen()
{
    // Ends the plug-in without effEditClose even when its editor is open. Processing is switched
    // off before effClose, after which the effect must not be touched; the null pointer makes a
    // second call do nothing.
    if (effect != nullptr)
    {
        dispatch (effMainsChanged, 0, 0);
        dispatch (effClose);
        effect = nullptr;
        editorOpen = false;
    }
}

std::int32_t VkVstHost::uniqueId() const   { return effect != nullptr ? effect->uniqueID : 0; }
std::int32_t VkVstHost::version() const    { return effect != nullptr ? effect->version : 0; }
bool VkVstHost::hasFlag (int flag) const   { return effect != nullptr && (effect->flags & flag) != 0; }
int VkVstHost::numParameters() const       { return effect != nullptr ? effect->numParams : 0; }
int VkVstHost::numInputs() const           { return effect != nullptr ? effect->numInputs : 0; }
int VkVstHost::numOutputs() const          { return effect != nullptr ? effect->numOutputs : 0; }
int VkVstHost::numPrograms() const         { return effect != nullptr ? effect->numPrograms : 0; }

std::string VkVstHost::effectName()   { return readString (effect, effGetEffectName, 0, 256); }
std::string VkVstHost::vendorName()   { return readString (effect, effGetVendorString, 0, 256); }
int VkVstHost::category()             { return (int) dispatch (effGetPlugCategory); }

// Passes on the plug-in's own answer unchanged; without a plug-in it is 0.
VstIntPtr VkVstHost::canDo (const char* what)
{
    return dispatch (effCanDo, 0, 0, const_cast<char*> (what));
}

// Hosts hand out 8 characters by the letter of the interface; framework plug-ins write more, so
// the buffers here are generous.
std::string VkVstHost::parameterName (int index)     { return readString (effect, effGetParamName, index, 256); }
std::string VkVstHost::parameterLabel (int index)    { return readString (effect, effGetParamLabel, index, 256); }
std::string VkVstHost::parameterDisplay (int index)  { return readString (effect, effGetParamDisplay, index, 256); }

float VkVstHost::getParameter (int index)
{
    return effect != nullptr ? effect->getParameter (effect, index) : 0.0f;
}

void VkVstHost::setParameter (int index, float value)
{
    if (effect != nullptr)
        effect->setParameter (effect, index, value);
}

// Asks the plug-in for one name after another and compares it exactly, case included. The lowest
// index wins when names repeat; -1 means no match.
int VkVstHost::findParameter (const std::string& name)
{
    for (int i = 0; i < numParameters(); ++i)
        if (parameterName (i) == name)
            return i;

    return -1;
}

std::vector<char> VkVstHost::getChunk()
{
    // The plug-in points this at memory of its own and returns the size. The bytes are copied at
    // once, so the result does not depend on how long that memory lasts.
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);

    if (data == nullptr || size <= 0)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    return std::vector<char> (bytes, bytes + size);
}

void VkVstHost::setChunk (const std::vector<char>& chunk)
{
    // The dispatcher takes a pointer to writable memory, so the plug-in gets a copy and the
    // caller's chunk stays as it was.
    std::vector<char> copy (chunk);
    dispatch (effSetChunk, 0, (VstIntPtr) copy.size(), copy.data());
}

void VkVstHost::prepare (double newSampleRate, int maxBlockSize)
{
    // Stored before the plug-in is told, so that it gets the new values if it asks for them during
    // the calls below.
    sampleRate = newSampleRate;
    blockSize = std::max (1, maxBlockSize);

    inputs.assign ((size_t) std::max (0, numInputs()), std::vector<float> ((size_t) blockSize, 0.0f));
    outputs.assign ((size_t) std::max (0, numOutputs()), std::vector<float> ((size_t) blockSize, 0.0f));
    // The pointers lead into the channel buffers just assigned, so they are rebuilt whenever those
    // are.
    inputPointers.clear();
    outputPointers.clear();

    for (auto& channel : inputs)
        inputPointers.push_back (channel.data());

    for (auto& channel : outputs)
        outputPointers.push_back (channel.data());

    // Rate and block size change only while processing is off; the last call switches it on with
    // both in place. The rate travels in the float argument, the block size in the integer one.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

void VkVstHost::queueMidi (int offsetInBlock, unsigned char status, unsigned char data1, unsigned char data2)
{
    // The queue's length at this moment serves as the event's place in the order, which
    // processBlock uses to settle equal offsets.
    queued.push_back ({ offsetInBlock, queued.size(), { status, data1, data2 } });
}

void VkVstHost::queueNoteOn (int offsetInBlock, int channel, int note, int velocity)
{
    // Channels count from 1 here and from 0 in the status byte: channel 10 gives 0x90 | 9 = 0x99.
    // Values out of range wrap, so channel 17 becomes channel 1 and note 128 becomes note 0.
    queueMidi (offsetInBlock,
               (unsigned char) (0x90 | ((channel - 1) & 0x0f)),
               (unsigned char) (note & 0x7f),
               (unsigned char) (velocity & 0x7f));
}

void VkVstHost::fillTimeInfo()
{
    timeInfo = VstTimeInfo {};
    timeInfo.samplePos = (double) samplePosition;
    timeInfo.sampleRate = sampleRate;
    timeInfo.ppqPos = ppqPosition;
    timeInfo.tempo = tempo;
    // The start of the current bar in quarter notes, for a fixed 4/4: position 9.5 gives floor
    // (2.375) * 4 = 8.
    timeInfo.barStartPos = std::floor (ppqPosition / 4.0) * 4.0;
    timeInfo.timeSigNumerator = 4;
    timeInfo.timeSigDenominator = 4;
    timeInfo.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid
                     | (playing ? kVstTransportPlaying : 0);
}

void VkVstHost::processBlock (int numSamples)
{
    // The channel buffers hold blockSize samples, so a longer block is refused. The queued events
    // and the position then stay as they were.
    if (effect == nullptr || numSamples < 0 || numSamples > blockSize)
        return;

    // Events for this block, sorted by offset as a host delivers them; equal offsets keep the
    // order they were queued in.
    std::sort (queued.begin(), queued.end(), [] (const QueuedEvent& a, const QueuedEvent& b)
               { return a.offset != b.offset ? a.offset < b.offset : a.order < b.order; });

    // Sized in full before any address is taken, since growing it later would move the events that
    // the list points to. Both storages are members, so the events outlive effProcessEvents and
    // can still be read during processReplacing.
    eventStorage.assign (queued.size(), VstMidiEvent {});
    // VstEvents ends in an array of pointers that is used past its declared length, so room for
    // one pointer per event is added to its size.
    eventListStorage.assign (sizeof (VstEvents) + queued.size() * sizeof (VstEvent*), 0);
    auto* list = reinterpret_cast<VstEvents*> (eventListStorage.data());
    list->numEvents = (int) queued.size();

    for (size_t i = 0; i < queued.size(); ++i)
    {
        auto& e = eventStorage[i];
        e.type = kVstMidiType;
        e.byteSize = (int) sizeof (VstMidiEvent);
        // Keeps each event inside the block: an offset of 600 in a block of 512 becomes 511, and
        // in an empty block it becomes 0.
        e.deltaFrames = std::clamp (queued[i].offset, 0, std::max (0, numSamples - 1));
        std::memcpy (e.midiData, queued[i].data, 3);
        list->events[i] = reinterpret_cast<VstEvent*> (&e);
    }

    queued.clear();

    // Events go in ahead of the audio they belong to, as the interface asks.
    if (list->numEvents > 0)
        dispatch (effProcessEvents, 0, 0, list);

    // The plug-in hears silence on its inputs in each block.
    for (auto& channel : inputs)
        std::fill (channel.begin(), channel.end(), 0.0f);

    for (auto& channel : outputs)
        std::fill (channel.begin(), channel.end(), 0.0f);

    // Filled before the position moves on, so the plug-in sees where this block starts.
    fillTimeInfo();
    effect->processReplacing (effect, inputPointers.data(), outputPointers.data(), numSamples);

    // The peak builds up over blocks; nothing here sets it back.
    for (auto& channel : outputs)
        for (int i = 0; i < numSamples; ++i)
            outputPeak = std::max (outputPeak, std::abs (channel[(size_t) i]));

    samplePosition += numSamples;

    // The sample count also runs on while the transport stands still, the musical position does
    // not. At 120 bpm and 44100 Hz a block of 512 adds 512 * 120 / (60 * 44100), about 0.0232
    // quarter notes.
    if (playing)
        ppqPosition += numSamples * tempo / (60.0 * sampleRate);
}

bool VkVstHost::editorSize (int& width, int& height)
{
    ERect* rect = nullptr;
    dispatch (effEditGetRect, 0, 0, &rect);

    // The rectangle belongs to the plug-in. When it gives none, width and height keep the caller's
    // values.
    if (rect == nullptr)
        return false;

    width = rect->right - rect->left;
    height = rect->bottom - rect->top;
    return width > 0 && height > 0;
}

bool VkVstHost::openEditor (unsigned long parentWindow)
{
    if (effect == nullptr || editorOpen)
        return false;

    // The framework's plug-ins answer 1 for an opened window, whatever the letter of the header.
    editorOpen = dispatch (effEditOpen, 0, 0, reinterpret_cast<void*> (parentWindow)) != 0;
    return editorOpen;
}

void VkVstHost::editorIdle()
{
    if (editorOpen)
        dispatch (effEditIdle);
}

void VkVstHost::closeEditor()
{
    if (editorOpen)
    {
        dispatch (effEditClose);
        editorOpen = false;
    }
}

void VkVstHost::requestedEditorSize (int& width, int& height) const
{
    std::lock_guard<std::mutex> lock (receivedLock);
    width = requestedWidth;
    height = requestedHeight;
}

std::vector<VkHostMidiEvent> VkVstHost::receivedEvents() const
{
    std::lock_guard<std::mutex> lock (receivedLock);
    return received;
}

void VkVstHost::clearReceivedEvents()
{
    // Also forgets the recorded automation; the last requested editor size stays.
    std::lock_guard<std::mutex> lock (receivedLock);
    received.clear();
    automation.clear();
}

std::vector<VkHostNote> VkVstHost::receivedNotes() const
{
    std::vector<VkHostNote> notes;
    // Notes still sounding, as indices into the result for each channel and note number. Indices
    // stay valid while the result grows, where pointers would not.
    std::map<std::pair<int, int>, std::deque<size_t>> sounding;

    for (const auto& e : receivedEvents())
    {
        const auto key = std::make_pair (e.channel(), (int) e.data[1]);

        if (e.isNoteOn())
        {
            sounding[key].push_back (notes.size());
            notes.push_back ({ e.samplePosition, e.channel(), e.data[1], e.data[2], -1 });
        }
        else if (e.isNoteOff())
        {
            auto& open = sounding[key];

            // A note-off ends the oldest open note of its key. Two note-ons at 0 and 100 with
            // note-offs at 150 and 300 give lengths 150 and 200. A note-off without an open note
            // is ignored, and a note that is never ended keeps length -1.
            if (! open.empty())
            {
                auto& note = notes[open.front()];
                note.length = e.samplePosition - note.samplePosition;
                open.pop_front();
            }
        }
    }

    return notes;
}

std::vector<VkHostAutomation> VkVstHost::receivedAutomation() const
{
    std::lock_guard<std::mutex> lock (receivedLock);
    return automation;
}

VstIntPtr VkVstHost::dispatch (int opcode, int index, VstIntPtr value, void* ptr, float opt)
{
    // Answering 0 without a plug-in lets callers such as category() and getChunk() do without a
    // check of their own.
    return effect != nullptr ? effect->dispatcher (effect, opcode, index, value, ptr, opt) : 0;
}

VstIntPtr VkVstHost::hostCallback (AEffect* fx, int opcode, int index, VstIntPtr value, void* ptr, float opt)
{
    auto* host = fx != nullptr && fx->user != nullptr ? static_cast<VkVstHost*> (fx->user) : hostBeingLoaded;

    // Answered before the host is needed, so the version is given even when no host can be found
    // for the call.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    return host != nullptr ? host->handleCallback (opcode, index, value, ptr, opt) : 0;
}

VstIntPtr VkVstHost::handleCallback (int opcode, int index, VstIntPtr value, void* ptr, float opt)
{
    switch (opcode)
    {
        case audioMasterGetTime:
            // The plug-in gets the address of the member itself, so what it reads there changes
            // with the next fillTimeInfo().
            return reinterpret_cast<VstIntPtr> (&timeInfo);

        case audioMasterProcessEvents:
        {
            const auto* list = static_cast<const VstEvents*> (ptr);

            if (list == nullptr)
                return 0;

            std::lock_guard<std::mutex> lock (receivedLock);

            for (int i = 0; i < list->numEvents; ++i)
            {
                const auto* e = list->events[i];

                if (e == nullptr || e->type != kVstMidiType)
                    continue;

                const auto* midi = reinterpret_cast<const VstMidiEvent*> (e);
                VkHostMidiEvent copy;
                // samplePosition moves on only after processReplacing returns, so during a block
                // it is the block's start: an event at offset 10 in the block that starts at 1024
                // is stored at 1034.
                copy.samplePosition = samplePosition + midi->deltaFrames;
                std::memcpy (copy.data, midi->midiData, 3);
                received.push_back (copy);
            }

            return 1;
        }

        case audioMasterAutomate:
        {
            std::lock_guard<std::mutex> lock (receivedLock);
            automation.push_back ({ index, opt });
            return 0;
        }

        case audioMasterSizeWindow:
        {
            // The width comes in the index and the height in the value. The request is only noted;
            // resizing the window is left to whoever reads requestedEditorSize().
            std::lock_guard<std::mutex> lock (receivedLock);
            requestedWidth = index;
            requestedHeight = (int) value;
            return 1;
        }

        case audioMasterGetSampleRate:       return (VstIntPtr) sampleRate;
        case audioMasterGetBlockSize:        return blockSize;
        case audioMasterGetCurrentProcessLevel: return kVstProcessLevelRealtime;
        case audioMasterWantMidi:            return 1;

        case audioMasterGetVendorString:
            if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "VK-Korvix_free project");
            return 1;

        case audioMasterGetProductString:
            if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "vk-vsthost");
            return 1;

        case audioMasterGetVendorVersion:    return 1;

        case audioMasterCanDo:
        {
            const auto* what = static_cast<const char*> (ptr);

            if (what == nullptr)
                return 0;

            // Names are compared exactly, and one that is not in this list is answered with 0.
            for (const char* supported : { "sendVstEvents", "sendVstMidiEvent", "receiveVstEvents",
                                           "receiveVstMidiEvent", "sendVstTimeInfo", "sizeWindow" })
                if (std::strcmp (what, supported) == 0)
                    return 1;

            return 0;
        }

        default:
            return 0;
    }
}
