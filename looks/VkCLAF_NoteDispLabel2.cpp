#include "VkCLAF_NoteDispLabel2.h"

#include "VkLookDrawing.h"

VkCLAF_NoteDispLabel2::~VkCLAF_NoteDispLabel2() = default;

void VkCLAF_NoteDispLabel2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // Area and colour come from the label at every paint, so a resize or a new colour shows at once.
    const auto bounds = label.getLocalBounds();

    g.setColour (label.findColour (juce::Label::textColourId));
    VkLookDrawing::drawFittedLine (g, label.getText(), bounds, VkLookDrawing::boldFont ("Robot Bold", bounds.getHeight()),
                                   juce::Justification::centred, 0.3f);
}

juce::Font VkCLAF_NoteDispLabel2::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
