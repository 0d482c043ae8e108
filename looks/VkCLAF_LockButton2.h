#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a lock toggle drawn as the fixed caption "LOCK", in the on-text colour while on and
// the off-text colour while off, framed by four corner brackets while highlighted. No plate;
// the button's own text is never shown.
class VkCLAF_LockButton2 : public VkCLAF_Base
{
public:
    VkCLAF_LockButton2() = default;
    ~VkCLAF_LockButton2() override;

    // While highlighted (pointer over or held down): corner brackets with legs of 0.1 × width,
    // 1 thick, in buttonOnColourId.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // "LOCK" in "Robot Bold" at trunc(1.05 × height), centred in the button.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;
    juce::Path cornerPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_LockButton2)
};
