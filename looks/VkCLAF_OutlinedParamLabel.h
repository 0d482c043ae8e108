#pragma once

#include "VkCLAF_Base.h"

// Look of the captions that name a group of controls ("Transp", "Swing", "Pattern", ...): a
// thin rounded outline around the label in its background colour and one centred line of
// "Robot Medium" inside the label's border in its text colour. The inside is not filled.
class VkCLAF_OutlinedParamLabel : public VkCLAF_Base
{
public:
    VkCLAF_OutlinedParamLabel() = default;
    ~VkCLAF_OutlinedParamLabel() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font; drawLabel does not use it.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_OutlinedParamLabel)
};
