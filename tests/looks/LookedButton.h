#pragma once

// A text button drawn by one look for the scope of a test, with a distinct opaque colour on each
// of its four text-button colour ids, so that a drawn colour tells which id it came from.

#include "ButtonBench.h"

namespace LookedButtonColours
{
    const juce::Colour button   (0xff203040);
    const juce::Colour buttonOn (0xff25b7c0);
    const juce::Colour textOff  (0xff8090a0);
    const juce::Colour textOn   (0xfff2d58a);
}

struct LookedButton
{
    LookedButton (juce::LookAndFeel& look, const juce::String& text, int width, int height)
        : button (text)
    {
        button.setColour (juce::TextButton::buttonColourId, LookedButtonColours::button);
        button.setColour (juce::TextButton::buttonOnColourId, LookedButtonColours::buttonOn);
        button.setColour (juce::TextButton::textColourOffId, LookedButtonColours::textOff);
        button.setColour (juce::TextButton::textColourOnId, LookedButtonColours::textOn);
        button.setLookAndFeel (&look);
        button.setSize (width, height);
    }

    ~LookedButton() { button.setLookAndFeel (nullptr); }

    // Through the framework's own paint path, recorded.
    std::unique_ptr<LookBench::Canvas> paint (juce::Colour background = juce::Colours::transparentBlack)
    {
        return ButtonBench::paintRecorded (button, background);
    }

    juce::TextButton button;

    LookedButton (const LookedButton&) = delete;
    LookedButton& operator= (const LookedButton&) = delete;
};
