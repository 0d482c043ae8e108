#pragma once

#include "VkCLAF_Base.h"

// The flat plate of VkCLAF_FlatButton with the text in "Robot Bold" at 0.91 of the text area's
// height.
class VkCLAF_DarkSeqStepButton : public VkCLAF_Base
{
public:
    VkCLAF_DarkSeqStepButton() = default;
    ~VkCLAF_DarkSeqStepButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_DarkSeqStepButton)
};
