// The editor's window: the size it opens at, what opening writes, the margins and the grip, the
// grip's limits and ratio, the size saved 500 ms after the last change of width, and
// "Reset Window Size".
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// a stored size taken when only its width is checked; the size timer left running after
// opening; the height compared by the size timer; the timer not restarted by every resize; the
// grip without the fixed ratio; the grip's size factor.

#include "EditorTestSupport.h"

#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

#include <cmath>

using editortest::EditorRig;

namespace
{
    struct StoredSize
    {
        int width, height;
        int expectedWidth, expectedHeight;
    };

    // A bare virtual display gives no window manager, so a resize reaches the editor at once.
    void dragCorner (VkkorvixAudioProcessorEditor& editor, juce::Point<int> offset)
    {
        // Through the component's public interface: the grip's own handlers are protected.
        juce::Component& corner = *editor.resizeCorner;
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto start = corner.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent down (source, start, juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, &corner, &corner, now, start, now, 1, false);
        corner.mouseDown (down);

        const juce::MouseEvent drag (source, start + offset.toFloat(), juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f, &corner, &corner, now, start, now, 1, true);
        corner.mouseDrag (drag);
        corner.mouseUp (drag);
    }
}

TEST (EditorWindow, OpensAtTheStoredSizeOnlyWithinTheGripsLimits)
{
    // Sizes as the processor holds them (the settings side checks them too; the editor does
    // not count on it).
    const StoredSize cases[] = {
        { 900, 392, 900, 392 },       // the default, as a new settings file holds it
        { 1126, 490, 1126, 490 },
        { 450, 196, 450, 196 },       // the grip's limits, both ends
        { 9008, 3920, 9008, 3920 },
        { 0, 490, 900, 392 },         // no stored width
        { 1126, 0, 900, 392 },
        { 449, 196, 900, 392 },       // one side outside the limits
        { 450, 195, 900, 392 },
        { 9009, 3920, 900, 392 },
        { 9008, 3921, 900, 392 },
        { -5, -5, 900, 392 },
    };

    for (const auto& c : cases)
    {
        EditorRig rig;
        rig.processor->windowWidth = c.width;
        rig.processor->windowHeight = c.height;
        auto& editor = rig.open();

        EXPECT_EQ (editor.getWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ (editor.getHeight(), c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST (EditorWindow, OpensAtTheSizeInTheSettingsFileAndWritesNothing)
{
    for (const auto& c : { StoredSize { 1126, 490, 1126, 490 }, StoredSize { 0, 0, 900, 392 },
                           StoredSize { 20000, 490, 900, 392 } })
    {
        editortest::writeSettings (c.width, c.height);

        // (The processor rewrites a file whose size it does not take.)
        EditorRig rig;
        const auto before = editortest::settingsText();
        const auto modified = PluginSettingState::settingsFileLocation().getLastModificationTime();
        auto& editor = rig.open();
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, c.expectedWidth, c.expectedHeight)) << c.width;

        // No timer of the editor runs, and nothing is written while the window stays open.
        EXPECT_FALSE (editor.isTimerRunning (VkkorvixAudioProcessorEditor::sizeTimerId));
        EXPECT_FALSE (editor.isTimerRunning (VkkorvixAudioProcessorEditor::unusedTimerId));
        vktest::runMessageLoop (700);
        EXPECT_EQ (editortest::settingsText(), before);
        EXPECT_EQ (PluginSettingState::settingsFileLocation().getLastModificationTime(), modified);
    }
}

TEST (EditorWindow, MarginsAndGripFollowTheSize)
{
    struct Layout { int w, h; juce::Rectangle<int> topPanel, grip; };
    const Layout cases[] = {
        { 900, 392, { 2, 3, 896, 386 }, { 880, 372, 20, 20 } },
        { 1126, 490, { 2, 4, 1122, 482 }, { 1101, 465, 25, 25 } },
        { 450, 196, { 2, 2, 446, 192 }, { 440, 186, 10, 10 } },
        { 9008, 3920, { 20, 34, 8968, 3852 }, { 8807, 3719, 201, 201 } },
    };

    EditorRig rig;
    auto& editor = rig.open();

    for (const auto& c : cases)
    {
        editor.setSize (c.w, c.h);
        EXPECT_EQ (editor.guiMain->getBounds(), c.topPanel) << c.w;
        EXPECT_EQ (editor.resizeCorner->getBounds(), c.grip) << c.w;
    }

    // The grip lies above the top panel.
    EXPECT_GT (editor.getIndexOfChildComponent (editor.resizeCorner.get()),
               editor.getIndexOfChildComponent (editor.guiMain.get()));
}

TEST (EditorWindow, TheGripKeepsTheRatioWithinItsLimits)
{
    EditorRig rig;
    auto& editor = rig.open();
    const auto& constrainer = editor.sizeConstrainer;

    EXPECT_EQ (constrainer.getMinimumWidth(), 450);
    EXPECT_EQ (constrainer.getMinimumHeight(), 196);
    EXPECT_EQ (constrainer.getMaximumWidth(), 9008);
    EXPECT_EQ (constrainer.getMaximumHeight(), 3920);
    EXPECT_DOUBLE_EQ (constrainer.getFixedAspectRatio(), (double) (1126.0f / 490.0f));
    EXPECT_NEAR (constrainer.getFixedAspectRatio(), 2.297959, 1.0e-6);

    struct Drag { juce::Point<int> offset; int expectedWidth; };   // 0: just keep the ratio
    const Drag drags[] = {
        { { 226, 98 }, 1126 },
        { { 100000, 100000 }, 9008 },
        { { -100000, -100000 }, 450 },
        { { 300, 0 }, 0 },
        { { 0, -150 }, 0 },
        { { 5000, 2000 }, 0 },
    };

    for (const auto& d : drags)
    {
        editor.setSize (900, 392);
        dragCorner (editor, d.offset);

        const int w = editor.getWidth();
        const int h = editor.getHeight();
        // One side follows the other to the nearest pixel.
        const double ratio = 1126.0 / 490.0;
        EXPECT_LE (std::min (std::abs (w - h * ratio), std::abs (h - w / ratio)), 1.0) << w << " x " << h;
        EXPECT_GE (w, 450);
        EXPECT_LE (w, 9008);
        EXPECT_GE (h, 196);
        EXPECT_LE (h, 3920);

        if (d.expectedWidth != 0)
        {
            EXPECT_EQ (w, d.expectedWidth) << d.offset.toString();
        }
    }
}

TEST (EditorWindow, SavesTheSizeOnce500MsAfterTheLastChangeOfWidth)
{
    editortest::writeSettings (900, 392);
    EditorRig rig;
    auto& editor = rig.open();

    // A run of sizes, each within 500 ms of the last: one write, with the last size.
    juce::StringArray seen { editortest::settingsText() };
    const auto watch = [&seen]
    {
        const auto text = editortest::settingsText();

        if (text != seen[seen.size() - 1])
            seen.add (text);
    };

    double lastResize = 0.0;

    for (const auto& size : { juce::Point<int> (1000, 435), { 1100, 479 }, { 1126, 490 } })
    {
        editor.setSize (size.x, size.y);
        lastResize = juce::Time::getMillisecondCounterHiRes();
        const auto until = lastResize + 100.0;
        vktest::runMessageLoopUntil ([&] { watch(); return juce::Time::getMillisecondCounterHiRes() >= until; }, 1000);
    }

    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { watch(); return editortest::savedWindowSize().x != 900; }, 5000));
    const auto waited = juce::Time::getMillisecondCounterHiRes() - lastResize;
    EXPECT_GE (waited, 480.0);
    EXPECT_LT (waited, 3000.0);

    vktest::runMessageLoopUntil ([&] { watch(); return false; }, 700);
    EXPECT_EQ (seen.size(), 2) << seen.joinIntoString ("\n----\n");
    EXPECT_EQ (editortest::savedWindowSize(), juce::Point<int> (1126, 490));
    EXPECT_EQ (rig.processor->windowWidth, 1126);
    EXPECT_EQ (rig.processor->windowHeight, 490);
    EXPECT_FALSE (editor.isTimerRunning (VkkorvixAudioProcessorEditor::sizeTimerId));
}

TEST (EditorWindow, ASizeNotYetSavedIsSavedWhenTheWindowCloses)
{
    editortest::writeSettings (900, 392);
    EditorRig rig;
    rig.open().setSize (1126, 490);
    rig.close();

    EXPECT_EQ (editortest::savedWindowSize(), juce::Point<int> (1126, 490));
    EXPECT_EQ (rig.processor->windowWidth, 1126);
    EXPECT_EQ (rig.processor->windowHeight, 490);
}

TEST (EditorWindow, WritesNothingWhenTheWidthComesBackOrOnlyTheHeightChanges)
{
    editortest::writeSettings (900, 392);
    EditorRig rig;
    auto& editor = rig.open();
    const auto before = editortest::settingsText();

    // Away and back to the saved width within 500 ms.
    editor.setSize (1000, 435);
    vktest::runMessageLoop (50);
    editor.setSize (900, 392);
    vktest::runMessageLoop (800);
    EXPECT_EQ (editortest::settingsText(), before);

    // The height alone.
    editor.setSize (900, 420);
    vktest::runMessageLoop (800);
    EXPECT_EQ (editortest::settingsText(), before);
    EXPECT_EQ (rig.processor->windowHeight, 392);
}

TEST (EditorWindow, ResetWindowSizeGivesTheDefaultSizeAndSavesIt)
{
    editortest::writeSettings (1126, 490);
    EditorRig rig;
    auto& editor = rig.open();
    ASSERT_EQ (editor.getWidth(), 1126);

    editor.setTopLeftPosition (30, 40);
    editor.handleMenuResult (VkMenuItemIds::resetWindowSize);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (30, 40, 900, 392));
    EXPECT_EQ (editor.guiMain->getBounds(), juce::Rectangle<int> (2, 3, 896, 386));

    ASSERT_TRUE (vktest::runMessageLoopUntil ([] { return editortest::savedWindowSize() == juce::Point<int> (900, 392); }));

    // Already at the default size: nothing changes and nothing is written.
    const auto before = editortest::settingsText();
    editor.handleMenuResult (VkMenuItemIds::resetWindowSize);
    vktest::runMessageLoop (700);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (30, 40, 900, 392));
    EXPECT_EQ (editortest::settingsText(), before);
}
