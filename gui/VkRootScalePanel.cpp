/*
 * Offers root and scale menus beside a one-octave keyboard that only displays the resulting scale.
 * The menus reach the parameters through attachments, while the keyboard follows the shared
 * scaleNotes text. A change of that text is parsed into noteMap at once, then an asynchronous
 * update clears the keyboard and lights the mapped keys. The panel does not work out the scale
 * from the menus itself.
 */
#include "VkRootScalePanel.h"

#include "VkCustomKeyboard.h"
#include "VkSettingsRowLayout.h"

VkRootScalePanel::VkRootScalePanel (juce::Value scaleNotesSource)
{
    // Referring to the source before adding the listener means that the switch itself triggers no
    // callback; the constructor parses the initial text at its end instead.
    scaleNotes.referTo (scaleNotesSource);
    scaleNotes.addListener (this);

    scaleKeyboard.setScrollButtonsVisible (false);
    // Notes 0 to 11 are the twelve pitch classes, so a key number doubles as an index into the lit
    // keys.
    scaleKeyboard.setAvailableRange (0, 11);
    scaleKeyboard.setBlackNoteLengthProportion (0.65f);
    // The keyboard is a display: clicks must not add notes to the state that shows the scale.
    scaleKeyboard.setInterceptsMouseClicks (false, false);
    VkCustomKeyboard::takeNoTypedKeys (scaleKeyboard);

    // Zero alpha makes this fully transparent, which hides the hover overlay, labels, arrows and
    // shadow.
    const juce::Colour invisible (0x00dddddd);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xff404040));
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, colourBackground);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, colourBackground);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, invisible);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, colourSand);   // a lit key is sand
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, invisible);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, invisible);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, invisible);
    scaleKeyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, invisible);
    addAndMakeVisible (scaleKeyboard);

    const juce::StringArray rootNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    const juce::StringArray scaleNames { "Chromatic", "Major", "Double Major", "Natural Minor", "Harmonic Minor",
                                         "Melodic Minor", "Dorian", "Phrygian", "Lydian", "Mixolydian",
                                         "Major Pentatonic", "Minor Pentatonic", "Wholetone", "Altered", "Blues",
                                         "Flamenco", "Tritone", "Gipsy", "Insen", "Iwato", "Ryukyu",
                                         "Octatonic w-h", "Octatonic h-w", "Ichikosucho" };

    // Holds references, so one loop sets up the real menu boxes; both name lists outlive the loop.
    struct Menu { juce::ComboBox& box; const juce::StringArray& items; const char* name; };

    for (const auto& menu : { Menu { rootMenu, rootNames, "quorn_row1_root" }, Menu { scaleMenu, scaleNames, "quorn_row1_scale" } })
    {
        setUpFlatMenuBox (menu.box, colourSand);

        // Item IDs start at 1 because a ComboBox reserves 0 for no selection: "C" gets 1 and "B"
        // 12. Reordering a list therefore changes which ID each name carries.
        for (int i = 0; i < menu.items.size(); ++i)
            menu.box.addItem (menu.items[i], i + 1);

        menu.box.setName (menu.name);
        menu.box.setComponentID (menu.name);
        addAndMakeVisible (menu.box);
    }

    // The drop-down lists take their colours from the look.
    setDropDownColours (lafFlatMenu, colourSand);

    // Fills the map from the current text, since no change callback has delivered it; the keys
    // light up in the queued update.
    parseNoteMap (scaleNotes.toString());
    setOpaque (true);
}

VkRootScalePanel::~VkRootScalePanel()
{
    // An update still queued must not run against a panel that is being destroyed.
    cancelPendingUpdate();
}

void VkRootScalePanel::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkRootScalePanel::resized()
{
    const auto layout = VkSettingsRowLayout::rootScale (getWidth(), getHeight());

    scaleKeyboard.setKeyWidth ((float) layout.keyWidth);
    scaleKeyboard.setBounds (layout.keyboardArea);
    rootMenu.setBounds (layout.rootMenuArea);
    scaleMenu.setBounds (layout.scaleMenuArea);
}

void VkRootScalePanel::valueChanged (juce::Value&)
{
    // The text is taken at once; the keyboard follows in the asynchronous update.
    parseNoteMap (scaleNotes.toString());
}

void VkRootScalePanel::handleAsyncUpdate()
{
    showScaleOnKeyboard();
}

void VkRootScalePanel::handleNoteOn (juce::MidiKeyboardState*, int, int, float) {}
void VkRootScalePanel::handleNoteOff (juce::MidiKeyboardState*, int, int, float) {}

// Binds a menu to its parameter and may be called again to rebind. Any ID other than "global_root"
// goes to the scale menu, so the caller must pass only these two kinds.
void VkRootScalePanel::attachMenu (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId)
{
    if (parameterId == "global_root")
    {
        // The old attachment goes before the new one is built; assignment alone would destroy it
        // afterwards, leaving two attachments on one box for a moment.
        rootAttachment.reset();
        rootAttachment = std::make_unique<VkComboBoxParameterAttachment> (parameters, parameterId, rootMenu);
    }
    else
    {
        scaleAttachment.reset();
        scaleAttachment = std::make_unique<VkComboBoxParameterAttachment> (parameters, parameterId, scaleMenu);
    }
}

void VkRootScalePanel::parseNoteMap (const juce::String& text)
{
    // Parsing is immediate but drawing is deferred, so several texts in quick succession redraw
    // the keyboard once, with the last map.
    noteMap.parse (text);
    requestAsyncUpdate();
}

void VkRootScalePanel::showScaleOnKeyboard()
{
    // Releases the previous scale first; otherwise its keys would stay lit beside the new ones.
    // The noteOn calls below must use the same channel, 1.
    keyboardState.allNotesOff (1);

    // Only the octave on screen: a target outside it lights nothing.
    const auto lit = noteMap.litKeys();

    // Several classes can share a target, yet each key is visited once and gets at most one
    // note-on.
    for (int key = 0; key < 12; ++key)
        if (lit[(size_t) key])
            keyboardState.noteOn (1, key, 1.0f);
}
