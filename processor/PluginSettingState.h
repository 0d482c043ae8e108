#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include "VkNoteFifo.h"
#include "VkScaleNoteTables.h"

#include <atomic>

/** One entry of the MIDI-key map: the parameter an incoming note sets and the normalised
    value it sets it to. */
struct MidiKeyTarget
{
    int parameterIndex = 0;
    float normalisedValue = 0.0f;
};

/** The processor's third base: what the plug-in remembers outside its parameters.

    The preset name and the current preset file travel in the host's state; the preset folder
    and the editor's window size live in the settings file that every instance on the machine
    shares. It also holds the processor's own scale tables with the scale-notes text the panels
    show, and the incoming-MIDI state: the input switch, the MIDI-key map and the queue of
    note-ons from the audio thread.

    The settings file is data from outside: a file that does not parse is never rewritten, a
    stored size is brought to the nearest one the editor allows, and every write replaces the
    whole file at once through a temporary sibling. */
class PluginSettingState
{
public:
    PluginSettingState();
    virtual ~PluginSettingState();

    /** The settings file. Creates its folder, and the file with the defaults when it is
        missing; in that case presetFolderValue becomes the default preset folder. */
    juce::File settingsFile();

    /** Writes presetFolderValue, windowWidth and windowHeight into the settings file, keeping
        whatever else the file holds. A missing file is recreated from these values; a file
        that does not parse is left alone. */
    void saveSettings();

    /** Reads the settings file into presetFolderValue, windowWidth and windowHeight. The
        processor calls it once, while it is being built. A stored size is brought to the
        nearest allowed one (VkWindowSize), which the file then holds; a width that is missing
        or not above 0 gives the default size. */
    void loadSettings();

    /** Formats the note map of scaleTables as the scale-notes text ("0_0_1_1_..._11_11") and
        stores it in scaleNotesValue. Message thread only: panels listen to that value. */
    void publishScaleNotes();

    /** The scale-notes text of a set of scale tables. */
    static juce::String scaleNotesText (const VkScaleNoteTables& tables);

    /** <user application data>/Application Support/VK-Plugins */
    static juce::File settingsFolderLocation();

    /** <settings folder>/VK-Korvix_free.settings */
    static juce::File settingsFileLocation();

    /** <user data folder>/Audio/Presets/VK-Plugins/VK-Korvix_free: where presets go until
        the user chooses a folder. Only a newly created settings file takes it; a folder that
        the file already names is kept. */
    static juce::File defaultPresetFolder();

    /** On Linux $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; elsewhere the
        framework's common application-data folder. */
    static juce::File userDataFolder();

    juce::String currentPresetFile;

    /** Whether currentPresetFile named an existing ".vkpreset" file when it was set. A restored
        path comes from outside (a project from another machine), so the editor's Save
        overwrites currentPresetFile only while this holds, and asks for a new file otherwise. */
    bool currentPresetFileIsPreset = false;
    juce::String lastSaveFolder;
    juce::Value presetNameValue;
    juce::Value presetFolderValue;
    int windowWidth = defaultWindowWidth;
    int windowHeight = defaultWindowHeight;
    static constexpr int defaultWindowWidth = 900;
    static constexpr int defaultWindowHeight = 392;
    VkScaleNoteTables scaleTables;
    juce::Value scaleNotesValue;
    std::atomic<bool> midiInputEnabled { false };
    juce::HashMap<int, MidiKeyTarget> midiKeyMap;
    VkNoteFifo incomingNotes;

private:
    /** The settings file's root element, or null when the file is missing or does not parse. */
    std::unique_ptr<juce::XmlElement> readSettingsXml (const juce::File& file, bool& fileIsBroken) const;

    static bool writeSettingsXml (const juce::XmlElement& xml, const juce::File& file);

    JUCE_DECLARE_NON_COPYABLE (PluginSettingState)
};
