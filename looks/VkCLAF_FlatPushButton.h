#pragma once

#include "VkCLAF_Base.h"

// Look of momentary command buttons ("Copy", "Paste"): the flat plate coloured by the press,
// not the toggle state (buttonOnColourId while held down, else buttonColourId), and one line of
// "Robot Medium" text whose colour follows the press too.
class VkCLAF_FlatPushButton : public VkCLAF_Base
{
public:
    VkCLAF_FlatPushButton() = default;
    ~VkCLAF_FlatPushButton() override;

    // The colour the framework passes (chosen by the toggle state) is not used.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    // Text "Sync" 0.95, "ReStart" or "ReSync" 0.78, name "goct" 0.75, otherwise 0.85.
    static float fontFactorFor (const juce::Button& button);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_FlatPushButton)
};
