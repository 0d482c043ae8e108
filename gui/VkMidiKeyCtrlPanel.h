#pragma once

#include "VkCustomKeyboard.h"
#include "VkKorvix_GuiCommon.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The MIDI page of the chainer/MIDI frame: the switch of "midiinput_input" and a keyboard
    that shows which incoming notes do what (36 to 47 select patterns 1 to 12, 60 to 84 set the
    transpose). The keyboard is dimmed to 0.3 while the input is off and fully opaque while it
    is on, whatever turned it (a click, the host, a preset, undo: all arrive through the
    switch's attachment). The keyboard runs over a state of its own, so playing on it with the
    mouse reaches nothing outside the panel. Message thread only. */
class VkMidiKeyCtrlPanel : public VkKorvix_GuiCommon
{
public:
    VkMidiKeyCtrlPanel();
    ~VkMidiKeyCtrlPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

    static constexpr float dimmedAlpha = 0.3f;

    // The owner (the chainer/MIDI frame) makes midiInputAttachment on midiInputButton and hands
    // it over; the panel then owns it. Declared so that it goes before the button, and the
    // keyboard before its state.
    juce::TextButton midiInputButton;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> midiInputAttachment;
    juce::MidiKeyboardState keyboardState;
    std::unique_ptr<VkCustomKeyboard> keyboard;

    juce::Rectangle<float> frameArea;
    juce::Rectangle<int> keyboardArea, patternZoneArea, transposeZoneArea, buttonArea, inputLabelArea;

private:
    int patternFontHeight = 0, transposeFontHeight = 0, inputFontHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkMidiKeyCtrlPanel)
};
