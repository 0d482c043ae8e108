#pragma once

#include "VkCLAF_Base.h"

// Look of a toggle that selects one of two modulation sources: an upper half "Mod1" and a lower
// half "Mod2". The selected half (upper while off, lower while on) is filled in the on colour
// with its caption in the on-text colour; the other half takes the off colours.
class VkCLAF_ModSourceButton : public VkCLAF_Base
{
public:
    VkCLAF_ModSourceButton() = default;
    ~VkCLAF_ModSourceButton() override;

    // Draws both halves and both captions. Fills at half alpha while disabled, then contrasted
    // by 0.2 while highlighted; the unselected caption brightened while the pointer is over the
    // button itself. The colour the framework passes and the pressed flag play no part.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Draws nothing: the button's own text is never shown.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_ModSourceButton)
};
