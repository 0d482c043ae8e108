#pragma once

#include "VkLinkButton.h"

#include <VkCLAF_Main.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

/** The editor's first base: builds the preset menu from the preset folder's tree, steps through
    the presets with "<" and ">", and holds the main menu's three links and the look of both
    pop-up menus. Message thread only.

    The preset menu lists the preset folder's own ".vkpreset" files (any case) first, then its
    sub-folders as sub-menus, and so on in every sub-menu; within a folder, files and sub-folders
    each in name order (case-insensitive, numbers by value). presetFiles holds the presets in
    exactly that order, depth first, and a preset's item id is its index there plus 1, so
    stepping goes through the presets in the order the menu shows them. A file or folder whose
    name is not valid UTF-8 is left out: its text could not name it again.

    The scan is bounded, whatever the folder (the file system's root, /proc, a link to either):
    folders are read breadth first, at most maxScanFolders of them, at most maxScanDepth levels
    below the preset folder and each once (by device and inode, so links back up the tree end
    there), and at most maxScanEntries directory entries are looked at in all. A menu never
    shows more than maxMenuEntries lines: when a folder holds more, the last line is a disabled
    "… N more"; stepping still reaches every preset of the scan. */
class VkMainMenuHandler
{
public:
    VkMainMenuHandler();
    virtual ~VkMainMenuHandler();

    /** Scans the folder afresh into presetFiles and returns its menu, with menuLookAndFeel as
        its look. An empty, relative or missing folder gives an empty menu. */
    juce::PopupMenu buildPresetMenu (const juce::String& folderPath);

    /** The item id of the preset before or after the current file (both ends wrap), or 0 when
        there is none: an empty current file or folder, or no preset in the tree. The position
        is the current file's when the tree holds it, else the one the last step left in
        presetStepIndex (-1 at first, so the first step forward gives the first preset).

        The last scan is reused while it is of the same folder, no preset was saved since
        (forgetPresetScan) and none of the folders it read has changed; otherwise the folder
        is scanned again. */
    int stepPreset (bool forward, const juce::String& currentFile, const juce::String& folderPath);

    /** The next step scans again: a preset was just written somewhere in the folder (a folder's
        time stamp may not show a change made within the same clock tick as the scan). */
    void forgetPresetScan() noexcept { scanIsStale = true; }

    /** How much the last scan read: folders opened and directory entries looked at. */
    struct ScanCounts
    {
        int folders = 0;
        int entries = 0;
    };

    ScanCounts lastScanCounts() const noexcept { return counts; }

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
    static constexpr int maxScanFolders = 2000;
    static constexpr int maxScanEntries = 20000;

    /** What one menu shows at most: the window shows 15 rows of its item height (0.06 of the
        editor's height) in 8 columns at every editor size. The framework makes one round trip
        to the display per item on every scroll step, so a longer menu would not scroll
        smoothly. */
    static constexpr int maxMenuEntries = 120;

    juce::StringArray presetFiles;
    int presetStepIndex = -1;
    VkLinkButton webSiteLink;
    VkLinkButton manualLink;
    VkLinkButton bugReportLink;
    VkCLAF_Main menuLookAndFeel;

private:
    struct Folder;
    struct WatchedFolder
    {
        std::string path;
        bool exists = false;
        timespec modified {};
    };

    /** The one place the menu and stepping find the presets: scans the folder again (a step
        first keeps a scan that still holds) and fills presetFiles, and the menu when given. */
    void listPresets (const juce::String& folderPath, juce::PopupMenu* menu);

    /** Fills a menu (or, without one, only presetFiles) from a scanned folder: its presets,
        then each sub-folder as a sub-menu filled the same way. */
    void addPresetFolder (juce::PopupMenu* menu, const Folder& folder);

    void scan (const juce::String& folderPath);
    bool lastScanStillHolds (const juce::String& folderPath) const;

    std::unique_ptr<Folder> scanned;
    juce::String scannedPath;
    std::vector<WatchedFolder> watched;
    bool scanIsStale = true;
    ScanCounts counts;

    JUCE_DECLARE_NON_COPYABLE (VkMainMenuHandler)
};
