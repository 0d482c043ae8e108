#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <vector>

/** Hands a folder or an address to the desktop's opener (xdg-open on Linux).

    The target is passed as one argument of a process started without a shell: the text comes
    from the settings file or a preset path, and nothing in it may ever be run. (The framework's
    File::startAsProcess and URL::launchInDefaultBrowser pass it to /bin/sh -c.)

    An opener that is not installed, cannot be started or ends with a failure is reported to
    the failure handler with a message that names the target; the started openers are watched
    on the message thread until they end. Nothing is reported once the launcher is gone; the
    openers still running then are waited for on a thread of their own, so that none is left a
    zombie of the host. */
class VkDesktopLauncher : private juce::Timer
{
public:
    using FailureHandler = std::function<void (const juce::String& message)>;

    explicit VkDesktopLauncher (juce::String openerProgram = "xdg-open", FailureHandler onFailure = {});
    ~VkDesktopLauncher() override;

    /** Starts the opener with the target as its only argument. False, starting nothing, for an
        empty target or one that begins with '-' (the opener would take it for an option), and
        when the opener is missing or no process could be started (both reported). */
    bool open (const juce::String& target);

    /** The program a name stands for: itself when it holds a '/', else the first executable
        file of that name in the folders of $PATH; juce::File() when there is none. */
    static juce::File findProgram (const juce::String& program);

private:
    struct Launch
    {
        std::unique_ptr<juce::ChildProcess> process;
        juce::String target;
    };

    void timerCallback() override;
    void report (const juce::String& target, const juce::String& problem) const;

    const juce::String program;
    const FailureHandler failureHandler;
    std::vector<Launch> running;

    JUCE_DECLARE_NON_COPYABLE (VkDesktopLauncher)
};
