#pragma once

#include "VkLinkButton.h"

#include <VkCLAF_Main.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <set>
#include <string>

/** The editor's first base: builds the preset menu from the preset folder's tree, steps through
    the presets with "<" and ">", and holds the main menu's three links and the look of both
    pop-up menus. Message thread only.

    The preset menu lists the sub-folders of the preset folder as sub-menus, depth first, each
    folder's own ".vkpreset" files (any case) before its sub-folders, in the order the file
    system delivers them; files directly in the preset folder are not listed. A preset's item id
    is its index in presetFiles plus 1. Every directory is entered once, by its real path, and at
    most maxScanDepth levels deep, so links back to an ancestor cannot make the scan endless. */
class VkMainMenuHandler
{
public:
    VkMainMenuHandler();
    virtual ~VkMainMenuHandler();

    /** Empties presetFiles, scans the folder into a new menu with menuLookAndFeel as its look
        and returns it. An empty, relative or missing folder gives an empty menu. */
    juce::PopupMenu buildPresetMenu (const juce::String& folderPath);

    /** Appends the folder's sub-folders to the menu as sub-menus, and their presets to
        presetFiles. */
    void addPresetFolder (juce::PopupMenu& menu, const juce::String& folderPath);

    /** The item id of the preset before or after the current file (both ends wrap), or 0 when
        there is none: an empty current file or folder, or no preset in the tree. The position
        is the current file's when the tree holds it, else the one the last step left in
        presetStepIndex (-1 at first, so the first step forward gives the first preset). */
    int stepPreset (bool forward, const juce::String& currentFile, const juce::String& folderPath);

    /** How the preset menu is shown from a button of an editor of the given size: minimum
        width 0.2 × width, item height 0.06 × height (both truncated), at most 8 columns, inside
        the window that holds the button. */
    static juce::PopupMenu::Options presetMenuOptions (int editorWidth, int editorHeight,
                                                       juce::Component* button);

    /** For the items "Visit VK-Plugins", "Go to Manual Page" and "Bug Report": clicks the
        item's link asynchronously and returns true; false for any other id. */
    bool clickLinkOf (int itemId);

    /** Where the three links hand their URL when clicked. */
    void setLinkOpener (const VkLinkButton::Opener& opener);

    static constexpr int maxScanDepth = 32;

    juce::StringArray presetFiles;
    int presetStepIndex = -1;
    VkLinkButton webSiteLink;
    VkLinkButton manualLink;
    VkLinkButton bugReportLink;
    VkCLAF_Main menuLookAndFeel;

private:
    void addPresetFolder (juce::PopupMenu& menu, const juce::File& folder, int depth,
                          std::set<std::string>& visited);

    JUCE_DECLARE_NON_COPYABLE (VkMainMenuHandler)
};
