/*
 * Shows a knob value as a note name in three stages: truncate to a semitone, reduce to a pitch
 * class, then map that class through noteMap. Either a knob move or a new map text queues the same
 * asynchronous update, which reads the knob and map as they are by then. The LED's text is set
 * here through setStepLabel(), while its lit state is left to the owner, which uses ledOnColour
 * and ledOffColour.
 */
#include "VkRezaSeq_KnobUnit.h"

#include <VkLookMath.h>

VkRezaSeq_KnobUnit::VkRezaSeq_KnobUnit()
{
    const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    for (int i = 0; i < 12; ++i)
        noteNames.set (i, names[i]);

    ledOnColour = colourAccent.brighter (0.3f);
    ledOffColour = colourAccent.withAlpha ((juce::uint8) 0x4a);

    // Until a map text is parsed each pitch class maps to itself, so the knob shows unquantised
    // names.
    for (int i = 0; i < 12; ++i)
        noteMap.set (i, i);

    // Children added later lie in front: the LED at the back, then the knob, then the note name.
    addAndMakeVisible (ledLabel);
    ledLabel.setLookAndFeel (&lafCircleLed);
    // Both labels let the mouse through, so a drag that starts on the note name still turns the
    // knob.
    ledLabel.setInterceptsMouseClicks (false, false);
    // The ring starts a shade brighter (0x4c) than a released one (ledOffColour, 0x4a).
    ledLabel.setColour (juce::Label::backgroundColourId, colourAccent.withAlpha ((juce::uint8) 0x4c));
    ledLabel.setColour (juce::Label::textColourId, colourAccent.brighter (0.5f));

    knob.setName ("0");
    knob.addListener (this);
    knob.setLookAndFeel (&lafRezaKnob);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The sweep runs from 234° to 486°, 252° in all, centred on twelve o'clock (360°).
    knob.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, false);
    knob.setDoubleClickReturnValue (true, 0.0);
    // The look caches both colours with its geometry, so they are set before the first paint.
    knob.setColour (juce::Slider::rotarySliderFillColourId, colourAccent.brighter (0.1f));
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, colourAccent.withAlpha ((juce::uint8) 0));
    addAndMakeVisible (knob);

    addAndMakeVisible (noteLabel);
    noteLabel.setText ("C", juce::dontSendNotification);
    noteLabel.setLookAndFeel (&lafNoteDispLabel2);
    noteLabel.setInterceptsMouseClicks (false, false);
    noteLabel.setColour (juce::Label::textColourId, colourAccent.withAlpha ((juce::uint8) 0xd9));
    noteLabel.setColour (juce::Label::backgroundColourId, colourAccent.withAlpha ((juce::uint8) 0));

    setOpaque (true);
}

VkRezaSeq_KnobUnit::~VkRezaSeq_KnobUnit()
{
    // The members go in reverse order: the attachment before the knob it watches.
    cancelPendingUpdate();
}

void VkRezaSeq_KnobUnit::setStepLabel (juce::String& text)
{
    const char* shown[] = { "0", "1", "2", "3", "4", "5", "6" };
    for (int i = 0; i < 7; ++i)
        if (text == juce::String (i + 1))
        {
            text = shown[i];
            break;
        }

    ledLabel.setText (text, juce::dontSendNotification);
}

void VkRezaSeq_KnobUnit::parseNoteMap (const juce::String& text)
{
    // Tokens alternate key and target: in "0_0_1_0" tokens 2 and 3 map class 1 to 0. The map is
    // not cleared first, so a key that the text leaves out keeps its earlier target.
    juce::StringArray tokens;
    tokens.addTokens (text, "_", "\"");

    // A pair that is missing reads as 0 → 0.
    for (int i = 0; i < 12; ++i)
        noteMap.set (tokens[2 * i].getIntValue(), tokens[2 * i + 1].getIntValue());

    requestAsyncUpdate();
}

juce::String VkRezaSeq_KnobUnit::noteNameFor (double knobValue)
{
    // A value of 10.7 becomes 10, "A#" under the identity map; 12 wraps to class 0 and shows "C"
    // again.
    const auto n = VkLookMath::truncToInt (knobValue).value_or (0);
    const auto pitchClass = n % 12;
    const auto quantised = noteMap.getReference (pitchClass);   // a missing key goes in as 0
    // A target outside 0 to 11 has no name and leaves the label empty.
    return noteNames.contains (quantised) ? noteNames[quantised] : juce::String();
}

void VkRezaSeq_KnobUnit::sliderValueChanged (juce::Slider*)
{
    requestAsyncUpdate();
}

void VkRezaSeq_KnobUnit::handleAsyncUpdate()
{
    noteLabel.setText (noteNameFor (knob.getValue()), juce::dontSendNotification);
}

void VkRezaSeq_KnobUnit::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkRezaSeq_KnobUnit::resized()
{
    computeLayout();
    ledLabel.setBounds (ledArea);
    knob.setBounds (knobArea);
    noteLabel.setBounds (noteLabelArea);
}

void VkRezaSeq_KnobUnit::computeLayout()
{
    const auto w = getWidth();
    const auto h = getHeight();
    localArea = ledArea = { 0, 0, w, h };

    // For a 100 by 100 unit m is 5 and k is 29: the knob is 90 square and the note label 32
    // square, starting at 34. The border of at least one pixel leaves the LED ring visible around
    // the knob.
    const auto m = juce::jmax (1, VkLookMath::roundProduct (w, 0.05f));
    knobArea = { m, m, juce::jmax (0, w - 2 * m), juce::jmax (0, h - 2 * m) };

    const auto k = juce::jmax (1, VkLookMath::roundProduct (w, 0.29f));
    noteLabelArea = { m + k, m + k, juce::jmax (0, knobArea.getWidth() - 2 * k),
                      juce::jmax (0, knobArea.getHeight() - 2 * k) };
}
