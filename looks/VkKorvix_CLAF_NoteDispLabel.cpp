/*
 * Paints a label in three layers: tint, text, then the side brackets, which therefore lie over the
 * text where they meet. Bracket path and thickness are kept between paints under the label's size;
 * colours, text and font are read afresh.
 */
#include "VkKorvix_CLAF_NoteDispLabel.h"

#include "VkLookMath.h"

VkKorvix_CLAF_NoteDispLabel::~VkKorvix_CLAF_NoteDispLabel() = default;

void VkKorvix_CLAF_NoteDispLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth(), h = label.getHeight();

    if (cache.needsRebuild (w, h))
    {
        const auto fw = static_cast<float> (w), fh = static_cast<float> (h);
        bracketPath = VkLookDrawing::sideBrackets (fw, fh, 0.15f * fw);
        // A label 40 high gets brackets 5.2 thick; at 7 or less the minimum of one pixel applies.
        bracketThickness = juce::jmax (1.0f, 0.13f * fh);
    }

    const auto background = label.findColour (juce::Label::backgroundColourId);

    // The tint replaces the colour's own alpha; the brackets keep it.
    g.fillAll (background.withAlpha (static_cast<juce::uint8> (0x0c)));

    g.setColour (label.findColour (juce::Label::textColourId));
    VkLookDrawing::drawFittedLine (g, label.getText(), label.getBorderSize().subtractedFrom (label.getLocalBounds()),
                                   VkLookDrawing::boldFont ("Robot Black", VkLookMath::roundProduct (h, 1.1f)));

    g.setColour (background);
    VkLookDrawing::strokeMitred (g, bracketPath, bracketThickness);
}

juce::Font VkKorvix_CLAF_NoteDispLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
