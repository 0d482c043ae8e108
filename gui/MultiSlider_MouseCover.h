#pragma once

#include "VkKorvix_GuiCommon.h"

/** Catches every mouse event of a row of sliders and hands it to routeMouseEvent, with whether
    the button is held: presses and drags hold it, moves, enters, exits and the release do not.
    The kind of callback decides, not the mouse source's state, so a routed event means the same
    for real input and for events made by hand. */
class MultiSlider_MouseCover : public VkKorvix_GuiCommon
{
public:
    MultiSlider_MouseCover();
    ~MultiSlider_MouseCover() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    /** The base keeps the position only. */
    virtual void routeMouseEvent (const juce::MouseEvent& e, bool buttonHeld);

    // The integer position of the last routed event.
    int mouseX = 0;
    int mouseY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiSlider_MouseCover)
};
