#pragma once

#include "VkCLAF_Base.h"

// Look of a step-record toggle: a caption strip along the top with the button's text, and an
// outlined box (corner 4) below it that shows "Waiting for Midi Note" on five lines while the
// button is on. The caption grows while the pointer is over the button.
class VkCLAF_StepRecButton : public VkCLAF_Base
{
public:
    VkCLAF_StepRecButton() = default;
    ~VkCLAF_StepRecButton() override;

    // Lays out the strip and the box for this button and outlines the box in buttonOnColourId
    // while on, else buttonColourId.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Draws into the areas the background pass of the same paint laid out.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    // Strip (0, 0, w, h − trunc(0.65 h)); box (1, 1 + t, w − 2, (h − 2) − t) with t = trunc(0.35 h),
    // sizes clamped at 0 (single-precision products).
    static juce::Rectangle<int> titleAreaFor (int width, int height);
    static juce::Rectangle<int> boxAreaFor (int width, int height);

    static const char* const waitingMessage;

private:
    juce::Rectangle<int> boxArea, titleArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepRecButton)
};
