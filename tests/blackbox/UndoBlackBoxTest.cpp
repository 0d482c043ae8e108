// Undo after a host restored a session, through the project's own host (vk-vsthost) on a virtual
// display, as a user meets it: the host loads a chunk with several patterns edited, opens the
// window, the user clicks the undo and redo arrows (and a pattern), and the host saves the chunk
// again. Each run is a host process of its own.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the restore's
// parameter changes recorded as an undo step (one click on the undo arrow gave every pattern
// back its defaults, pattern 1 current); the restore not clearing the history.

#include "VkHostRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    namespace fs = std::filesystem;
    using hostrun::readFile;

    // The host with these arguments; its output, or why it failed: a run fails when it does not
    // exit cleanly or prints an assertion or a sanitizer's report.
    std::string runHost (const std::vector<std::string>& arguments, const fs::path& work, bool& ok)
    {
        const auto run = hostrun::runHost (arguments, {}, work);
        const auto output = run.out + run.err;
        ok = run.exited && run.status == 0 && hostrun::problemsIn (output).empty();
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
