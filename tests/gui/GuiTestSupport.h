#pragma once

// What the preset tests share: a temporary folder of this process, an interaction that records
// every question and answers when the test says so, and small file helpers.

#include "ProcessorTestSupport.h"
#include "VkTempFolder.h"

#include <VkUserInteraction.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <vector>

namespace guitest
{
    /** A new folder of this process under the temporary folder, removed with everything in it
        (links are removed, not followed) when the object goes. */
    class TempFolder
    {
        vktest::TempFolder owned { "vk-gui-test" };

    public:
        juce::File file (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

        const juce::File folder { owned.path() };
    };

    /** The working directory for a scope. */
    struct WorkingDirectory
    {
        explicit WorkingDirectory (const juce::File& folder) { folder.setAsCurrentWorkingDirectory(); }
        ~WorkingDirectory() { previous.setAsCurrentWorkingDirectory(); }

        const juce::File previous = juce::File::getCurrentWorkingDirectory();
    };

    /** Records what the commands ask and answers later, as a user would. */
    class FakeInteraction : public VkUserInteraction
    {
    public:
        struct FileRequest
        {
            juce::String title;
            juce::File start;
            juce::String pattern;
            std::function<void (const juce::File&)> done;
        };

        void askOkCancel (const juce::String& message, std::function<void (bool)> done) override;
        void chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                               std::function<void (const juce::File&)> done) override;
        void chooseFolder (const juce::String& title, const juce::File& start,
                           std::function<void (const juce::File&)> done) override;
        void showMessage (const juce::String& message) override;
        bool openFolder (const juce::File& folder) override;
        bool openUrl (const juce::URL& url) override;

        /** Answers the open question. */
        void answer (bool ok);

        /** Completes the last save or folder dialog with a file (juce::File() cancels). */
        void chooseSaveFile (const juce::File& file);
        void chooseFolderResult (const juce::File& folder);

        std::vector<juce::String> questions;
        std::function<void (bool)> pendingQuestion;
        std::vector<FileRequest> saveRequests;
        std::vector<FileRequest> folderRequests;
        std::vector<juce::String> messages;
        std::vector<juce::File> openedFolders;
        std::vector<juce::URL> openedUrls;
    };

    /** Writes bytes as they stand, without the framework's temporary sibling. */
    void writeBytes (const juce::File& file, const std::string& bytes);

    std::string readBytes (const juce::File& file);

    /** The names in a folder, sorted. */
    juce::StringArray entriesOf (const juce::File& folder);

    /** The 58 normalised parameter values. */
    std::vector<float> parameterValues (VkkorvixAudioProcessor& p);

    // Windows the framework opens on its own (message boxes, file dialogs): found among the
    // top-level windows, waited for with the message loop running.
    template <typename WindowType>
    WindowType* findWindow()
    {
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* w = dynamic_cast<WindowType*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                return w;

        return nullptr;
    }

    template <typename WindowType>
    WindowType* waitForWindow()
    {
        vktest::runMessageLoopUntil ([] { return findWindow<WindowType>() != nullptr; }, 5000);
        return findWindow<WindowType>();
    }

    /** Runs the message loop until no message box or file dialog is left; false after 5 s. */
    bool windowsGone();

    /** The text buttons directly inside a window, and the one with the given text. */
    std::vector<juce::TextButton*> buttonsOf (juce::Component& window);
    juce::TextButton* buttonNamed (juce::Component& window, const juce::String& text);

    /** The first component of a type below a parent, depth first. */
    template <typename ComponentType>
    ComponentType* findChild (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* c = dynamic_cast<ComponentType*> (child))
                return c;

            if (auto* c = findChild<ComponentType> (*child))
                return c;
        }

        return nullptr;
    }
}
