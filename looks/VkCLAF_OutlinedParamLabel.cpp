#include "VkCLAF_OutlinedParamLabel.h"

#include "VkLookDrawing.h"

VkCLAF_OutlinedParamLabel::~VkCLAF_OutlinedParamLabel() = default;

void VkCLAF_OutlinedParamLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds();

    // Not inset by half the line: the outer half of the outline falls outside and is clipped.
    g.setColour (label.findColour (juce::Label::backgroundColourId));
    g.drawRoundedRectangle (bounds.toFloat(), 8.0f, 1.0f);

    // The height is left unrounded.
    const juce::Font font ("Robot Medium", 0.83f * static_cast<float> (bounds.getHeight()), juce::Font::bold);

    g.setColour (label.findColour (juce::Label::textColourId));
    VkLookDrawing::drawFittedLine (g, label.getText(), label.getBorderSize().subtractedFrom (bounds), font,
                                   juce::Justification::centred, 0.3f);
}

juce::Font VkCLAF_OutlinedParamLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
