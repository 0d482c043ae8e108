#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of a lock toggle drawn as a padlock: closed in the on colour while the button is on,
// open in the button colour while it is off, and translucent side brackets while the pointer
// is over the button. No plate, no text.
class VkCLAF_LockButton : public VkCLAF_Base
{
public:
    VkCLAF_LockButton() = default;
    ~VkCLAF_LockButton() override;

    // Does all the drawing. The padlock fills a square of the button's height whose left edge
    // is trunc(0.328 × width); the brackets' arms are trunc(0.15 × width) long and
    // max(0.11 × height, 1) thick, in buttonOnColourId at alpha 0xa1. The flags and the colour
    // the framework passes play no part: the pointer test asks the button itself.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // Draws nothing: the button's text is never shown.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    void updateGeometry (int width, int height);

    VkLookDrawing::GeometryCache<int, int> cache;
    juce::Path bracketPath;
    float bracketThickness = 0.0f;
    juce::Path lockedIcon, unlockedIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_LockButton)
};
