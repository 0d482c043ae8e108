// The built plug-in's window through the VST 2 interface, with the project's own host on the
// virtual display: the size the plug-in gives, its window put into the host's, idle calls while
// the transport plays on an audio thread, closing, opening again and a clean end; sizes that the
// window system or a settings file gives the window.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// no editor factory installed by the entry point; effEditClose not sent by the host; the editor
// opening at a size other than the checked one it reports; the host on the display only after
// the plug-in has loaded (X errors over missing window-manager atoms); a size that the window
// system gives the plug-in's window taken as it comes, told to the host and saved.

#include "VkHostWindow.h"
#include "VkPluginUnderTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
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

    struct Size
    {
        int width = 0, height = 0;
        bool operator== (const Size& o) const { return width == o.width && height == o.height; }
    };

    std::ostream& operator<< (std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }

    // The settings file that every instance shares, under this test process's own home.
    std::string settingsPath()
    {
        const char* home = std::getenv ("HOME");
        return std::string (home != nullptr ? home : "") + "/.config/Application Support/VK-Plugins/VK-Korvix_free.settings";
    }

    // The size the settings file holds; 0 by 0 when it holds none.
    Size savedSize()
    {
        std::ifstream in (settingsPath());
        std::stringstream text;
        text << in.rdbuf();
        const auto xml = text.str();

        const auto attribute = [&xml] (const char* name)
        {
            std::smatch found;
            const std::regex pattern (std::string (name) + "=\"(-?[0-9]+)\"");
            return std::regex_search (xml, found, pattern) ? std::atoi (found[1].str().c_str()) : 0;
        };

        return { attribute ("window_width"), attribute ("window_height") };
    }

    void writeSettings (int width, int height)
    {
        const auto path = settingsPath();
        const auto folder = path.substr (0, path.find_last_of ('/'));
        ASSERT_EQ (std::system (("mkdir -p '" + folder + "'").c_str()), 0);
        std::ofstream (path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZIRUROVUZAVE window_width=\"" << width
                             << "\" window_height=\"" << height << "\"/>\n";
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

TEST (EditorBlackBox, SizesFromTheWindowSystemOrTheSettingsFileEndAtAllowedOnes)
{
    // A size a window manager once left in the settings file, off the editor's ratio.
    writeSettings (1468, 400);

    // On the display before the plug-in loads, as a desktop host is.
    VkHostWindow window;
    std::string error;
    ASSERT_TRUE (window.connect (error)) << error;

    auto host = vktest::loadPlugin();
    ASSERT_NE (host, nullptr);

    int width = 0, height = 0;
    ASSERT_TRUE (host->editorSize (width, height));
    EXPECT_EQ ((Size { width, height }), (Size { 1382, 601 })) << "the nearest allowed size, told to the host";
    EXPECT_EQ (savedSize(), (Size { 1382, 601 })) << "and held by the file from now on";

    ASSERT_TRUE (window.open (width, height, "editor test", error)) << error;
    ASSERT_TRUE (host->openEditor (window.id()));
    ASSERT_TRUE (pluginWindowShown (*host, window, 1382, 601));

    // Settled, as the window is by the time a user resizes it (the framework's own first
    // requests about the new window done with).
    idleFor (*host, window, std::chrono::milliseconds (300));

    // The window system gives the plug-in's window sizes of its own: the plug-in's window ends
    // at the nearest allowed size, the host is asked for that size, and the file saves it.
    const struct { Size given, expected; } cases[] = {
        { { 323, 902 }, { 601, 262 } },
        { { 4, 13 }, { 450, 196 } },
        { { 900, 420 }, { 909, 396 } },
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (window.resizePluginWindow (c.given.width, c.given.height));
        Size asked, shown;

        idleFor (*host, window, std::chrono::seconds (5), [&]
        {
            host->requestedEditorSize (asked.width, asked.height);
            const auto children = window.children();
            shown = children.empty() ? Size {} : Size { children.front().width, children.front().height };
            return asked == c.expected && shown == c.expected && savedSize() == c.expected;
        });

        EXPECT_EQ (shown, c.expected) << "the plug-in's window, given " << c.given;
        EXPECT_EQ (asked, c.expected) << "the size the host was asked for, given " << c.given;
        EXPECT_EQ (savedSize(), c.expected) << "the saved size, given " << c.given;
    }

    // Opened again, at the size saved last.
    host->closeEditor();
    idleFor (*host, window, std::chrono::seconds (5), [&] { return window.children().empty(); });
    ASSERT_TRUE (host->editorSize (width, height));
    EXPECT_EQ ((Size { width, height }), (Size { 909, 396 }));

    host->close();
    window.close();
}
