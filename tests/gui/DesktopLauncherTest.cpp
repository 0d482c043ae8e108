// The desktop launcher with a recording program in place of xdg-open: the target arrives as one
// argument, exactly as given, and nothing in it is run.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the target
// handed to /bin/sh -c as the framework's File::startAsProcess does; the target split into
// tokens; a target starting with '-' passed on; a missing opener handed to the framework
// (which starts it and says nothing); an opener's exit status not looked at; a failure message
// without the target; the user interaction not passing the launcher's failures on; an opener
// still running when the launcher goes never waited for (a zombie until the host exits).

#include "GuiTestSupport.h"

#include <VkDesktopLauncher.h>
#include <VkJuceUserInteraction.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace
{
    // A program that writes its argument count and first argument to a file in the folder.
    juce::File writeRecorder (const guitest::TempFolder& temp)
    {
        const auto script = temp.file ("bin/recorder");
        const auto record = temp.file ("record").getFullPathName();
        guitest::writeBytes (script, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > '" + record.toStdString()
                                         + ".part' && mv '" + record.toStdString() + ".part' '" + record.toStdString() + "'\n");
        EXPECT_TRUE (script.setExecutePermission (true));
        return script;
    }
}

TEST (DesktopLauncher, PassesTheTargetAsOneArgumentAndRunsNothingInIt)
{
    guitest::TempFolder temp;
    const auto recorder = writeRecorder (temp);
    const auto folder = temp.file ("work/a $(touch pwned) `touch pwned2`; touch pwned3 | touch \"pwned4\" 'x'");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    // A command substitution in the target would leave its files in the working directory.
    guitest::WorkingDirectory cwd (temp.file ("work"));

    VkDesktopLauncher launcher (recorder.getFullPathName());
    ASSERT_TRUE (launcher.open (folder.getFullPathName()));

    const auto record = temp.file ("record");
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return record.existsAsFile(); }, 10000));
    EXPECT_EQ (guitest::readBytes (record), "1\n" + folder.getFullPathName().toStdString());

    // Whatever a shell would have started has had time to finish.
    juce::Thread::sleep (200);
    EXPECT_EQ (guitest::entriesOf (temp.file ("work")), juce::StringArray (folder.getFileName()));
    EXPECT_EQ (guitest::entriesOf (temp.folder), juce::StringArray ("bin", "record", "work"));
}

TEST (DesktopLauncher, RefusesTargetsThatAreNotOne)
{
    guitest::TempFolder temp;
    const auto recorder = writeRecorder (temp);
    VkDesktopLauncher launcher (recorder.getFullPathName());

    EXPECT_FALSE (launcher.open (""));
    EXPECT_FALSE (launcher.open ("--help"));
    EXPECT_FALSE (launcher.open ("-"));

    juce::Thread::sleep (300);
    EXPECT_FALSE (temp.file ("record").exists());
}

//==============================================================================
enum class Opener { notOnPath, missingFile, notExecutable, fails, succeeds };

struct OpenerCase
{
    const char* label;
    Opener opener;
    bool starts;
    const char* problem;   // what the message says besides the target; nullptr: no message
};

class OpenerFailures : public ::testing::TestWithParam<OpenerCase> {};

TEST_P (OpenerFailures, AreReportedNamingTheTarget)
{
    const auto& c = GetParam();
    guitest::TempFolder temp;
    juce::String program;

    switch (c.opener)
    {
        case Opener::notOnPath:      program = "vk-no-such-opener"; break;
        case Opener::missingFile:    program = temp.file ("bin/none").getFullPathName(); break;
        case Opener::notExecutable:  program = temp.file ("bin/plain").getFullPathName(); guitest::writeBytes (program, "#!/bin/sh\n"); break;
        case Opener::fails:          program = temp.file ("bin/fails").getFullPathName(); guitest::writeBytes (program, "#!/bin/sh\nexit 3\n"); break;
        case Opener::succeeds:       program = temp.file ("bin/works").getFullPathName(); guitest::writeBytes (program, "#!/bin/sh\nexit 0\n"); break;
    }

    if (c.opener == Opener::fails || c.opener == Opener::succeeds)
    {
        ASSERT_TRUE (juce::File (program).setExecutePermission (true));
    }

    std::vector<juce::String> messages;
    VkDesktopLauncher launcher (program, [&messages] (const juce::String& m) { messages.push_back (m); });
    const auto target = temp.file ("Presets/VK-Korvix_free").getFullPathName();

    EXPECT_EQ (launcher.open (target), c.starts);

    if (c.starts)
    {
        EXPECT_TRUE (messages.empty()) << "not before the opener has ended";
        vktest::runMessageLoopUntil ([&] { return ! messages.empty(); }, c.problem != nullptr ? 10000 : 1000);
    }

    if (c.problem == nullptr)
    {
        EXPECT_TRUE (messages.empty()) << messages[0];
        return;
    }

    ASSERT_EQ (messages.size(), 1u);
    EXPECT_EQ (messages[0], "Could not open\n" + target + "\n" + juce::String (c.problem).replace ("@", program));
}

INSTANTIATE_TEST_SUITE_P (Launching, OpenerFailures, ::testing::Values (
    OpenerCase { "not_on_path", Opener::notOnPath, false, "The program \"@\" that opens folders and pages on the desktop is not installed." },
    OpenerCase { "missing_file", Opener::missingFile, false, "The program \"@\" that opens folders and pages on the desktop is not installed." },
    OpenerCase { "not_executable", Opener::notExecutable, false, "The program \"@\" that opens folders and pages on the desktop is not installed." },
    OpenerCase { "fails", Opener::fails, true, "The program \"@\" could not open it (exit status 3)." },
    OpenerCase { "succeeds", Opener::succeeds, true, nullptr }),
    [] (const auto& paramInfo) { return std::string (paramInfo.param.label); });

TEST (DesktopLauncher, TheUserInteractionShowsTheOpenersFailures)
{
    // The interaction's message, recorded in place of its box.
    struct Recording : public VkJuceUserInteraction
    {
        using VkJuceUserInteraction::VkJuceUserInteraction;
        void showMessage (const juce::String& message) override { messages.push_back (message); }
        std::vector<juce::String> messages;
    };

    guitest::TempFolder temp;
    juce::Component owner;
    Recording interaction (owner, { "vk-no-such-opener" });
    const juce::URL page (temp.file ("docs/manual.html"));

    EXPECT_FALSE (interaction.openFolder (temp.folder));
    EXPECT_FALSE (interaction.openUrl (page));

    ASSERT_EQ (interaction.messages.size(), 2u);
    EXPECT_TRUE (interaction.messages[0].startsWith ("Could not open\n" + temp.folder.getFullPathName() + "\n")) << interaction.messages[0];
    EXPECT_TRUE (interaction.messages[1].startsWith ("Could not open\n" + page.toString (true) + "\n")) << interaction.messages[1];
}

namespace
{
    // The state letter of a process in /proc ('Z' for a zombie), or 0 when it is gone.
    char processState (int pid)
    {
        std::ifstream stat ("/proc/" + std::to_string (pid) + "/stat");
        std::string line;

        if (! std::getline (stat, line))
            return 0;

        // "pid (name) S ...": the name may hold anything, so from its last ')'.
        const auto close = line.rfind (')');
        return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
    }
}

// The editor closes (and its launcher goes) while the desktop's opener is still running: once
// the opener ends, it is waited for, as the host waits for no child it did not start.
TEST (DesktopLauncher, AnOpenerStillRunningWhenTheLauncherGoesIsNotLeftAZombie)
{
    guitest::TempFolder temp;
    const auto opener = temp.file ("bin/slow-opener");
    const auto pidFile = temp.file ("pid").getFullPathName().toStdString();
    guitest::writeBytes (opener, "#!/bin/sh\necho $$ > '" + pidFile + ".part' && mv '" + pidFile + ".part' '" + pidFile + "'\nsleep 0.3\n");
    ASSERT_TRUE (opener.setExecutePermission (true));

    {
        VkDesktopLauncher launcher (opener.getFullPathName());
        ASSERT_TRUE (launcher.open (temp.folder.getFullPathName()));
        ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return temp.file ("pid").existsAsFile(); }, 5000));
    }

    const int pid = std::stoi (guitest::readBytes (temp.file ("pid")));
    ASSERT_NE (processState (pid), 0) << "still running when the launcher went";

    // Gone from the process table, not a zombie in it; the message loop does not run meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);

    while (processState (pid) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (20));

    EXPECT_EQ (processState (pid), 0) << "state " << processState (pid);
}
