#pragma once

#include "VkCLAF_Base.h"

// Look of the radio buttons of the octave, pattern and PTTRN/MIDI selectors: a flat plate in
// the colour of the toggle state (square corners on connected sides) with the text in
// "Robot Medium", sized by the button's text or component name.
class VkCLAF_FlatButton : public VkCLAF_Base
{
public:
    VkCLAF_FlatButton() = default;
    ~VkCLAF_FlatButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    // The font height factor: text "Sync" 0.95, name "goct" 0.75, name "knobrange" 0.71,
    // otherwise 0.85 (first match, exact comparisons).
    static float fontFactorFor (const juce::Button& button);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_FlatButton)
};
