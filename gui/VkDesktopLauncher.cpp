#include "VkDesktopLauncher.h"

#include <algorithm>

VkDesktopLauncher::VkDesktopLauncher (juce::String openerProgram)
    : program (std::move (openerProgram))
{
}

VkDesktopLauncher::~VkDesktopLauncher()
{
    reapFinished();
}

bool VkDesktopLauncher::open (const juce::String& target)
{
    reapFinished();

    if (target.isEmpty() || target.startsWithChar ('-'))
        return false;

    auto process = std::make_unique<juce::ChildProcess>();

    // No output is read: 0 sends the opener's output to /dev/null, so it can never block on a
    // full pipe.
    if (! process->start (juce::StringArray { program, target }, 0))
        return false;

    running.push_back (std::move (process));
    return true;
}

void VkDesktopLauncher::reapFinished()
{
    // isRunning waits for a finished child without blocking, so none stays a zombie.
    running.erase (std::remove_if (running.begin(), running.end(),
                                   [] (const auto& process) { return ! process->isRunning(); }),
                   running.end());
}
