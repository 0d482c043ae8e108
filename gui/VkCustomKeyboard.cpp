/*
 * Paints the keys itself and leaves layout, note state and mouse tracking to the framework's
 * keyboard component, which calls the two draw methods for each key with its area and pressed and
 * hover state. Both methods mix their colours in the same order, pressed first and hover over it,
 * so a key in both states shows both.
 */
#include "VkCustomKeyboard.h"

#include <cmath>

VkCustomKeyboard::VkCustomKeyboard (juce::MidiKeyboardState& keyboardState)
    : juce::MidiKeyboardComponent (keyboardState, juce::KeyboardComponentBase::horizontalKeyboard)
{
    takeNoTypedKeys (*this);
}

VkCustomKeyboard::~VkCustomKeyboard() = default;

void VkCustomKeyboard::takeNoTypedKeys (juce::MidiKeyboardComponent& keyboard)
{
    // The framework's constructor turns focus on and maps a row of letter keys to notes, so this
    // has to run after it.
    keyboard.setWantsKeyboardFocus (false);
    keyboard.setMouseClickGrabsKeyboardFocus (false);
    keyboard.clearKeyMappings();
}

juce::Rectangle<float> VkCustomKeyboard::blackKeyHighlight (juce::Rectangle<float> key)
{
    // A 12 by 80 key gives trunc(12 / 8) = 1, so the highlight is 10 wide and 70 high. Below a
    // width of 2 the insets would exceed the key, hence the floor of 0.
    const float d = juce::jmax (1.0f, std::trunc (juce::jmin (key.getWidth(), key.getHeight()) / 8.0f));
    return { key.getX() + d, key.getY(), juce::jmax (0.0f, key.getWidth() - 2.0f * d),
             std::trunc (7.0f * key.getHeight() / 8.0f) };
}

void VkCustomKeyboard::drawWhiteNote (int midiNoteNumber, juce::Graphics& g, juce::Rectangle<float> area,
                                      bool isDown, bool isOver, juce::Colour lineColour, juce::Colour textColour)
{
    // Pressing or hovering outlines the key instead of filling it: the overlays are transparent
    // here, so a key looks the same whatever the mouse does.
    auto overlay = juce::Colours::transparentWhite;

    if (isDown)
        overlay = findColour (keyDownOverlayColourId);

    if (isOver)
        overlay = overlay.overlaidWith (findColour (mouseOverKeyOverlayColourId));

    g.setColour (overlay);
    g.drawRect (area, 1.0f);

    const auto text = getWhiteNoteText (midiNoteNumber);

    if (text.isNotEmpty())
    {
        // A font without a typeface name: the editor's default look gives it "Robot Medium".
        g.setColour (textColour);
        g.setFont (juce::Font (0.9f * area.getWidth()).withHorizontalScale (0.8f));
        g.drawText (text, area.withTrimmedLeft (1.0f).withTrimmedBottom (2.0f), juce::Justification::centredBottom, false);
    }

    if (! lineColour.isTransparent())
    {
        g.setColour (lineColour);
        g.fillRect (area.withWidth (1.0f));

        // Each key draws only its left edge; the last has no right-hand neighbour to close it, so
        // it adds a line just past its own area.
        if (midiNoteNumber == getRangeEnd())
            g.fillRect (area.withX (area.getRight()).withWidth (1.0f));
    }
}

void VkCustomKeyboard::drawBlackNote (int, juce::Graphics& g, juce::Rectangle<float> area,
                                      bool isDown, bool isOver, juce::Colour noteFillColour)
{
    auto fill = noteFillColour;

    if (isDown)
        fill = fill.overlaidWith (findColour (keyDownOverlayColourId));

    if (isOver)
        fill = fill.overlaidWith (findColour (mouseOverKeyOverlayColourId));

    g.setColour (fill);
    g.fillRect (area);

    // A held key loses the highlight and gets an outline in the plain note colour, which stands
    // out against the overlaid fill.
    if (isDown)
    {
        g.setColour (noteFillColour);
        g.drawRect (area, 1.0f);
    }
    else
    {
        g.setColour (fill.brighter (0.4f));
        g.fillRect (blackKeyHighlight (area));
    }
}
