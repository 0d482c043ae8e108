#pragma once

#include "VkCLAF_Base.h"

// Look of the note name in the middle of each REZA pitch knob: one line of "Robot Bold" as tall
// as the label, centred, in the label's text colour; no background, no outline.
class VkCLAF_NoteDispLabel2 : public VkCLAF_Base
{
public:
    VkCLAF_NoteDispLabel2() = default;
    ~VkCLAF_NoteDispLabel2() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font; drawLabel does not use it.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_NoteDispLabel2)
};
