/*
 * Draws a framed page that pairs a toggle button with a keyboard picture and two labelled zones.
 * The constructor does the styling and wiring once, resized() stores the areas and font heights
 * that paint() reads later, and buttonClicked() turns the button's state into the keyboard's
 * opacity.
 */
#include "VkMidiKeyCtrlPanel.h"

#include "VkSettingsRowLayout.h"

VkMidiKeyCtrlPanel::VkMidiKeyCtrlPanel()
{
    keyboard = std::make_unique<VkCustomKeyboard> (keyboardState);

    // Keys 36 to 85: the range ends on a black key, so no closing separator line is drawn.
    keyboard->setScrollButtonsVisible (false);
    keyboard->setAvailableRange (36, 85);
    // The available range only limits which keys can be shown; where the view starts is set
    // separately, here at the range's lowest key.
    keyboard->setLowestVisibleKey (36);
    keyboard->setBlackNoteLengthProportion (0.5f);
    keyboard->setInterceptsMouseClicks (true, false);

    // Pressing or hovering shows nothing: both overlays are transparent.
    const juce::Colour invisible (0x00dddddd);
    keyboard->setColour (juce::MidiKeyboardComponent::whiteNoteColourId, colourBackground);
    // The cast selects the 0 to 255 overload of withAlpha: a plain int converts equally well to
    // uint8 and to float, so the call would be ambiguous. 0xff is opaque, 0xb3 is 179 / 255, about
    // 0.7.
    keyboard->setColour (juce::MidiKeyboardComponent::blackNoteColourId, colourPink.withAlpha ((juce::uint8) 0xff));
    keyboard->setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, colourPink.withAlpha ((juce::uint8) 0xb3));
    keyboard->setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, invisible);
    keyboard->setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0x00cc6699));
    keyboard->setColour (juce::MidiKeyboardComponent::textLabelColourId, colourPink);
    keyboard->setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, invisible);
    keyboard->setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, invisible);
    keyboard->setColour (juce::MidiKeyboardComponent::shadowColourId, invisible);
    addAndMakeVisible (*keyboard);

    addAndMakeVisible (midiInputButton);
    midiInputButton.setLookAndFeel (&lafPowerButton);
    midiInputButton.addListener (this);
    midiInputButton.setClickingTogglesState (true);
    flatButtonColours (colourPink, 0x3f, colourBackground).applyTo (midiInputButton);

    // The button starts switched off, and setting it to off again sends no callback. This direct
    // call dims the keyboard even when no change ever arrives.
    buttonClicked (&midiInputButton);
    setOpaque (true);
}

VkMidiKeyCtrlPanel::~VkMidiKeyCtrlPanel()
{
    midiInputButton.removeListener (this);
}

void VkMidiKeyCtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (colourPink.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle (frameArea, 4.0f, 1.0f);

    const auto zone = [&g] (juce::Rectangle<int> r, const juce::String& text, int fontHeight)
    {
        // The right-hand line stands at getRight(), just past the zone: a zone at x 100 with width
        // 50 gets its lines at 100 and 150.
        g.fillRect (r.getX(), r.getY(), 1, r.getHeight());
        g.fillRect (r.getRight(), r.getY(), 1, r.getHeight());
        g.setFont (juce::Font ("Robot Medium", (float) fontHeight, juce::Font::bold));
        g.drawFittedText (text, r, juce::Justification::centred, 1, 0.3f);
    };

    zone (patternZoneArea, "Pattern Change", patternFontHeight);
    zone (transposeZoneArea, "Transpose", transposeFontHeight);

    g.setFont (juce::Font ("Robot Medium", (float) inputFontHeight, juce::Font::bold));
    g.drawFittedText ("Midi Note Input", inputLabelArea, juce::Justification::topLeft, 1, 0.3f);
}

void VkMidiKeyCtrlPanel::resized()
{
    const auto layout = VkSettingsRowLayout::midiKeyPanel (getWidth(), getHeight());

    frameArea = layout.frameArea;
    keyboardArea = layout.keyboardArea;
    patternZoneArea = layout.patternZoneArea;
    transposeZoneArea = layout.transposeZoneArea;
    buttonArea = layout.buttonArea;
    inputLabelArea = layout.inputLabelArea;
    patternFontHeight = layout.patternFontHeight;
    transposeFontHeight = layout.transposeFontHeight;
    inputFontHeight = layout.inputFontHeight;

    // The keyboard lays itself out again only when the key width changes.
    keyboard->setKeyWidth ((float) layout.keyWidth);
    keyboard->setBounds (keyboardArea);
    midiInputButton.setBounds (buttonArea);
}

// The argument can be ignored because the panel listens to one button only. A click flips the
// toggle state before listeners are called, so the state read here is the new one.
void VkMidiKeyCtrlPanel::buttonClicked (juce::Button*)
{
    // setAlpha repaints only when the alpha changes.
    keyboard->setAlpha (midiInputButton.getToggleState() ? 1.0f : dimmedAlpha);
}
