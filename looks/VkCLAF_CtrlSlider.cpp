/*
 * Leaves all three linear-slider drawing calls empty, so no track or thumb is painted whichever of
 * them is called. The slider's value and mouse handling live in the slider itself and are not
 * affected.
 */
#include "VkCLAF_CtrlSlider.h"

VkCLAF_CtrlSlider::~VkCLAF_CtrlSlider() = default;

// These sliders only hold a selector's index; the selector's buttons show it.
void VkCLAF_CtrlSlider::drawLinearSlider (juce::Graphics&, int, int, int, int, float, float, float,
                                          juce::Slider::SliderStyle, juce::Slider&)
{
}

void VkCLAF_CtrlSlider::drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                                    juce::Slider::SliderStyle, juce::Slider&)
{
}

void VkCLAF_CtrlSlider::drawLinearSliderThumb (juce::Graphics&, int, int, int, int, float, float, float,
                                               juce::Slider::SliderStyle, juce::Slider&)
{
}
