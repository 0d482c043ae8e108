#include "VkMainMenuHandler.h"

#include "VkLinks.h"
#include "VkMenuItemIds.h"

#include <VkLookMath.h>
#include <VkXmlText.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

struct VkMainMenuHandler::Folder
{
    juce::String name;
    juce::String path;              // as reached, through any links
    int depth = 0;                  // levels below the preset folder
    bool read = false;
    std::vector<juce::String> presets;  // full paths, in name order
    std::vector<Folder> subFolders;     // in name order
};

namespace
{
    const juce::String presetExtension (".vkpreset");

    // Case-insensitive, numbers by value; names that differ only in case in a fixed order.
    bool comesBefore (const juce::String& a, const juce::String& b)
    {
        const auto natural = a.compareNatural (b, false);
        return natural != 0 ? natural < 0 : a.compare (b) < 0;
    }

    void sortByName (std::vector<juce::String>& names)
    {
        std::sort (names.begin(), names.end(), comesBefore);
    }

    juce::String childPath (const juce::String& folder, const juce::String& name)
    {
        return folder + (folder.endsWithChar ('/') ? "" : "/") + name;
    }

    // 9500 -> "9,500"
    juce::String withThousands (int number)
    {
        auto digits = juce::String (number);

        for (int i = digits.length() - 3; i > 0; i -= 3)
            digits = digits.substring (0, i) + "," + digits.substring (i);

        return digits;
    }

    bool sameTime (const timespec& a, const timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    // Drops the sub-folders the scan found but never read (past a bound).
    template <typename FolderType>
    void dropUnread (FolderType& folder)
    {
        auto& subs = folder.subFolders;
        subs.erase (std::remove_if (subs.begin(), subs.end(), [] (const FolderType& f) { return ! f.read; }), subs.end());

        for (auto& sub : subs)
            dropUnread (sub);
    }
}

VkMainMenuHandler::VkMainMenuHandler()
    : webSiteLink (VkLinks::pageUrl (VkLinks::webSitePage)),
      manualLink (VkLinks::pageUrl (VkLinks::manualPage)),
      bugReportLink (VkLinks::pageUrl (VkLinks::bugReportPage))
{
    menuLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xeea3d6cc));
    menuLookAndFeel.setColour (juce::PopupMenu::textColourId, juce::Colour (0xd0121212));
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xcc698a83));
    menuLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xd0121212));
    menuLookAndFeel.setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xff121212));
}

VkMainMenuHandler::~VkMainMenuHandler() = default;

juce::PopupMenu VkMainMenuHandler::buildPresetMenu (const juce::String& folderPath)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    listPresets (folderPath, &menu);
    return menu;
}

void VkMainMenuHandler::listPresets (const juce::String& folderPath, juce::PopupMenu* menu)
{
    // The menu always shows the folder as it is now; a step trusts an unchanged scan.
    if (menu == nullptr && lastScanStillHolds (folderPath))
        return;

    scan (folderPath);
    presetFiles.clear();

    if (scanned != nullptr)
        addPresetFolder (menu, *scanned);
}

void VkMainMenuHandler::scan (const juce::String& folderPath)
{
    scanned.reset();
    watched.clear();
    counts = {};
    scannedPath = folderPath;
    scanIsStale = false;

    // The text comes from the settings file: a relative path would resolve against whatever
    // folder the host runs in.
    if (! juce::File::isAbsolutePath (folderPath))
        return;

    auto root = std::make_unique<Folder>();
    root->path = juce::File (folderPath).getFullPathName();

    struct stat info {};

    if (::stat (root->path.toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode))
    {
        // Watched while missing: a step made once it exists scans again.
        watched.push_back ({ root->path.toStdString(), false, {} });
        return;
    }

    std::set<std::pair<dev_t, ino_t>> visited { { info.st_dev, info.st_ino } };
    std::deque<Folder*> queue { root.get() };

    // Breadth first, so that whatever bound ends the scan, the upper levels are complete.
    while (! queue.empty() && counts.folders < maxScanFolders && counts.entries < maxScanEntries)
    {
        auto& folder = *queue.front();
        queue.pop_front();
        folder.read = true;
        ++counts.folders;

        DIR* dir = ::opendir (folder.path.toRawUTF8());

        // A folder that cannot be opened is listed, empty.
        if (dir == nullptr)
            continue;

        const int fd = ::dirfd (dir);

        if (::fstat (fd, &info) == 0)
            watched.push_back ({ folder.path.toStdString(), true, info.st_mtim });

        std::vector<juce::String> presetNames, folderNames;

        while (counts.entries < maxScanEntries)
        {
            const auto* entry = ::readdir (dir);

            if (entry == nullptr)
                break;

            const char* raw = entry->d_name;

            if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                continue;

            ++counts.entries;

            // A name that is not UTF-8 (an overlong form, a surrogate's bytes) cannot be shown or
            // saved in a document as it is, and cannot be found again from its text: skipped.
            const auto read = VkXmlText::fromUtf8 (raw, std::strlen (raw));

            if (! read.has_value())
                continue;

            const auto& name = *read;
            const bool maybePreset = name.endsWithIgnoreCase (presetExtension);

            // Only what may matter is looked at more closely: folders (links to them too, and
            // entries of unknown type) and what is named like a preset.
            if (entry->d_type == DT_REG)
            {
                if (maybePreset)
                    presetNames.push_back (name);

                continue;
            }

            const bool mayBeFolder = entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;

            if (! mayBeFolder || ::fstatat (fd, raw, &info, 0) != 0)
                continue;

            if (S_ISREG (info.st_mode) && maybePreset)
                presetNames.push_back (name);
            else if (S_ISDIR (info.st_mode) && folder.depth < maxScanDepth
                     && visited.insert ({ info.st_dev, info.st_ino }).second)
                folderNames.push_back (name);   // a folder already found (an ancestor among them) is left out
        }

        ::closedir (dir);

        sortByName (presetNames);
        sortByName (folderNames);

        for (const auto& name : presetNames)
            folder.presets.push_back (childPath (folder.path, name));

        // Filled once and never resized after, so the queue's pointers stay valid.
        folder.subFolders.resize (folderNames.size());

        for (size_t i = 0; i < folderNames.size(); ++i)
        {
            auto& sub = folder.subFolders[i];
            sub.name = folderNames[i];
            sub.path = childPath (folder.path, folderNames[i]);
            sub.depth = folder.depth + 1;
            queue.push_back (&sub);
        }
    }

    dropUnread (*root);
    scanned = std::move (root);
}

void VkMainMenuHandler::addPresetFolder (juce::PopupMenu* menu, const Folder& folder)
{
    const auto total = folder.presets.size() + folder.subFolders.size();
    const auto shown = total > (size_t) maxMenuEntries ? (size_t) maxMenuEntries - 1 : total;
    size_t entry = 0;

    for (const auto& path : folder.presets)
    {
        presetFiles.add (path);

        if (menu != nullptr && entry++ < shown)
            menu->addItem (presetFiles.size(), juce::File (path).getFileNameWithoutExtension(), true, false);
    }

    for (const auto& sub : folder.subFolders)
    {
        // Presets past the menu's end are still listed, for stepping.
        const bool showsThis = menu != nullptr && entry++ < shown;
        juce::PopupMenu subMenu;
        addPresetFolder (showsThis ? &subMenu : nullptr, sub);

        // Added even when empty; the framework shows an empty sub-menu greyed.
        if (showsThis)
            menu->addSubMenu (sub.name, std::move (subMenu), true);
    }

    if (menu != nullptr && shown < total)
        menu->addItem (VkMenuItemIds::presetsNotShown,
                       juce::String::charToString (0x2026) + " " + withThousands ((int) (total - shown)) + " more",
                       false, false);
}

bool VkMainMenuHandler::lastScanStillHolds (const juce::String& folderPath) const
{
    if (scanIsStale || folderPath != scannedPath)
        return false;

    // Adding, removing or renaming an entry changes its folder's time stamp.
    for (const auto& folder : watched)
    {
        struct stat info {};
        const bool exists = ::stat (folder.path.c_str(), &info) == 0 && S_ISDIR (info.st_mode);

        if (exists != folder.exists || (exists && ! sameTime (info.st_mtim, folder.modified)))
            return false;
    }

    return true;
}

int VkMainMenuHandler::stepPreset (bool forward, const juce::String& currentFile, const juce::String& folderPath)
{
    if (currentFile.isEmpty() || folderPath.isEmpty())
        return 0;

    listPresets (folderPath, nullptr);

    const int count = presetFiles.size();

    if (count == 0)
        return 0;

    const int found = presetFiles.indexOf (currentFile);

    if (found >= 0)
        presetStepIndex = found;
    else if (presetStepIndex >= count)
        presetStepIndex = -1;   // left by a larger tree: start again from either end

    int position = 0;

    if (forward)
        position = presetStepIndex < count - 1 ? presetStepIndex + 1 : 0;
    else
        position = presetStepIndex > 0 ? presetStepIndex - 1 : count - 1;

    // The position itself, which the next step reads back as a position.
    presetStepIndex = position;
    return position + 1;
}

juce::PopupMenu::Options VkMainMenuHandler::presetMenuOptions (int editorWidth, int editorHeight,
                                                               juce::Component* button)
{
    auto options = juce::PopupMenu::Options()
                       .withMinimumWidth (VkLookMath::truncProduct (editorWidth, 0.2f))
                       .withMaximumNumColumns (8)
                       .withStandardItemHeight (VkLookMath::truncProduct (editorHeight, 0.06f));

    if (button != nullptr)
    {
        options = options.withTargetComponent (button);

        // Drawn inside the editor. Not inside the top-level component: in a plug-in that is the
        // host wrapper's, which deletes its children when the host closes the window, while the
        // framework still owns the menu window and deletes it once more a moment later. The
        // editor only lets go of its children. A button in no window gets a window of its own.
        juce::Component* parent = button->findParentComponentOfClass<juce::AudioProcessorEditor>();

        if (parent == nullptr)
            parent = button->getTopLevelComponent();

        if (parent != button)
            options = options.withParentComponent (parent);
    }

    return options;
}

bool VkMainMenuHandler::clickLinkOf (int itemId)
{
    switch (itemId)
    {
        case VkMenuItemIds::visitWebSite:  webSiteLink.triggerClick(); return true;
        case VkMenuItemIds::manualPage:    manualLink.triggerClick(); return true;
        case VkMenuItemIds::bugReport:     bugReportLink.triggerClick(); return true;
        default:                           return false;
    }
}

void VkMainMenuHandler::setLinkOpener (const VkLinkButton::Opener& opener)
{
    webSiteLink.setOpener (opener);
    manualLink.setOpener (opener);
    bugReportLink.setOpener (opener);
}
