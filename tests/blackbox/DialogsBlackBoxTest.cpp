// The plug-in's dialogs as a user and a host meet them, through the project's own host
// (vk-vsthost) on a virtual display: the host plays with the window open, the user opens a
// dialog from the main menu and leaves it open, and the host closes the window and then the
// plug-in (or the plug-in alone, with its window still open).
//
// Each run is a host process of its own, so that a crash or a sanitizer report belongs to the
// run; the framework's assertions (logged in the address build) are read from its output. A
// dialog must show inside the plug-in's window and leave nothing on the desktop. A close right
// after a click on a combo box must leave no framework timer running either.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the
// framework's modal message boxes and file dialog (its wrapper then leaves the editor to the
// host's effClose: assertions, a use after free in the address build, crashes in the plain
// one); a dialog as a window of its own; the keyboard focus left on the menu's button; the drag
// auto-repeat that a click on a combo box starts, left running when the editor goes.

#include "VkHostRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
    namespace fs = std::filesystem;
    using hostrun::readFile;
    using hostrun::runHost;
    using hostrun::problemsIn;

    // A binary PPM as the host writes it: the pixels, three bytes each.
    std::string pixelsOf (const fs::path& file)
    {
        const auto data = readFile (file);
        size_t at = 0;

        // "P6", width, height and the maximum, each followed by one white-space character.
        for (int field = 0; field < 4 && at != std::string::npos; ++field)
            at = data.find_first_of (" \n", at) + 1;

        return at == 0 || at > data.size() ? std::string() : data.substr (at);
    }

    // The share of pixels that differ between two images of the same size (1 when they do not
    // compare).
    double changedShare (const fs::path& a, const fs::path& b)
    {
        const auto first = pixelsOf (a), second = pixelsOf (b);

        if (first.empty() || first.size() != second.size())
            return 1.0;

        size_t changed = 0;

        for (size_t i = 0; i + 2 < first.size(); i += 3)
            changed += first.compare (i, 3, second, i, 3) != 0 ? 1 : 0;

        return (double) changed / (double) (first.size() / 3);
    }

    // The main menu's button at the window's default size, 900 x 392, and its items in order,
    // reached with the keyboard: the count of Down presses from the top.
    const std::string openMainMenu = "click 341 15; wait 700";
    std::string menuItem (int downs)
    {
        std::string steps;

        for (int i = 0; i < downs; ++i)
            steps += "key Down; ";

        return steps + "key Return; wait 1000";
    }

    struct Case
    {
        const char* name;
        std::string steps;             // from the menu's item to the dialog left open; empty: no dialog
        bool presetFolderExists;
        bool closeEditorFirst;
        std::string presetLocation = {};    // kept in the settings file; empty: the default folder
        bool noOpener = false;              // no program on the PATH opens folders
    };

    void runCase (const Case& c)
    {
        SCOPED_TRACE (c.name);
        const auto work = fs::temp_directory_path() / ("vk-dialogs-" + std::to_string (getpid()));
        fs::remove_all (work);

        // A home of the run's own: the settings file and the default preset folder in it. The
        // framework finds the settings under ~/.config whatever XDG_CONFIG_HOME says.
        const auto config = work / ".config", data = work / "data";
        const auto presets = data / "Audio/Presets/VK-Plugins/VK-Korvix_free";
        fs::create_directories (config);
        fs::create_directories (data);

        if (! c.presetLocation.empty())
        {
            const auto settingsFolder = config / "Application Support/VK-Plugins";
            fs::create_directories (settingsFolder);
            std::ofstream (settingsFolder / "VK-Korvix_free.settings")
                << "<ZIRUROVUZAVE presetLocation=\"" << c.presetLocation << "\" window_width=\"900\" window_height=\"392\"/>";
        }

        if (c.presetFolderExists)
        {
            fs::create_directories (presets / "Bass");
            std::ofstream (presets / "bass.vkpreset") << "an old preset";
        }

        const auto before = work / "before.ppm", open = work / "open.ppm";
        const bool dialog = ! c.steps.empty();
        std::vector<std::string> args { "--editor", "--bars", "2", "--quiet", "--input",
                                        "wait 500; snapshot " + before.string() + "; "
                                            + (dialog ? openMainMenu + "; " + c.steps + "; " : std::string())
                                            + "snapshot " + open.string() + "; windows" };

        if (! c.closeEditorFirst)
            args.push_back ("--keep-editor-open");

        std::map<std::string, std::string> environment { { "HOME", work.string() }, { "XDG_CONFIG_HOME", config.string() },
                                                          { "XDG_DATA_HOME", data.string() } };

        if (c.noOpener)
            environment["PATH"] = (work / "no-programs").string();

        const auto run = runHost (args, environment, work);

        EXPECT_TRUE (run.exited && run.status == 0) << (run.exited ? "exit status " : "signal ") << run.status << "\n" << run.err;
        EXPECT_EQ (problemsIn (run.err + run.out), "") << run.err;
        EXPECT_NE (run.out.find ("windows   0\n"), std::string::npos) << "nothing on the desktop\n" << run.out;

        if (dialog)
        {
            EXPECT_GT (changedShare (before, open), 0.5) << "the dialog covers the window";
        }

        if (c.presetFolderExists)
        {
            EXPECT_EQ (readFile (presets / "bass.vkpreset"), "an old preset");
            EXPECT_EQ (std::distance (fs::directory_iterator (presets), fs::directory_iterator()), 2) << "nothing saved";
        }

        fs::remove_all (work);
    }
}

TEST (DialogsBlackBox, OpenWhenTheHostClosesTheWindowAndThePlugIn)
{
    const Case cases[] = {
        { "Save as...", menuItem (2) + "; type lead", true, true },
        { "Set Preset Folder Location", menuItem (4), true, true },
        { "the overwrite question", menuItem (2) + "; type bass; key Return; wait 1000", true, true },
        { "Preset folder not found", menuItem (5), false, true, "not/absolute" },
        { "no program opens the preset folder", menuItem (5), false, true, {}, true },
        { "About", menuItem (10), true, true },
    };

    for (const auto& c : cases)
        runCase (c);
}

TEST (DialogsBlackBox, TheHostClosesThePlugInWithItsWindowStillOpen)
{
    const Case cases[] = {
        { "a dialog open", menuItem (2) + "; type lead", true, false },
        { "no dialog", "", true, false },
    };

    for (const auto& c : cases)
        runCase (c);
}

// A press on a combo box starts the framework's drag auto-repeat, a timer that stops itself
// 300 ms later; the host closes the plug-in (its window first, or the plug-in alone) within
// 50 ms of the click, so the framework would be torn down with the timer running.
TEST (DialogsBlackBox, TheHostClosesThePlugInRightAfterAClickOnAComboBox)
{
    struct Click { const char* name; std::string steps; };
    const Click clicks[] = {
        { "root", "click 493 356" },
        { "scale", "click 557 356" },
        { "clock", "click 845 348" },
        { "the chooser's path box", openMainMenu + "; " + menuItem (2) + "; click 420 69" },
    };

    const auto work = fs::temp_directory_path() / ("vk-click-close-" + std::to_string (getpid()));

    for (int round = 0; round < 2; ++round)
    {
        for (const auto& click : clicks)
        {
            for (const bool closeEditorFirst : { true, false })
            {
                SCOPED_TRACE (std::string (click.name) + (closeEditorFirst ? "" : ", window still open") + ", round "
                              + std::to_string (round + 1));
                fs::remove_all (work);
                fs::create_directories (work / ".config");

                std::vector<std::string> args { "--editor", "--bars", "0", "--quiet", "--input", "wait 500; " + click.steps };

                if (! closeEditorFirst)
                    args.push_back ("--keep-editor-open");

                const auto run = runHost (args, { { "HOME", work.string() }, { "XDG_CONFIG_HOME", (work / ".config").string() },
                                                  { "XDG_DATA_HOME", (work / "data").string() } }, work);

                EXPECT_TRUE (run.exited && run.status == 0) << (run.exited ? "exit status " : "signal ") << run.status << "\n" << run.err;
                EXPECT_EQ (problemsIn (run.err + run.out), "") << run.err;
            }
        }
    }

    fs::remove_all (work);
}
