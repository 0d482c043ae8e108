#pragma once

#include "VkKorvix_GuiCommon.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

/** What the selectors of the radio-selector family differ in (the mode, octave, pattern and
    pattern/MIDI selectors). */
struct VkRadioSelectorStyle
{
    juce::StringArray texts;          // the buttons' texts, by index
    juce::StringArray clickTexts;     // entry i: the text that a click maps to index i ("" maps none)
    int radioGroup = 0;
    juce::LookAndFeel* buttonLook = nullptr;   // a look member of the selector itself
    juce::String buttonName;          // component name of every button, read by its look
    VkKorvix_GuiCommon::ButtonColours colours;
    bool takesClicks = true;          // false: no mouse clicks and no keyboard focus
    juce::String sliderName;          // component name of the hidden index slider
    int litAtStart = -1;              // button lit at first; -1: the one at the slider's index
};

/** A row of radio buttons whose selected index lives in a hidden slider (bound to a parameter
    or to nothing).

    Two halves keep buttons and slider together. buttonClicked maps the clicked button's text to
    an index and, when it differs from selectedIndex, takes it and sets the slider (the slider
    tells the attachment, so a click reaches the parameter once). handleAsyncUpdate, triggered by
    every change of the slider (also one the attachment made for a change elsewhere: automation,
    preset, undo, incoming MIDI), takes the slider's index and lights its button directly,
    without a click: a button is lit even while it is disabled, and nothing is sent back to the
    parameter. An index with no button (the octave parameter reaches 5 with five buttons) turns
    every button off.

    The derived selector builds in its constructor with setUpSelector, and lays out and paints
    itself. Message thread only. */
template <int numButtons>
class VkRadioSelector : public VkKorvix_GuiCommon
{
public:
    static_assert (numButtons > 0);
    static constexpr int count = numButtons;

    ~VkRadioSelector() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void handleAsyncUpdate() override;

    /** Binds the hidden slider to a parameter; the attachment replaces one held before. The
        button of the parameter's value lights after the next asynchronous update. */
    void attachIndex (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId);

    /** Lights the button of an index (the radio group turns the others off) without notifying
        anyone; an index with no button turns every button off. */
    void showIndex (int index);

    /** The index a text maps to by the click texts, -1 for none. */
    int indexOfClickText (const juce::String& text) const;

    // Declared so that the attachment goes before the slider it binds, and the slider before the
    // buttons (the last button first).
    std::array<juce::TextButton, numButtons> buttons;
    juce::Slider indexSlider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> indexAttachment;
    int selectedIndex = 0;
    juce::Rectangle<int> area;
    std::array<juce::Rectangle<int>, numButtons> buttonAreas;

protected:
    VkRadioSelector() = default;

    /** Sets up the buttons and the hidden slider, adds them as visible children, lights the
        first button as the style says and marks the selector opaque. */
    void setUpSelector (const VkRadioSelectorStyle& style);

    /** Puts each button into its entry of buttonAreas. */
    void placeButtons();

    /** The slider's value as an index: truncated toward zero, -1 when it is not finite. */
    int sliderIndex() const;

private:
    juce::StringArray clickTexts;
};

// The family's button counts: the PTTRN/MIDI selector, the mode and octave selectors, the
// pattern selector.
extern template class VkRadioSelector<2>;
extern template class VkRadioSelector<5>;
extern template class VkRadioSelector<12>;
