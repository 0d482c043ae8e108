#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a label drawn as an LED: an outer ellipse outlined in the label's background colour
// and a smaller inner ellipse outlined in it and filled in the label's text colour. The text is
// never drawn.
class VkCLAF_StepLed : public VkCLAF_Base
{
public:
    VkCLAF_StepLed() = default;
    ~VkCLAF_StepLed() override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The label's own font.
    juce::Font getLabelFont (juce::Label& label) override;

private:
    VkLookDrawing::GeometryCache<int, int> cache;   // the label's width and height
    juce::Rectangle<int> ledArea;
    juce::Path outerEllipse, innerEllipse;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_StepLed)
};
