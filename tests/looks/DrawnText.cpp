#include "DrawnText.h"

namespace DrawnText
{
    void GlyphRecorder::drawGlyph (int glyphNumber, const juce::AffineTransform& transform)
    {
        glyphNumbers.push_back (glyphNumber);
        RecordingContext::drawGlyph (glyphNumber, transform);
    }

    Canvas::Canvas (int width, int height, juce::Colour background)
        : image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true),
          context (image),
          g (context)
    {
        if (! background.isTransparent())
        {
            juce::Graphics plain (image);
            plain.fillAll (background);
        }
    }

    std::unique_ptr<Canvas> paint (juce::Component& component, juce::Colour background)
    {
        auto canvas = std::make_unique<Canvas> (component.getWidth(), component.getHeight(), background);
        component.paintEntireComponent (canvas->g, true);
        return canvas;
    }

    juce::String text (const GlyphRecorder& context)
    {
        const auto glyphs = context.glyphs();
        juce::String result;

        for (size_t i = 0; i < glyphs.size() && i < context.glyphNumbers.size(); ++i)
        {
            juce::juce_wchar found = '?';

            for (juce::juce_wchar c = 33; c < 127 && found == '?'; ++c)
            {
                juce::Array<int> numbers;
                juce::Array<float> offsets;
                glyphs[i].font.getGlyphPositions (juce::String::charToString (c), numbers, offsets);

                if (numbers.size() == 1 && numbers[0] == context.glyphNumbers[i])
                    found = c;
            }

            result += juce::String::charToString (found);
        }
        return result;
    }
}
