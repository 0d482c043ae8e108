/*
 * Draws a fixed caption whose colour follows the toggle state, and corner brackets that follow the
 * highlight flag alone. The two passes share nothing; only the brackets' path is kept between
 * calls, and it is updated before the highlight is tested.
 */
#include "VkCLAF_LockButton2.h"

VkCLAF_LockButton2::~VkCLAF_LockButton2() = default;

void VkCLAF_LockButton2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isMouseOverButton, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();

    // The legs follow the width alone, the vertical ones too.
    if (cache.needsRebuild (w, h))
        cornerPath = VkLookDrawing::cornerBrackets (static_cast<float> (w), static_cast<float> (h),
                                                    0.1f * static_cast<float> (w));

    if (! isMouseOverButton)
        return;

    g.setColour (button.findColour (juce::TextButton::buttonOnColourId));
    VkLookDrawing::strokeMitred (g, cornerPath, 1.0f);
}

void VkCLAF_LockButton2::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));
    // The factor makes the font slightly taller than the button: a height of 30 gives 31.
    VkLookDrawing::drawScaledText (g, "LOCK", button.getLocalBounds(), "Robot Bold", 1.05f);
}
