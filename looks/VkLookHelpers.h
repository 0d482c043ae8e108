#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Small helpers shared by the look classes and by the editor that installs one of them.
namespace VkLookHelpers
{
    // The alpha byte for a fraction as the looks were designed against: 0 at or below 0,
    // 255 at or above 1, otherwise fraction × 255.996 truncated. The framework now rounds
    // (0.95 gives 242 there, 243 here), so looks that state bytes go through this.
    // A NaN fraction gives 0.
    juce::uint8 alphaByte (float fraction) noexcept;

    // The colour with its alpha replaced by alphaByte (fraction).
    juce::Colour withAlphaFraction (juce::Colour colour, float fraction) noexcept;

    // Whether geometry can be handed to the renderer: finite and within ±maxCoordinate.
    // Beyond that the framework's rasteriser converts coordinates to int out of range.
    constexpr float maxCoordinate = 1.0e6f;
    bool isDrawable (float value) noexcept;
    bool isDrawable (juce::Rectangle<float> area) noexcept;

    // Makes the look the framework's default and clears the typeface cache, so that no face
    // resolved before keeps serving a font name that the look's table maps. Message thread only.
    void installDefaultLook (juce::LookAndFeel& look);

    // Before a look that was made the framework's default is destroyed: if it still is the
    // default, the framework falls back to its own look and the typeface cache is cleared,
    // so no font keeps resolving through a dead table. Returns whether it was the default.
    // Message thread only.
    bool releaseDefaultLook (juce::LookAndFeel& look);
}
