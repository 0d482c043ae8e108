#pragma once

// The project's own host (vk-vsthost) run as a process of its own for the black-box tests, so
// that a crash or a sanitizer report belongs to the run. The test target defines VK_HOST_PATH
// and VK_PLUGIN_PATH.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hostrun
{
    namespace fs = std::filesystem;

    struct Run
    {
        bool exited = false;     // false: killed by a signal, or timed out
        int status = -1;         // the exit status, or the signal
        std::string out, err;
    };

    inline std::string readFile (const fs::path& file)
    {
        std::ifstream in (file, std::ios::binary);
        std::string data;
        char buffer[65536];

        while (in.read (buffer, sizeof (buffer)) || in.gcount() > 0)
            data.append (buffer, (size_t) in.gcount());

        return data;
    }

    // The host with these arguments and environment additions, its output kept; killed after
    // two minutes.
    inline Run runHost (const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                 const fs::path& work)
    {
        std::vector<std::string> args { VK_HOST_PATH, VK_PLUGIN_PATH };
        args.insert (args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;

        for (auto& a : args)
            argv.push_back (a.data());

        argv.push_back (nullptr);

        std::vector<std::string> env;

        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry (*e);

            if (environment.count (entry.substr (0, entry.find ('='))) == 0)
                env.push_back (entry);
        }

        for (const auto& [name, value] : environment)
            env.push_back (name + "=" + value);

        std::vector<char*> envp;

        for (auto& e : env)
            envp.push_back (e.data());

        envp.push_back (nullptr);

        const auto outFile = work / "host.out", errFile = work / "host.err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_addopen (&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen (&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

        Run run;
        pid_t pid = 0;
        const int spawned = posix_spawn (&pid, VK_HOST_PATH, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy (&actions);

        if (spawned != 0)
        {
            run.err = "could not start the host";
            return run;
        }

        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes (2);

        while (waitpid (pid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill (pid, SIGKILL);
                waitpid (pid, &status, 0);
                break;
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (20));
        }

        run.exited = WIFEXITED (status);
        run.status = run.exited ? WEXITSTATUS (status) : (WIFSIGNALED (status) ? WTERMSIG (status) : -1);
        run.out = readFile (outFile);
        run.err = readFile (errFile);
        return run;
    }

    // What a run must never print: the framework's assertions and the sanitizers' reports.
    inline std::string problemsIn (const std::string& output)
    {
        std::string found;

        for (const auto* sign : { "JUCE Assertion failure", "AddressSanitizer", "LeakSanitizer", "runtime error:" })
        {
            const auto at = output.find (sign);

            if (at != std::string::npos)
                found += output.substr (at, output.find ('\n', at) - at) + "\n";
        }

        return found;
    }
}
