#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of an LFO waveform selector: the flat plate, and instead of the text a line drawing of
// the waveform it names: exactly "Sin", "Tri", "Up", "Down", "Squ" or "Rnd". Any other text
// shows the plate alone.
class VkCLAF_LfoButton : public VkCLAF_Base
{
public:
    VkCLAF_LfoButton() = default;
    ~VkCLAF_LfoButton() override;

    // The flat plate (VkLookDrawing::drawFlatBody) in the colour the framework passes.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Strokes the waveform in the on-text colour when toggled on, else in the off-text colour,
    // brightened while the pointer is over the button itself.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    void updateWaveforms (int width, int height);

    // The drawing for a button text and size; empty for a text that names no waveform.
    const juce::Path& waveformFor (const juce::String& buttonText, int width, int height);

    VkLookDrawing::GeometryCache<int, int> cache;
    float strokeThickness = 1.0f;
    juce::Path sinePath, trianglePath, rampUpPath, rampDownPath, squarePath, randomPath, noPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_LfoButton)
};
