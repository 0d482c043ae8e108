#pragma once

#include "VkCLAF_Base.h"

// Look of a step-behaviour button: the flat plate, and instead of the text a bar glyph chosen
// by the text's integer value: 1 one long centred bar, 2 three short bars side by side, 3 one
// short bar near the left edge; any other value no glyph.
class VkCLAF_StepBehaveButton : public VkCLAF_Base
{
public:
    VkCLAF_StepBehaveButton() = default;
    ~VkCLAF_StepBehaveButton() override;

    // The flat plate (VkLookDrawing::drawFlatBody) in the colour the framework passes.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // The glyph's bars, square and unframed, in the on-text colour when toggled on, else the
    // off-text colour, both as they are. Hover, press and the enabled state play no part.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepBehaveButton)
};
