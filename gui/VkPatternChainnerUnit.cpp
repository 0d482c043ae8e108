/*
 * Paints the chain strip with its current step lit and places the step labels and menus. A change
 * of the shared position passes through valueChanged() to handleAsyncUpdate(), which stores the
 * cell that paint() reads.
 */
#include "VkPatternChainnerUnit.h"

#include "VkDisplayText.h"
#include "VkSettingsRowLayout.h"

VkPatternChainnerUnit::VkPatternChainnerUnit() = default;

VkPatternChainnerUnit::~VkPatternChainnerUnit()
{
    // An update may still be queued; it is dropped here, before the members it would use are
    // destroyed.
    cancelPendingUpdate();
}

juce::Colour VkPatternChainnerUnit::stripColour() const  { return colourPink.withAlpha ((juce::uint8) 0x2e); }
juce::Colour VkPatternChainnerUnit::litColour() const    { return colourPink.brighter (0.1f).withAlpha ((juce::uint8) 0xe6); }

void VkPatternChainnerUnit::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (stripColour());
    g.fillRect (stripArea);

    if (juce::isPositiveAndBelow (chainIndex, numSteps))
    {
        g.setColour (litColour());
        g.fillRect (positionCells[(size_t) chainIndex]);
    }
}

void VkPatternChainnerUnit::resized()
{
    const auto layout = VkSettingsRowLayout::chainUnit (getWidth(), getHeight());
    stripArea = layout.stripArea;
    labelAreas = layout.labelAreas;
    menuAreas = layout.menuAreas;
    positionCells = layout.positionCells;

    for (size_t i = 0; i < (size_t) numSteps; ++i)
    {
        stepLabels[i].setBounds (labelAreas[i]);
        stepMenus[i].setBounds (menuAreas[i]);
    }
}

void VkPatternChainnerUnit::valueChanged (juce::Value&)
{
    // Several changes before the message loop runs merge into one update, which reads the position
    // as it is then.
    requestAsyncUpdate();
}

void VkPatternChainnerUnit::handleAsyncUpdate()
{
    // The engine writes 0 to chain length - 1; a value from anywhere else never indexes the cells.
    chainIndex = VkDisplayText::chainCell (chainPosition.toString()).value_or (noCell);
    repaint();
}
