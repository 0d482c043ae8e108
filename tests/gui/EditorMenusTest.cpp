// The main menu (items, ids, separators, options, opened from the Menu button and chosen from
// with the keyboard), the three links through the launcher, the About box, a dismissed menu,
// and menus and boxes still open when the host closes the window.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// the menu's completion not checking that the editor still exists (UBSan, address build); open
// menus not dismissed by the destructor (the framework's assertion on the menu look, address
// build); the main menu's item-height factor; a separator dropped; the links not clicked; the
// About box with a title, or as a window of its own; the main menu drawn inside the window.

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"

#include <VkLinks.h>
#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

using editortest::EditorRig;

namespace
{
    struct Item
    {
        int id;              // 0: a separator
        const char* text;
    };

    const Item mainMenuItems[] = {
        { 100000001, "Save" },
        { 100000002, "Save as..." },
        { 0, "" },
        { 100000003, "Initialize All Param Values" },
        { 0, "" },
        { 100000006, "Set Preset Folder Location" },
        { 100000007, "Open Preset Folder" },
        { 0, "" },
        { 100000014, "Reset Window Size" },
        { 0, "" },
        { 100000008, "Visit VK-Plugins" },
        { 100000009, "Go to Manual Page" },
        { 100000010, "Bug Report" },
        { 0, "" },
        { 100000013, "About" },
    };

    VkkorvixAudioProcessorEditor& openOnDesktop (EditorRig& rig, bool windowDialogs = false)
    {
        auto& editor = windowDialogs ? rig.openWithWindowDialogs() : rig.open();
        EXPECT_TRUE (guitest::showOnDesktop (editor));
        return editor;
    }

    // The menu items of a shown menu window, top to bottom.
    std::vector<juce::Component*> itemsOf (juce::Component& menuWindow)
    {
        std::vector<juce::Component*> items;

        for (auto* child : menuWindow.getChildren())
            if (child->isVisible())
                items.push_back (child);

        return items;
    }

    bool press (juce::Component& target, int keyCode)
    {
        return target.keyPressed (juce::KeyPress (keyCode));
    }

    const juce::String aboutMessage()
    {
        return VkkorvixAudioProcessorEditor::aboutText();
    }
}

TEST (MainMenu, ItemsIdsAndSeparatorsAsBuilt)
{
    EditorRig rig;
    auto menu = rig.open().buildMainMenu();

    juce::PopupMenu::MenuItemIterator it (menu);
    size_t index = 0;

    while (it.next())
    {
        const auto& item = it.getItem();
        ASSERT_LT (index, std::size (mainMenuItems)) << item.text;
        const auto& expected = mainMenuItems[index++];

        EXPECT_EQ (item.isSeparator, expected.id == 0) << index;
        EXPECT_EQ (item.itemID, expected.id) << index;
        EXPECT_EQ (item.text, expected.text) << index;
        EXPECT_EQ (item.subMenu, nullptr);

        if (! item.isSeparator)
        {
            EXPECT_TRUE (item.isEnabled) << expected.text;
            EXPECT_FALSE (item.isTicked) << expected.text;
        }
    }

    EXPECT_EQ (index, std::size (mainMenuItems));
}

TEST (MainMenu, OptionsFollowTheEditorsSize)
{
    juce::TextButton button;

    for (const auto& [w, h, width, itemHeight] : { std::tuple { 900, 392, 207, 24 }, std::tuple { 1126, 490, 258, 30 },
                                                   std::tuple { 450, 196, 103, 12 } })
    {
        const auto options = VkkorvixAudioProcessorEditor::mainMenuOptions (w, h, &button);
        EXPECT_EQ (options.getMinimumWidth(), width) << w;
        EXPECT_EQ (options.getStandardItemHeight(), itemHeight) << w;
        EXPECT_EQ (options.getMaximumNumColumns(), 16);
        EXPECT_EQ (options.getTargetComponent(), &button);
        EXPECT_EQ (options.getParentComponent(), nullptr) << "a window of its own";
    }
}

TEST (MainMenu, OpensFromTheMenuButtonInItsOwnWindowWithTheMenuLook)
{
    EditorRig rig;
    auto& editor = openOnDesktop (rig);
    auto& menuButton = editor.guiMain->pluginMenuPanel->menuButton;
    const auto before = guitest::parameterValues (*rig.processor);
    const auto settings = editortest::settingsText();

    paneltest::click (menuButton);
    auto* window = editortest::waitForMenuWindow();
    ASSERT_NE (window, nullptr);

    EXPECT_EQ (&window->getLookAndFeel(), &editor.menuLookAndFeel);
    EXPECT_EQ (window->getParentComponent(), nullptr);
    EXPECT_TRUE (window->isOnDesktop());
    EXPECT_GE (window->getWidth(), 207);
    EXPECT_EQ (editor.getNumOpenMenus(), 1);

    // Eleven items 24 high and five separators.
    const auto items = itemsOf (*window);
    ASSERT_EQ (items.size(), std::size (mainMenuItems));
    EXPECT_EQ (items[0]->getHeight(), 24);
    EXPECT_LT (items[2]->getHeight(), 24);

    // Dismissed (a click outside): nothing happens, and the button is not left pressed.
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return editor.getNumOpenMenus() == 0; }));
    EXPECT_TRUE (editortest::menuWindows().empty());
    EXPECT_NE (menuButton.getState(), juce::Button::buttonDown);   // normal, or over with the pointer on it
    EXPECT_EQ (guitest::parameterValues (*rig.processor), before);
    EXPECT_EQ (editor.getBounds().getWidth(), 900);
    EXPECT_EQ (editortest::settingsText(), settings);
    EXPECT_EQ (rig.processor->presetNameValue.toString(), "Preset");
    EXPECT_TRUE (rig.interaction->saveRequests.empty() && rig.interaction->folderRequests.empty()
                 && rig.interaction->openedUrls.empty() && rig.interaction->questions.empty()
                 && rig.interaction->messages.empty());
}

TEST (MainMenu, AChosenItemReachesTheEditorAfterTheMenuCloses)
{
    EditorRig rig;
    auto& editor = openOnDesktop (rig);
    auto& menuButton = editor.guiMain->pluginMenuPanel->menuButton;

    paneltest::click (menuButton);
    auto* window = editortest::waitForMenuWindow();
    ASSERT_NE (window, nullptr);

    // Save, Save as..., Initialize All Param Values.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (press (*window, juce::KeyPress::downKey));

    EXPECT_TRUE (press (*window, juce::KeyPress::returnKey));
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return rig.processor->presetNameValue.toString() == "init*"; }));
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return editor.guiMain->pluginMenuPanel->presetButton.getButtonText() == "init*"; }));
    EXPECT_EQ (editor.getNumOpenMenus(), 0);
    EXPECT_NE (menuButton.getState(), juce::Button::buttonDown);   // normal, or over with the pointer on it
}

TEST (MainMenu, TheThreeLinksGoToTheirPagesThroughTheLauncher)
{
    EditorRig rig;
    auto& editor = rig.open();

    const std::pair<int, const char*> links[] = { { VkMenuItemIds::visitWebSite, VkLinks::webSitePage },
                                                  { VkMenuItemIds::manualPage, VkLinks::manualPage },
                                                  { VkMenuItemIds::bugReport, VkLinks::bugReportPage } };

    for (const auto& [itemId, page] : links)
    {
        const auto opened = rig.interaction->openedUrls.size();
        editor.handleMenuResult (itemId);
        ASSERT_TRUE (paneltest::pumpUntil ([&] { return rig.interaction->openedUrls.size() == opened + 1; })) << page;
        EXPECT_EQ (rig.interaction->openedUrls.back().toString (false), VkLinks::pageUrl (page).toString (false));
    }

    // The ids beside them open nothing.
    for (const int other : { 100000004, 100000005, 100000011, 100000012, 100000015 })
        editor.handleMenuResult (other);

    paneltest::pumpPending();
    EXPECT_EQ (rig.interaction->openedUrls.size(), 3u);
}

TEST (MainMenu, AboutShowsItsTextInTheWindowWithOneOkButtonInTheMainLook)
{
    EditorRig rig;
    auto& editor = openOnDesktop (rig, true);
    EXPECT_TRUE (aboutMessage().contains ("VK-Korvix_free 1.0.0"));
    EXPECT_TRUE (aboutMessage().contains ("VK-Plugins"));
    EXPECT_TRUE (aboutMessage().contains ("2026"));
    EXPECT_TRUE (aboutMessage().contains ("VST is a trademark of Steinberg Media Technologies GmbH"));

    editor.handleMenuResult (VkMenuItemIds::about);
    auto* box = guitest::topDialog<VkMessageDialog> (editor);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (guitest::somethingBesidesTheWindow (&editor), "");

    EXPECT_EQ (box->getMessage(), aboutMessage());
    EXPECT_EQ (guitest::buttonTexts (*box), juce::StringArray ("OK"));

    EXPECT_EQ (&box->getLookAndFeel(), &(*editor.defaultLookAndFeel)->look);
    EXPECT_EQ (box->findColour (juce::AlertWindow::backgroundColourId), juce::Colour (0x90006a6c));
    EXPECT_EQ (box->findColour (juce::AlertWindow::textColourId), juce::Colour (0xbbffffff));

    guitest::buttonNamed (*box, "OK")->triggerClick();
    EXPECT_TRUE (guitest::dialogsGone (editor));
}

TEST (MainMenu, MenusAndBoxesStillOpenWhenTheWindowClosesCallNothingBack)
{
    // The main menu, in a window of its own.
    {
        EditorRig rig;
        paneltest::click (openOnDesktop (rig).guiMain->pluginMenuPanel->menuButton);
        ASSERT_NE (editortest::waitForMenuWindow(), nullptr);

        rig.close();
        EXPECT_TRUE (paneltest::pumpUntil ([] { return editortest::menuWindows().empty(); }));
    }

    // The About box goes with the window, even with its OK on the way.
    {
        EditorRig rig;
        auto& editor = openOnDesktop (rig, true);
        editor.handleMenuResult (VkMenuItemIds::about);
        juce::Component::SafePointer<VkInWindowDialog> box (guitest::topDialog (editor));
        ASSERT_NE (box, nullptr);

        guitest::buttonNamed (*box, "OK")->triggerClick();
        rig.close();
        EXPECT_EQ (box, nullptr);
        EXPECT_EQ (guitest::somethingBesidesTheWindow (nullptr), "");
        paneltest::pumpPending();
    }
}
