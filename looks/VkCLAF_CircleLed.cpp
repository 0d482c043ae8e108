/*
 * Paints a label as a ring with a small text in the corner. Ring path and text area are rebuilt
 * only when the label's size changes, while colours and text are read on each paint, so a colour
 * change needs no new geometry.
 */
#include "VkCLAF_CircleLed.h"

#include "VkLookMath.h"

VkCLAF_CircleLed::~VkCLAF_CircleLed() = default;

void VkCLAF_CircleLed::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const int w = label.getWidth();
    const int h = label.getHeight();

    if (geometry.needsRebuild (w, h))
    {
        // A width of 42 gives an inset of 3, a ring area 36 wide and a thickness of 2.
        const int inset = VkLookMath::roundProduct (w, 0.08f);
        const juce::Rectangle<int> ringArea (inset, inset, juce::jmax (0, w - 2 * inset), juce::jmax (0, h - 2 * inset));

        // Labels up to 14 pixels wide get a thickness of 0: no ring.
        const int thickness = VkLookMath::truncProduct (ringArea.getWidth(), 0.08f);
        ringPath.clear();

        if (thickness > 0)
        {
            ringPath.addEllipse (ringArea.toFloat());
            // The stroke replaces the ellipse in the same path, so filling it later paints a ring
            // and not a disc.
            juce::PathStrokeType (static_cast<float> (thickness), juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
                .createStrokedPath (ringPath, ringPath, {}, 1.0f);
        }

        const int textLeft = VkLookMath::truncProduct (w, 0.7f);
        const int textTop = VkLookMath::truncProduct (h, 0.75f);
        textArea = { textLeft, textTop, w - textLeft, h - textTop };
    }

    if (! ringPath.isEmpty())
    {
        g.setColour (label.findColour (juce::Label::backgroundColourId));
        g.fillPath (ringPath);
    }

    g.setColour (label.findColour (juce::Label::textColourId));
    VkLookDrawing::drawFittedLine (g, label.getText(), textArea,
                                   VkLookDrawing::boldFont ("Robot Bold", textArea.getHeight()),
                                   juce::Justification::bottomRight, 0.3f);
}
