// The top panel and the menu bar inside the editor: their rectangles at the default size and
// at 1126 x 490, the title font, the buttons' texts, looks, colours and component IDs, the preset
// button's text, the version label that takes no clicks, and "Midi Mute" bound to "midi_mute".
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// the title font's factor; the menu buttons' two text colours swapped; the version label taking
// clicks; an empty preset name put on the button; "Midi Mute" not bound; the gap before "Undo";
// the mode index handed over at every tick, or without the container's update.

#include "EditorTestSupport.h"
#include "LookBench.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

using editortest::EditorRig;

namespace
{
    struct TopPanelLayout
    {
        int editorWidth, editorHeight;
        juce::Rectangle<int> menu, seq, mode, setting, title, maker;
        int titleFont;
        std::vector<juce::Point<float>> frame;
    };

    const TopPanelLayout topPanelLayouts[] = {
        { 900, 392, { 179, 3, 574, 19 }, { 7, 25, 882, 230 }, { 16, 260, 864, 15 }, { 7, 282, 882, 98 },
          { 13, 3, 98, 17 }, { 798, 3, 83, 17 }, 25,
          { { 2, 0 }, { 894, 0 }, { 894, 367 }, { 875, 384 }, { 2, 384 } } },
        { 1126, 490, { 224, 4, 718, 24 }, { 9, 31, 1104, 287 }, { 20, 324, 1082, 19 }, { 9, 351, 1104, 123 },
          { 16, 4, 123, 22 }, { 999, 4, 104, 22 }, 32,
          { { 3, 0 }, { 1119, 0 }, { 1119, 458 }, { 1096, 479 }, { 3, 479 } } },
    };

    struct ButtonCase
    {
        juce::TextButton VkPluginMenuPanel::* button;
        const char* text;
        const char* componentId;
        juce::Rectangle<int> at574, at718;
    };

    const ButtonCase menuBarButtons[] = {
        { &VkPluginMenuPanel::versionButton, "ver 1.0.0", "", { 0, 1, 63, 17 }, { 0, 1, 79, 22 } },
        { &VkPluginMenuPanel::menuButton, "Menu", "menu", { 136, 1, 49, 17 }, { 170, 1, 61, 22 } },
        { &VkPluginMenuPanel::presetButton, "Preset", "preset", { 190, 1, 161, 17 }, { 237, 1, 201, 22 } },
        { &VkPluginMenuPanel::presetLeftButton, "<", "preset_left", { 354, 1, 13, 17 }, { 442, 1, 17, 22 } },
        { &VkPluginMenuPanel::presetRightButton, ">", "preset_right", { 370, 1, 13, 17 }, { 463, 1, 17, 22 } },
        { &VkPluginMenuPanel::undoButton, "Undo", "undo", { 413, 1, 30, 17 }, { 518, 1, 38, 22 } },
        { &VkPluginMenuPanel::redoButton, "Redo", "redo", { 448, 1, 30, 17 }, { 562, 1, 38, 22 } },
        { &VkPluginMenuPanel::midiMuteButton, "Midi Mute", "", { 515, 1, 57, 17 }, { 644, 1, 72, 22 } },
    };
}

TEST (TopPanel, LaysOutItsChildrenAndTextsAtBothSizes)
{
    EditorRig rig;

    for (const auto& c : topPanelLayouts)
    {
        rig.processor->windowWidth = c.editorWidth;
        rig.processor->windowHeight = c.editorHeight;
        auto& top = *rig.open().guiMain;

        EXPECT_EQ (top.menuBounds, c.menu) << c.editorWidth;
        EXPECT_EQ (top.seqBounds, c.seq) << c.editorWidth;
        EXPECT_EQ (top.modeBounds, c.mode) << c.editorWidth;
        EXPECT_EQ (top.settingBounds, c.setting) << c.editorWidth;
        EXPECT_EQ (top.titleBounds, c.title) << c.editorWidth;
        EXPECT_EQ (top.makerBounds, c.maker) << c.editorWidth;
        EXPECT_EQ (top.titleFontHeight(), c.titleFont) << c.editorWidth;

        EXPECT_EQ (top.pluginMenuPanel->getBounds(), c.menu);
        EXPECT_EQ (top.seqModeButton.getBounds(), c.mode);
        EXPECT_EQ (top.seqPanelMain->getBounds(), c.seq);
        EXPECT_EQ (top.settingPanelMain->getBounds(), c.setting);

        const auto points = LookBench::pathPoints (top.framePath);
        ASSERT_GE (points.size(), c.frame.size()) << c.editorWidth;

        for (size_t i = 0; i < c.frame.size(); ++i)
            EXPECT_EQ (points[i], c.frame[i]) << c.editorWidth << " point " << i;
    }
}

TEST (TopPanel, PaintsTheFrameAndBothTextsInTheHandwritingFont)
{
    EditorRig rig;
    auto& top = *rig.open().guiMain;   // 896 x 386

    LookBench::Canvas canvas (top.getWidth(), top.getHeight());
    top.paint (canvas.g);

    const auto fills = canvas.context.fills();
    ASSERT_GE (fills.size(), 2u);
    EXPECT_EQ (fills[0].colour(), juce::Colour (0xff0a0a0a));
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0, 0, 896, 386));
    EXPECT_EQ (fills[1].colour(), juce::Colour (0xff2f3337));
    EXPECT_EQ (fills[1].bounds, juce::Rectangle<float> (2, 0, 892, 384));

    const auto glyphs = canvas.context.glyphs();
    ASSERT_EQ (glyphs.size(), juce::String ("VK-KorvixVK-Plugins").length());

    for (const auto& glyph : glyphs)
    {
        EXPECT_EQ (glyph.colour(), juce::Colours::white);
        EXPECT_EQ (glyph.font.getTypefacePtr()->getName(), "Gloria Hallelujah");
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 25.0f);
    }

    // The title starts at the left of its box, the maker's name ends at the right of its own.
    EXPECT_NEAR (glyphs.front().origin.x, 13.0f, 1.0f);
    EXPECT_LT (glyphs.back().origin.x, 881.0f);
    EXPECT_GT (glyphs.back().origin.x, 798.0f);
}

TEST (TopPanel, HandsAChangedModeIndexToTheContainerOnce)
{
    EditorRig rig;
    auto& top = *rig.open().guiMain;
    auto& container = *top.seqPanelMain;
    auto& slider = top.seqModeButton.indexSlider;

    // As built: the selector's slider holds 0, and so does the container.
    EXPECT_EQ (container.modeIndex, 0);
    EXPECT_TRUE (top.isTimerRunning());
    EXPECT_EQ (top.getTimerInterval(), 100);
    paneltest::pumpUntil ([&] { return ! container.isUpdatePending(); });

    // A tick with the index unchanged triggers no update; a changed one exactly one.
    top.timerCallback();
    EXPECT_FALSE (container.isUpdatePending());

    slider.setValue (4.0, juce::dontSendNotification);
    top.timerCallback();
    EXPECT_EQ (container.modeIndex, 4);
    EXPECT_TRUE (container.isUpdatePending());
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return ! container.isUpdatePending(); }));

    top.timerCallback();
    EXPECT_FALSE (container.isUpdatePending()) << "the same index again";

    // The timer itself, with a fractional index (truncated).
    slider.setValue (2.7, juce::dontSendNotification);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return container.modeIndex == 2; }, 1000));
    EXPECT_EQ (container.seqPage->getBounds(), juce::Rectangle<int> (1, 1, container.getWidth() - 2, container.getHeight() - 2));
}

TEST (MenuBar, ButtonsTextsIdsLooksColoursAndRectangles)
{
    EditorRig rig;

    for (const bool large : { false, true })
    {
        rig.processor->windowWidth = large ? 1126 : 900;
        rig.processor->windowHeight = large ? 490 : 392;
        auto& bar = *rig.open().guiMain->pluginMenuPanel;
        ASSERT_EQ (bar.getWidth(), large ? 718 : 574);

        for (const auto& c : menuBarButtons)
        {
            auto& button = bar.*(c.button);
            SCOPED_TRACE (c.text);

            EXPECT_EQ (button.getButtonText(), c.text);
            EXPECT_EQ (button.getComponentID(), c.componentId);
            EXPECT_EQ (button.getBounds(), large ? c.at718 : c.at574);
            EXPECT_TRUE (button.isVisible());
            EXPECT_EQ (button.getParentComponent(), &bar);

            EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xddffffff));
            EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff0a0a0a));
            EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), juce::Colour (0xff121212));
            EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (0xffdddddd));

            juce::LookAndFeel* expectedLook = &bar.lafMenuButton2;

            if (c.button == &VkPluginMenuPanel::undoButton || c.button == &VkPluginMenuPanel::redoButton)
                expectedLook = &bar.lafUndoRedoButton;
            else if (c.button == &VkPluginMenuPanel::midiMuteButton)
                expectedLook = &bar.lafMidiMuteLearnButton;

            EXPECT_EQ (&button.getLookAndFeel(), expectedLook);
        }

        EXPECT_TRUE (bar.isOpaque());
        const auto image = LookBench::render (bar, juce::Colours::red);
        EXPECT_EQ (image.getPixelAt (bar.getWidth() / 2 + 60, 0), juce::Colour (0xff2f3337)) << "the bar's own fill";
    }
}

TEST (MenuBar, PresetButtonFollowsANonEmptyPresetName)
{
    EditorRig rig;

    // An empty name at opening: "Preset"; a name: that name.
    rig.processor->presetNameValue = "";
    EXPECT_EQ (rig.open().guiMain->pluginMenuPanel->presetButton.getButtonText(), "Preset");

    rig.processor->presetNameValue = "Deep Bass";
    auto& button = rig.open().guiMain->pluginMenuPanel->presetButton;
    EXPECT_EQ (button.getButtonText(), "Deep Bass");

    // Later names arrive with the message loop; an empty one changes nothing.
    rig.processor->presetNameValue = "init*";
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return button.getButtonText() == "init*"; }));

    rig.processor->presetNameValue = "";
    paneltest::pumpPending();
    EXPECT_EQ (button.getButtonText(), "init*");
}

TEST (MenuBar, TheVersionTakesNoClicksAndMidiMuteFollowsItsParameterBothWays)
{
    EditorRig rig;
    auto& editor = rig.open();
    editor.addToDesktop (0);
    editor.setVisible (true);
    auto& bar = *editor.guiMain->pluginMenuPanel;

    // A click on the version label lands on the bar behind it.
    bool clicks = true, childClicks = true;
    bar.versionButton.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    EXPECT_EQ (bar.getComponentAt (bar.versionButton.getBounds().getCentre()), &bar);

    EXPECT_FALSE (bar.midiMuteButton.getToggleState());
    paneltest::click (bar.midiMuteButton);
    EXPECT_TRUE (bar.midiMuteButton.getToggleState());
    EXPECT_FLOAT_EQ (editortest::parameterValue (*rig.processor, "midi_mute"), 1.0f);

    paneltest::click (bar.midiMuteButton);
    EXPECT_FALSE (bar.midiMuteButton.getToggleState());
    EXPECT_FLOAT_EQ (editortest::parameterValue (*rig.processor, "midi_mute"), 0.0f);

    // From the host: the button follows without a click.
    editortest::setParameterValue (*rig.processor, "midi_mute", 1.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return bar.midiMuteButton.getToggleState(); }));
    editortest::setParameterValue (*rig.processor, "midi_mute", 0.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return ! bar.midiMuteButton.getToggleState(); }));
}
