/*
 * Paints a button as a shaded body with an arrow in place of its text. The background pass keeps
 * the body's geometry between paints and rebuilds it when the key of width, height and connected
 * edges calls for it. The text pass keeps nothing: it loads, mirrors, fits and fills the icon anew
 * each time.
 */
#include "VkCLAF_UndoRedoButton.h"

#include "VkLookIcons.h"
#include "VkLookMath.h"

VkCLAF_UndoRedoButton::~VkCLAF_UndoRedoButton() = default;

void VkCLAF_UndoRedoButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                                  bool isMouseOverButton, bool isButtonDown)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    const int edges = button.getConnectedEdgeFlags();

    if (cache.needsRebuild (w, h, edges))
        body.rebuild (w, h, edges);

    body.draw (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

juce::Rectangle<int> VkCLAF_UndoRedoButton::iconBox (int width, int height)
{
    // A button of 65 by 20 gets margins of 6 and 3, so the box is 53 by 14; the minimum of 2 takes
    // over on small buttons.
    const int mx = juce::jmax (2, VkLookMath::truncProduct (width, 0.1f));
    const int my = juce::jmax (2, VkLookMath::truncProduct (height, 0.18f));

    return { mx, my, juce::jmax (0, width - 2 * mx), juce::jmax (0, height - 2 * my) };
}

void VkCLAF_UndoRedoButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto box = iconBox (button.getWidth(), button.getHeight());

    // An empty box would leave the icon unscaled, at its stored size of 512 units.
    if (box.isEmpty())
        return;

    // A local copy, so the transforms below do not add up from paint to paint.
    auto icon = VkLookIcons::load (VkLookIcons::Icon::undoRedoArrow);

    // Mirrored before fitting, so that both icons take the same place in the box.
    if (button.getComponentID() == "undo")
        icon.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f));

    // The fit starts from the path's current bounds, which also brings a mirrored icon back from
    // negative x; its proportions are kept.
    icon.applyTransform (icon.getTransformToScaleToFit (box.toFloat(), true, juce::Justification::centred));

    g.setColour (button.findColour (button.getState() == juce::Button::buttonDown ? juce::TextButton::textColourOnId
                                                                                  : juce::TextButton::textColourOffId));
    g.fillPath (icon);
}
