#pragma once

#include "VkKorvix_GuiCommon.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** One REZA step on the hexagon: a rotary pitch knob (0 to 12 semitones, bound by the page),
    behind it a ring LED carrying the step number, and in its middle the name of the note that
    the pitch becomes after scale quantisation, looked up from the scale-notes text. */
class VkRezaSeq_KnobUnit : public VkKorvix_GuiCommon
{
public:
    VkRezaSeq_KnobUnit();
    ~VkRezaSeq_KnobUnit() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void sliderValueChanged (juce::Slider* slider) override;
    void handleAsyncUpdate() override;

    virtual void computeLayout();

    /** Shows the step number: "1" to "7" become "0" to "6" (other texts stay), written back
        into the caller's text too. */
    void setStepLabel (juce::String& text);

    /** Reads the scale-notes text ("0_0_1_0_..._11_11": pitch class, then its quantised class,
        twelve times) into the note map; the note name follows in the next update. */
    void parseNoteMap (const juce::String& text);

    /** The name of the note a knob value shows with the current map; may insert a missing key. */
    juce::String noteNameFor (double knobValue);

    juce::Slider knob;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachment;
    juce::Label noteLabel;
    juce::Label ledLabel;
    juce::Rectangle<int> localArea;
    juce::Rectangle<int> knobArea;
    juce::Rectangle<int> noteLabelArea;
    juce::Rectangle<int> ledArea;
    juce::HashMap<int, int> noteMap;
    juce::HashMap<int, juce::String> noteNames;
    juce::Colour ledOnColour;
    juce::Colour ledOffColour;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_KnobUnit)
};
