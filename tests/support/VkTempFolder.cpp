/*
 * Wraps mkdtemp and the process environment in two owners whose destructors undo what their
 * constructors did, PrivateHome building on a TempFolder member.
 */
#include "VkTempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace vktest
{
    TempFolder::TempFolder (const std::string& prefix)
    {
        const char* tmp = std::getenv ("TMPDIR");
        std::string pattern = (tmp != nullptr && *tmp != 0 ? std::string (tmp) : std::string ("/tmp"))
                              + "/" + prefix + "-XXXXXX";

        // mkdtemp writes the chosen name over the X's in place, so it needs a writable copy with
        // its own terminating zero.
        std::vector<char> buffer (pattern.begin(), pattern.end());
        buffer.push_back (0);

        if (::mkdtemp (buffer.data()) == nullptr)
            throw std::runtime_error ("cannot make a temporary folder from " + pattern);

        folder = buffer.data();
    }

    TempFolder::~TempFolder()
    {
        // With an error_code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all (folder, ignored);
    }

    PrivateHome::PrivateHome()
    {
        // The flags tell a variable set to an empty text from one that was not set.
        if (const char* h = std::getenv ("HOME"))         { hadHome = true;   savedHome = h; }
        if (const char* c = std::getenv ("XDG_CONFIG_HOME")) { hadConfig = true; savedConfig = c; }

        ::setenv ("HOME", home.path().c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (home.path() + "/.config").c_str(), 1);
    }

    PrivateHome::~PrivateHome()
    {
        if (hadHome)   ::setenv ("HOME", savedHome.c_str(), 1);             else ::unsetenv ("HOME");
        if (hadConfig) ::setenv ("XDG_CONFIG_HOME", savedConfig.c_str(), 1); else ::unsetenv ("XDG_CONFIG_HOME");
    }
}
