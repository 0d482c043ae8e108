#pragma once

#include "VkCLAF_Base.h"
#include "VkLookDrawing.h"

// Look of the menu bar's Undo and Redo buttons: the shaded body of VkCLAF_MenuButton2 and, in
// place of the text, the curved arrow icon fitted into the button less margins; mirrored left
// to right when the component ID is exactly "undo".
class VkCLAF_UndoRedoButton : public VkCLAF_Base
{
public:
    VkCLAF_UndoRedoButton() = default;
    ~VkCLAF_UndoRedoButton() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // The icon in textColourOnId while held down, else textColourOffId. Nothing when the box
    // inside the margins is empty (a button 4 pixels or less in either direction).
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    // The box the icon is fitted into: margins of max(2, trunc(0.1 w)) at the sides and
    // max(2, trunc(0.18 h)) above and below.
    static juce::Rectangle<int> iconBox (int width, int height);

private:
    VkLookDrawing::GeometryCache<int, int, int> cache;   // width, height, connected edges
    VkLookDrawing::ShadedBody body;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_UndoRedoButton)
};
