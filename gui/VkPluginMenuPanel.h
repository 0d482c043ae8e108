#pragma once

#include "VkKorvix_GuiCommon.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The strip of buttons in the top panel's title strip: the version label, "Menu", the preset
    button that shows the current preset's name, the previous/next preset arrows, "Undo",
    "Redo" and the "Midi Mute" switch. The command buttons report to the editor, which
    dispatches on their component IDs; "Midi Mute" is bound to the parameter "midi_mute".
    Message thread only. */
class VkPluginMenuPanel : public VkKorvix_GuiCommon
{
public:
    /** commandListener: the editor. presetNameSource: the processor's preset name, which the
        preset button follows. */
    VkPluginMenuPanel (juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
                       juce::Value& presetNameSource);
    ~VkPluginMenuPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** A new, non-empty preset name goes on the preset button at once. */
    void valueChanged (juce::Value& value) override;

    void setupMenuButton (juce::TextButton& button);
    void setupUndoRedoButton (juce::TextButton& button);

    static constexpr const char* versionText = "ver " VK_VERSION_STRING;

    juce::TextButton versionButton, menuButton, presetButton, presetLeftButton, presetRightButton,
                     undoButton, redoButton, midiMuteButton;

    // After the button it binds, so it goes first.
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> midiMuteAttachment;

    juce::Value presetName;

    juce::Rectangle<int> versionBounds, menuBounds, presetBounds, presetLeftBounds, presetRightBounds,
                         undoBounds, redoBounds, midiMuteBounds;

private:
    void setupButton (juce::TextButton& button, juce::LookAndFeel& look);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkPluginMenuPanel)
};
