/*
 * Funnels the six mouse callbacks into the one virtual routeMouseEvent, so a subclass handles a
 * whole gesture in a single override. The flag passed here is the only difference between the
 * callbacks.
 */
#include "MultiSlider_MouseCover.h"

MultiSlider_MouseCover::MultiSlider_MouseCover() = default;
MultiSlider_MouseCover::~MultiSlider_MouseCover() = default;

void MultiSlider_MouseCover::mouseMove (const juce::MouseEvent& e)   { routeMouseEvent (e, false); }
void MultiSlider_MouseCover::mouseEnter (const juce::MouseEvent& e)  { routeMouseEvent (e, false); }
void MultiSlider_MouseCover::mouseExit (const juce::MouseEvent& e)   { routeMouseEvent (e, false); }
void MultiSlider_MouseCover::mouseDown (const juce::MouseEvent& e)   { routeMouseEvent (e, true); }
void MultiSlider_MouseCover::mouseDrag (const juce::MouseEvent& e)   { routeMouseEvent (e, true); }
void MultiSlider_MouseCover::mouseUp (const juce::MouseEvent& e)     { routeMouseEvent (e, false); }

void MultiSlider_MouseCover::routeMouseEvent (const juce::MouseEvent& e, bool)
{
    // An override that does not call this version leaves mouseX and mouseY at their old values.
    mouseX = e.x;
    mouseY = e.y;
}
