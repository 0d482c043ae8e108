// The two keyboards of the settings row over a real processor: the MIDI key panel (its input
// switch and dimmed keyboard, labels, captions, and a keyboard that plays into nothing) and the
// root/scale panel (the lit keys follow the processor's scale-notes text).
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the alpha
// rule inverted; the root/scale keys lit without clearing the old ones; the typed-key mappings
// kept; the keyboard wanting the focus; the label height capped at 12 as the framework does;
// the black key's top brightened by 0.1; the lit keys in pink; the MIDI range ending on 84.

#include "SettingsRowBench.h"

#include <DrawnText.h>

#include <set>

using namespace settingsrow;

namespace
{
    struct KeyboardPanels : public Row {};

    std::vector<int> litKeys (const juce::MidiKeyboardState& state)
    {
        std::vector<int> lit;
        for (int note = 0; note < 128; ++note)
            if (state.isNoteOn (1, note))
                lit.push_back (note);
        return lit;
    }

    // A component keeps its alpha as a byte.
    bool dimmed (const juce::Component& c)  { return std::abs (c.getAlpha() - 0.3f) < 0.003f; }

    std::vector<float> allParameters (VkkorvixAudioProcessor& p)
    {
        std::vector<float> values;
        for (auto* param : p.getParameters())
            values.push_back (param->getValue());
        return values;
    }
}

TEST_F (KeyboardPanels, TheMidiKeyboardIsDimmedWhileTheInputIsOffWhateverTurnsIt)
{
    ButtonBench::OnDesktop shown (*row);
    auto& panel = midiPanel();
    auto& keyboard = *panel.keyboard;
    EXPECT_TRUE (dimmed (keyboard));

    showPage (1);
    paneltest::click (panel.midiInputButton);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return plain ("midiinput_input") == 1.0f; })) << "a click";
    EXPECT_EQ (keyboard.getAlpha(), 1.0f);

    ASSERT_TRUE (paneltest::pumpUntil ([&] { return processor->undoManager->canUndo(); }));
    ASSERT_TRUE (processor->undoManager->undo());
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return dimmed (keyboard); })) << "undo";
    EXPECT_EQ (plain ("midiinput_input"), 0.0f);

    setPlain ("midiinput_input", 1.0f);
    EXPECT_EQ (keyboard.getAlpha(), 1.0f) << "the host, on the message thread";
    setPlainFromOtherThread ("midiinput_input", 0.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return dimmed (keyboard); })) << "the host, on its thread";

    auto preset = processor->createStateXml();
    preset->setAttribute ("midiinput_input", 1.0);
    processor->readStateXml (preset.get());
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return keyboard.getAlpha() == 1.0f; })) << "a preset";
    EXPECT_TRUE (panel.midiInputButton.getToggleState());
}

TEST (KeyboardPanelsOpening, AnEditorOpenedWithTheInputOnShowsTheKeyboardOpaque)
{
    VkCLAF_Main look;
    LookBench::ScopedDefaultLook installed (look);
    VkkorvixAudioProcessor p;
    auto* input = p.parameters->getParameter ("midiinput_input");
    input->setValueNotifyingHost (1.0f);

    CommandRecorder commands;
    VkKorvix_SettingPanel_Main row (*p.parameters, &commands, p.engine->chainPositionValue, p.scaleNotesValue);
    EXPECT_EQ (row.chainerMidiFrame->midiKeyPanel->keyboard->getAlpha(), 1.0f);
    EXPECT_TRUE (row.chainerMidiFrame->midiKeyPanel->midiInputButton.getToggleState());
}

TEST_F (KeyboardPanels, TheMidiKeyboardLabelsItsCsAndShowsKeys36To85)
{
    auto& keyboard = *midiPanel().keyboard;
    EXPECT_EQ (keyboard.getRangeStart(), 36);
    EXPECT_EQ (keyboard.getRangeEnd(), 85);
    EXPECT_EQ (keyboard.getLowestVisibleKey(), 36);
    EXPECT_EQ (keyboard.getBlackNoteLengthProportion(), 0.5f);

    struct Case { int note; const char* text; };
    for (const auto& c : { Case { 36, "C1" }, Case { 48, "C2" }, Case { 60, "C3" }, Case { 72, "C4" }, Case { 84, "C5" },
                           Case { 38, "" }, Case { 85, "" } })
        EXPECT_EQ (keyboard.getWhiteNoteText (c.note), c.text) << c.note;

    midiPanel().setSize (400, 150);
    midiPanel().keyboard->setAlpha (1.0f);
    const auto drawn = DrawnText::paint (keyboard);
    EXPECT_EQ (DrawnText::text (drawn->context), "C1C2C3C4C5");

    // The labels are as high as 0.9 of a key's width, without the framework's cap of 12.
    keyboard.setKeyWidth (24.0f);
    keyboard.setSize (29 * 24 + 1, 60);
    for (const auto& glyph : DrawnText::paint (keyboard)->context.glyphs())
        EXPECT_NEAR (glyph.font.getHeight(), 21.6f, 0.01f);
}

TEST_F (KeyboardPanels, MidiKeysDrawBlackKeyTopsAndOneSeparatorPerWhiteKey)
{
    auto& keyboard = *midiPanel().keyboard;
    midiPanel().setSize (400, 150);   // keys 12 wide, the keyboard 37 high

    const auto canvas = ButtonBench::paintRecorded (keyboard);
    const juce::Colour opaquePink (0xfff19ca7), highlight (0xfff5b8c0), separator (0xb3f19ca7);
    const auto black = ButtonBench::fillsOfColour (*canvas, opaquePink);
    const auto tops = ButtonBench::fillsOfColour (*canvas, highlight);
    const auto lines = ButtonBench::fillsOfColour (*canvas, separator);

    // Four octaves of five black keys and the closing black key 85.
    EXPECT_EQ (black.size(), 21u);
    ASSERT_EQ (tops.size(), 21u);

    const auto key = keyboard.getRectangleForKey (37);
    EXPECT_EQ (tops[0].bounds, VkCustomKeyboard::blackKeyHighlight (key));
    EXPECT_FLOAT_EQ (tops[0].bounds.getX(), key.getX() + 1.0f);                     // d = max(1, trunc(8.4 / 8))
    EXPECT_FLOAT_EQ (tops[0].bounds.getHeight(), std::trunc (7.0f * key.getHeight() / 8.0f));

    // One separator along the left edge of each of the 29 white keys; none closes key 84,
    // which is not the last of the range.
    EXPECT_EQ (lines.size(), 30u) << "29 keys and the background's bottom line";
}

TEST_F (KeyboardPanels, TheMidiPanelCaptions)
{
    midiPanel().setSize (400, 150);
    const auto drawn = DrawnText::paint (midiPanel());
    const auto text = DrawnText::text (drawn->context);

    EXPECT_TRUE (text.contains ("PatternChange")) << text;
    EXPECT_TRUE (text.contains ("Transpose")) << text;
    EXPECT_TRUE (text.contains ("MidiNoteInput")) << text;

    // The captions' heights, besides the keyboard's labels (0.9 × 12).
    std::set<float> heights;
    for (const auto& glyph : drawn->context.glyphs())
        heights.insert (glyph.font.getHeight());
    EXPECT_EQ (heights, std::set<float> ({ 0.9f * 12.0f, 15.0f, 16.0f, 18.0f }));
}

TEST_F (KeyboardPanels, TheKeyboardsTakeNoFocusAndTypedKeysPlayNothing)
{
    ButtonBench::OnDesktop shown (*row);
    showPage (1);

    for (auto* keyboard : { static_cast<juce::MidiKeyboardComponent*> (midiPanel().keyboard.get()), &rootScale().scaleKeyboard })
    {
        EXPECT_FALSE (keyboard->getWantsKeyboardFocus());
        EXPECT_FALSE (keyboard->getMouseClickGrabsKeyboardFocus());
        EXPECT_FALSE (keyboard->keyPressed (juce::KeyPress ('a')));
        EXPECT_FALSE (keyboard->keyPressed (juce::KeyPress ('w')));
        keyboard->grabKeyboardFocus();
        paneltest::pumpPending();
        EXPECT_FALSE (keyboard->hasKeyboardFocus (false));
    }
}

TEST_F (KeyboardPanels, ClickingKeysSendsNoMidiAndChangesNoParameter)
{
    ButtonBench::OnDesktop shown (*row);
    showPage (1);
    setPlain ("midiinput_input", 1.0f);
    paneltest::pumpPending();
    const auto before = allParameters (*processor);

    auto& keyboard = *midiPanel().keyboard;
    auto* peer = keyboard.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto at = keyboard.localPointToGlobal (keyboard.getRectangleForKey (60).getCentre().translated (0.0f, 8.0f));
    juce::Desktop::setMousePosition (at.roundToInt());
    auto time = juce::Time::currentTimeMillis();

    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (at),
                            juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, ++time);
    paneltest::pumpPending();
    EXPECT_EQ (litKeys (midiPanel().keyboardState), std::vector<int> ({ 60 })) << "only the panel's own state hears it";

    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (at), juce::ModifierKeys(),
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, ++time);
    paneltest::pumpPending();
    EXPECT_TRUE (litKeys (midiPanel().keyboardState).empty());
    EXPECT_EQ (allParameters (*processor), before);
    EXPECT_TRUE (processor->incomingNotes.isEmpty());

    // The root/scale keyboard ignores the mouse altogether.
    bool self = true, children = true;
    rootScale().scaleKeyboard.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}

TEST_F (KeyboardPanels, TheRootScaleKeyboardLightsTheScaleOfTheScaleNotesText)
{
    auto& keys = rootScale().keyboardState;
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litKeys (keys).size() == 12u; })) << "Chromatic lights all twelve";

    setPlain ("global_scale", 1.0f);   // Major on C
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litKeys (keys) == std::vector<int> ({ 0, 2, 4, 5, 7, 9, 11 }); }));
    EXPECT_EQ (rootScale().scaleMenu.getText(), "Major");

    setPlain ("global_root", 2.0f);    // Major on D
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litKeys (keys) == std::vector<int> ({ 1, 2, 4, 6, 7, 9, 11 }); }));

    // Painted: a lit key in sand, an unlit white key in grey.
    const auto image = LookBench::render (rootScale().scaleKeyboard, juce::Colours::black);
    const auto pixelOfKey = [&] (int note)
    {
        const auto r = rootScale().scaleKeyboard.getRectangleForKey (note);
        return image.getPixelAt (juce::roundToInt (r.getCentreX()), juce::roundToInt (r.getBottom() - 3.0f));
    };
    EXPECT_TRUE (LookBench::coloursNear (pixelOfKey (2), juce::Colour (0xfff2d58a))) << "D";
    EXPECT_TRUE (LookBench::coloursNear (pixelOfKey (0), juce::Colour (0xff404040))) << "C";

    // The text itself, as the processor would publish it: a target outside the octave lights
    // nothing, a text without pairs sets class 0 to 0 only.
    processor->scaleNotesValue = "0_12_1_12_2_12_3_12_4_12_5_12_6_12_7_12_8_12_9_12_10_12_11_12";
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litKeys (keys).empty(); }));
    processor->scaleNotesValue = "nonsense";
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litKeys (keys) == std::vector<int> ({ 0 }); }));
}

TEST_F (KeyboardPanels, TheRootScaleKeyboardTakesNoLightBeforeItsFirstUpdate)
{
    VkRootScalePanel panel (processor->scaleNotesValue);
    EXPECT_TRUE (litKeys (panel.keyboardState).empty());
    paneltest::pumpPending();
    EXPECT_EQ (litKeys (panel.keyboardState).size(), 12u);
}
