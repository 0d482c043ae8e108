// The built plug-in's window through the VST 2 interface, with the project's own host on the
// virtual display: the size the plug-in gives, its window put into the host's, idle calls while
// the transport plays on an audio thread, closing, opening again and a clean end.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// no editor factory installed by the entry point; effEditClose not sent by the host; the editor
// opening at a size other than the checked one it reports; the host on the display only after
// the plug-in has loaded (X errors over missing window-manager atoms).

#include "VkHostWindow.h"
#include "VkPluginUnderTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
    using Clock = std::chrono::steady_clock;

    // The host's interface thread for a while: idle calls about every 10 ms.
    void idleFor (VkVstHost& host, VkHostWindow& window, std::chrono::milliseconds duration,
                  const std::function<bool()>& until = nullptr)
    {
        const auto end = Clock::now() + duration;

        while (Clock::now() < end && (until == nullptr || ! until()))
        {
            host.editorIdle();
            window.processEvents();
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }
    }

    // The plug-in's window inside the host's, once the server shows it there.
    bool pluginWindowShown (VkVstHost& host, VkHostWindow& window, int width, int height)
    {
        bool shown = false;

        idleFor (host, window, std::chrono::seconds (5), [&]
        {
            for (const auto& child : window.children())
                shown = shown || (child.mapped && child.width == width && child.height == height);

            return shown;
        });

        return shown;
    }
}

TEST (EditorBlackBox, OpensIdlesClosesAndOpensAgainInTheHostsWindow)
{
    auto host = vktest::loadPlugin();
    ASSERT_NE (host, nullptr);
    ASSERT_TRUE (host->hasFlag (effFlagsHasEditor));

    int width = 0, height = 0;
    ASSERT_TRUE (host->editorSize (width, height));
    EXPECT_EQ (width, 900);
    EXPECT_EQ (height, 392);

    VkHostWindow window;
    std::string error;
    ASSERT_TRUE (window.open (width, height, "editor test", error)) << error;

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE (round == 0 ? "first opening" : "opened again");
        ASSERT_TRUE (host->openEditor (window.id()));
        EXPECT_TRUE (pluginWindowShown (*host, window, 900, 392));

        int askedWidth = 0, askedHeight = 0;
        host->requestedEditorSize (askedWidth, askedHeight);
        EXPECT_TRUE (askedWidth == 0 || (askedWidth == 900 && askedHeight == 392)) << askedWidth << " x " << askedHeight;

        // A second of playing: the audio on a thread of its own at the wall clock's pace, the
        // window idled on this one.
        host->clearReceivedEvents();
        std::atomic<bool> playing { true };
        std::thread audio ([&]
        {
            const auto started = Clock::now();

            for (int block = 1; playing; ++block)
            {
                host->processBlock (512);
                std::this_thread::sleep_until (started + std::chrono::microseconds ((std::int64_t) block * 512 * 1000000 / 44100));
            }
        });

        idleFor (*host, window, std::chrono::seconds (1));
        playing = false;
        audio.join();

        EXPECT_GE (host->getPositionInQuarterNotes(), 1.5) << "the transport played";
        EXPECT_GE (host->receivedNotes().size(), 4u) << "sixteenths at 120 bpm for a second";

        host->closeEditor();
        idleFor (*host, window, std::chrono::seconds (5), [&] { return window.children().empty(); });
        EXPECT_TRUE (window.children().empty()) << "the plug-in's window is gone";
    }

    // The host's state still loads and saves with the window closed, and the plug-in ends.
    EXPECT_FALSE (host->getChunk().empty());
    host->close();
    window.close();
}
