#include "VkMainMenuHandler.h"

#include "VkLinks.h"
#include "VkMenuItemIds.h"

#include <VkLookMath.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <filesystem>
#include <system_error>

namespace
{
    // The folder's path with every link resolved, or an empty text when it cannot be resolved.
    std::string realPathOf (const juce::File& folder)
    {
        std::error_code error;
        const auto real = std::filesystem::canonical (folder.getFullPathName().toStdString(), error);
        return error ? std::string() : real.string();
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
    presetFiles.clear();

    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    addPresetFolder (menu, folderPath);
    return menu;
}

void VkMainMenuHandler::addPresetFolder (juce::PopupMenu& menu, const juce::String& folderPath)
{
    // The text comes from the settings file: a relative path would resolve against whatever
    // folder the host runs in.
    if (! juce::File::isAbsolutePath (folderPath))
        return;

    const juce::File folder (folderPath);
    std::set<std::string> visited;
    const auto real = realPathOf (folder);

    if (real.empty() || ! folder.isDirectory())
        return;

    visited.insert (real);
    addPresetFolder (menu, folder, 0, visited);
}

void VkMainMenuHandler::addPresetFolder (juce::PopupMenu& menu, const juce::File& folder, int depth,
                                         std::set<std::string>& visited)
{
    if (depth >= maxScanDepth)
        return;

    for (const auto& subFolder : folder.findChildFiles (juce::File::findDirectories, false, "*"))
    {
        // A link to a folder already listed (an ancestor among them) is left out.
        const auto real = realPathOf (subFolder);

        if (real.empty() || ! visited.insert (real).second)
            continue;

        juce::PopupMenu subMenu;

        for (const auto& file : subFolder.findChildFiles (juce::File::findFiles, false, "*"))
        {
            if (! file.hasFileExtension ("vkpreset"))
                continue;

            presetFiles.add (file.getFullPathName());
            subMenu.addItem (presetFiles.size(), file.getFileNameWithoutExtension(), true, false);
        }

        addPresetFolder (subMenu, subFolder, depth + 1, visited);

        // Added even when empty; the framework shows an empty sub-menu greyed.
        menu.addSubMenu (subFolder.getFileName(), subMenu, true);
    }
}

int VkMainMenuHandler::stepPreset (bool forward, const juce::String& currentFile, const juce::String& folderPath)
{
    if (currentFile.isEmpty() || folderPath.isEmpty())
        return 0;

    buildPresetMenu (folderPath);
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
