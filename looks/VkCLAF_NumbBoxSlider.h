#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look that draws a rotary slider as a flat number box: the slider's background colour, its
// value as centred text formatted by the slider's name ("transp" as -12 to +12 " cent",
// "swing" as a percentage, ...), and four corner brackets while the pointer is over the box or
// drags it.
class VkCLAF_NumbBoxSlider : public VkCLAF_Base
{
public:
    VkCLAF_NumbBoxSlider() = default;
    ~VkCLAF_NumbBoxSlider() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    // The text for the slider's value by its name (exact, case-sensitive; not its component
    // ID), n being the value's product rounded to the nearest int (halves to even):
    //   "step": n + 1 of the value;  "velo": n of value × 127;
    //   "gate", "acclev", "swing": n of value × 100 and "%";
    //   "transp": n − 12 of the value and " cent", with a "+" when n > 12;
    //   any other name: n of the value and "%".
    // Empty for a value that is not finite; a finite one beyond the int range is clamped to it.
    static juce::String valueText (const juce::Slider& slider);

private:
    // The slider's width and height and the height passed in (the stroke follows it).
    VkLookDrawing::GeometryCache<int, int, int> geometry;
    juce::Path bracketPath;
    float bracketThickness = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_NumbBoxSlider)
};
