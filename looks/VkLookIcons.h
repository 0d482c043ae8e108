#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstddef>

// The vector icons of the looks, stored in the framework's binary path format
// (juce::Path::loadPathFromData): the winding byte "n", then each command as its marker
// ("m" move, "l" line, "b" cubic, "c" close) and its coordinates as little-endian 32-bit
// floats, then "e" and two zero bytes that the reader never reaches. Icon units have y growing
// downwards; a look fits the loaded path into its own box (juce::Path::getTransformToScaleToFit).
namespace VkLookIcons
{
    enum class Icon
    {
        undoRedoArrow,   // a thick arc turning clockwise into an arrowhead at the lower right (redo);
                         // mirrored left to right it is undo. Bounds x 0..512, y 80.137..431.861.
        closedPadlock,   // bounds x 41.812..470.188, y -0.016..512
        openPadlock      // shackle open on the right; bounds x 62.843..449.156, y -0.016..512
    };

    struct IconData
    {
        const unsigned char* bytes;
        std::size_t size;   // 209, 569 and 559 bytes
    };

    IconData dataOf (Icon icon) noexcept;

    // A fresh path loaded from the icon's bytes.
    juce::Path load (Icon icon);
}
