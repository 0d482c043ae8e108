#pragma once

// The sheet that the gallery tests draw controls on and save as PNG into <build>/gallery
// (VK_GALLERY_DIR, defined for the gallery target).

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <iostream>

namespace LookGallery
{
    inline const juce::Colour editorBackground (0xff111111);
    constexpr float scale = 2.0f;

    inline juce::File galleryFolder()
    {
        const auto folder = juce::File (VK_GALLERY_DIR);
        folder.createDirectory();
        return folder;
    }

    // A sheet drawn at twice the size, so that details can be seen.
    struct Sheet
    {
        Sheet (int w, int h)
            : image (juce::Image::ARGB, juce::roundToInt (w * scale), juce::roundToInt (h * scale), true), g (image)
        {
            g.fillAll (editorBackground);
            g.addTransform (juce::AffineTransform::scale (scale));
        }

        void caption (const juce::String& text, int x, int y, int w = 540)
        {
            g.setColour (juce::Colour (0xff8a9aa0));
            g.setFont (juce::Font ("Robot Regular", 11.0f, juce::Font::plain));
            g.drawText (text, x, y, w, 14, juce::Justification::centredLeft, true);
        }

        void place (juce::Component& component, int x, int y)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (x, y);
            g.reduceClipRegion (component.getLocalBounds());   // windows on the desktop do not clip themselves
            component.paintEntireComponent (g, true);
        }

        ::testing::AssertionResult save (const juce::String& name)
        {
            const auto file = galleryFolder().getChildFile (name);
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat png;

            if (! out.openedOk() || ! png.writeImageToStream (image, out))
                return ::testing::AssertionFailure() << "could not write " << file.getFullPathName();

            std::cout << "gallery: " << file.getFullPathName() << std::endl;
            return ::testing::AssertionSuccess();
        }

        juce::Image image;
        juce::Graphics g;
    };
}
