#pragma once

// Folders that belong to one test process: made with mkdtemp, so two processes started in the
// same instant never share one, and removed by their owner only.

#include <string>

namespace vktest
{
    /** A new, empty folder under $TMPDIR (or /tmp), removed with its contents on destruction. */
    class TempFolder
    {
    public:
        explicit TempFolder (const std::string& prefix = "vk-test");
        ~TempFolder();

        TempFolder (const TempFolder&) = delete;
        TempFolder& operator= (const TempFolder&) = delete;

        const std::string& path() const noexcept { return folder; }

    private:
        std::string folder;
    };

    /** A private home folder for the process: HOME and XDG_CONFIG_HOME point into a TempFolder
        while it lives, so settings files never touch the real ones; both are restored after. */
    class PrivateHome
    {
    public:
        PrivateHome();
        ~PrivateHome();

        PrivateHome (const PrivateHome&) = delete;
        PrivateHome& operator= (const PrivateHome&) = delete;

        const std::string& path() const noexcept { return home.path(); }

    private:
        TempFolder home { "vk-home" };
        bool hadHome = false, hadConfig = false;
        std::string savedHome, savedConfig;
    };
}
