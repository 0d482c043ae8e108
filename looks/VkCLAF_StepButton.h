#pragma once

#include "VkCLAF_Base.h"

// Look of a step button: the flat plate and the text on one centred line in "Robot Bold",
// sized from the button's height; "<" gets a larger size than any other text.
class VkCLAF_StepButton : public VkCLAF_Base
{
public:
    VkCLAF_StepButton() = default;
    ~VkCLAF_StepButton() override;

    // The flat plate (VkLookDrawing::drawFlatBody) in the colour the framework passes.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // The text in the box (2, 1, w − 4, h − 2) at trunc(0.99 × box height) for exactly "<",
    // else trunc(0.8 × box height); in the on-text colour when toggled on, else the off-text
    // colour, both as they are.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepButton)
};
