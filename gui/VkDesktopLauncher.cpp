#include "VkDesktopLauncher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    constexpr int watchIntervalMs = 200;

    /** Openers still running when their launcher went (the editor closed): waited for here, so
        that none stays a zombie of the host until it exits. One thread for the whole process,
        running only while it holds some; it goes with the module, and what is still running
        then is left. */
    class OrphanedOpeners
    {
    public:
        static OrphanedOpeners& instance()
        {
            static OrphanedOpeners orphans;
            return orphans;
        }

        void adopt (std::unique_ptr<juce::ChildProcess> process)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            waiting.push_back (std::move (process));

            if (running)
                return;

            // A thread that has ended by itself is joined before the next one starts.
            if (reaper.joinable())
                reaper.join();

            running = true;
            reaper = std::thread ([this] { reap(); });
        }

        ~OrphanedOpeners()
        {
            {
                const std::lock_guard<std::mutex> lock (mutex);
                stopping = true;
            }

            wake.notify_all();

            if (reaper.joinable())
                reaper.join();
        }

    private:
        OrphanedOpeners() = default;

        void reap()
        {
            std::unique_lock<std::mutex> lock (mutex);

            for (;;)
            {
                // isRunning waits for an ended child without blocking.
                waiting.erase (std::remove_if (waiting.begin(), waiting.end(), [] (const auto& p) { return ! p->isRunning(); }),
                               waiting.end());

                if (waiting.empty() || stopping)
                    break;

                wake.wait_for (lock, std::chrono::milliseconds (watchIntervalMs), [this] { return stopping; });
            }

            running = false;
        }

        std::mutex mutex;
        std::condition_variable wake;
        std::vector<std::unique_ptr<juce::ChildProcess>> waiting;
        std::thread reaper;
        bool running = false, stopping = false;

        JUCE_DECLARE_NON_COPYABLE (OrphanedOpeners)
    };

    bool isExecutableFile (const juce::String& path)
    {
        struct stat info {};
        return ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode) && ::access (path.toRawUTF8(), X_OK) == 0;
    }
}

VkDesktopLauncher::VkDesktopLauncher (juce::String openerProgram, FailureHandler onFailure)
    : program (std::move (openerProgram)),
      failureHandler (std::move (onFailure))
{
}

VkDesktopLauncher::~VkDesktopLauncher()
{
    stopTimer();

    // Nobody hears of these any more, but they must still be waited for when they end.
    for (auto& launch : running)
        if (launch.process->isRunning())
            OrphanedOpeners::instance().adopt (std::move (launch.process));
}

juce::File VkDesktopLauncher::findProgram (const juce::String& name)
{
    if (name.isEmpty())
        return {};

    if (name.containsChar ('/'))
        return juce::File::isAbsolutePath (name) && isExecutableFile (name) ? juce::File (name) : juce::File();

    for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {}))
    {
        // An empty entry or a relative one would depend on the host's working folder.
        if (! juce::File::isAbsolutePath (folder))
            continue;

        const auto candidate = juce::File (folder).getChildFile (name);

        if (isExecutableFile (candidate.getFullPathName()))
            return candidate;
    }

    return {};
}

bool VkDesktopLauncher::open (const juce::String& target)
{
    if (target.isEmpty() || target.startsWithChar ('-'))
        return false;

    // The framework starts whatever name it is given and only the child learns that it is
    // missing: looked up here, so that the user hears of it.
    const auto opener = findProgram (program);

    if (opener == juce::File())
    {
        report (target, "The program \"" + program + "\" that opens folders and pages on the desktop is not installed.");
        return false;
    }

    auto process = std::make_unique<juce::ChildProcess>();

    // No output is read: 0 sends the opener's output to /dev/null, so it can never block on a
    // full pipe.
    if (! process->start (juce::StringArray { opener.getFullPathName(), target }, 0))
    {
        report (target, "The program \"" + program + "\" could not be started.");
        return false;
    }

    running.push_back ({ std::move (process), target });

    if (! isTimerRunning())
        startTimer (watchIntervalMs);

    return true;
}

void VkDesktopLauncher::timerCallback()
{
    // Taken out before reporting: a handler may launch again.
    std::vector<Launch> ended;

    for (auto it = running.begin(); it != running.end();)
    {
        if (it->process->isRunning())
        {
            ++it;
            continue;
        }

        ended.push_back (std::move (*it));
        it = running.erase (it);
    }

    if (running.empty())
        stopTimer();

    for (auto& launch : ended)
        if (const auto code = launch.process->getExitCode(); code != 0)
            report (launch.target, "The program \"" + program + "\" could not open it (exit status " + juce::String (code) + ").");
}

void VkDesktopLauncher::report (const juce::String& target, const juce::String& problem) const
{
    if (failureHandler != nullptr)
        failureHandler ("Could not open\n" + target + "\n" + problem);
}
