#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

/** The MIDI key panel's keyboard: a horizontal keyboard whose white keys show only an outline
    overlay, their C labels and a separator line, and whose black keys carry a brightened top.

    It is a picture of which incoming notes do what: it runs over a keyboard state that nothing
    else reads, takes no keyboard focus and maps no typed key to a note. */
class VkCustomKeyboard : public juce::MidiKeyboardComponent
{
public:
    explicit VkCustomKeyboard (juce::MidiKeyboardState& keyboardState);
    ~VkCustomKeyboard() override;

    /** Makes a keyboard display-only for the computer keyboard: it never takes the focus (by
        click or by Tab) and has no typed key mapped to a note. */
    static void takeNoTypedKeys (juce::MidiKeyboardComponent& keyboard);

    /** The brightened top of a black key that is not held down: d = max(1, trunc(min(w, h) / 8))
        in from each side, trunc(7h / 8) high, from the key's top. */
    static juce::Rectangle<float> blackKeyHighlight (juce::Rectangle<float> key);

    void drawWhiteNote (int midiNoteNumber, juce::Graphics& g, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour) override;

    void drawBlackNote (int midiNoteNumber, juce::Graphics& g, juce::Rectangle<float> area,
                        bool isDown, bool isOver, juce::Colour noteFillColour) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCustomKeyboard)
};
