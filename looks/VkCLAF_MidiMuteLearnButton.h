#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of the menu bar's "Midi Mute" toggle: the shaded body of VkCLAF_MenuButton2 with the text
// centred in "Robot Bold" at 0.69 of the text area's height, in textColourOnId while on, else
// in textColourOffId at alpha 243 (opaque while the pointer is over the button).
class VkCLAF_MidiMuteLearnButton : public VkCLAF_Base
{
public:
    VkCLAF_MidiMuteLearnButton() = default;
    ~VkCLAF_MidiMuteLearnButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Uses the text area the background pass of the same paint left.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    VkLookDrawing::GeometryCache<int, int, int> cache;   // width, height, connected edges
    VkLookDrawing::ShadedBody body;
    juce::Rectangle<int> textArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_MidiMuteLearnButton)
};
