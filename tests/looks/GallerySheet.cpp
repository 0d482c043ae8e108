/*
 * Draws captions and components onto one image and writes it out as a PNG. The doubling is set
 * once on the sheet's Graphics, so callers give positions and sizes in ordinary editor units.
 */
#include "GallerySheet.h"

#include <iostream>

namespace GallerySheet
{
    namespace
    {
        const juce::Colour editorBackground (0xff111111);
        constexpr float scale = 2.0f;
    }

    // The image has to exist before the Graphics that draws into it. A sheet of 540 x 100 gets
    // 1080 x 200 pixels.
    Sheet::Sheet (int width, int height)
        : image (juce::Image::ARGB, juce::roundToInt (static_cast<float> (width) * scale),
                 juce::roundToInt (static_cast<float> (height) * scale), true),
          g (image)
    {
        g.fillAll (editorBackground);
        g.addTransform (juce::AffineTransform::scale (scale));
    }

    void Sheet::caption (const juce::String& text, int x, int y, int width)
    {
        g.setColour (juce::Colour (0xff8a9aa0));
        g.setFont (juce::Font ("Robot Regular", 11.0f, juce::Font::plain));
        g.drawText (text, x, y, width, 14, juce::Justification::centredLeft, true);
    }

    void Sheet::place (juce::Component& component, int x, int y)
    {
        // Puts the origin and the clip back afterwards; otherwise the next component would be
        // offset from this one and cut to its area.
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (x, y);
        g.reduceClipRegion (component.getLocalBounds());   // windows on the desktop do not clip themselves
        component.paintEntireComponent (g, true);
    }

    ::testing::AssertionResult savePng (const juce::Image& image, const juce::String& fileName)
    {
        const auto folder = juce::File (VK_GALLERY_DIR);
        folder.createDirectory();
        const auto file = folder.getChildFile (fileName);
        // A FileOutputStream appends to a file that exists, so without this a second run would
        // write its PNG behind the old one.
        file.deleteFile();

        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;

        if (! out.openedOk() || ! png.writeImageToStream (image, out))
            return ::testing::AssertionFailure() << "could not write " << file.getFullPathName();

        std::cout << "gallery: " << file.getFullPathName() << std::endl;
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult Sheet::save (const juce::String& fileName)
    {
        return savePng (image, fileName);
    }
}
