/*
 * Places two command buttons side by side and labels their clicks for whoever listens. The
 * constructor gives both the same look; setTarget then writes the command into each button's
 * component ID and connects the listener, and nothing here reacts to a click itself. A resize
 * recomputes both areas before the buttons are moved to them.
 */
#include "VkKorvix_SeqPanel_RndRstButton.h"

#include <VkLookMath.h>

VkKorvix_SeqPanel_RndRstButton::VkKorvix_SeqPanel_RndRstButton()
{
    setUpButton (rndButton, "R");
    setUpButton (rstButton, "C");
    // Opaque promises that paint covers every pixel, which its fillAll does; the parent is then
    // not drawn behind this component.
    setOpaque (true);
}

VkKorvix_SeqPanel_RndRstButton::~VkKorvix_SeqPanel_RndRstButton() = default;

void VkKorvix_SeqPanel_RndRstButton::setUpButton (juce::TextButton& button, const juce::String& text)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    button.setLookAndFeel (&lafRndRstButton);
    button.setColour (juce::TextButton::buttonOnColourId, colourAccent);
    button.setColour (juce::TextButton::buttonColourId, colourAccentTranslucent);
    button.setColour (juce::TextButton::textColourOnId, colourBackground);
    button.setColour (juce::TextButton::textColourOffId, colourAccent.withAlpha ((juce::uint8) 0xb3));
}

void VkKorvix_SeqPanel_RndRstButton::setTarget (const juce::String& target, juce::Button::Listener* commandListener)
{
    // No listener (a page built without an editor): the buttons only carry their commands.
    if (commandListener != nullptr)
    {
        rndButton.addListener (commandListener);
        rstButton.addListener (commandListener);
    }

    rndButton.setComponentID ("rnd_" + target);
    rstButton.setComponentID ("rst_" + target);
}

void VkKorvix_SeqPanel_RndRstButton::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkKorvix_SeqPanel_RndRstButton::resized()
{
    layoutButtons();
    rndButton.setBounds (rndArea);
    rstButton.setBounds (rstArea);
}

void VkKorvix_SeqPanel_RndRstButton::layoutButtons()
{
    const auto w = getWidth();
    const auto h = getHeight();
    area = { 0, 0, w, h };

    // The gap is truncated, not rounded; "C" takes what the gap and "R" leave.
    const auto gap = juce::jmax (1, VkLookMath::truncProduct (w, 0.05f));
    rndArea = { 0, 0, juce::jmax (0, VkLookMath::truncProduct (w - gap, 0.5f)), h };

    // Clamped to w so that "C" gets no negative width: a width of 0 still has a gap of 1, yet x
    // and the width come out as 0. At 100 the gap is 5, "R" takes 47 and "C" starts at 52 with 48.
    const auto x = juce::jmin (rndArea.getWidth() + gap, w);
    rstArea = { x, 0, w - x, h };
}
