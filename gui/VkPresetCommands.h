#pragma once

#include "VkMainMenuHandler.h"
#include "VkUserInteraction.h"

#include <VkkorvixAudioProcessor.h>

/** What the editor's preset items do: loading a preset of the menu, stepping to the previous or
    next preset, "Save", "Save as...", "Initialize All Param Values", "Set Preset Folder Location"
    and "Open Preset Folder". Message thread only.

    Every question, dialog, message and launch goes through the user interaction, and every
    state change happens in a completion. While a question or dialog of these commands is open,
    the commands that would open another (Save, Save as, Set Preset Folder) are ignored.

    Saving writes a temporary sibling and renames it over the file, so a failed save leaves the
    old file as it was; the preset name, the current file and the last save folder change only
    after a successful write, and a failure is reported; a file name that is not UTF-8 is not
    written (the framework would lose the file). A preset that does not load changes nothing and
    is reported: the file's path once, then the reader's reason.

    The preset folder, the default one included, is made when "Save as..." or "Open Preset
    Folder" needs it. */
class VkPresetCommands
{
public:
    VkPresetCommands (VkkorvixAudioProcessor& processor, VkMainMenuHandler& menuHandler,
                      VkUserInteraction& interaction);
    ~VkPresetCommands();

    /** Carries out a preset item: 1 to the number of presetFiles loads that preset; Save,
        Save as, Initialize, Set Preset Folder Location, Open Preset Folder. Returns false, doing
        nothing, for any other id. */
    bool handleMenuResult (int itemId);

    /** Loads the preset of a menu item; true when it was applied. A file that is gone empties
        the current preset file (no message). */
    bool loadPreset (int itemId);

    /** "preset_left" (false) and "preset_right" (true). A preset that failed to load during a
        step is stepped over by the next step, though the current file stayed as it was. */
    void stepPreset (bool forward);

    void save();
    void savePresetAs();
    void initialiseAllParameters();
    void setPresetFolderLocation();
    void openPresetFolder();

    bool isDialogOpen() const noexcept { return dialogOpen; }

    static constexpr const char* presetExtension = ".vkpreset";
    static constexpr const char* overwriteQuestion = "Overwrite existing file?";
    static constexpr const char* saveFailedMessage = "Could not save the preset file";
    static constexpr const char* notUtf8Message = "The file name is not UTF-8 text.";
    static constexpr const char* loadFailedMessage = "Could not load the preset file";
    static constexpr const char* folderNotFoundMessage = "Preset folder not found";
    static constexpr const char* folderNotMadeMessage = "Could not create the preset folder";
    static constexpr const char* saveAsTitle = "save preset as...";
    static constexpr const char* folderDialogTitle = "Select Preset Folder of VK-Korvix_free";
    static constexpr const char* initialisedName = "init*";

private:
    void saveToChosenFile (const juce::File& chosen);
    void confirmThenWrite (const juce::File& file, bool fromSaveAs);
    bool writePreset (const juce::File& file, bool fromSaveAs);
    void setDefaultValue (int parameterIndex);

    VkkorvixAudioProcessor& processor;
    VkMainMenuHandler& menuHandler;
    VkUserInteraction& interaction;

    bool dialogOpen = false;

    // The preset a step failed to load, and the current file at that moment.
    juce::String failedStepFile, failedStepFrom;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkPresetCommands)
    JUCE_DECLARE_NON_COPYABLE (VkPresetCommands)
};
