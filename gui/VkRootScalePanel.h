#pragma once

#include "VkComboBoxParameterAttachment.h"
#include "VkKorvix_GuiCommon.h"
#include "VkScaleNoteMap.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <memory>

/** The root and scale menus of the settings row, under a one-octave keyboard on which the
    notes of the chosen scale on the chosen root are lit in sand.

    The keyboard is a picture: it ignores the mouse and the computer keyboard and shows the
    processor's scale-notes text, which the processor rewrites after every root or scale change
    from any source. The text is parsed as soon as it changes; the keys follow one
    asynchronous update later. Message thread only. */
class VkRootScalePanel : public VkKorvix_GuiCommon,
                         public juce::MidiKeyboardState::Listener
{
public:
    /** Shows the scale-notes value given (it refers to the processor's value source). */
    explicit VkRootScalePanel (juce::Value scaleNotesSource);
    ~VkRootScalePanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

    /** Binds the root menu to "global_root"; any other id binds the scale menu. Replaces an
        attachment made before. */
    void attachMenu (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId);

    /** Takes a scale-notes text into the note map and asks for the keyboard to follow. */
    void parseNoteMap (const juce::String& text);

    /** Lights exactly the keys that the note map's targets name (channel 1). */
    void showScaleOnKeyboard();

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent scaleKeyboard { keyboardState, juce::KeyboardComponentBase::horizontalKeyboard };
    juce::ComboBox rootMenu, scaleMenu;
    std::unique_ptr<VkComboBoxParameterAttachment> rootAttachment, scaleAttachment;
    juce::Value scaleNotes;
    VkScaleNoteMap noteMap;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRootScalePanel)
};
