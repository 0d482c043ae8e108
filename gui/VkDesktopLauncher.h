#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** Hands a folder or an address to the desktop's opener (xdg-open on Linux).

    The target is passed as one argument of a process started without a shell: the text comes
    from the settings file or a preset path, and nothing in it may ever be run. (The framework's
    File::startAsProcess and URL::launchInDefaultBrowser pass it to /bin/sh -c.) Finished
    openers are reaped at the next launch and when the launcher goes. */
class VkDesktopLauncher
{
public:
    explicit VkDesktopLauncher (juce::String openerProgram = "xdg-open");
    ~VkDesktopLauncher();

    /** Starts the opener with the target as its only argument. False, starting nothing, for an
        empty target or one that begins with '-' (the opener would take it for an option), or
        when no process could be started. */
    bool open (const juce::String& target);

private:
    void reapFinished();

    const juce::String program;
    std::vector<std::unique_ptr<juce::ChildProcess>> running;

    JUCE_DECLARE_NON_COPYABLE (VkDesktopLauncher)
};
