// The preset menu built from a folder tree, its options, previous/next stepping, and the main
// menu's links.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// files of the preset folder itself listed; sub-folders scanned before a folder's own files;
// the extension matched with regard to case; empty sub-folders left out; folders marked
// visited by their link path instead of their real path (the scan then runs away and the test
// hits its time limit); the depth cap dropped; the stepping index storing position + 1; a
// stale index past a smaller tree kept; the main menu's item-height factor; two links swapped.

#include "GuiTestSupport.h"

#include <VkLinks.h>
#include <VkMainMenuHandler.h>
#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

using guitest::TempFolder;

namespace
{
    const std::string presetText = "<ZIRUROVUZAVE presetName=\"x\"/>";

    void makeTree (const TempFolder& temp, std::initializer_list<const char*> paths)
    {
        for (const juce::String path : paths)
        {
            if (path.endsWithChar ('/'))
                ASSERT_TRUE (temp.file (path).createDirectory().wasOk()) << path;
            else
                guitest::writeBytes (temp.file (path), presetText);
        }
    }

    void makeLink (const TempFolder& temp, const char* link, const char* target)
    {
        ASSERT_EQ (::symlink (target, temp.file (link).getFullPathName().toRawUTF8()), 0) << link;
    }

    // Names in a folder as the file system delivers them: the order the menu must keep.
    std::vector<juce::String> fileSystemOrder (const juce::File& folder, bool folders)
    {
        std::vector<juce::String> names;

        for (const auto& entry : std::filesystem::directory_iterator (folder.getFullPathName().toStdString()))
        {
            const juce::File f (entry.path().string());

            if (folders ? f.isDirectory() : (f.existsAsFile() && f.hasFileExtension ("vkpreset")))
                names.push_back (folders ? f.getFileName() : f.getFileNameWithoutExtension());
        }

        return names;
    }

    struct Walk
    {
        std::vector<int> idsInDisplayOrder;
        int itemsAfterSubMenus = 0;
        int pathMismatches = 0;
        int disabledOrTicked = 0;
    };

    // Goes through a menu as it is shown. Every item must name the file at presetFiles[id - 1]
    // in the folder that its sub-menus spell.
    void walk (const juce::PopupMenu& menu, const juce::File& folder, const juce::StringArray& files, Walk& result)
    {
        bool seenSubMenu = false;

        for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
        {
            const auto& item = it.getItem();

            // The framework greys a sub-menu that holds nothing.
            const bool emptySubMenu = item.subMenu != nullptr && item.subMenu->getNumItems() == 0;

            if ((! item.isEnabled && ! emptySubMenu) || item.isTicked)
                ++result.disabledOrTicked;

            if (item.subMenu != nullptr)
            {
                seenSubMenu = true;
                walk (*item.subMenu, folder.getChildFile (item.text), files, result);
                continue;
            }

            if (seenSubMenu)
                ++result.itemsAfterSubMenus;

            result.idsInDisplayOrder.push_back (item.itemID);
            const juce::File file (files[item.itemID - 1]);

            if (file.getParentDirectory() != folder || file.getFileNameWithoutExtension() != item.text)
                ++result.pathMismatches;
        }
    }

    juce::PopupMenu::Item const* findSubMenu (const juce::PopupMenu& menu, const juce::String& name)
    {
        for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
            if (it.getItem().subMenu != nullptr && it.getItem().text == name)
                return &it.getItem();

        return nullptr;
    }

    std::vector<juce::String> namesIn (const juce::PopupMenu& menu, bool subMenus)
    {
        std::vector<juce::String> names;

        for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
            if ((it.getItem().subMenu != nullptr) == subMenus)
                names.push_back (it.getItem().text);

        return names;
    }
}

TEST (PresetMenu, ListsSubFoldersDepthFirstWithEachFoldersFilesFirst)
{
    TempFolder temp;
    makeTree (temp, { "root/top.vkpreset", "root/Bass/Round.vkpreset", "root/Bass/Sub.vkpreset",
                      "root/Bass/notes.txt", "root/Bass/LOUD.VKPRESET", "root/Bass/Deep/Mid.vkpreset",
                      "root/Bass/Deep/Deeper/Low.vkpreset", "root/Empty/", "root/Lead/Saw.vkpreset" });
    const auto root = temp.file ("root");

    VkMainMenuHandler handler;
    handler.presetFiles.add ("left over from an earlier scan");
    const auto menu = handler.buildPresetMenu (root.getFullPathName());

    // Six presets; neither the file in the preset folder itself nor the text file.
    ASSERT_EQ (handler.presetFiles.size(), 6) << handler.presetFiles.joinIntoString ("\n");
    EXPECT_FALSE (handler.presetFiles.contains (root.getChildFile ("top.vkpreset").getFullPathName()));
    EXPECT_TRUE (handler.presetFiles.contains (root.getChildFile ("Bass/LOUD.VKPRESET").getFullPathName()));

    // The top level holds only sub-menus, in the file system's order.
    EXPECT_TRUE (namesIn (menu, false).empty());
    EXPECT_EQ (namesIn (menu, true), fileSystemOrder (root, true));

    // Ids count 1, 2, ... in the order shown; every folder's files come before its sub-folders.
    Walk result;
    walk (menu, root, handler.presetFiles, result);
    EXPECT_EQ (result.idsInDisplayOrder, (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ (result.itemsAfterSubMenus, 0);
    EXPECT_EQ (result.pathMismatches, 0);
    EXPECT_EQ (result.disabledOrTicked, 0);

    const auto* bass = findSubMenu (menu, "Bass");
    ASSERT_NE (bass, nullptr);
    EXPECT_EQ (namesIn (*bass->subMenu, false), fileSystemOrder (root.getChildFile ("Bass"), false));
    EXPECT_EQ (namesIn (*bass->subMenu, true), std::vector<juce::String> { "Deep" });

    // An empty folder is an empty sub-menu.
    const auto* empty = findSubMenu (menu, "Empty");
    ASSERT_NE (empty, nullptr);
    EXPECT_EQ (empty->subMenu->getNumItems(), 0);
}

TEST (PresetMenu, AFolderThatCannotBeScannedGivesAnEmptyMenu)
{
    TempFolder temp;
    makeTree (temp, { "root/only.vkpreset", "file.vkpreset" });

    for (const auto& folder : { juce::String(), juce::String ("relative/Presets"), temp.file ("missing").getFullPathName(),
                                temp.file ("root").getFullPathName(), temp.file ("file.vkpreset").getFullPathName() })
    {
        VkMainMenuHandler handler;
        handler.presetFiles.add ("stale");
        const auto menu = handler.buildPresetMenu (folder);
        EXPECT_EQ (menu.getNumItems(), 0) << folder;
        EXPECT_TRUE (handler.presetFiles.isEmpty()) << folder;
    }
}

TEST (PresetMenu, LinksBackUpTheTreeEndTheScan)
{
    TempFolder temp;
    makeTree (temp, { "root/A/a.vkpreset", "root/A/B/b.vkpreset" });
    makeLink (temp, "root/A/loop", temp.file ("root").getFullPathName().toRawUTF8());   // to the preset folder
    makeLink (temp, "root/A/B/up", "..");                                                // to its parent
    makeLink (temp, "root/C", "A");                                                      // a second name of A

    VkMainMenuHandler handler;
    handler.buildPresetMenu (temp.file ("root").getFullPathName());

    // Each preset once: A is listed under one of its two names.
    std::set<std::string> real;

    for (const auto& path : handler.presetFiles)
        real.insert (std::filesystem::canonical (path.toStdString()).string());

    EXPECT_EQ (handler.presetFiles.size(), 2) << handler.presetFiles.joinIntoString ("\n");
    EXPECT_EQ (real.size(), 2u);
}

TEST (PresetMenu, StopsAtTheDepthCap)
{
    TempFolder temp;
    juce::String path = "root";

    for (int level = 1; level <= VkMainMenuHandler::maxScanDepth + 8; ++level)
    {
        path << "/" << level;
        guitest::writeBytes (temp.file (path + "/p.vkpreset"), presetText);
    }

    VkMainMenuHandler handler;
    handler.buildPresetMenu (temp.file ("root").getFullPathName());

    ASSERT_EQ (handler.presetFiles.size(), VkMainMenuHandler::maxScanDepth);
    EXPECT_TRUE (handler.presetFiles[VkMainMenuHandler::maxScanDepth - 1].endsWith ("/32/p.vkpreset"));
}

//==============================================================================
struct MenuSize
{
    int width, height;
    int minimumWidth, itemHeight;
};

class PresetMenuOptions : public ::testing::TestWithParam<MenuSize> {};

TEST_P (PresetMenuOptions, FollowTheEditorSize)
{
    const auto c = GetParam();
    juce::Component window;
    juce::TextButton button;
    window.addAndMakeVisible (button);

    const auto options = VkMainMenuHandler::presetMenuOptions (c.width, c.height, &button);
    EXPECT_EQ (options.getMinimumWidth(), c.minimumWidth);
    EXPECT_EQ (options.getStandardItemHeight(), c.itemHeight);
    EXPECT_EQ (options.getMaximumNumColumns(), 8);
    EXPECT_EQ (options.getTargetComponent(), &button);
    EXPECT_EQ (options.getParentComponent(), &window);

    juce::TextButton alone;
    EXPECT_EQ (VkMainMenuHandler::presetMenuOptions (c.width, c.height, &alone).getParentComponent(), nullptr);
    EXPECT_EQ (VkMainMenuHandler::presetMenuOptions (c.width, c.height, nullptr).getTargetComponent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P (Presets, PresetMenuOptions, ::testing::Values (
    MenuSize { 900, 392, 180, 23 },
    MenuSize { 1126, 490, 225, 29 },
    MenuSize { 450, 196, 90, 11 }));

TEST (PresetMenuLook, CarriesThePopUpColours)
{
    VkMainMenuHandler handler;
    const std::pair<int, juce::uint32> expected[] = {
        { juce::PopupMenu::backgroundColourId, 0xeea3d6cc },
        { juce::PopupMenu::textColourId, 0xd0121212 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xcc698a83 },
        { juce::PopupMenu::highlightedTextColourId, 0xd0121212 },
        { juce::PopupMenu::headerTextColourId, 0xff121212 } };

    for (const auto& [id, argb] : expected)
        EXPECT_EQ (handler.menuLookAndFeel.findColour (id), juce::Colour (argb)) << std::hex << id;
}

//==============================================================================
// Stepping over four presets in one folder. current: an index into presetFiles, or one of:
constexpr int noFile = -1;       // empty current file
constexpr int outsideTree = -2;  // a file that is not in the tree

enum class Tree { fourPresets, emptyText, onlyEmptyFolders, missing };

struct Step
{
    bool forward;
    int expectedId;
};

struct StepCase
{
    const char* label;
    Tree tree;
    int current;
    int startIndex;
    std::vector<Step> steps;
};

class Stepping : public ::testing::TestWithParam<StepCase> {};

TEST_P (Stepping, GivesTheItemToLoad)
{
    const auto& c = GetParam();
    TempFolder temp;
    makeTree (temp, { "root/S/p1.vkpreset", "root/S/p2.vkpreset", "root/S/p3.vkpreset", "root/S/p4.vkpreset",
                      "outside/o.vkpreset", "bare/Empty/", "bare/Empty2/Inner/" });

    juce::String folder;

    switch (c.tree)
    {
        case Tree::fourPresets:       folder = temp.file ("root").getFullPathName(); break;
        case Tree::emptyText:         break;
        case Tree::onlyEmptyFolders:  folder = temp.file ("bare").getFullPathName(); break;
        case Tree::missing:           folder = temp.file ("gone").getFullPathName(); break;
    }

    VkMainMenuHandler handler;
    handler.buildPresetMenu (temp.file ("root").getFullPathName());
    const auto files = handler.presetFiles;
    ASSERT_EQ (files.size(), 4);

    juce::String current;

    if (c.current == outsideTree)
        current = temp.file ("outside/o.vkpreset").getFullPathName();
    else if (c.current >= 0)
        current = files[c.current];

    handler.presetStepIndex = c.startIndex;

    for (size_t i = 0; i < c.steps.size(); ++i)
    {
        const int id = handler.stepPreset (c.steps[i].forward, current, folder);
        EXPECT_EQ (id, c.steps[i].expectedId) << "step " << i;

        if (id > 0)
        {
            EXPECT_EQ (handler.presetStepIndex, id - 1) << "the index holds the position of step " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Presets, Stepping, ::testing::Values (
    StepCase { "forward", Tree::fourPresets, 2, -1, { { true, 4 } } },
    StepCase { "back", Tree::fourPresets, 1, -1, { { false, 1 } } },
    StepCase { "forward_wraps", Tree::fourPresets, 3, -1, { { true, 1 } } },
    StepCase { "back_wraps", Tree::fourPresets, 0, -1, { { false, 4 } } },
    StepCase { "outside_forward_from_start", Tree::fourPresets, outsideTree, -1, { { true, 1 }, { true, 2 }, { true, 3 } } },
    StepCase { "outside_back_from_start", Tree::fourPresets, outsideTree, -1, { { false, 4 }, { false, 3 } } },
    StepCase { "outside_both_ways", Tree::fourPresets, outsideTree, 1, { { true, 3 }, { false, 2 }, { false, 1 } } },
    StepCase { "index_past_a_smaller_tree", Tree::fourPresets, outsideTree, 9, { { false, 4 } } },
    StepCase { "no_current_file", Tree::fourPresets, noFile, -1, { { true, 0 }, { false, 0 } } },
    StepCase { "empty_folder_text", Tree::emptyText, 0, -1, { { true, 0 }, { false, 0 } } },
    StepCase { "no_presets", Tree::onlyEmptyFolders, outsideTree, -1, { { true, 0 }, { false, 0 } } },
    StepCase { "missing_folder", Tree::missing, outsideTree, -1, { { true, 0 } } }),
    [] (const auto& paramInfo) { return std::string (paramInfo.param.label); });

//==============================================================================
TEST (MainMenuLinks, ClickTheirOwnDocumentationPagesThroughTheOpener)
{
    VkMainMenuHandler handler;
    std::vector<juce::URL> opened;
    handler.setLinkOpener ([&opened] (const juce::URL& url) { opened.push_back (url); });

    const std::pair<int, const char*> links[] = { { VkMenuItemIds::visitWebSite, VkLinks::webSitePage },
                                                  { VkMenuItemIds::manualPage, VkLinks::manualPage },
                                                  { VkMenuItemIds::bugReport, VkLinks::bugReportPage } };
    std::set<juce::String> distinct;

    for (const auto& [itemId, page] : links)
    {
        const auto before = opened.size();
        ASSERT_TRUE (handler.clickLinkOf (itemId));
        EXPECT_EQ (opened.size(), before) << "the click arrives later, not inside the menu's handler";
        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return opened.size() == before + 1; }));

        const auto url = opened.back().toString (false);
        EXPECT_EQ (url, VkLinks::pageUrl (page).toString (false));
        EXPECT_TRUE (url.startsWith ("file://")) << url;
        EXPECT_EQ (opened.back().getLocalFile().getParentDirectory(), VkLinks::documentationFolder());
        distinct.insert (url);
    }

    EXPECT_EQ (distinct.size(), 3u);

    for (const int other : { VkMenuItemIds::save, VkMenuItemIds::about, 1, 0 })
        EXPECT_FALSE (handler.clickLinkOf (other)) << other;

    vktest::runMessageLoop (50);
    EXPECT_EQ (opened.size(), 3u);
}
