// The desktop launcher with a recording program in place of xdg-open: the target arrives as one
// argument, exactly as given, and nothing in it is run.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the target
// handed to /bin/sh -c as the framework's File::startAsProcess does; the target split into
// tokens; a target starting with '-' passed on.

#include "GuiTestSupport.h"

#include <VkDesktopLauncher.h>

#include <gtest/gtest.h>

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
