#pragma once

// The text that a look drew, read back from the glyphs that reached the graphics context: a
// recording canvas that also keeps each glyph's number, and the characters those numbers stand
// for in the font they were drawn with.

#include "LookBench.h"

namespace DrawnText
{
    class GlyphRecorder : public LookBench::RecordingContext
    {
    public:
        using RecordingContext::RecordingContext;

        std::vector<int> glyphNumbers;   // in the order of glyphs(), one per glyph

        void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override;
    };

    // An image with a recording Graphics on it, like LookBench::Canvas.
    struct Canvas
    {
        Canvas (int width, int height, juce::Colour background = juce::Colours::transparentBlack);

        juce::Image image;
        GlyphRecorder context;
        juce::Graphics g;
    };

    // Paints the component as the framework does into a canvas of its size.
    std::unique_ptr<Canvas> paint (juce::Component& component, juce::Colour background = juce::Colours::transparentBlack);

    // The printable ASCII characters of the glyphs drawn, in order ("?" for any other glyph).
    // The framework never draws whitespace, so "Amt 50" reads "Amt50".
    juce::String text (const GlyphRecorder& context);
}
