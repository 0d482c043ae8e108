#pragma once

#include "VkDesktopLauncher.h"
#include "VkInWindowDialogs.h"
#include "VkUserInteraction.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** The user interaction of the editor: message boxes, questions and file and folder choosers
    drawn inside the owner's window (VkInWindowDialog), and the desktop launcher.

    Nothing of it is a window of its own or a modal component of the framework, so a host may
    close the plug-in's window at any moment. The dialogs are children of the owner and belong
    to this object: when either goes, the open dialogs go with it at once, and their completions
    are never called. A newer dialog lies over an older one (a question over the file chooser)
    and is answered first; while one is open, the window's keyboard focus stays in it. Message
    thread only. */
class VkJuceUserInteraction : public VkUserInteraction,
                              private juce::ComponentListener,
                              private juce::FocusChangeListener
{
public:
    struct Options
    {
        juce::String openerProgram = "xdg-open";
    };

    /** owner: the editor, in whose window the dialogs are shown. */
    explicit VkJuceUserInteraction (juce::Component& owner);
    VkJuceUserInteraction (juce::Component& owner, Options options);
    ~VkJuceUserInteraction() override;

    void askOkCancel (const juce::String& message, std::function<void (bool ok)> done) override;

    /** The chooser asks before it gives back a file that exists: the file it gives back, with
        the extension. */
    void chooseFileToSave (const juce::String& title, const juce::File& startLocation,
                           const juce::String& extension,
                           std::function<void (const juce::File& chosen)> done) override;
    void chooseFolder (const juce::String& title, const juce::File& startLocation,
                       std::function<void (const juce::File& chosen)> done) override;
    void showMessage (const juce::String& message) override;
    bool openFolder (const juce::File& folder) override;
    bool openUrl (const juce::URL& url) override;

    static constexpr const char* overwriteQuestion = "Overwrite existing file?";

private:
    using AnswerHandler = std::function<void (VkInWindowDialog& dialog, bool accepted)>;

    void open (std::unique_ptr<VkInWindowDialog> dialog, AnswerHandler handler);
    void close (VkInWindowDialog& dialog);
    void closeAll();
    void confirmOverwrite (VkFileDialog& chooser, const juce::File& file, std::function<void (const juce::File&)> done);

    void componentBeingDeleted (juce::Component&) override;
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component::SafePointer<juce::Component> owner;
    const Options options;
    VkDesktopLauncher launcher;

    // Oldest first; the last one is on top.
    std::vector<std::unique_ptr<VkInWindowDialog>> dialogs;

    JUCE_DECLARE_NON_COPYABLE (VkJuceUserInteraction)
};
