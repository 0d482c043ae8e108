#pragma once

// An editor over a real processor for the editor's tests: the user interaction is recorded
// (guitest::FakeInteraction) unless a test asks for the dialogs drawn in the window.

#include "GuiTestSupport.h"

#include <VkkorvixAudioProcessorEditor.h>

#include <memory>

namespace editortest
{
    /** A processor, and an editor of it that tests open and close. */
    struct EditorRig
    {
        EditorRig();
        ~EditorRig();

        /** Opens the editor with a recording interaction (interaction points to it). */
        VkkorvixAudioProcessorEditor& open();

        /** Opens the editor with the dialogs drawn in its window; the desktop opener is a
            program that does nothing. */
        VkkorvixAudioProcessorEditor& openWithWindowDialogs();

        void close();

        std::unique_ptr<VkkorvixAudioProcessor> processor;
        std::unique_ptr<VkkorvixAudioProcessorEditor> editor;
        guitest::FakeInteraction* interaction = nullptr;
    };

    /** The settings file's text, empty when there is none. */
    juce::String settingsText();

    /** The settings file's "window_width" and "window_height"; -1 when missing. */
    juce::Point<int> savedWindowSize();

    /** Writes a settings file with these attributes (the preset folder left out when empty). */
    void writeSettings (int width, int height, const juce::String& presetFolder = {});

    /** The pop-up menu windows open now, the ones inside other windows included. */
    std::vector<juce::Component*> menuWindows();

    /** Runs the message loop until a menu window is open; the newest, or null after 5 s. */
    juce::Component* waitForMenuWindow();

    /** Parameter values as the processor holds them, by id. */
    float parameterValue (VkkorvixAudioProcessor& p, const juce::String& id);
    void setParameterValue (VkkorvixAudioProcessor& p, const juce::String& id, float normalised);
}
