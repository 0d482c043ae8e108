#pragma once

// A gallery sheet: an image drawn at twice the size on the editor's background, with captions,
// onto which components are painted through the framework's own paint path and which is saved
// as a PNG into <build>/gallery (the target defines VK_GALLERY_DIR).

#include "LookBench.h"

namespace GallerySheet
{
    // Writes the image as <build>/gallery/<fileName> and prints where.
    ::testing::AssertionResult savePng (const juce::Image& image, const juce::String& fileName);

    class Sheet
    {
    public:
        Sheet (int width, int height);

        void caption (const juce::String& text, int x, int y, int width = 540);

        // Paints the component (and its children) with its top-left corner at (x, y).
        void place (juce::Component& component, int x, int y);

        ::testing::AssertionResult save (const juce::String& fileName);

        juce::Image image;
        juce::Graphics g;
    };
}
