/*
 * Draws a padlock toggle in the background pass alone, from shapes kept for the last size built.
 * The geometry is updated first; then the brackets are stroked if the pointer is over the button,
 * and the padlock for the toggle state is filled on top.
 */
#include "VkCLAF_LockButton.h"

#include "VkLookHelpers.h"
#include "VkLookIcons.h"
#include "VkLookMath.h"

VkCLAF_LockButton::~VkCLAF_LockButton() = default;

void VkCLAF_LockButton::updateGeometry (int width, int height)
{
    if (! cache.needsRebuild (width, height))
        return;

    const auto w = static_cast<float> (width);
    const auto h = static_cast<float> (height);

    // The arm length is cut to whole pixels: a width of 50 gives 7, not 7.5.
    bracketPath = VkLookDrawing::sideBrackets (w, h, static_cast<float> (VkLookMath::truncProduct (width, 0.15f)));
    bracketThickness = juce::jmax (0.11f * h, 1.0f);

    // Emptied before the height test, so a button that shrinks to no height does not keep padlocks
    // of its former size.
    lockedIcon.clear();
    unlockedIcon.clear();

    // The framework fits nothing into an empty square (it would leave the icons at full size).
    if (height <= 0)
        return;

    // With 60 by 30 the square runs from x 19 to 49 and fits; with 40 by 30 it runs from 13 to 43,
    // three pixels past the edge.
    const auto left = static_cast<float> (VkLookMath::truncProduct (width, 0.328f));

    // The square is not kept inside the button: a narrow one cuts the padlock off at its right.
    const auto fit = [left, h] (VkLookIcons::Icon icon)
    {
        auto path = VkLookIcons::load (icon);
        // The true argument keeps the icon's proportions, so one that is not square is centred
        // with space left over.
        path.applyTransform (path.getTransformToScaleToFit (left, 0.0f, h, h, true, juce::Justification::centred));
        return path;
    };

    lockedIcon = fit (VkLookIcons::Icon::closedPadlock);
    unlockedIcon = fit (VkLookIcons::Icon::openPadlock);
}

void VkCLAF_LockButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool, bool)
{
    updateGeometry (button.getWidth(), button.getHeight());

    const auto on = button.findColour (juce::TextButton::buttonOnColourId);

    // Passing false leaves child components out of the pointer test.
    if (button.isMouseOver (false))
    {
        g.setColour (on.withAlpha (static_cast<juce::uint8> (0xa1)));
        VkLookDrawing::strokeMitred (g, bracketPath, bracketThickness);
    }

    // Over the brackets.
    const bool locked = button.getToggleState();
    const auto& icon = locked ? lockedIcon : unlockedIcon;

    // Leaving here drops only the padlock; brackets already stroked remain.
    if (icon.isEmpty() || ! VkLookHelpers::isDrawable (icon.getBounds()))
        return;

    g.setColour (locked ? on : button.findColour (juce::TextButton::buttonColourId));
    g.fillPath (icon);
}

void VkCLAF_LockButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
