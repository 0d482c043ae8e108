// The editor's window: the size it opens at, what opening writes, the margins and the grip, the
// grip's limits and ratio, the size saved 500 ms after the last change of width, and
// "Reset Window Size"; sizes that the window system gives the window, through its peer.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// a stored size taken when only its width is checked; the size timer left running after
// opening; the timer not restarted by every resize; the
// grip without the fixed ratio; the grip's size factor; a size from the window system laid out
// as it comes; the holder's window left at the size the window system gave it.

#include "EditorTestSupport.h"

#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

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

namespace
{
    // The editor in a window as the framework's VST 2 wrapper holds it on Linux: the holder lays
    // the editor over itself when the window system resizes it, and then gives its window the
    // editor's size (the wrapper asks the host and resizes its own window).
    struct Holder : public juce::Component
    {
        explicit Holder (juce::Component& e) : editor (e)
        {
            addAndMakeVisible (editor);
            setSize (editor.getWidth(), editor.getHeight());
        }

        ~Holder() override { removeChildComponent (&editor); }

        void resized() override
        {
            editor.setBounds (getLocalBounds());

            if (editor.getBounds() != getLocalBounds())
                setSize (editor.getWidth(), editor.getHeight());
        }

        juce::Component& editor;
    };

    // Another client of the display resizes a window, as a window manager or a host does.
    struct WindowSystem
    {
        WindowSystem() : display (XOpenDisplay (nullptr)) {}
        ~WindowSystem() { if (display != nullptr) XCloseDisplay (display); }

        void resize (juce::Component& window, int width, int height)
        {
            XResizeWindow (display, (Window) window.getPeer()->getNativeHandle(), (unsigned) width, (unsigned) height);
            XSync (display, False);
        }

        juce::Point<int> sizeOf (juce::Component& window)
        {
            XWindowAttributes attributes {};
            XSync (display, False);
            XGetWindowAttributes (display, (Window) window.getPeer()->getNativeHandle(), &attributes);
            return { attributes.width, attributes.height };
        }

        Display* display;
    };
}

TEST (EditorWindow, ASizeFromTheWindowSystemEndsAtTheNearestAllowedOne)
{
    WindowSystem windowSystem;
    ASSERT_NE (windowSystem.display, nullptr);

    // Sizes a window manager gave the editor, and ones outside the grip's limits.
    const StoredSize cases[] = {
        { 1468, 400, 1382, 601 },
        { 323, 902, 601, 262 },
        { 900, 420, 909, 396 },
        { 4, 13, 450, 196 },
        { 1000, 435, 1000, 435 },     // allowed: taken as it is
    };

    for (const bool inAHolder : { true, false })
    {
        SCOPED_TRACE (inAHolder ? "in the wrapper's window" : "in a window of its own");
        editortest::writeSettings (900, 392);
        EditorRig rig;
        auto& editor = rig.open();
        std::unique_ptr<Holder> holder;

        if (inAHolder)
            holder = std::make_unique<Holder> (editor);

        // Mapped and settled before the window system acts on it, as a user's resize comes
        // (the framework's own first requests about the new window are then done with).
        juce::Component& window = inAHolder ? static_cast<juce::Component&> (*holder) : editor;
        ASSERT_TRUE (guitest::showOnDesktop (window));
        vktest::runMessageLoop (300);

        for (const auto& c : cases)
        {
            const juce::Point<int> expected (c.expectedWidth, c.expectedHeight);
            windowSystem.resize (window, c.width, c.height);

            // Settled: the editor at the allowed size, laid out for it, and the window at the
            // editor's size on the server too.
            EXPECT_TRUE (vktest::runMessageLoopUntil ([&]
            {
                return editor.getBounds() == juce::Rectangle<int> (0, 0, expected.x, expected.y)
                       && windowSystem.sizeOf (window) == expected && window.getLocalBounds() == editor.getBounds();
            })) << c.width << " x " << c.height << " gave " << editor.getBounds().toString().toStdString()
                << " in a window of " << windowSystem.sizeOf (window).toString().toStdString();

            const int mx = juce::jmax (2, juce::roundToInt ((float) expected.x * 0.0022f));
            const int my = juce::jmax (2, juce::roundToInt ((float) expected.y * 0.0088f));
            EXPECT_EQ (editor.guiMain->getBounds(), juce::Rectangle<int> (mx, my, expected.x - 2 * mx, expected.y - 2 * my));

            // What the timer saves, 500 ms later.
            EXPECT_TRUE (vktest::runMessageLoopUntil ([&] { return editortest::savedWindowSize() == expected; }))
                << c.width << " x " << c.height << " saved " << editortest::savedWindowSize().toString().toStdString();
            EXPECT_EQ (rig.processor->windowWidth, expected.x);
            EXPECT_EQ (rig.processor->windowHeight, expected.y);
        }

        window.removeFromDesktop();
        holder.reset();
    }
}

TEST (EditorWindow, OpensAtTheNearestAllowedSizeToTheStoredOne)
{
    // Sizes as the processor holds them (the settings side brings them to allowed sizes too; the
    // editor does not count on it).
    const StoredSize cases[] = {
        { 900, 392, 900, 392 },       // the default, as a new settings file holds it
        { 1126, 490, 1126, 490 },
        { 450, 196, 450, 196 },       // the grip's limits, both ends
        { 9008, 3920, 9008, 3920 },
        { 0, 490, 900, 392 },         // no stored width
        { -5, -5, 900, 392 },
        { 1126, 0, 1126, 490 },       // no stored height: the width's own
        { 449, 196, 450, 196 },       // one side outside the limits
        { 450, 195, 450, 196 },
        { 9009, 3920, 9008, 3920 },
        { 9008, 3921, 9008, 3920 },
        { 1468, 400, 1382, 601 },     // off the ratio
        { 323, 902, 601, 262 },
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
                           StoredSize { 20000, 490, 9008, 3920 }, StoredSize { 1468, 400, 1382, 601 } })
    {
        editortest::writeSettings (c.width, c.height);

        // The processor rewrites a file whose size it does not take as it stands, with the
        // allowed size it takes.
        EditorRig rig;
        const auto before = editortest::settingsText();
        const auto modified = PluginSettingState::settingsFileLocation().getLastModificationTime();
        EXPECT_EQ (editortest::savedWindowSize(), juce::Point<int> (c.expectedWidth, c.expectedHeight)) << c.width;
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
        EXPECT_TRUE (VkWindowSize::isAllowed (w, h)) << w << " x " << h << ": the grip's sizes are allowed as they are";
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

TEST (EditorWindow, WritesNothingWhenTheWidthComesBack)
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
}

TEST (EditorWindow, TheHeightAlonePulledGivesTheNearestAllowedSizeWhichIsSaved)
{
    editortest::writeSettings (900, 392);
    EditorRig rig;
    auto& editor = rig.open();

    // An allowed size has one height for each width: the height alone cannot change.
    editor.setSize (900, 420);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 909, 396));
    EXPECT_EQ (editor.guiMain->getBounds(), juce::Rectangle<int> (2, 3, 905, 390)) << "laid out at the allowed size";

    ASSERT_TRUE (vktest::runMessageLoopUntil ([] { return editortest::savedWindowSize() != juce::Point<int> (900, 392); }));
    EXPECT_EQ (editortest::savedWindowSize(), juce::Point<int> (909, 396));
    EXPECT_EQ (rig.processor->windowWidth, 909);
    EXPECT_EQ (rig.processor->windowHeight, 396);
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
