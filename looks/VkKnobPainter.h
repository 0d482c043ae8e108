#pragma once

#include "VkLookDrawing.h"

// The knob that the named and the plain knob looks share: a thick track arc over 1.3π to 2.7π,
// a value arc from the slider's start angle to its value, a disc with a rounded pointer that
// turns with the value (solid while hovered, faint outlines otherwise) and corner brackets while
// hovered. The named knob sits below a strip that carries the slider's name; the plain one is
// centred and has no text. Each look owns one painter, with its cache.
class VkKnobPainter
{
public:
    enum class Kind { named, plain };

    explicit VkKnobPainter (Kind knobKind) noexcept : kind (knobKind) {}

    void paint (juce::Graphics& g, int x, int y, int width, int height,
                float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                juce::Slider& slider);

private:
    void rebuild (int x, int y, int width, int height, juce::Rectangle<int> bounds);

    const Kind kind;

    // The drawn rectangle and the slider's size.
    VkLookDrawing::GeometryCache<int, int, int, int, int, int> cache;
    float radius = 0.0f;
    juce::Point<float> centre;
    juce::Rectangle<int> sliderArea;
    juce::Rectangle<float> discArea;
    juce::Path trackPath, bracketPath;
    float pointerLength = 0.0f, pointerWidth = 0.0f;
};
