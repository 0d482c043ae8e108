#pragma once

#include "VkComboBoxParameterAttachment.h"
#include "VkKorvix_GuiCommon.h"

#include <array>
#include <memory>

/** The chain strip of the pattern chainer: sixteen chain steps, each a step number and a
    pattern menu bound to "chainer_step1" to "chainer_step16", under a thin bar in which the
    chain step that the engine plays now is lit.

    The lit step follows the engine's chain-position value, read as text in the asynchronous
    update after each change: a whole number from 0 to 15 lights that cell; anything else (a
    number outside the strip, a text that is not a number) lights none. Until the first change
    the first cell is lit. The pattern chainer builds and binds the children.
    Message thread only. */
class VkPatternChainnerUnit : public VkKorvix_GuiCommon
{
public:
    VkPatternChainnerUnit();
    ~VkPatternChainnerUnit() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;

    static constexpr int numSteps = 16;
    static constexpr int noCell = -1;

    std::array<juce::Label, numSteps> stepLabels;
    std::array<juce::ComboBox, numSteps> stepMenus;
    std::array<std::unique_ptr<VkComboBoxParameterAttachment>, numSteps> stepMenuAttachments;
    juce::Value chainPosition;
    int chainIndex = 0;   // the lit cell, or noCell
    juce::Rectangle<int> stripArea;
    std::array<juce::Rectangle<int>, numSteps> labelAreas, menuAreas, positionCells;

    /** The colours of the bar: its ground and the lit cell. */
    juce::Colour stripColour() const;
    juce::Colour litColour() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkPatternChainnerUnit)
};
