// Undo after a host restored a session, through the project's own host (vk-vsthost) on a virtual
// display, as a user meets it: the host loads a chunk with several patterns edited, opens the
// window, the user clicks the undo and redo arrows (and a pattern), and the host saves the chunk
// again. Each run is a host process of its own.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the restore's
// parameter changes recorded as an undo step (one click on the undo arrow gave every pattern
// back its defaults, pattern 1 current); the restore not clearing the history.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{
    namespace fs = std::filesystem;

    std::string readFile (const fs::path& file)
    {
        std::ifstream in (file, std::ios::binary);
        std::string data;
        char buffer[65536];

        while (in.read (buffer, sizeof (buffer)) || in.gcount() > 0)
            data.append (buffer, (size_t) in.gcount());

        return data;
    }

    // The host with these arguments; its output, or why it failed.
    std::string runHost (const std::vector<std::string>& arguments, const fs::path& work, bool& ok)
    {
        std::vector<std::string> args { VK_HOST_PATH, VK_PLUGIN_PATH };
        args.insert (args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;

        for (auto& a : args)
            argv.push_back (a.data());

        argv.push_back (nullptr);

        const auto outFile = work / "host.out";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_addopen (&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2 (&actions, 1, 2);

        pid_t pid = 0;
        const bool started = posix_spawn (&pid, VK_HOST_PATH, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy (&actions);
        int status = 0;

        ok = started && waitpid (pid, &status, 0) == pid && WIFEXITED (status) && WEXITSTATUS (status) == 0;
        const auto output = readFile (outFile);

        // The framework's assertions (logged in the address build) and the sanitizers' reports.
        for (const auto* sign : { "JUCE Assertion failure", "AddressSanitizer", "LeakSanitizer", "runtime error:" })
            ok = ok && output.find (sign) == std::string::npos;

        return output;
    }

    // At the window's default size, 900 x 392: the menu bar's undo and redo arrows, and the
    // pattern selector's first button.
    const std::string undo = "click 609 15", redo = "click 644 15", pattern1 = "click 97 337; wait 300";

    // The normalised "pattern_snapshot" of a chunk, -1 when it has none.
    double patternIn (const std::string& chunk)
    {
        const std::string attribute = "pattern_snapshot=\"";
        const auto at = chunk.find (attribute);
        return at == std::string::npos ? -1.0 : std::strtod (chunk.c_str() + at + attribute.size(), nullptr);
    }

    std::string value (double v)
    {
        char text[32];
        std::snprintf (text, sizeof (text), "%.9g", v);
        return text;
    }
}

// A session with patterns 3 and 7 edited, pattern 7 current: whatever the user undoes and redoes
// of nothing, or of an edit made after the session opened, the state saved is the session's.
TEST (UndoBlackBox, UndoAfterASessionOpensNeverLosesThePatch)
{
    const auto work = fs::temp_directory_path() / ("vk-undo-blackbox-" + std::to_string (getpid()));
    fs::create_directories (work);
    const auto session = work / "session.chunk";

    bool ok = false;
    const auto made = runHost ({ "--bars", "0", "--quiet",
                                 "--set", "30=" + value (2.0 / 11.0), "--set", "1=0.25", "--set", "29=0.5",
                                 "--set", "30=" + value (6.0 / 11.0), "--set", "2=0.5", "--set", "25=0.3",
                                 "--set", "54=0.4", "--save-chunk", session.string() }, work, ok);
    ASSERT_TRUE (ok) << made;
    const auto saved = readFile (session);
    ASSERT_NEAR (patternIn (saved), 6.0 / 11.0, 1.0e-6);

    struct Case { const char* name; std::string steps; bool sameAsSession; };

    const Case cases[] = {
        { "undo", undo, true },
        { "undo, redo", undo + "; " + redo, true },
        { "a pattern clicked, undo", pattern1 + "; " + undo, true },
        { "a pattern clicked, undo, undo", pattern1 + "; " + undo + "; " + undo, true },
        { "a pattern clicked, undo, redo", pattern1 + "; " + undo + "; " + redo, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto after = work / "after.chunk";
        fs::remove (after);

        const auto output = runHost ({ "--editor", "--bars", "0", "--quiet", "--load-chunk", session.string(),
                                       "--input", "wait 300; " + c.steps + "; wait 300", "--save-chunk", after.string() }, work, ok);
        ASSERT_TRUE (ok) << output;
        const auto chunk = readFile (after);

        if (c.sameAsSession)
        {
            EXPECT_EQ (chunk, saved);
        }
        else
        {
            EXPECT_NE (chunk, saved);
            EXPECT_EQ (patternIn (chunk), 0.0);
        }
    }

    fs::remove_all (work);
}
