#pragma once

#include "VkDesktopLauncher.h"
#include "VkUserInteraction.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The user interaction of the editor on the framework's asynchronous dialogs: alert windows
    (drawn by the default look) associated with the owner, file choosers launched without a
    modal loop, and the desktop launcher.

    The host may close the window while a box or a dialog is open. Every completion therefore
    checks that both the owner and this object still exist and does nothing otherwise; a file
    chooser still open when this object goes is closed without calling back. */
class VkJuceUserInteraction : public VkUserInteraction
{
public:
    struct Options
    {
        juce::String openerProgram = "xdg-open";
        bool nativeFileDialogs = true;   // the desktop's own dialog where the framework has one
    };

    /** owner: the editor, with which the boxes are associated. It may go before this object
        or before a box is answered. */
    explicit VkJuceUserInteraction (juce::Component& owner);
    VkJuceUserInteraction (juce::Component& owner, Options options);
    ~VkJuceUserInteraction() override;

    void askOkCancel (const juce::String& message, std::function<void (bool ok)> done) override;
    void chooseFileToSave (const juce::String& title, const juce::File& startLocation,
                           const juce::String& pattern,
                           std::function<void (const juce::File& chosen)> done) override;
    void chooseFolder (const juce::String& title, const juce::File& startLocation,
                       std::function<void (const juce::File& chosen)> done) override;
    void showMessage (const juce::String& message) override;
    bool openFolder (const juce::File& folder) override;
    bool openUrl (const juce::URL& url) override;

private:
    void launchChooser (const juce::String& title, const juce::File& startLocation,
                        const juce::String& pattern, int flags,
                        std::function<void (const juce::File& chosen)> done);

    juce::Component::SafePointer<juce::Component> owner;
    const Options options;
    std::unique_ptr<juce::FileChooser> chooser;
    VkDesktopLauncher launcher;

    // Completions hold a weak reference to this token: once it is gone, so is this object.
    std::shared_ptr<int> alive = std::make_shared<int> (0);

    JUCE_DECLARE_NON_COPYABLE (VkJuceUserInteraction)
};
