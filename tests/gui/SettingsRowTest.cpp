// The settings row over a real processor: what a fresh row shows, the round trips of its
// selectors, every bound menu's mapping through the real menus, the chain position following
// the engine, the number boxes, the command buttons, and the looks and colours of the controls.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the chain
// strip reading the position's leading digits (a text lit cell 0, 16 was taken); the fading
// counted from the selected id instead of the index; the size attachment made before the panel
// listens to the menu (a fresh row fades nothing); the hidden panel left enabled; the swing box
// sending every drag step; the transpose box sending on release only; "Copy" and "Paste" with
// their IDs swapped; the strip not drawn again when the lit cell moves; every menu storing the
// item's id instead of id - 1.

#include "SettingsRowBench.h"

#include <DrawnText.h>
#include <VkCLAF_NumbBoxSlider.h>

#include <thread>

using namespace settingsrow;

namespace
{
    // GoogleTest builds a new fixture for each test, so every test starts from a fresh processor
    // and row and may leave parameters, sizes and pages changed.
    struct SettingsRow : public Row {};

    // Presses the left button at the first point (relative to the component's centre), moves
    // with it held through the others and releases it at the last, through the component's
    // window as the display would. Returns the parameter's value seen after each move.
    std::vector<float> dragThrough (juce::Component& target, const std::vector<juce::Point<int>>& offsets,
                                    const std::function<float()>& watched)
    {
        // Holds one entry per move, so one fewer than the offsets: neither the press nor the
        // release is recorded.
        std::vector<float> seen;
        auto* peer = target.getPeer();
        // A component has a peer when it or a parent is on the desktop, so callers put the row
        // there first. This is an expectation because an assertion would need a function returning
        // void; the early return below then handles the null.
        EXPECT_NE (peer, nullptr);

        if (peer == nullptr || offsets.empty())
            return seen;

        // Event times start from the clock and grow by 40 ms per event in send, so the events are
        // in order and spaced the same however fast the test runs.
        auto time = juce::Time::currentTimeMillis();
        // Sends one mouse event with the button held or free. The desktop's pointer is moved to
        // the same spot first, so code asking JUCE for the current mouse position agrees with the
        // event. Pending messages are delivered before returning, so a value read afterwards
        // includes what this event caused.
        const auto send = [&] (juce::Point<int> offset, bool down)
        {
            const auto global = target.localPointToGlobal ((target.getLocalBounds().getCentre() + offset).toFloat());
            juce::Desktop::setMousePosition (global.roundToInt());
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (global),
                                    down ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys(),
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    time += 40);
            paneltest::pumpPending();
        };

        // The press comes first and on its own: the moves that follow count as a drag because the
        // button is already down.
        send (offsets.front(), true);
        for (size_t i = 1; i < offsets.size(); ++i)
        {
            send (offsets[i], true);
            seen.push_back (watched());
        }
        // Released where the last move ended, so the release adds no movement and anything that
        // changes now is due to the release itself.
        send (offsets.back(), false);
        paneltest::pumpPending();
        return seen;
    }

    // The colour of the lit cell over the bar over the unit's ground.
    juce::Colour litCellColour (const VkPatternChainnerUnit& unit)
    {
        // The layers are blended from the bottom up, as they are painted: strip and lit colour may
        // be translucent, so the pixel on screen is this mix and not the lit colour itself.
        return unit.colourBackground.overlaidWith (unit.stripColour()).overlaidWith (unit.litColour());
    }

    // Stands in for the component's image cache to hear every repaint of it: the areas it was
    // asked to redraw since the last clear, in the component's coordinates.
    struct RepaintRecorder : public juce::CachedComponentImage
    {
        // Holds a reference to the component that will own it, so the recorder never outlives its
        // owner as long as it is handed to setCachedComponentImage.
        explicit RepaintRecorder (juce::Component& c) : owner (c) {}

        // Nothing is cached: the component is painted straight through each time, so what appears
        // is the same as without the recorder.
        void paint (juce::Graphics& g) override        { owner.paintEntireComponent (g, false); }
        // Returning true tells JUCE to go on and repaint the window too, so listening does not
        // swallow the request.
        bool invalidateAll() override                  { invalidated.add (owner.getLocalBounds()); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { invalidated.add (area); return true; }
        void releaseResources() override               {}

        juce::Component& owner;
        // A list of areas rather than one bounding box: two small areas far apart do not count as
        // covering what lies between them.
        juce::RectangleList<int> invalidated;
    };

    int countOf (const std::vector<std::string>& events, const std::string& kind)
    {
        // rfind with position 0 is a "starts with" test, so a value event counts whatever number
        // follows the word.
        return (int) std::count_if (events.begin(), events.end(), [&] (const std::string& e) { return e.rfind (kind, 0) == 0; });
    }
}

// Checks the start-up state without setting any parameter, so it depends on the attachments having
// pushed the defaults into the controls while the row was built.
TEST_F (SettingsRow, AFreshRowShowsTheDefaults)
{
    auto& s = settings();
    EXPECT_EQ (s.clockMenu.getText(), "1/16");
    EXPECT_EQ (VkCLAF_NumbBoxSlider::valueText (s.transpSlider), "0 cent");
    EXPECT_EQ (VkCLAF_NumbBoxSlider::valueText (s.swingSlider), "0%");
    // The octave buttons begin below zero: index 1 is "-1" and index 2 is "0", so the default
    // value 2 lights the third button.
    EXPECT_EQ (litButtons (s.goctButton), Lit ({ 2 }));
    EXPECT_EQ (s.goctButton.buttons[2].getButtonText(), "0");
    EXPECT_EQ (rootScale().rootMenu.getText(), "C");
    EXPECT_EQ (rootScale().scaleMenu.getText(), "Chromatic");

    EXPECT_EQ (litButtons (frame().keyWindowSelector), Lit ({ 0 }));
    EXPECT_EQ (frame().keyWindowSelector.buttons[0].getButtonText(), "PTTRN");
    // Visibility and enablement are checked separately, because hiding a component in JUCE does
    // not disable it.
    EXPECT_TRUE (chainer().isVisible());
    EXPECT_TRUE (chainer().isEnabled());
    EXPECT_FALSE (midiPanel().isVisible());
    EXPECT_FALSE (midiPanel().isEnabled());

    EXPECT_EQ (litButtons (patterns()), Lit ({ 0 }));
    EXPECT_EQ (chainer().chainSizeMenu.getText(), "Size 4");
    EXPECT_EQ (chainer().chainSpeedMenu.getText(), "Every 16step");
    EXPECT_FALSE (chainer().chainerOnOffButton.getToggleState());
    EXPECT_EQ (chainUnit().chainIndex, 0);

    for (size_t i = 0; i < 16; ++i)
    {
        // "Size 4" means the first four steps are full and the rest faded. Comparing alpha exactly
        // works although JUCE keeps it in 8 bits: 0.4 × 255 is exactly 102, and 102 / 255 gives
        // 0.4 back.
        const float alpha = i < 4 ? 1.0f : 0.4f;
        EXPECT_EQ (chainUnit().stepLabels[i].getAlpha(), alpha) << "step " << i + 1;
        EXPECT_EQ (chainUnit().stepMenus[i].getAlpha(), alpha) << "step " << i + 1;
        EXPECT_EQ (chainUnit().stepMenus[i].getText(), "1") << "step " << i + 1;
        EXPECT_EQ (chainUnit().stepLabels[i].getText(), juce::String ((int) i + 1));
    }

    // What is drawn, read back from the glyphs (the framework draws no spaces).
    EXPECT_EQ (DrawnText::text (DrawnText::paint (s.transpSlider)->context), "0cent");
    EXPECT_EQ (DrawnText::text (DrawnText::paint (s.swingSlider)->context), "0%");
    EXPECT_EQ (DrawnText::text (DrawnText::paint (s.clockMenu)->context), "1/16");
}

// All bounds are relative to the direct parent: the chainer's x of 62 counts from the frame, the
// pattern selector's 14 from the chainer. A change in the layout functions has to be followed here
// and in the layout tests.
TEST_F (SettingsRow, TheChildrenGetTheirPlaces)
{
    EXPECT_EQ (frame().getBounds(), juce::Rectangle<int> (0, 0, 449, 107));
    EXPECT_EQ (settings().getBounds(), juce::Rectangle<int> (449, 0, 431, 107));
    EXPECT_EQ (frame().keyWindowSelector.getBounds(), juce::Rectangle<int> (10, 33, 47, 41));
    EXPECT_EQ (chainer().getBounds(), juce::Rectangle<int> (62, 0, 387, 107));
    // Same rectangle as the chainer: the two panels share one place and are swapped by visibility.
    EXPECT_EQ (midiPanel().getBounds(), juce::Rectangle<int> (62, 0, 387, 107));
    EXPECT_EQ (patterns().getBounds(), juce::Rectangle<int> (14, 48, 132, 40));
    EXPECT_EQ (chainUnit().getBounds(), juce::Rectangle<int> (154, 48, 223, 40));
    // The last of sixteen columns of 13, starting at 7: 7 + 15 × 13 = 202.
    EXPECT_EQ (chainUnit().stepMenus[15].getBounds(), juce::Rectangle<int> (202, 24, 13, 16));

    // The settings panel's own children at 440 × 120.
    settings().setSize (440, 120);
    EXPECT_EQ (rootScale().getBounds(), juce::Rectangle<int> (14, 19, 140, 82));
    EXPECT_EQ (settings().goctButton.getBounds(), juce::Rectangle<int> (162, 63, 81, 28));
    EXPECT_EQ (settings().transpSlider.getBounds(), juce::Rectangle<int> (252, 65, 49, 21));
    EXPECT_EQ (settings().clockMenu.getBounds(), juce::Rectangle<int> (370, 65, 49, 21));
    EXPECT_EQ (settings().captionLabels[3].getBounds(), juce::Rectangle<int> (369, 32, 51, 21));
    EXPECT_EQ (rootScale().scaleKeyboard.getBounds(), juce::Rectangle<int> (3, 2, 134, 48));
    // The key width has to be handed to the keyboard as well as its bounds. 7 × 19 + 1 = 134
    // matches the width above, so a different key width would leave a gap or cut off keys.
    EXPECT_EQ (rootScale().scaleKeyboard.getKeyWidth(), 19.0f);

    frame().setSize (449, 107);
    // Sized directly, apart from the frame, so the panel's own resizing is what places the
    // children checked next.
    midiPanel().setSize (400, 150);
    EXPECT_EQ (midiPanel().keyboard->getBounds(), juce::Rectangle<int> (16, 56, 369, 37));
    EXPECT_EQ (midiPanel().keyboard->getKeyWidth(), 12.0f);
    EXPECT_EQ (midiPanel().midiInputButton.getBounds(), juce::Rectangle<int> (14, 18, 18, 18));

    // The last of five buttons of 19 that start at 3: 3 + 4 × 19 = 79.
    settings().goctButton.setSize (100, 30);
    EXPECT_EQ (settings().goctButton.buttons[4].getBounds(), juce::Rectangle<int> (79, 0, 19, 30));
    patterns().setSize (300, 40);
    EXPECT_EQ (patterns().buttons[11].getBounds(), juce::Rectangle<int> (248, 20, 49, 20));
}

TEST_F (SettingsRow, AClickOnAPatternSetsItOnce)
{
    ButtonBench::OnDesktop shown (*row);
    // Created before the click so that nothing the click causes is missed.
    paneltest::ParameterRecorder heard (parameter ("pattern_snapshot"));

    paneltest::click (patterns().buttons[4]);   // "5"
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return plain ("pattern_snapshot") == 4.0f; }));
    // A control that echoed the new value back would do so through pending messages, so these are
    // delivered before the events are counted.
    settle();

    // The whole list is compared: a repeated write or a gesture event would be an extra entry and
    // fail.
    EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (4.0f) }));
    EXPECT_EQ (litButtons (patterns()), Lit ({ 4 }));
}

// Sets the pattern as a host would, from the message thread and from another one, and checks that
// the selector follows without answering. The list must hold the host's own event and nothing
// else.
TEST_F (SettingsRow, AHostPatternChangeIsShownWithoutBeingWrittenBackAlsoWhileMidiIsShown)
{
    ButtonBench::OnDesktop shown (*row);

    struct Case { const char* how; bool midiShown; bool otherThread; float pattern; };
    for (const auto& c : { Case { "chainer shown", false, false, 8.0f }, Case { "MIDI shown", true, false, 8.0f },
                           Case { "MIDI shown, host thread", true, true, 2.0f } })
    {
        SCOPED_TRACE (c.how);
        // Going back to pattern 0 makes the change below a real one in each case; two cases in a
        // row use the value 8, which would otherwise change nothing. It happens before the
        // recorder exists, so it is not counted.
        setPlain ("pattern_snapshot", 0.0f);
        settle();
        showPage (c.midiShown ? 1 : 0);
        paneltest::ParameterRecorder heard (parameter ("pattern_snapshot"));

        if (c.otherThread)
            setPlainFromOtherThread ("pattern_snapshot", c.pattern);
        else
            setPlain ("pattern_snapshot", c.pattern);

        const int index = (int) c.pattern;
        // Polled instead of read at once, because a change made on another thread has to travel
        // through the message loop before the buttons show it.
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return litButtons (patterns()) == Lit ({ index }); }));
        settle();
        EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (c.pattern) }));
        EXPECT_EQ (patterns().buttons[(size_t) index].getButtonText(), juce::String (index + 1));

        // Back on the chainer the lit pattern is the host's, and is painted so.
        showPage (0);
        EXPECT_EQ (litButtons (patterns()), Lit ({ index }));
        const auto image = LookBench::render (patterns(), juce::Colours::black);
        const auto litArea = patterns().buttons[(size_t) index].getBounds();
        // Sampled two pixels inside the left edge at half height, so the fill is read near the
        // button's side rather than at its centre. The tolerance of 2 absorbs rounding in
        // blending.
        EXPECT_TRUE (LookBench::coloursNear (image.getPixelAt (litArea.getX() + 2, litArea.getCentreY()), juce::Colour (0xfff2a8b2), 2));
        // Counted again, since showing the chainer again must not write the pattern either.
        EXPECT_EQ (heard.events().size(), 1u);
    }
}

// The parameter reaches 5 while the buttons have indices 0 to 4, so at 5 no button may be lit, and
// none of them may pull the value back into its range.
TEST_F (SettingsRow, OctaveFollowsItsParameterAndFiveLightsNoButton)
{
    ButtonBench::OnDesktop shown (*row);
    auto& goct = settings().goctButton;

    setPlain ("global_goct", 4.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litButtons (goct) == Lit ({ 4 }); }));

    setPlain ("global_goct", 5.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return litButtons (goct).empty(); }));

    // Starts listening after the two host changes, so the list below holds the click's write
    // alone. The click is made from the state where no button is lit.
    paneltest::ParameterRecorder heard (parameter ("global_goct"));
    paneltest::click (goct.buttons[1]);   // "-1"
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return plain ("global_goct") == 1.0f; }));
    settle();
    EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (1.0f) }));
    EXPECT_EQ (litButtons (goct), Lit ({ 1 }));
}

TEST_F (SettingsRow, PttrnAndMidiSwapThePanelsWhichKeepTheirState)
{
    ButtonBench::OnDesktop shown (*row);
    // Set before the swap and away from the defaults, so a panel that was reset on hiding would
    // show it. Step value 7 is the item "8" checked at the end.
    setPlain ("chainer_step3", 7.0f);
    setPlain ("chainer_onoff", 1.0f);
    settle();

    showPage (1);
    // The selector's lit button, the visibility and the enablement of both panels have to change
    // together: a hidden panel that stayed enabled fails here.
    EXPECT_EQ (litButtons (frame().keyWindowSelector), Lit ({ 1 }));
    EXPECT_FALSE (chainer().isVisible());
    EXPECT_FALSE (chainer().isEnabled());
    EXPECT_TRUE (midiPanel().isVisible());
    EXPECT_TRUE (midiPanel().isEnabled());

    showPage (0);
    EXPECT_TRUE (chainer().isEnabled());
    EXPECT_FALSE (midiPanel().isVisible());
    EXPECT_FALSE (midiPanel().isEnabled());
    EXPECT_EQ (chainUnit().stepMenus[2].getText(), "8");
    EXPECT_TRUE (chainer().chainerOnOffButton.getToggleState());

    // An index without a panel leaves both as they are.
    frame().keyWindowSelector.indexSlider.setValue (3.0, juce::sendNotificationSync);
    // Pending messages are delivered before looking, so a panel change posted for later would
    // still be caught.
    settle();
    EXPECT_TRUE (chainer().isVisible());
    EXPECT_FALSE (midiPanel().isVisible());
}

// Every bound menu through the real menus: the texts the parameter's values show, and what
// choosing each item stores.
TEST_F (SettingsRow, EveryBoundMenuMapsItemIdToValueMinusOne)
{
    // Position in each list is the parameter value, so 5 is "1/16". Moving an entry here would
    // mean a different stored value for the same text.
    const juce::StringArray clocks { "1/32T", "1/64D", "1/32", "1/16T", "1/32D", "1/16", "1/8T", "1/16D", "1/8",
                                     "1/4T", "1/8D", "1/4", "1/2T", "1/4D", "1/2", "1/1T", "1/2D", "1/1" };
    const juce::StringArray roots { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    const juce::StringArray scales { "Chromatic", "Major", "Double Major", "Natural Minor", "Harmonic Minor", "Melodic Minor",
                                     "Dorian", "Phrygian", "Lydian", "Mixolydian", "Major Pentatonic", "Minor Pentatonic",
                                     "Wholetone", "Altered", "Blues", "Flamenco", "Tritone", "Gipsy", "Insen", "Iwato",
                                     "Ryukyu", "Octatonic w-h", "Octatonic h-w", "Ichikosucho" };
    juce::StringArray sizes, steps;
    for (int i = 1; i <= 16; ++i)
        sizes.add ("Size " + juce::String (i));
    for (int i = 1; i <= 12; ++i)
        steps.add (juce::String (i));
    // The three dashes are real items with IDs 4 to 6: they can be selected and store 3 to 5 like
    // any other.
    const juce::StringArray speeds { "Every 4step", "Every 8step", "Every 16step", "--------", "--------", "--------" };

    // The entries refer to the menus and text lists rather than copying them, so those must exist
    // while the vector is used. rangeEnd is the highest value tried, and may lie past the last
    // item.
    struct Menu { juce::ComboBox& box; const char* id; const juce::StringArray& texts; int rangeEnd; };
    // The root row goes up to 12 with twelve texts, so its last value has no item; in the other
    // rows the last value is the last item.
    std::vector<Menu> menus { { settings().clockMenu, "global_clock", clocks, 17 },
                              { rootScale().rootMenu, "global_root", roots, 12 },
                              { rootScale().scaleMenu, "global_scale", scales, 23 },
                              { chainer().chainSizeMenu, "chainer_size", sizes, 15 },
                              { chainer().chainSpeedMenu, "chainer_speed", speeds, 5 } };
    // These must follow the five named menus, because the loop works out their IDs from the
    // position: entry 5 is "chainer_step1" and entry 20 is "chainer_step16".
    for (int i = 0; i < 16; ++i)
        menus.push_back ({ chainUnit().stepMenus[(size_t) i], nullptr, steps, 11 });

    for (size_t m = 0; m < menus.size(); ++m)
    {
        const auto& menu = menus[m];
        const juce::String id = menu.id != nullptr ? juce::String (menu.id) : "chainer_step" + juce::String ((int) m - 4);
        SCOPED_TRACE (id.toStdString());
        // Stops the test on a wrong item count, since the lookups by value and ID below would then
        // fail one after another for the same reason.
        ASSERT_EQ (menu.box.getNumItems(), menu.texts.size());

        for (int v = 0; v <= menu.rangeEnd; ++v)
        {
            // Read straight afterwards with no pumping: a change made on the message thread has
            // reached the menu by the time the call returns.
            setPlain (id, (float) v);
            EXPECT_EQ (menu.box.getText(), menu.texts[v]) << "value " << v;   // empty past the items
            // JUCE uses ID 0 for "nothing selected", which is why item IDs start at 1 and sit one
            // above the value. For the root menu, value 11 gives ID 12 and value 12 gives 0.
            EXPECT_EQ (menu.box.getSelectedId(), v < menu.texts.size() ? v + 1 : 0) << "value " << v;
        }

        // Choosing an item as the drop-down list does: asynchronously, so the choice has arrived
        // once what is pending is delivered. One failing item per menu says enough.
        for (int item = menu.texts.size(); item >= 1; --item)
        {
            menu.box.setSelectedId (item, juce::sendNotificationAsync);
            settle();
            // Item 1 has to store 0 and item 12 has to store 11: the ID less one.
            const bool stored = plain (id) == (float) (item - 1);
            EXPECT_TRUE (stored) << "choosing item " << item << " stored " << plain (id);

            if (! stored)
                break;
        }
    }

    // The root menu's texts, once more by name.
    setPlain ("global_root", 7.0f);
    EXPECT_EQ (rootScale().rootMenu.getText(), "G");
    setPlain ("global_root", 12.0f);
    // With no matching item the menu is empty; it must not keep showing the "G" from before.
    EXPECT_EQ (rootScale().rootMenu.getSelectedId(), 0);
    EXPECT_EQ (rootScale().rootMenu.getText(), "");
    setPlain ("chainer_step1", 11.0f);
    EXPECT_EQ (chainUnit().stepMenus[0].getText(), "12");
}

// A stored size of v means v + 1 full steps. The cases go from 1 to 16 to 7, so steps have to
// regain their full alpha as well as lose it.
TEST_F (SettingsRow, ChainLengthFadesTheStepsBeyondItFromAnySource)
{
    struct Case { float size; int fullSteps; };

    for (const auto& c : { Case { 0.0f, 1 }, Case { 15.0f, 16 }, Case { 6.0f, 7 } })
    {
        setPlain ("chainer_size", c.size);   // as the host does; the menu reports synchronously

        for (int i = 0; i < 16; ++i)
        {
            const float alpha = i < c.fullSteps ? 1.0f : 0.4f;
            EXPECT_EQ (chainUnit().stepLabels[(size_t) i].getAlpha(), alpha) << c.size << " step " << i + 1;
            EXPECT_EQ (chainUnit().stepMenus[(size_t) i].getAlpha(), alpha) << c.size << " step " << i + 1;
        }
    }

    // ID 2 stores 1 and leaves two full steps, so the third step, index 2, is the first to fade
    // and index 1 stays full.
    chainer().chainSizeMenu.setSelectedId (2, juce::sendNotificationAsync);   // "Size 2" from the list
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return chainUnit().stepMenus[2].getAlpha() == 0.4f; }));
    EXPECT_EQ (chainUnit().stepMenus[1].getAlpha(), 1.0f);
    EXPECT_EQ (plain ("chainer_size"), 1.0f);
}

// The lit cell follows the engine's own chain position while the transport plays, and returns
// to the first cell when the chainer is switched off.
TEST (SettingsRowChain, TheLitCellFollowsTheEngine)
{
    VkCLAF_Main look;
    LookBench::ScopedDefaultLook installed (look);
    vktest::Rig rig;
    auto& p = *rig.processor;
    CommandRecorder commands;
    // Declared after the look, the processor and the recorder it refers to, so it is destroyed
    // before them. Moving it above any of these would leave it with dangling references on the way
    // out.
    VkKorvix_SettingPanel_Main row (*p.parameters, &commands, p.engine->chainPositionValue, p.scaleNotesValue);
    row.setBounds (0, 0, 880, 107);
    auto& unit = row.chainerMidiFrame->chainerPanel->chainUnit;

    // Takes a plain value and converts it to the 0 to 1 range that setValueNotifyingHost expects.
    // The ID must exist, as the pointer is used directly.
    const auto set = [&p] (const char* id, float plain)
    {
        auto* param = p.parameters->getParameter (id);
        param->setValueNotifyingHost (param->convertTo0to1 (plain));
    };

    set ("chainer_speed", 0.0f);   // every 4 steps
    set ("chainer_onoff", 1.0f);

    // A 1/16 step at 120 bpm lasts 5512.5 samples: the chain advances about every 43 blocks.
    int blocks = 0;
    // Cell 2 is two advances away, about 86 blocks, so the limit of 400 leaves ample room and
    // still ends the loop if the chain never moves. The message loop runs after each block because
    // the position reaches the strip through it, not from the audio call.
    while (unit.chainIndex != 2 && blocks < 400)
    {
        rig.block();
        ++blocks;
        vktest::runMessageLoop (1);
    }

    ASSERT_EQ (unit.chainIndex, 2) << "after " << blocks << " blocks";
    // The strip's index is a cached copy; this confirms the shared value it came from holds the
    // same position.
    EXPECT_EQ (p.engine->chainPositionValue.toString(), "2");

    const auto image = LookBench::render (unit, juce::Colours::black);
    const auto cell = [&] (int i) { return unit.positionCells[(size_t) i]; };
    // The tolerances differ on purpose of strictness: the lit cell must be within 2 of the
    // expected colour, and the first cell must be more than 8 away from it.
    EXPECT_TRUE (LookBench::coloursNear (ButtonBench::pixelInside (image, cell (2)), litCellColour (unit), 2));
    EXPECT_FALSE (LookBench::coloursNear (ButtonBench::pixelInside (image, cell (0)), litCellColour (unit), 8));

    // No further block is processed after switching off, so the return to the first cell must come
    // from the message loop alone.
    set ("chainer_onoff", 0.0f);
    EXPECT_TRUE (vktest::runMessageLoopUntil ([&] { return unit.chainIndex == 0; }));
}

// Writes straight into the engine's shared value to reach positions that playing would not give.
// Each bad value must darken the strip rather than leave the old cell lit or light a wrong one.
TEST_F (SettingsRow, AChainPositionOutsideTheStripOrNotANumberLightsNoCell)
{
    auto& position = processor->engine->chainPositionValue;
    auto& unit = chainUnit();
    // The engine's own publish still pending from the parameters' set-up would overwrite the
    // values written below on its next timer tick.
    processor->engine->publishDisplayValues();
    // Renders the strip anew and counts the cells in the lit colour. Such an image shows the
    // current state even if no repaint was requested, so the recorder below checks the requests
    // separately.
    const auto litPixels = [&unit]
    {
        const auto image = LookBench::render (unit, juce::Colours::black);
        int lit = 0;
        for (const auto& cell : unit.positionCells)
            lit += LookBench::coloursNear (ButtonBench::pixelInside (image, cell), litCellColour (unit), 2) ? 1 : 0;
        return lit;
    };

    EXPECT_EQ (litPixels(), 1) << "the first cell is lit from the start";

    // On screen the strip is drawn again only where it was asked to be: both the cell that goes
    // dark and the one that lights up.
    ASSERT_TRUE (unit.isVisible());
    // The component takes ownership of this object. The raw pointer is kept to read the areas and
    // is valid until the cache image is replaced at the end of the test.
    auto* repaints = new RepaintRecorder (unit);
    unit.setCachedComponentImage (repaints);
    int lit = 0;

    // Each case expects a different cell from the one before, so waiting for it cannot succeed on
    // the old state. 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and light
    // the first cell, which is why it follows the case for 0.
    struct Case { juce::var value; int cell; };
    for (const auto& c : { Case { 5, 5 }, Case { -1, VkPatternChainnerUnit::noCell }, Case { 15, 15 },
                           Case { 16, VkPatternChainnerUnit::noCell }, Case { 3, 3 },
                           Case { "not a number", VkPatternChainnerUnit::noCell }, Case { 0, 0 },
                           Case { 4294967296.0, VkPatternChainnerUnit::noCell } })
    {
        // Emptied before the write, so an area left from the previous case cannot stand in for a
        // repaint that did not happen.
        repaints->invalidated.clear();
        position = c.value;
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return unit.chainIndex == c.cell; })) << c.value.toString();
        settle();
        EXPECT_EQ (litPixels(), c.cell == VkPatternChainnerUnit::noCell ? 0 : 1) << c.value.toString();

        // The cell lit before this case and the one lit now. Leaving out the first would leave an
        // old lit cell on screen.
        for (const int cell : { lit, c.cell })
        {
            // noCell is no index into positionCells, so it has no rectangle to look up.
            if (cell != VkPatternChainnerUnit::noCell)
            {
                EXPECT_TRUE (repaints->invalidated.containsRectangle (unit.positionCells[(size_t) cell]))
                    << c.value.toString() << ": cell " << cell << " not repainted";
            }
        }

        // Remembered for the next case, where this is the cell that has to go dark.
        lit = c.cell;
    }

    // Destroys the recorder, after which the pointer above must not be used.
    unit.setCachedComponentImage (nullptr);
}

// The same drag is applied to both boxes and the parameter is read after every move, which tells a
// box that writes all along from one that waits for the release.
TEST_F (SettingsRow, TransposeWritesAtEachDragStepSwingOnceOnRelease)
{
    ButtonBench::OnDesktop shown (*row);
    auto& s = settings();
    // Negative y is upwards, which raises the value. Five points give a press and four moves,
    // hence the four values expected below.
    const std::vector<juce::Point<int>> upwards { { 0, 0 }, { 0, -12 }, { 0, -24 }, { 0, -36 }, { 0, -48 } };

    paneltest::ParameterRecorder transpHeard (parameter ("global_transp"));
    const auto transpDuring = dragThrough (s.transpSlider, upwards, [this] { return plain ("global_transp"); });
    settle();

    ASSERT_EQ (transpDuring.size(), 4u);
    // 12 is the default, shown as "0 cent", so anything above it after the first move was written
    // while the button was still down.
    EXPECT_GT (transpDuring.front(), 12.0f) << "the parameter moved before the release";
    EXPECT_GT (transpDuring.back(), transpDuring.front());
    const auto transpEvents = transpHeard.events();
    // Many values inside one gesture: a single "begin" and none left open lets a host treat the
    // drag as one edit.
    EXPECT_GE (countOf (transpEvents, "value"), 3);
    EXPECT_EQ (countOf (transpEvents, "begin"), 1);
    EXPECT_EQ (transpHeard.openGestures(), 0);
    EXPECT_EQ (plain ("global_transp"), (float) s.transpSlider.getValue());

    paneltest::ParameterRecorder swingHeard (parameter ("global_swing"));
    std::vector<juce::String> shownDuring;
    // The callback runs after each move, so it also collects the text the box shows at that
    // moment, in step with the parameter values it returns.
    const auto swingDuring = dragThrough (s.swingSlider, upwards, [this, &s, &shownDuring]
    {
        shownDuring.push_back (VkCLAF_NumbBoxSlider::valueText (s.swingSlider));
        return plain ("global_swing");
    });
    // Polled because the write on release may arrive through the message loop.
    EXPECT_TRUE (paneltest::pumpUntil ([this] { return plain ("global_swing") > 0.0f; }));
    settle();

    for (const auto v : swingDuring)
        EXPECT_EQ (v, 0.0f) << "nothing reaches the parameter while dragging";
    // With the parameter still at 0, the changed text can only come from the slider's own value.
    EXPECT_NE (shownDuring.back(), "0%") << "the box shows the changing percentage";
    // One write in total, made at the release.
    EXPECT_EQ (countOf (swingHeard.events(), "value"), 1);
    EXPECT_EQ (swingHeard.openGestures(), 0);
    // Compared with a float tolerance, as the slider holds a double and the parameter goes through
    // the 0 to 1 range.
    EXPECT_FLOAT_EQ (plain ("global_swing"), (float) s.swingSlider.getValue());
}

// The transpose text is the value less 12, with a plus sign above zero: 19 gives "+7 cent", 12
// gives "0 cent" and 0 gives "-12 cent". Swing is a fraction shown as a percentage, 0.5 as "50%".
TEST_F (SettingsRow, NumberBoxTexts)
{
    struct Case { const char* id; float value; const char* text; const char* drawn; };

    for (const auto& c : { Case { "global_transp", 12.0f, "0 cent", "0cent" }, Case { "global_transp", 19.0f, "+7 cent", "+7cent" },
                           Case { "global_transp", 0.0f, "-12 cent", "-12cent" }, Case { "global_swing", 0.5f, "50%", "50%" },
                           Case { "global_swing", 1.0f, "100%", "100%" } })
    {
        setPlain (c.id, c.value);
        auto& box = juce::String (c.id) == "global_transp" ? settings().transpSlider : settings().swingSlider;
        EXPECT_EQ (VkCLAF_NumbBoxSlider::valueText (box), c.text);
        EXPECT_EQ (DrawnText::text (DrawnText::paint (box)->context), c.drawn);
    }
}

TEST_F (SettingsRow, CopyAndPasteReachTheCommandDispatchOnly)
{
    ButtonBench::OnDesktop shown (*row);
    // The normalised value of every parameter is kept, so a button that touched any of them is
    // found and not just one that changes the pattern.
    std::vector<float> before;
    for (auto* param : processor->getParameters())
        before.push_back (param->getValue());

    paneltest::click (chainer().copyButton);
    paneltest::click (chainer().pasteButton);
    settle();

    // Compared in order and in full: each click arrives exactly once, under its own ID.
    EXPECT_EQ (commands.ids, std::vector<juce::String> ({ "copy_pattern", "paste_pattern" }));
    EXPECT_EQ (chainer().copyButton.getButtonText(), "Copy");
    EXPECT_EQ (chainer().pasteButton.getButtonText(), "Paste");

    // Both lists are walked by the same index, and the parameter's ID is printed to show which one
    // moved.
    for (int i = 0; i < (int) before.size(); ++i)
        EXPECT_EQ (processor->getParameters()[i]->getValue(), before[(size_t) i]) << processor->parameterIds[i];
}

TEST_F (SettingsRow, CaptionsLetClicksThrough)
{
    for (auto* caption : { &settings().captionLabels[0], &settings().captionLabels[3], &chainer().patternCaption,
                           &chainer().chainerCaption, &chainUnit().stepLabels[7] })
    {
        // Both start as true so that the false expected below must have been written by the call.
        bool self = true, children = true;
        caption->getInterceptsMouseClicks (self, children);
        EXPECT_FALSE (self) << caption->getText();
        EXPECT_FALSE (children) << caption->getText();
    }

    EXPECT_EQ (settings().captionLabels[0].getText(), "Goct");
    EXPECT_EQ (settings().captionLabels[1].getText(), "Transp");
    EXPECT_EQ (settings().captionLabels[2].getText(), "Swing");
    EXPECT_EQ (settings().captionLabels[3].getText(), "Clock");
    EXPECT_EQ (chainer().patternCaption.getText(), "Pattern");
    EXPECT_EQ (chainer().chainerCaption.getText(), "Chainer");
}

// Each control wears the look member that its Part names, of the panel object that builds it.
TEST_F (SettingsRow, EveryControlWearsTheLookOfThePanelThatBuildsIt)
{
    // Compares addresses, not types. Several panels have a member called lafFlatMenu or
    // lafFlatButton, and a control pointing at another panel's object would look alike but fail
    // here. Since a control refers to its look without owning it, the panel that builds the
    // control has to own the look as well.
    auto& s = settings();
    auto& c = chainer();
    auto& u = chainUnit();
    auto& sel = frame().keyWindowSelector;

    // References on both sides: the address of the look is what is compared, so a copy would make
    // every case fail.
    struct Case { juce::Component& control; const juce::LookAndFeel& look; const char* what; };
    const Case cases[] = {
        { s.captionLabels[0], s.lafOutlinedParamLabel, "settings caption" },
        { s.transpSlider, s.lafNumbBoxSlider, "transpose box" },
        { s.swingSlider, s.lafNumbBoxSlider, "swing box" },
        { s.clockMenu, s.lafFlatMenu, "clock menu" },
        { s.goctButton.buttons[0], s.goctButton.lafFlatButton, "octave button" },
        { s.goctButton.indexSlider, s.goctButton.lafCtrlSlider, "octave slider" },
        { rootScale().rootMenu, rootScale().lafFlatMenu, "root menu" },
        { rootScale().scaleMenu, rootScale().lafFlatMenu, "scale menu" },
        { c.patternCaption, c.lafOutlinedParamLabel, "pattern caption" },
        { c.copyButton, c.lafFlatPushButton, "copy" },
        { c.pasteButton, c.lafFlatPushButton, "paste" },
        { c.chainerOnOffButton, c.lafPowerButton, "chainer switch" },
        { c.chainSizeMenu, c.lafFlatMenu, "size menu" },
        { c.chainSpeedMenu, c.lafFlatMenu, "speed menu" },
        { patterns().buttons[11], patterns().lafFlatButton, "pattern button" },
        { patterns().indexSlider, patterns().lafCtrlSlider, "pattern slider" },
        { u.stepLabels[0], u.lafStepNumbLabel, "step number" },
        { u.stepMenus[15], u.lafFlatButtonMenu, "step menu" },
        { sel.buttons[1], sel.lafFlatButton, "PTTRN/MIDI button" },
        { sel.indexSlider, sel.lafCtrlSlider, "PTTRN/MIDI slider" },
        { midiPanel().midiInputButton, midiPanel().lafPowerButton, "MIDI input switch" },
    };

    for (const auto& k : cases)
        EXPECT_EQ (&k.control.getLookAndFeel(), &k.look) << k.what;
}

// Colours are compared as full ARGB, alpha first, so the same hue with a different opacity counts
// as different: 0x26f2d58a and 0xfff2d58a are not interchangeable.
TEST_F (SettingsRow, ControlsCarryTheirColoursNamesAndIds)
{
    struct Case { juce::Component& control; int colourId; juce::uint32 argb; const char* what; };
    auto& s = settings();
    auto& c = chainer();
    const Case cases[] = {
        { s.captionLabels[2], juce::Label::textColourId, 0xe6f2d58a, "settings caption text" },
        { s.captionLabels[2], juce::Label::backgroundColourId, 0x91f2d58a, "settings caption outline" },
        { s.transpSlider, juce::Slider::backgroundColourId, 0xff0a0a0a, "box ground" },
        { s.swingSlider, juce::Slider::textBoxOutlineColourId, 0xccf2d58a, "box brackets" },
        { s.swingSlider, juce::Slider::textBoxTextColourId, 0xfff2d58a, "box text" },
        { s.clockMenu, juce::ComboBox::outlineColourId, 0x7ff2d58a, "clock outline" },
        { s.goctButton.buttons[3], juce::TextButton::buttonOnColourId, 0xfff3da99, "octave on" },
        { s.goctButton.buttons[3], juce::TextButton::buttonColourId, 0x26f2d58a, "octave off" },
        { rootScale().scaleMenu, juce::ComboBox::textColourId, 0xfff2d58a, "scale text" },
        { c.chainerCaption, juce::Label::backgroundColourId, 0x91f19ca7, "chainer caption outline" },
        { c.copyButton, juce::TextButton::buttonColourId, 0x26f19ca7, "copy off" },
        { c.pasteButton, juce::TextButton::buttonOnColourId, 0xfff2a8b2, "paste on" },
        { c.chainerOnOffButton, juce::TextButton::buttonColourId, 0x3ff19ca7, "chainer switch off" },
        { c.chainSpeedMenu, juce::ComboBox::textColourId, 0xfff19ca7, "speed text" },
        { chainUnit().stepMenus[4], juce::ComboBox::backgroundColourId, 0x33f19ca7, "step menu ground" },
        { chainUnit().stepMenus[4], juce::ComboBox::textColourId, 0xfff2a8b2, "step menu text" },
        { chainUnit().stepLabels[4], juce::Label::textColourId, 0xb3f19ca7, "step number" },
        { patterns().buttons[0], juce::TextButton::buttonColourId, 0x1ef19ca7, "pattern off" },
        { frame().keyWindowSelector.buttons[0], juce::TextButton::textColourOffId, 0xb3f19ca7, "PTTRN text off" },
    };

    // findColour takes a colour set on the control first and falls back to its look, so a case
    // passes wherever the panel chose to set it.
    for (const auto& k : cases)
        EXPECT_EQ (k.control.findColour (k.colourId).getARGB(), k.argb) << k.what;

    // The drop-down lists: on the looks themselves.
    EXPECT_EQ (s.lafFlatMenu.findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xffa18e5cu);
    EXPECT_EQ (c.lafFlatMenu.findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xffa0686fu);
    EXPECT_EQ (chainUnit().lafFlatButtonMenu.findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xfff2a8b2u);
    EXPECT_EQ (rootScale().lafFlatMenu.findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xfff3da99u);

    // These IDs are what the click listener receives to tell the buttons apart, so changing one
    // here and in the panel also means changing the code that dispatches on it.
    EXPECT_EQ (c.copyButton.getComponentID(), "copy_pattern");
    EXPECT_EQ (c.pasteButton.getComponentID(), "paste_pattern");
    EXPECT_EQ (rootScale().rootMenu.getComponentID(), "quorn_row1_root");
    EXPECT_EQ (rootScale().scaleMenu.getName(), "quorn_row1_scale");
    EXPECT_EQ (s.transpSlider.getName(), "transp");
    EXPECT_EQ (s.swingSlider.getName(), "swing");
    EXPECT_EQ (s.goctButton.buttons[0].getName(), "goct");
    EXPECT_EQ (s.goctButton.indexSlider.getName(), "Seq Dir");
    EXPECT_EQ (frame().keyWindowSelector.indexSlider.getName(), "Mod Type");
    // "Copy" is joined on its right and "Paste" on its left, so the looks can draw the two
    // neighbours as one pair. Both flags must agree for that.
    EXPECT_EQ (c.copyButton.getConnectedEdgeFlags(), (int) juce::Button::ConnectedOnRight);
    EXPECT_EQ (c.pasteButton.getConnectedEdgeFlags(), (int) juce::Button::ConnectedOnLeft);
}

// Has no expectations of its own: it passes if laying out and painting both pages runs through at
// each size, from nothing at all to far larger than the row's normal 880 × 107.
TEST_F (SettingsRow, PaintsAndLaysOutAtAnySize)
{
    for (const auto size : { juce::Point<int> (0, 0), juce::Point<int> (1, 1), juce::Point<int> (13, 7),
                             juce::Point<int> (100, 20), juce::Point<int> (2000, 300) })
    {
        // The row is resized while the chainer is shown, so the other page gets its bounds while
        // hidden and is painted with them after the switch.
        row->setSize (size.x, size.y);
        (void) LookBench::render (*row, juce::Colours::black);
        // Switches through the slider instead of a click, which would need a button with some
        // area; at 0 × 0 there is none. The notification is synchronous, and settle delivers
        // whatever it posts.
        frame().keyWindowSelector.indexSlider.setValue (1.0, juce::sendNotificationSync);
        settle();
        (void) LookBench::render (*row, juce::Colours::black);
        // Goes back to the chainer so that every size starts from the same page.
        frame().keyWindowSelector.indexSlider.setValue (0.0, juce::sendNotificationSync);
        settle();
    }
}
