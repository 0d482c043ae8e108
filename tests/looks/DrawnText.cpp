/*
 * Paints a component into a recording canvas and turns the recorded glyph numbers back into
 * characters by trying each candidate in the glyph's own font.
 */
#include "DrawnText.h"

namespace DrawnText
{
    std::unique_ptr<Canvas> paint (juce::Component& component, juce::Colour background)
    {
        auto canvas = std::make_unique<Canvas> (component.getWidth(), component.getHeight(), background);
        component.paintEntireComponent (canvas->g, true);
        return canvas;
    }

    juce::String text (const LookBench::RecordingContext& context)
    {
        juce::String result;

        for (const auto& glyph : context.glyphs())
        {
            juce::juce_wchar found = '?';

            // Codes 33 to 126 are tried in order and the first match ends the search, so of two
            // characters sharing a glyph the lower wins.
            for (juce::juce_wchar c = 33; c < 127 && found == '?'; ++c)
            {
                juce::Array<int> numbers;
                juce::Array<float> offsets;
                glyph.font.getGlyphPositions (juce::String::charToString (c), numbers, offsets);

                if (numbers.size() == 1 && numbers[0] == glyph.glyphNumber)
                    found = c;
            }

            result += juce::String::charToString (found);
        }
        return result;
    }
}
