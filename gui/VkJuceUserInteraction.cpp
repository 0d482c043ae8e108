#include "VkJuceUserInteraction.h"

VkJuceUserInteraction::VkJuceUserInteraction (juce::Component& ownerComponent)
    : VkJuceUserInteraction (ownerComponent, Options())
{
}

VkJuceUserInteraction::VkJuceUserInteraction (juce::Component& ownerComponent, Options opts)
    : owner (&ownerComponent),
      options (std::move (opts)),
      launcher (options.openerProgram, [this] (const juce::String& message) { showMessage (message); })
{
}

VkJuceUserInteraction::~VkJuceUserInteraction()
{
    // The chooser drops its callback and closes its dialog.
    chooser.reset();
}

void VkJuceUserInteraction::askOkCancel (const juce::String& message, std::function<void (bool ok)> done)
{
    auto callback = [safeOwner = owner, token = std::weak_ptr<int> (alive), done = std::move (done)] (int result)
    {
        if (safeOwner != nullptr && ! token.expired() && done != nullptr)
            done (result == 1);
    };

    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, {}, message, "OK", "Cancel",
                                        owner.getComponent(), juce::ModalCallbackFunction::create (std::move (callback)));
}

void VkJuceUserInteraction::chooseFileToSave (const juce::String& title, const juce::File& startLocation,
                                              const juce::String& pattern,
                                              std::function<void (const juce::File& chosen)> done)
{
    launchChooser (title, startLocation, pattern,
                   juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                       | juce::FileBrowserComponent::warnAboutOverwriting,
                   std::move (done));
}

void VkJuceUserInteraction::chooseFolder (const juce::String& title, const juce::File& startLocation,
                                          std::function<void (const juce::File& chosen)> done)
{
    launchChooser (title, startLocation, {},
                   juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                   std::move (done));
}

void VkJuceUserInteraction::launchChooser (const juce::String& title, const juce::File& startLocation,
                                           const juce::String& pattern, int flags,
                                           std::function<void (const juce::File& chosen)> done)
{
    // A chooser that is still open is closed first (its callback is dropped with it). The
    // commands never ask for a second dialog while one is open.
    chooser.reset();
    chooser = std::make_unique<juce::FileChooser> (title, startLocation, pattern, options.nativeFileDialogs);

    chooser->launchAsync (flags, [safeOwner = owner, token = std::weak_ptr<int> (alive), done = std::move (done)] (const juce::FileChooser& fc)
    {
        // The chooser stays alive until the next one, since it is the caller of this function.
        if (safeOwner != nullptr && ! token.expired() && done != nullptr)
            done (fc.getResult());
    });
}

void VkJuceUserInteraction::showMessage (const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, {}, message, "OK", owner.getComponent());
}

bool VkJuceUserInteraction::openFolder (const juce::File& folder)
{
    return launcher.open (folder.getFullPathName());
}

bool VkJuceUserInteraction::openUrl (const juce::URL& url)
{
    return launcher.open (url.toString (true));
}
