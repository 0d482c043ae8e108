/*
 * Draws a label as a framed block, laying the fill over the frame, so the order of the two decides
 * what shows.
 */
#include "VkCLAF_StepLedLabel.h"

VkCLAF_StepLedLabel::~VkCLAF_StepLedLabel() = default;

void VkCLAF_StepLedLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.setColour (label.findColour (juce::Label::textColourId));
    g.drawRect (label.getLocalBounds().toFloat(), 1.0f);

    g.setColour (label.findColour (juce::Label::backgroundColourId));
    g.fillAll();
}
