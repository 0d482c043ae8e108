#include "VkCLAF_StepLed2.h"

VkCLAF_StepLed2::~VkCLAF_StepLed2() = default;

void VkCLAF_StepLed2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // Blended over what lies below, within the part being repainted.
    g.setColour (label.findColour (juce::Label::textColourId));
    g.fillAll();
}

juce::Font VkCLAF_StepLed2::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
