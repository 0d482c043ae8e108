#pragma once

#include "VkRezaSeq_KnobUnit.h"

#include <array>

/** The REZA hexagon: seven knob units, one at the centre (step 0) and one at each corner
    (steps 1 to 6 clockwise from the top), over the hexagon's outline and diagonals. Lights the
    LED of the step that the engine reports as played (stepValue, shared with the engine). */
class VkRezaSeq_KnobPanel : public VkKorvix_GuiCommon
{
public:
    VkRezaSeq_KnobPanel();
    ~VkRezaSeq_KnobPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;

    static constexpr int numUnits = 7;

    std::array<VkRezaSeq_KnobUnit, numUnits> units;
    juce::Value stepValue;
    juce::Rectangle<int> localArea;
    std::array<juce::Rectangle<int>, numUnits> unitAreas;
    std::array<juce::Point<int>, numUnits> vertices;
    juce::Path hexagonPath;
    float lineThickness = 1.0f;
    int highlightedStep = -1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_KnobPanel)
};
