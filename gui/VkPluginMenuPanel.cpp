/*
 * Builds a row of look-styled buttons, hands the clicks of the command buttons to an outside
 * listener and binds one switch to a parameter. The preset button's text follows a shared value:
 * the constructor copies the name it holds at the start, and valueChanged takes over each later
 * one. On a resize the row is laid out from the left, each button starting from the right edge of
 * the one before, while the mute switch is measured from the right edge.
 */
#include "VkPluginMenuPanel.h"

#include <VkLookMath.h>

VkPluginMenuPanel::VkPluginMenuPanel (juce::AudioProcessorValueTreeState& parameters,
                                      juce::Button::Listener* commandListener, juce::Value& presetNameSource)
{
    // After referTo both values share one source, so a name set through presetNameSource reaches
    // the listener added to presetName.
    presetName.referTo (presetNameSource);
    presetName.addListener (this);

    // A label that looks like the other buttons and never takes a click.
    setupMenuButton (versionButton);
    versionButton.setButtonText (versionText);
    versionButton.setInterceptsMouseClicks (false, false);

    // The component ID stays fixed while the text may change: the preset button soon shows a
    // preset name, so its text can't identify the command.
    const auto command = [commandListener] (juce::TextButton& button, const char* text, const char* id)
    {
        button.setButtonText (text);
        button.addListener (commandListener);
        button.setComponentID (id);
    };

    setupMenuButton (menuButton);
    command (menuButton, "Menu", "menu");

    setupMenuButton (presetButton);
    command (presetButton, "Preset", "preset");

    // Adding a listener reports no existing value, so a name that is already set has to be copied
    // here. It replaces the text "Preset", which stays when the name is empty.
    if (presetNameSource.toString().isNotEmpty())
        presetButton.setButtonText (presetNameSource.toString());

    setupMenuButton (presetLeftButton);
    command (presetLeftButton, "<", "preset_left");

    setupMenuButton (presetRightButton);
    command (presetRightButton, ">", "preset_right");

    setupUndoRedoButton (undoButton);
    command (undoButton, "Undo", "undo");

    setupUndoRedoButton (redoButton);
    command (redoButton, "Redo", "redo");

    setupButton (midiMuteButton, lafMidiMuteLearnButton);
    // Without this a click would leave the toggle state as it was, and the attachment, which
    // passes that state to the parameter, would have nothing new to send.
    midiMuteButton.setClickingTogglesState (true);
    midiMuteButton.setButtonText ("Midi Mute");
    midiMuteAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (parameters, "midi_mute",
                                                                                                 midiMuteButton);

    setOpaque (true);
}

VkPluginMenuPanel::~VkPluginMenuPanel()
{
    presetName.removeListener (this);
    midiMuteAttachment.reset();
}

void VkPluginMenuPanel::setupButton (juce::TextButton& button, juce::LookAndFeel& look)
{
    addAndMakeVisible (button);
    // The button refers to the look without owning it, so the look must outlive the button.
    button.setLookAndFeel (&look);
    // The on colours matter for midiMuteButton, the one button here that is set to toggle on a
    // click.
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xddffffff));
    button.setColour (juce::TextButton::buttonColourId, colourBackground);
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff121212));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdddddd));
}

void VkPluginMenuPanel::setupMenuButton (juce::TextButton& button)
{
    setupButton (button, lafMenuButton2);
}

void VkPluginMenuPanel::setupUndoRedoButton (juce::TextButton& button)
{
    setupButton (button, lafUndoRedoButton);
}

void VkPluginMenuPanel::paint (juce::Graphics& g)
{
    g.fillAll (colourPanel);
}

void VkPluginMenuPanel::resized()
{
    using VkLookMath::roundProduct;

    const int w = getWidth();
    const int y = 1;
    // One pixel stays free above and below; a panel lower than two pixels gives a height of 0, not
    // a negative one.
    const int h = juce::jmax (0, getHeight() - 2);

    // The widths are shares of the panel width, but the gaps never shrink below one pixel.
    const int g1 = juce::jmax (1, roundProduct (w, 0.008f));
    const int g2 = juce::jmax (1, roundProduct (w, 0.005f));
    const int wVer = roundProduct (w, 0.11f);
    const int wMenu = roundProduct (w, 0.085f);
    const int wPreset = roundProduct (w, 0.28f);
    const int wArrow = roundProduct (w, 0.023f);
    const int wUndo = roundProduct (w, 0.053f);
    const int wMute = roundProduct (w, 0.1f);

    versionBounds = { 0, y, wVer, h };
    // Twice the version width plus gap leaves an empty space after the label. At a width of 1000,
    // wVer is 110 and g1 is 8: the label ends at 110 and the menu starts at 236.
    menuBounds = { 2 * (wVer + g1), y, wMenu, h };
    presetBounds = { menuBounds.getRight() + g1, y, wPreset, h };
    presetLeftBounds = { presetBounds.getRight() + g2, y, wArrow, h };
    presetRightBounds = { presetLeftBounds.getRight() + g2, y, wArrow, h };
    undoBounds = { presetRightBounds.getRight() + juce::jmax (1, wUndo), y, wUndo, h };
    redoBounds = { undoBounds.getRight() + g1, y, wUndo, h };
    // Independent of the buttons to its left, so changing their widths doesn't move it. At a width
    // of 1000 it covers 898 to 998, two pixels short of the edge.
    midiMuteBounds = { juce::jmax (0, w - 2) - wMute, y, wMute, h };

    versionButton.setBounds (versionBounds);
    menuButton.setBounds (menuBounds);
    presetButton.setBounds (presetBounds);
    presetLeftButton.setBounds (presetLeftBounds);
    presetRightButton.setBounds (presetRightBounds);
    undoButton.setBounds (undoBounds);
    redoButton.setBounds (redoBounds);
    midiMuteButton.setBounds (midiMuteBounds);
}

void VkPluginMenuPanel::valueChanged (juce::Value& value)
{
    // An empty name keeps what the button shows.
    const auto text = value.toString();

    if (text.isNotEmpty())
        presetButton.setButtonText (text);
}
