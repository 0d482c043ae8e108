#pragma once

// What the preset tests share: a temporary folder of this process, an interaction that records
// every question and answers when the test says so, and small file helpers.

#include "ProcessorTestSupport.h"

#include <VkUserInteraction.h>

#include <functional>
#include <string>
#include <vector>

namespace guitest
{
    /** A new folder of this process under the temporary folder, removed with everything in it
        (links are removed, not followed) when the object goes. */
    class TempFolder
    {
    public:
        TempFolder();
        ~TempFolder();

        juce::File file (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

        juce::File folder;

        JUCE_DECLARE_NON_COPYABLE (TempFolder)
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
}
