#pragma once

#include "VkCLAF_Base.h"

// Look of a plain text label: the text alone, in "Robot Bold" at 94 % of the label's height,
// centred within the label less its border, in the text colour; no background, no outline.
// Keeps nothing between paints.
class VkCLAF_TextLabel : public VkCLAF_Base
{
public:
    VkCLAF_TextLabel() = default;
    ~VkCLAF_TextLabel() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font, which is not the one the text is drawn in.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_TextLabel)
};
