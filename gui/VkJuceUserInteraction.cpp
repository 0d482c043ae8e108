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
    ownerComponent.addComponentListener (this);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

VkJuceUserInteraction::~VkJuceUserInteraction()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);

    if (owner != nullptr)
        owner->removeComponentListener (this);

    closeAll();
}

void VkJuceUserInteraction::globalFocusChanged (juce::Component* focused)
{
    // The panels lie under the veil and take no keys. The framework hands the focus back to the
    // component clicked last when a menu closes or the window regains the focus, which would be
    // the menu's button when a menu item opened the dialog.
    if (focused == nullptr || dialogs.empty() || owner == nullptr || ! owner->isParentOf (focused))
        return;

    auto& top = *dialogs.back();

    if (focused != &top && ! top.isParentOf (focused))
        top.takeFocus();
}

void VkJuceUserInteraction::componentBeingDeleted (juce::Component&)
{
    // The window goes: so do its dialogs, unanswered.
    closeAll();
}

void VkJuceUserInteraction::open (std::unique_ptr<VkInWindowDialog> dialog, AnswerHandler handler)
{
    if (owner == nullptr)
        return;

    // The handler runs only while the dialog exists, and the dialogs go with this object.
    dialog->onAnswer = [dialog = dialog.get(), handler = std::move (handler)] (bool accepted)
    {
        handler (*dialog, accepted);
    };

    dialog->showOver (*owner);
    dialogs.push_back (std::move (dialog));
}

void VkJuceUserInteraction::close (VkInWindowDialog& dialog)
{
    const auto found = std::find_if (dialogs.begin(), dialogs.end(), [&] (const auto& d) { return d.get() == &dialog; });

    if (found == dialogs.end())
        return;

    // Out of the list before it goes, so that nothing it does on its way finds it there.
    const auto closing = std::move (*found);
    dialogs.erase (found);

    if (! dialogs.empty() && dialogs.back()->isShowing())
        dialogs.back()->takeFocus();
}

void VkJuceUserInteraction::closeAll()
{
    while (! dialogs.empty())
    {
        const auto closing = std::move (dialogs.back());
        dialogs.pop_back();
    }
}

void VkJuceUserInteraction::askOkCancel (const juce::String& message, std::function<void (bool ok)> done)
{
    open (std::make_unique<VkMessageDialog> (message, juce::MessageBoxIconType::QuestionIcon, true),
          [this, done = std::move (done)] (VkInWindowDialog& dialog, bool accepted)
    {
        close (dialog);

        if (done != nullptr)
            done (accepted);
    });
}

void VkJuceUserInteraction::showMessage (const juce::String& message)
{
    open (std::make_unique<VkMessageDialog> (message, juce::MessageBoxIconType::NoIcon, false),
          [this] (VkInWindowDialog& dialog, bool) { close (dialog); });
}

void VkJuceUserInteraction::chooseFileToSave (const juce::String& title, const juce::File& startLocation,
                                              const juce::String& extension,
                                              std::function<void (const juce::File& chosen)> done)
{
    const int flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;

    open (std::make_unique<VkFileDialog> (title, flags, startLocation, "*" + extension),
          [this, extension, done = std::move (done)] (VkInWindowDialog& dialog, bool accepted)
    {
        auto& chooser = static_cast<VkFileDialog&> (dialog);

        // The question is about the file that will be written, which is not always the name
        // typed: "Bass" writes "Bass.vkpreset".
        const auto file = accepted ? withExtension (chooser.getChosenFile(), extension) : juce::File();

        if (file.exists())
        {
            confirmOverwrite (chooser, file, done);
            return;
        }

        close (dialog);

        if (done != nullptr)
            done (file);
    });
}

void VkJuceUserInteraction::confirmOverwrite (VkFileDialog& chooser, const juce::File& file,
                                              std::function<void (const juce::File&)> done)
{
    // Asked once: a second accept that came before the question showed is not asked again.
    if (dialogs.empty() || dialogs.back().get() != &chooser)
        return;

    askOkCancel (juce::String (overwriteQuestion) + "\n" + file.getFullPathName(),
                 [this, file, safeChooser = juce::Component::SafePointer<VkFileDialog> (&chooser), done] (bool ok)
    {
        if (safeChooser == nullptr)
            return;

        // Cancel goes back to the chooser, to pick another name.
        if (! ok)
            return;

        close (*safeChooser);

        if (done != nullptr)
            done (file);
    });
}

void VkJuceUserInteraction::chooseFolder (const juce::String& title, const juce::File& startLocation,
                                          std::function<void (const juce::File& chosen)> done)
{
    const int flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories;

    open (std::make_unique<VkFileDialog> (title, flags, startLocation, juce::String()),
          [this, done = std::move (done)] (VkInWindowDialog& dialog, bool accepted)
    {
        const auto chosen = accepted ? static_cast<VkFileDialog&> (dialog).getChosenFile() : juce::File();
        close (dialog);

        if (done != nullptr)
            done (chosen);
    });
}

bool VkJuceUserInteraction::openFolder (const juce::File& folder)
{
    return launcher.open (folder.getFullPathName());
}

bool VkJuceUserInteraction::openUrl (const juce::URL& url)
{
    return launcher.open (url.toString (true));
}
