#pragma once

// The text that a look drew, read back from the glyphs that reached a recording canvas: the
// characters their numbers stand for in the font they were drawn with.

#include "LookBench.h"

namespace DrawnText
{
    using Canvas = LookBench::Canvas;

    // Paints the component as the framework does into a canvas of its size.
    std::unique_ptr<Canvas> paint (juce::Component& component, juce::Colour background = juce::Colours::transparentBlack);

    // The printable ASCII characters of the glyphs drawn, in order ("?" for any other glyph).
    // The framework never draws whitespace, so "Amt 50" reads "Amt50".
    juce::String text (const LookBench::RecordingContext& context);
}
