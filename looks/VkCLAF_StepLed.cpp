/*
 * Draws a label as two nested ellipses whose shapes are kept until the label's size changes. The
 * colours are read at each paint, so a colour change needs no rebuild.
 */
#include "VkCLAF_StepLed.h"

#include "VkLookMath.h"

VkCLAF_StepLed::~VkCLAF_StepLed() = default;

void VkCLAF_StepLed::drawLabel (juce::Graphics& g, juce::Label& label)
{
    if (cache.needsRebuild (label.getWidth(), label.getHeight()))
    {
        ledArea = VkLookDrawing::innerArea (label.getWidth(), label.getHeight());

        // Adding an ellipse appends to the path, so without clearing, the shapes of earlier sizes
        // would be drawn as well.
        outerEllipse.clear();
        outerEllipse.addEllipse (ledArea.toFloat());

        // The inset follows the width alone, also vertically: a wide LED gets a flat dot.
        const auto inset = VkLookMath::truncProduct (ledArea.getWidth(), 0.24f);
        innerEllipse.clear();
        innerEllipse.addEllipse (ledArea.reduced (inset).toFloat());
    }

    g.setColour (label.findColour (juce::Label::backgroundColourId));
    VkLookDrawing::strokeMitred (g, outerEllipse, 1.0f);
    VkLookDrawing::strokeMitred (g, innerEllipse, 1.0f);

    g.setColour (label.findColour (juce::Label::textColourId));
    // Filled last, over the inner half of the dot's outline.
    g.fillPath (innerEllipse);
}

juce::Font VkCLAF_StepLed::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
