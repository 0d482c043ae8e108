#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a label used as a note display: a faint tint of the background colour over the whole
// label, the text centred in "Robot Black" at 110 % of the label's height, and a square bracket
// along each side edge in the background colour.
class VkKorvix_CLAF_NoteDispLabel : public VkCLAF_Base
{
public:
    VkKorvix_CLAF_NoteDispLabel() = default;
    ~VkKorvix_CLAF_NoteDispLabel() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font, which is not the one the text is drawn in.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;   // the label's width and height
    juce::Path bracketPath;
    float bracketThickness = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_CLAF_NoteDispLabel)
};
