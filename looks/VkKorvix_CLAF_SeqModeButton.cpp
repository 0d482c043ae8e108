/*
 * Marks a button that is on with a faint fill and a bar down each side, then draws its text over
 * them; while it is off the background pass draws nothing. The passes share no state, as each asks
 * the button for its toggle state.
 */
#include "VkKorvix_CLAF_SeqModeButton.h"

#include "VkLookDrawing.h"

VkKorvix_CLAF_SeqModeButton::~VkKorvix_CLAF_SeqModeButton() = default;

void VkKorvix_CLAF_SeqModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                        bool, bool)
{
    if (! button.getToggleState())
        return;

    const auto on = button.findColour (juce::TextButton::buttonOnColourId);
    const int w = juce::jmax (button.getWidth(), 0);
    // One row stays free above and below: height 30 gives 28 rows from y = 1, and the bars end at
    // 29.
    const int h = juce::jmax (button.getHeight() - 2, 0);

    // This alpha replaces the colour's own, while the bars below keep it.
    g.setColour (on.withAlpha (static_cast<juce::uint8> (0x14)));
    g.fillRect (0, 1, w, h);

    // Lines two thick centred on the edges: the half inside shows as a one-pixel bar.
    const auto right = static_cast<float> (w);
    const auto bottom = static_cast<float> (h) + 1.0f;
    g.setColour (on);
    g.drawLine (0.0f, 1.0f, 0.0f, bottom, 2.0f);
    g.drawLine (right, 1.0f, right, bottom, 2.0f);
}

void VkKorvix_CLAF_SeqModeButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (VkLookDrawing::brightenedOffTextColour (button, button.getToggleState()));
    VkLookDrawing::drawScaledText (g, button.getButtonText(),
                                   VkLookDrawing::buttonTextArea (button.getWidth(), button.getHeight()),
                                   "Robot Bold", 0.98f);
}
