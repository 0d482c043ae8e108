#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Everything the preset commands and the links ask of the user or of the desktop, so that the
    commands are plain code and tests answer in place of the user.

    Questions and dialogs return at once and answer later, on the message thread, through their
    completion. An implementation never calls a completion once the window that asked is gone,
    so a completion may also never come. */
class VkUserInteraction
{
public:
    virtual ~VkUserInteraction() = default;

    /** An OK/Cancel question; done (true) for OK. */
    virtual void askOkCancel (const juce::String& message, std::function<void (bool ok)> done) = 0;

    /** A save dialog showing the files with the extension (".vkpreset"); done with the file to
        write, withExtension of the chosen one, or with juce::File() when it was cancelled. When
        that file exists the dialog asks first whether to overwrite it, and only about it. */
    virtual void chooseFileToSave (const juce::String& title, const juce::File& startLocation,
                                   const juce::String& extension,
                                   std::function<void (const juce::File& chosen)> done) = 0;

    /** The file a save dialog gives back for a chosen name: the extension appended, unless the
        name has it already (in any case). "Bass" gives "Bass.vkpreset", "Bass.xml" gives
        "Bass.xml.vkpreset". */
    static juce::File withExtension (const juce::File& chosen, const juce::String& extension)
    {
        if (chosen == juce::File() || chosen.hasFileExtension (extension))
            return chosen;

        // The path as it is: parsed again, a byte of a name that is not UTF-8 could be read as
        // a separator.
        return juce::File::createFileWithoutCheckingPath (chosen.getFullPathName() + extension);
    }

    /** A folder dialog; done with the chosen folder, or with juce::File() when cancelled. */
    virtual void chooseFolder (const juce::String& title, const juce::File& startLocation,
                               std::function<void (const juce::File& chosen)> done) = 0;

    /** A message with one "OK" button; nothing waits for it. */
    virtual void showMessage (const juce::String& message) = 0;

    /** Shows a folder in the desktop's file manager; false when nothing could be started. An
        opener that is missing or fails is reported to the user here, naming the folder or
        page, so callers report nothing (also for openUrl). */
    virtual bool openFolder (const juce::File& folder) = 0;

    /** Opens an address in the desktop's browser; false when nothing could be started. */
    virtual bool openUrl (const juce::URL& url) = 0;
};
