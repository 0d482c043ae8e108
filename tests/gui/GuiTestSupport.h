#pragma once

// What the preset tests share: a temporary folder of this process, an interaction that records
// every question and answers when the test says so, the dialogs drawn in a window, and small
// file helpers.

#include "ProcessorTestSupport.h"
#include "VkTempFolder.h"

#include <VkInWindowDialogs.h>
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
            juce::String extension;
            std::function<void (const juce::File&)> done;
        };

        void askOkCancel (const juce::String& message, std::function<void (bool)> done) override;
        void chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& extension,
                               std::function<void (const juce::File&)> done) override;
        void chooseFolder (const juce::String& title, const juce::File& start,
                           std::function<void (const juce::File&)> done) override;
        void showMessage (const juce::String& message) override;
        bool openFolder (const juce::File& folder) override;
        bool openUrl (const juce::URL& url) override;

        /** Answers the open question. */
        void answer (bool ok);

        /** Completes the last save or folder dialog with a file (juce::File() cancels). The save
            dialog gives it back as the real one does, with the extension; it asks nothing. */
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

    // Windows the framework opens on its own (its message boxes and file dialogs): none should.
    template <typename WindowType>
    WindowType* findWindow()
    {
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* w = dynamic_cast<WindowType*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                return w;

        return nullptr;
    }

    /** What a dialog in a window must never bring: a window of its own shown on the desktop
        (besides the one given), a modal component, a framework message box or file dialog. Empty when
        none is there, else what is. */
    juce::String somethingBesidesTheWindow (juce::Component* window);

    /** The dialog of a type on top in a window (the newest), or null. */
    template <typename DialogType = VkInWindowDialog>
    DialogType* topDialog (juce::Component& window)
    {
        for (int i = window.getNumChildComponents(); --i >= 0;)
            if (auto* d = dynamic_cast<DialogType*> (window.getChildComponent (i)))
                return d;

        return nullptr;
    }

    /** Runs the message loop until the window holds no dialog; false after 5 s. */
    bool dialogsGone (juce::Component& window);

    /** Puts a window on the desktop and waits until it can take the keyboard focus, as a
        window the host shows can; false after 5 s. */
    bool showOnDesktop (juce::Component& window);

    /** A key as the window's peer delivers it: to the component with the keyboard focus, else
        the window, then up through the parents until one uses it. False when none did. */
    bool pressKey (juce::Component& window, const juce::KeyPress& key);

    /** The text buttons directly inside a window, and the one with the given text. */
    std::vector<juce::TextButton*> buttonsOf (juce::Component& window);
    juce::TextButton* buttonNamed (juce::Component& window, const juce::String& text);

    /** The texts of the text buttons directly inside a window, in their order. */
    juce::StringArray buttonTexts (juce::Component& window);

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
