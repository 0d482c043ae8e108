#pragma once

// Bench additions for button looks: a component put on the desktop so that the pointer and the
// keyboard focus can really reach it (the looks ask the button itself, juce::Component::isMouseOver
// and hasKeyboardFocus), and a paint of a component through the framework's own paint path into
// a recording canvas.

#include "LookBench.h"

namespace ButtonBench
{
    // Shows the component in a window of its own for the scope, away from where the display's
    // pointer rests. Needs the virtual display the look tests run under.
    class OnDesktop
    {
    public:
        explicit OnDesktop (juce::Component& component);
        ~OnDesktop();

        // Moves the framework's mouse to the component's centre (true) or far away from it
        // (false), as a real pointer would: the component gets mouseEnter / mouseExit and
        // isMouseOver follows.
        void pointerOver (bool over);

        // Gives the component the keyboard focus; false when the display would not.
        bool grabFocus();

    private:
        juce::Component& component;

        OnDesktop (const OnDesktop&) = delete;
        OnDesktop& operator= (const OnDesktop&) = delete;
    };

    // Paints the component and its children as the framework does (paintEntireComponent) into
    // a recording canvas of the component's size over the background.
    std::unique_ptr<LookBench::Canvas> paintRecorded (juce::Component& component,
                                                      juce::Colour background = juce::Colours::transparentBlack);

    // Sets the four text-button colours on the button itself.
    void setButtonColours (juce::Button& button, juce::uint32 buttonOn, juce::uint32 buttonOff,
                           juce::uint32 textOn, juce::uint32 textOff);

    // The recorded path fills (strokes arrive as filled outlines) and glyphs of one colour.
    std::vector<LookBench::DrawOp> fillsOfColour (const LookBench::Canvas& canvas, juce::Colour colour);

    // The pixel in the middle of an integer rectangle.
    juce::Colour pixelInside (const juce::Image& image, juce::Rectangle<int> area);
}
