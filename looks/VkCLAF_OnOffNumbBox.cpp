#include "VkCLAF_OnOffNumbBox.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

VkCLAF_OnOffNumbBox::~VkCLAF_OnOffNumbBox() = default;

void VkCLAF_OnOffNumbBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                            juce::Slider& slider)
{
    const auto w = slider.getWidth(), h = slider.getHeight();
    const auto v = slider.getValue();
    const auto outline = slider.findColour (juce::Slider::textBoxOutlineColourId);

    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    // The bar runs from the left edge to v × W; past the right edge the slider clips it, so it
    // is cut there. A value of 0 or less, or one that is not finite, draws none.
    const auto barEnd = juce::jmin (VkLookMath::truncScaled (v, w).value_or (0), w);
    g.setColour (outline.brighter (0.3f).withAlpha (static_cast<juce::uint8> (0x3f)));

    if (barEnd > 0)
        g.fillRect (0, 0, barEnd, h);

    // The name and the number run together; a value that is not finite shows no number.
    const auto number = VkLookMath::roundScaled (v, 100.0);
    const auto text = slider.getName() + (number.has_value() ? juce::String (*number) : juce::String());

    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    VkLookDrawing::drawFittedLine (g, text, { 0, 0, w, h },
                                   VkLookDrawing::boldFont ("Robot Medium", VkLookMath::truncProduct (h, 0.9f)));

    g.setColour (outline.withAlpha (static_cast<juce::uint8> (slider.isMouseOverOrDragging() ? 0xb3 : 0x47)));
    g.drawRect (juce::Rectangle<int> (0, 0, w, h).toFloat(), 1.0f);
}
