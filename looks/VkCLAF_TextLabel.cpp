/*
 * Draws a label's text on one line, working out font and area from the label's current size and
 * border at each paint.
 */
#include "VkCLAF_TextLabel.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_TextLabel::~VkCLAF_TextLabel() = default;

void VkCLAF_TextLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // The font follows the whole height, the text area leaves out the border.
    const auto font = VkLookDrawing::boldFont ("Robot Bold", VkLookMath::roundProduct (label.getHeight(), 0.94f));

    // The drawing helper is given no colour, so it has to be set on the context first.
    g.setColour (label.findColour (juce::Label::textColourId));
    VkLookDrawing::drawFittedLine (g, label.getText(), label.getBorderSize().subtractedFrom (label.getLocalBounds()),
                                   font, juce::Justification::centred, 0.1f);
}

juce::Font VkCLAF_TextLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
