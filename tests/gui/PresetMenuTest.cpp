// The preset menu built from a folder tree, its bounds, its options, previous/next stepping,
// and the main menu's links.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// files of the preset folder itself left out; sub-folders listed before a folder's own files;
// names in the file system's order, or compared with regard to case, or digit by digit; the
// extension matched with regard to case; empty sub-folders left out; folders marked visited by
// their link path instead of their identity (the scan then runs away and the test hits its time
// limit); the depth cap dropped; the folder or entry bound dropped; a long menu shown whole;
// presetFiles in another order than the menu; a step rescanning an unchanged folder, or
// reusing the scan of a changed one; the stepping index storing position + 1; a stale index
// past a smaller tree kept; the main menu's item-height factor; two links swapped; a name read
// without its length (AddressSanitizer: heap-buffer-overflow), or not skipped when it is not
// UTF-8.

#include "GuiTestSupport.h"

#include <VkLinks.h>
#include <VkMainMenuHandler.h>
#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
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

    // Every line of a menu as shown: items and sub-menus alike.
    std::vector<juce::String> linesOf (const juce::PopupMenu& menu)
    {
        std::vector<juce::String> lines;

        for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
            lines.push_back (it.getItem().text);

        return lines;
    }
}

TEST (PresetMenu, ListsEachFoldersOwnPresetsFirstThenItsSubFolders)
{
    TempFolder temp;
    makeTree (temp, { "root/top.vkpreset", "root/Bass/Round.vkpreset", "root/Bass/Sub.vkpreset",
                      "root/Bass/notes.txt", "root/Bass/LOUD.VKPRESET", "root/Bass/Deep/Mid.vkpreset",
                      "root/Bass/Deep/Deeper/Low.vkpreset", "root/Empty/", "root/Lead/Saw.vkpreset",
                      "root/zz last.vkpreset" });
    const auto root = temp.file ("root");

    VkMainMenuHandler handler;
    handler.presetFiles.add ("left over from an earlier scan");
    const auto menu = handler.buildPresetMenu (root.getFullPathName());

    // Eight presets, the two in the preset folder itself among them; not the text file.
    ASSERT_EQ (handler.presetFiles.size(), 8) << handler.presetFiles.joinIntoString ("\n");
    EXPECT_TRUE (handler.presetFiles.contains (root.getChildFile ("Bass/LOUD.VKPRESET").getFullPathName()));

    // The top level: its own presets, then its sub-folders, even where a name sorts earlier.
    EXPECT_EQ (linesOf (menu), (std::vector<juce::String> { "top", "zz last", "Bass", "Empty", "Lead" }));

    // Ids count 1, 2, ... in the order shown; every folder's files come before its sub-folders.
    Walk result;
    walk (menu, root, handler.presetFiles, result);
    EXPECT_EQ (result.idsInDisplayOrder, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ (result.itemsAfterSubMenus, 0);
    EXPECT_EQ (result.pathMismatches, 0);
    EXPECT_EQ (result.disabledOrTicked, 0);

    const auto* bass = findSubMenu (menu, "Bass");
    ASSERT_NE (bass, nullptr);
    EXPECT_EQ (linesOf (*bass->subMenu), (std::vector<juce::String> { "LOUD", "Round", "Sub", "Deep" }));

    // An empty folder is an empty sub-menu.
    const auto* empty = findSubMenu (menu, "Empty");
    ASSERT_NE (empty, nullptr);
    EXPECT_EQ (empty->subMenu->getNumItems(), 0);
}

//==============================================================================
// Names in one folder, made in the order given ("/" at the end: a folder), and the lines the
// menu shows for them.
struct OrderCase
{
    const char* label;
    std::vector<const char*> made;
    std::vector<const char*> shown;
};

class PresetMenuOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P (PresetMenuOrder, IsByNameWithoutCaseAndNumbersByValue)
{
    const auto& c = GetParam();
    TempFolder temp;

    for (const juce::String name : c.made)
        makeTree (temp, { (name.endsWithChar ('/') ? "root/" + name : "root/" + name + ".vkpreset").toRawUTF8() });

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (temp.file ("root").getFullPathName());

    EXPECT_EQ (linesOf (menu), std::vector<juce::String> (c.shown.begin(), c.shown.end()));

    Walk result;
    walk (menu, temp.file ("root"), handler.presetFiles, result);
    EXPECT_EQ (result.pathMismatches, 0);

    for (size_t i = 0; i < result.idsInDisplayOrder.size(); ++i)
        EXPECT_EQ (result.idsInDisplayOrder[i], (int) i + 1);
}

INSTANTIATE_TEST_SUITE_P (Presets, PresetMenuOrder, ::testing::Values (
    OrderCase { "mixed_case", { "pad", "Lead", "bass", "ARP" }, { "ARP", "bass", "Lead", "pad" } },
    OrderCase { "same_name_in_two_cases", { "pad", "Pad" }, { "Pad", "pad" } },
    OrderCase { "numbers_by_value", { "Pad 10", "Pad 9", "Pad 100", "pad 2", "Pad 1" }, { "Pad 1", "pad 2", "Pad 9", "Pad 10", "Pad 100" } },
    OrderCase { "leading_numbers", { "10 Lead", "x", "9 Lead", "B" }, { "9 Lead", "10 Lead", "B", "x" } },
    OrderCase { "files_before_folders", { "b/", "zz", "Aa/", "a" }, { "a", "zz", "Aa", "b" } },
    OrderCase { "folders", { "Bass 10/", "bass/", "Bass 2/", "ambient/" }, { "ambient", "bass", "Bass 2", "Bass 10" } }),
    [] (const auto& paramInfo) { return std::string (paramInfo.param.label); });

TEST (PresetMenu, StepsInTheMenusOrderAcrossTheTopLevelAndSubFolders)
{
    TempFolder temp;
    makeTree (temp, { "root/b.vkpreset", "root/A.vkpreset", "root/Pads/10.vkpreset", "root/Pads/9.vkpreset",
                      "root/Pads/Soft/x.vkpreset", "root/bass/y.vkpreset", "root/Empty/", "root/Pads/Soft/Deeper/z.vkpreset" });
    const auto root = temp.file ("root").getFullPathName();

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (root);
    const auto files = handler.presetFiles;

    // The presets as the menu shows them, depth first.
    Walk shown;
    walk (menu, temp.file ("root"), files, shown);
    std::vector<juce::String> menuOrder;

    for (const int id : shown.idsInDisplayOrder)
        menuOrder.push_back (files[id - 1]);

    ASSERT_EQ (menuOrder.size(), 7u);
    EXPECT_EQ (menuOrder.front(), temp.file ("root/A.vkpreset").getFullPathName());
    EXPECT_EQ (menuOrder[2], temp.file ("root/bass/y.vkpreset").getFullPathName());
    EXPECT_EQ (menuOrder.back(), temp.file ("root/Pads/Soft/Deeper/z.vkpreset").getFullPathName());

    // Forward from the first round to it again, then back round: the menu's order both ways,
    // also for steps that scanned without building a menu.
    for (const bool forward : { true, false })
    {
        VkMainMenuHandler stepper;
        std::vector<juce::String> stepped;
        juce::String current = menuOrder.front();

        for (size_t i = 0; i < menuOrder.size(); ++i)
        {
            const int id = stepper.stepPreset (forward, current, root);
            ASSERT_GT (id, 0);
            current = stepper.presetFiles[id - 1];
            stepped.push_back (current);
        }

        auto expected = menuOrder;

        if (forward)
            std::rotate (expected.begin(), expected.begin() + 1, expected.end());
        else
            std::reverse (expected.begin(), expected.end());

        EXPECT_EQ (stepped, expected) << (forward ? "forward" : "back");
    }
}

// Names that Linux allows but UTF-8 does not: overlong forms (the framework, reading a name
// without its length, copies its bytes into a buffer sized for the fewer characters it decoded),
// a surrogate's bytes, bytes that start nothing, a sequence cut short, a code point beyond
// U+10FFFF. Files and folders so named are left out of the menu and of stepping, with all a
// folder holds; a 4-byte character is not. Under AddressSanitizer too.
TEST (PresetMenu, NamesThatAreNotUtf8AreLeftOutAndNeverReadPastTheirEnd)
{
    TempFolder temp;
    const auto root = temp.file ("root").getFullPathName();
    // Forty overlong "A"s: more bytes than the slack of the framework's string buffer.
    std::string overlong;

    for (int i = 0; i < 40; ++i)
        overlong += "\xc1\x81";

    const std::string keys = "\xf0\x9f\x8e\xb9 Keys";

    for (const auto& path : { std::string ("Bank/ok.vkpreset"), "Bank/" + keys + ".vkpreset", "Bank/" + overlong + ".vkpreset",
                              std::string ("Bank/odd\xed\xa0\x80name.vkpreset"), std::string ("Bank/\xff\xfe.vkpreset"),
                              std::string ("Bank/cut\xe2\x82.vkpreset"), std::string ("Bank/far\xf4\x90\x80\x80.vkpreset"),
                              std::string ("\xc0\x80\xc0\x80\xc0\x80\xc0\x80 folder/inside.vkpreset"),
                              "Bank/" + overlong + "/deep.vkpreset", overlong + ".vkpreset", std::string ("Zed/z.vkpreset") })
    {
        // Made without the framework, which would read these names the same way.
        const std::filesystem::path file (root.toStdString() + "/" + path);
        std::filesystem::create_directories (file.parent_path());
        std::ofstream (file) << presetText;
        ASSERT_TRUE (std::filesystem::exists (file)) << path;
    }

    const auto keysFile = root + "/Bank/" + juce::String::fromUTF8 (keys.data(), (int) keys.size()) + ".vkpreset";
    const juce::StringArray listed { root + "/Bank/ok.vkpreset", keysFile, root + "/Zed/z.vkpreset" };

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (root);
    auto found = handler.presetFiles;
    found.sort (false);
    auto expected = listed;
    expected.sort (false);
    EXPECT_EQ (found, expected);
    EXPECT_EQ (linesOf (menu), (std::vector<juce::String> { "Bank", "Zed" }));

    const auto* bank = findSubMenu (menu, "Bank");
    ASSERT_NE (bank, nullptr);
    EXPECT_EQ (bank->subMenu->getNumItems(), 2);

    // Stepping scans on its own (no menu) and goes round the same three, both ways.
    for (const bool forward : { true, false })
    {
        VkMainMenuHandler stepper;
        juce::String current = handler.presetFiles[0];
        std::set<juce::String> stepped;

        for (int i = 0; i < 3; ++i)
        {
            const int id = stepper.stepPreset (forward, current, root);
            ASSERT_GT (id, 0);
            current = stepper.presetFiles[id - 1];
            stepped.insert (current);
        }

        EXPECT_EQ (stepped.size(), 3u);
        EXPECT_EQ (current, handler.presetFiles[0]) << "round to the start";
        EXPECT_EQ (stepper.presetFiles, handler.presetFiles);
    }
}

TEST (PresetMenu, AFolderThatCannotBeScannedGivesAnEmptyMenu)
{
    TempFolder temp;
    makeTree (temp, { "relative/Presets/only.vkpreset", "file.vkpreset", "empty/" });
    guitest::WorkingDirectory cwd (temp.folder);

    for (const auto& folder : { juce::String(), juce::String ("relative/Presets"), temp.file ("missing").getFullPathName(),
                                temp.file ("empty").getFullPathName(), temp.file ("file.vkpreset").getFullPathName() })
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

// The scan ends at its bounds wherever the folder leads: the whole file system through a link,
// the root itself, the kernel's endless-looking /proc. (How long it takes is measured by the
// preset scan benchmark.)
class PresetScanBounds : public ::testing::TestWithParam<const char*> {};

TEST_P (PresetScanBounds, HoldWhereverTheFolderLeads)
{
    TempFolder temp;
    makeTree (temp, { "root/Mine.vkpreset", "root/Bass/Round.vkpreset" });
    makeLink (temp, "root/All", "/");   // before Bass in name order

    const juce::String param (GetParam());
    const auto folder = param == "link" ? temp.file ("root").getFullPathName() : param;

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (folder);
    const auto counts = handler.lastScanCounts();

    EXPECT_LE (counts.folders, VkMainMenuHandler::maxScanFolders);
    EXPECT_LE (counts.entries, VkMainMenuHandler::maxScanEntries);
    EXPECT_LE (handler.presetFiles.size(), VkMainMenuHandler::maxScanEntries);

    if (param != "/proc")
    {
        // The file system holds more than the bounds let through: one of them ended the scan.
        EXPECT_TRUE (counts.folders == VkMainMenuHandler::maxScanFolders || counts.entries == VkMainMenuHandler::maxScanEntries)
            << counts.folders << " folders, " << counts.entries << " entries";
    }

    if (param == "link")
    {
        // Read breadth first: the upper levels are complete, whatever lies below the link.
        ASSERT_GE (handler.presetFiles.size(), 2);
        EXPECT_EQ (handler.presetFiles[0], temp.file ("root/Mine.vkpreset").getFullPathName());
        EXPECT_TRUE (handler.presetFiles.contains (temp.file ("root/Bass/Round.vkpreset").getFullPathName()));
        EXPECT_EQ (linesOf (menu), (std::vector<juce::String> { "Mine", "All", "Bass" }));
    }
}

INSTANTIATE_TEST_SUITE_P (Presets, PresetScanBounds, ::testing::Values ("link", "/", "/proc"),
    [] (const auto& paramInfo) { return std::string (paramInfo.index == 0 ? "link_to_root" : paramInfo.index == 1 ? "root" : "proc"); });

TEST (PresetMenu, ManyFoldersEndTheScanAtTheFolderBound)
{
    TempFolder temp;
    constexpr int numFolders = VkMainMenuHandler::maxScanFolders + 100;
    makeTree (temp, { "root/" });

    for (int i = 1; i <= numFolders; ++i)
        ASSERT_EQ (::mkdir (temp.file ("root/" + juce::String (i)).getFullPathName().toRawUTF8(), 0700), 0) << i;

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (temp.file ("root").getFullPathName());

    // The preset folder and the first 1,999 of its folders; the rest is left out, not shown empty.
    EXPECT_EQ (handler.lastScanCounts().folders, VkMainMenuHandler::maxScanFolders);
    const auto lines = linesOf (menu);
    ASSERT_EQ ((int) lines.size(), VkMainMenuHandler::maxMenuEntries);
    EXPECT_EQ (lines.front(), "1");
    EXPECT_EQ (lines.back(), juce::String::fromUTF8 ("\xe2\x80\xa6 1,880 more"));
}

TEST (PresetMenu, AFolderOfTenThousandPresetsShowsWhatFitsAndStepsThroughAll)
{
    TempFolder temp;
    const auto big = temp.file ("root/Big");
    ASSERT_TRUE (big.createDirectory().wasOk());
    constexpr int numPresets = 10000;

    // Made in reverse, so that no order of making passes for name order.
    for (int i = numPresets; i >= 1; --i)
    {
        std::ofstream out (big.getChildFile ("Preset " + juce::String (i) + ".vkpreset").getFullPathName().toStdString());
        out << presetText;
        ASSERT_TRUE (out.good());
    }

    makeTree (temp, { "root/Big/Sub/inner.vkpreset", "root/Other/last.vkpreset" });

    VkMainMenuHandler handler;
    const auto menu = handler.buildPresetMenu (temp.file ("root").getFullPathName());

    ASSERT_EQ (handler.presetFiles.size(), numPresets + 2);
    EXPECT_LE (handler.lastScanCounts().entries, VkMainMenuHandler::maxScanEntries);

    // The sub-menu shows as many lines as fit, the last one saying how many more there are.
    const auto* bigMenu = findSubMenu (menu, "Big");
    ASSERT_NE (bigMenu, nullptr);
    const auto lines = linesOf (*bigMenu->subMenu);
    ASSERT_EQ ((int) lines.size(), VkMainMenuHandler::maxMenuEntries);

    for (int i = 0; i < VkMainMenuHandler::maxMenuEntries - 1; ++i)
        EXPECT_EQ (lines[(size_t) i], "Preset " + juce::String (i + 1));

    // 10,000 presets and one sub-folder, 119 of them shown.
    EXPECT_EQ (lines.back(), juce::String::fromUTF8 ("\xe2\x80\xa6 9,882 more"));
    juce::PopupMenu::MenuItemIterator it (*bigMenu->subMenu, false);

    for (int i = 0; i < VkMainMenuHandler::maxMenuEntries; ++i)
        ASSERT_TRUE (it.next());

    EXPECT_FALSE (it.getItem().isEnabled);
    EXPECT_EQ (it.getItem().itemID, VkMenuItemIds::presetsNotShown);
    EXPECT_EQ (linesOf (menu), (std::vector<juce::String> { "Big", "Other" }));

    // Stepping reaches the presets the menu leaves out, in the same order.
    const auto root = temp.file ("root").getFullPathName();
    const auto idAfter = [&] (const juce::String& name) { return handler.stepPreset (true, temp.file ("root/" + name).getFullPathName(), root); };
    EXPECT_EQ (handler.presetFiles[idAfter ("Big/Preset 119.vkpreset") - 1], big.getChildFile ("Preset 120.vkpreset").getFullPathName());
    EXPECT_EQ (handler.presetFiles[idAfter ("Big/Preset 10000.vkpreset") - 1], temp.file ("root/Big/Sub/inner.vkpreset").getFullPathName());
    EXPECT_EQ (handler.presetFiles[idAfter ("Big/Sub/inner.vkpreset") - 1], temp.file ("root/Other/last.vkpreset").getFullPathName());
}

TEST (PresetStepping, ReusesTheScanUntilTheFolderChanges)
{
    TempFolder temp;
    makeTree (temp, { "root/S/a.vkpreset", "root/S/b.vkpreset" });
    const auto root = temp.file ("root").getFullPathName();
    const auto folderS = temp.file ("root/S").getFullPathName();
    const auto path = [&] (const char* name) { return temp.file (juce::String ("root/S/") + name + ".vkpreset").getFullPathName(); };

    VkMainMenuHandler handler;
    const auto after = [&] (const char* name)
    {
        const int id = handler.stepPreset (true, path (name), root);
        return id > 0 ? juce::File (handler.presetFiles[id - 1]).getFileNameWithoutExtension() : juce::String();
    };

    ASSERT_EQ (after ("a"), "b");

    // A preset added behind the scan's back, the folder's time stamp put back as it was: the
    // step still goes by the last scan.
    struct stat before {};
    ASSERT_EQ (::stat (folderS.toRawUTF8(), &before), 0);
    makeTree (temp, { "root/S/c.vkpreset" });
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ASSERT_EQ (::utimensat (AT_FDCWD, folderS.toRawUTF8(), times, 0), 0);
    EXPECT_EQ (after ("b"), "a") << "c is not known yet";

    // Told that a preset was written: the next step scans.
    handler.forgetPresetScan();
    EXPECT_EQ (after ("b"), "c");

    // A folder that changed: scanned again.
    makeTree (temp, { "root/S/d.vkpreset" });
    const timespec later[2] = { before.st_atim, { before.st_mtim.tv_sec + 5, 0 } };
    ASSERT_EQ (::utimensat (AT_FDCWD, folderS.toRawUTF8(), later, 0), 0);
    EXPECT_EQ (after ("c"), "d");

    // And another folder: scanned again.
    makeTree (temp, { "elsewhere/e.vkpreset" });
    EXPECT_EQ (handler.stepPreset (true, path ("d"), temp.file ("elsewhere").getFullPathName()), 1);
    EXPECT_EQ (handler.presetFiles, juce::StringArray (temp.file ("elsewhere/e.vkpreset").getFullPathName()));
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
