#include "VkCLAF_StepNumbLabel.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_StepNumbLabel::~VkCLAF_StepNumbLabel() = default;

void VkCLAF_StepNumbLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto area = VkLookDrawing::innerArea (label.getWidth(), label.getHeight());

    // A label of 2 pixels or less either way has no inside: neither text nor frame.
    if (area.isEmpty())
        return;

    const auto textColour = label.findColour (juce::Label::textColourId);

    // The height follows the width alone: the step labels are narrow and tall.
    g.setColour (textColour);
    VkLookDrawing::drawFittedLine (g, label.getText(), area,
                                   VkLookDrawing::boldFont ("Robot Medium", VkLookMath::roundProduct (label.getWidth(), 0.87f)),
                                   juce::Justification::centred, 0.1f);

    g.setColour (textColour.withAlpha (static_cast<juce::uint8> (0x4a)));
    g.drawRect (area.toFloat(), 1.0f);
}

juce::Font VkCLAF_StepNumbLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
