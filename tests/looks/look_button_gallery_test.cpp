// PNGs of the button looks in their states, at the sizes and in the colours the editor gives
// them, into <build>/gallery, for a person to look at. Not compared with anything: the checks
// are in the other look tests.

#include "ButtonBench.h"
#include "GallerySheet.h"

#include <VkCLAF_DarkSeqStepButton.h>
#include <VkCLAF_FlatButton.h>
#include <VkCLAF_FlatPushButton.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_MenuButton2.h>
#include <VkCLAF_MidiMuteLearnButton.h>
#include <VkCLAF_PowerButton.h>
#include <VkCLAF_RndRstButton.h>
#include <VkCLAF_StepRecButton.h>
#include <VkCLAF_UndoRedoButton.h>
#include <VkKorvix_CLAF_SeqModeButton.h>

using namespace LookBench;
using namespace ButtonBench;
using GallerySheet::Sheet;

namespace
{
    // One button's colour set as ARGB, with the alpha in the top byte: on and off are backgrounds,
    // textOn and textOff the text drawn on them. The sets below fill the members by position, so a
    // changed order would swap colours without a compile error.
    struct Colours
    {
        juce::uint32 on, off, textOn, textOff;
    };

    // The panels' colour sets.
    const Colours menuBar { 0xddffffff, 0xff0a0a0a, 0xff121212, 0xffdddddd };
    // The off background has alpha 0, so a button that is off leaves the panel bare behind its
    // text; the on background, at alpha 0x7f, lets about half of the panel through.
    const Colours modeSelector { 0x7f25b7c0, 0x0025b7c0, 0xff41c0c8, 0xff363636 };
    const Colours octave { 0xfff3da99, 0x26f2d58a, 0xff0a0a0a, 0xb3f2d58a };
    const Colours pattern { 0xfff2a8b2, 0x1ef19ca7, 0xff0a0a0a, 0xb3f19ca7 };
    const Colours copyPaste { 0xfff2a8b2, 0x26f19ca7, 0xff0a0a0a, 0xb3f19ca7 };
    const Colours power { 0xfff2a8b2, 0x3ff19ca7, 0xff0a0a0a, 0xb3f19ca7 };
    const Colours rndRst { 0xff25b7c0, 0x2825b7c0, 0xff0a0a0a, 0xb325b7c0 };
    const Colours stepRec { 0xfff2a8b2, 0x80f19ca7, 0xfff2d58a, 0xb3f19ca7 };

    // What a button is shown doing. Only on switches the toggle by itself; with the other values
    // the button is off, unless placeButton is also given toggled.
    enum class State { off, on, over, down, disabled };

    // Caption text for a state. off shares the default branch, so a string comes back whatever the
    // value.
    const char* nameOf (State s)
    {
        switch (s)
        {
            case State::on:       return "on";
            case State::over:     return "pointer over";
            case State::down:     return "down";
            case State::disabled: return "disabled";
            case State::off:
            default:              return "off";
        }
    }

    // Paints one button in a state onto the sheet, with the pointer really over it for "over".
    void placeButton (Sheet& sheet, juce::LookAndFeel& look, const Colours& colours, const juce::String& text,
                      int w, int h, State state, int x, int y, int edges = 0, const juce::String& id = {},
                      const juce::String& name = {}, bool toggled = false)
    {
        // The constructor takes the text as both label and component name. The setName call below
        // replaces the name alone, so a button given no name has an empty one and cannot meet a
        // name rule such as "goct" through its text.
        juce::TextButton button (text);
        button.setLookAndFeel (&look);
        button.setComponentID (id);
        button.setName (name);
        button.setConnectedEdges (edges);
        setButtonColours (button, colours.on, colours.off, colours.textOn, colours.textOff);
        button.setSize (w, h);
        // toggled lets the on state be combined with over, down or disabled, which State alone
        // cannot express. No notification is sent, as the picture needs the state and not a click.
        button.setToggleState (toggled || state == State::on, juce::dontSendNotification);

        // Declared after the button, so that even on an early exit it is destroyed before the
        // button it refers to.
        std::unique_ptr<OnDesktop> desktop;
        if (state == State::over)
        {
            desktop = std::make_unique<OnDesktop> (button);
            desktop->pointerOver (true);
        }

        // Sets the drawn state directly, without a mouse event, so the button does not need to be
        // on the desktop for this.
        if (state == State::down)
            button.setState (juce::Button::buttonDown);

        button.setEnabled (state != State::disabled);
        // The painting has to happen while desktop still exists: a look may ask the button itself
        // whether the pointer is over it, and that answer ends with the reset below.
        sheet.place (button, x, y);
        desktop.reset();
        // The look belongs to the caller and is shared by many buttons; this one lets go of it
        // before it is destroyed.
        button.setLookAndFeel (nullptr);
    }

    // A panel-coloured strip behind a row, as the buttons sit on their panels.
    void panelStrip (Sheet& sheet, int x, int y, int w, int h, juce::Colour colour)
    {
        // Strips have to be drawn before the buttons on them, because translucent button
        // backgrounds blend with whatever is already on the sheet.
        sheet.g.setColour (colour);
        sheet.g.fillRect (x, y, w, h);
    }

    // The order is the order of the columns and rows, and the captions spell it out as text, so a
    // change here needs the captions changed too.
    const State allStates[] { State::off, State::on, State::over, State::down, State::disabled };

    class ButtonGallery : public ::testing::Test
    {
    protected:
        // Members are built in this order and destroyed in reverse, so the look exists before it
        // is installed as the default and outlives that installation.
        VkCLAF_Main defaultLook;
        ScopedDefaultLook installed { defaultLook };
    };
}

TEST_F (ButtonGallery, FlatButtons)
{
    VkCLAF_FlatButton flat;
    VkCLAF_DarkSeqStepButton dark;
    VkCLAF_FlatPushButton push;
    Sheet sheet (620, 430);

    // y walks down the sheet: 16 from a caption to its row, then the row's height and a gap. The
    // last row starts at 296 and ends at 318, inside the 430 of the sheet.
    int y = 6;
    sheet.caption ("flat: octave buttons (name \"goct\", 16 x 28, connected on all edges) by state: off, on, pointer over, down, disabled", 8, y, 610);
    y += 16;
    int x = 8;
    for (auto state : allStates)
    {
        // Five buttons of 16 make 80, and a margin of 2 on either side gives 84 x 32. The step of
        // 94 below then leaves 10 between strips.
        panelStrip (sheet, x - 2, y - 2, 5 * 16 + 4, 32, juce::Colour (0xff0a0a0a));
        int bx = x;
        for (const auto* text : { "-2", "-1", "0", "+1", "+2" })
        {
            // Only the middle button takes the state; its neighbours stay off for comparison. The
            // text is wrapped in a juce::String because == on two char pointers would compare
            // addresses. 15 is all four connected-edge flags together.
            placeButton (sheet, flat, octave, text, 16, 28, juce::String (text) == "0" ? state : State::off, bx, y, 15, {}, "goct");
            bx += 16;
        }
        x += 5 * 16 + 14;
    }

    y += 40;
    sheet.caption ("flat: pattern buttons 49 x 20 (one column per state), PTTRN / MIDI 60 x 20", 8, y, 610);
    y += 16;
    x = 8;
    for (auto state : allStates)
    {
        panelStrip (sheet, x - 2, y - 2, 53, 44, juce::Colour (0xff0a0a0a));
        placeButton (sheet, flat, pattern, "1", 49, 20, state, x, y, 15);
        // The lower button stays off in each column, so the join between the two can be seen
        // beside every state.
        placeButton (sheet, flat, pattern, "12", 49, 20, State::off, x, y + 20, 15);
        x += 60;
    }
    for (auto state : { State::on, State::off })
    {
        placeButton (sheet, flat, pattern, state == State::on ? "PTTRN" : "MIDI", 60, 20, state, x, y, 15);
        x += 60;
    }

    y += 52;
    sheet.caption ("flat: connected edges none, right, left+right, left; text \"Sync\"; unconnected focus-free 22 high", 8, y, 610);
    y += 16;
    x = 8;
    // The element type is spelled out because the list mixes a plain int with juce's edge enum,
    // from which it could not be deduced.
    for (int edges : std::initializer_list<int> { 0, juce::Button::ConnectedOnRight,
                                                  juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight,
                                                  juce::Button::ConnectedOnLeft })
    {
        placeButton (sheet, flat, pattern, "Sync", 60, 22, State::on, x, y, edges);
        // The unconnected button gets a gap of 8. The next three touch, at 76, 136 and 196, and so
        // form one joined row with a left end, a middle and a right end.
        x += edges == 0 ? 68 : 60;
    }

    y += 34;
    sheet.caption ("dark step: off, on, pointer over, down, disabled (60 x 22)", 8, y, 610);
    y += 16;
    x = 8;
    for (auto state : allStates)
    {
        placeButton (sheet, dark, pattern, "5", 60, 22, state, x, y);
        x += 68;
    }

    y += 34;
    sheet.caption ("flat push: Copy | Paste (connected right | left, 50 x 18) at rest, toggled on (no change), pointer over, down, disabled", 8, y, 610);
    y += 16;
    x = 8;
    for (auto state : allStates)
    {
        const bool toggled = state == State::on;
        // The second column is a button at rest with its toggle on, which should look the same as
        // the first. In it toggled carries the on state and the State passed is off.
        const auto plain = toggled ? State::off : state;
        placeButton (sheet, push, copyPaste, "Copy", 50, 18, plain, x, y, juce::Button::ConnectedOnRight, "copy_pattern", {}, toggled);
        placeButton (sheet, push, copyPaste, "Paste", 50, 18, State::off, x + 50, y, juce::Button::ConnectedOnLeft, "paste_pattern");
        x += 116;
    }

    y += 34;
    sheet.caption ("font rules at 22 high: flat \"1\" 17, name goct 15, knobrange 14, \"Sync\" 19; dark 18; push \"ReStart\" 15", 8, y, 610);
    y += 16;
    x = 8;
    // The text, the name and the look are what select the font, so the height is the same for the
    // whole row and the sizes can be compared side by side.
    placeButton (sheet, flat, pattern, "1", 60, 22, State::on, x, y);
    placeButton (sheet, flat, pattern, "+1", 60, 22, State::on, x + 66, y, 0, {}, "goct");
    placeButton (sheet, flat, pattern, "3", 60, 22, State::on, x + 132, y, 0, {}, "knobrange");
    placeButton (sheet, flat, pattern, "Sync", 60, 22, State::on, x + 198, y);
    placeButton (sheet, dark, pattern, "1", 60, 22, State::on, x + 264, y);
    placeButton (sheet, push, pattern, "ReStart", 60, 22, State::off, x + 330, y);

    // The only check is that the PNG could be written; whether the captions hold is for the person
    // looking.
    EXPECT_TRUE (sheet.save ("buttons_flat.png"));
}

TEST_F (ButtonGallery, ModeButtons)
{
    VkKorvix_CLAF_SeqModeButton look;
    Sheet sheet (560, 240);

    sheet.caption ("sequencer mode: the selector at width 500 (buttons 49 x 20), REZA on", 8, 6, 540);
    panelStrip (sheet, 8, 24, 500, 22, juce::Colour (0xff2f3337));
    // The selector is five cells of 100, and a button of 49 starts 26 into its cell, which centres
    // it to within a pixel: 34, 134 and so on to 434.
    int x = 8 + 26;
    for (int i = 0; i < 5; ++i)
    {
        placeButton (sheet, look, modeSelector, i == 4 ? "REZA" : "----", 49, 20, i == 4 ? State::on : State::off, x, 25);
        x += 100;
    }

    // Off ("----") and on ("REZA") rows: at rest, pointer over, down, disabled.
    const State states[] { State::off, State::over, State::down, State::disabled };
    int y = 56;
    for (bool on : { false, true })
    {
        sheet.caption (on ? "on: at rest, pointer over, down, disabled (background unchanged, on text never brightened)"
                          : "off: at rest, pointer over (text brightened), down, disabled (no background at all)", 8, y, 540);
        panelStrip (sheet, 8, y + 18, 280, 24, juce::Colour (0xff2f3337));
        x = 12;
        for (auto state : states)
        {
            placeButton (sheet, look, modeSelector, on ? "REZA" : "----", 49, 20, state, x, y + 20, 0, {}, {}, on);
            x += 68;
        }
        y += 48;
    }

    sheet.caption ("heights 30 and 52 (fonts 27 and 49)", 8, y, 540);
    panelStrip (sheet, 8, y + 16, 300, 58, juce::Colour (0xff2f3337));
    placeButton (sheet, look, modeSelector, "REZA", 80, 30, State::on, 12, y + 20);
    // The taller button starts one pixel higher, so its 52 pixels keep a margin of 3 above and
    // below within the strip of 58.
    placeButton (sheet, look, modeSelector, "----", 120, 52, State::off, 100, y + 19);

    EXPECT_TRUE (sheet.save ("buttons_mode.png"));
}

TEST_F (ButtonGallery, MenuBar)
{
    VkCLAF_MenuButton2 menuLook;
    VkCLAF_UndoRedoButton undoLook;
    VkCLAF_MidiMuteLearnButton muteLook;
    Sheet sheet (740, 300);

    // The menu bar at its two sizes, laid out as the menu bar does.
    struct Placed { juce::LookAndFeel* look; const char* text; const char* id; int x, w; };
    // Draws one bar. Positions are relative to the bar, whose left end is at 8, and buttons are 2
    // lower than the bar, leaving a line of panel above and below. The mute button is recognised
    // by the address of its look and is the only one to take muteState.
    const auto bar = [&] (int y, int width, int height, std::initializer_list<Placed> buttons, State muteState)
    {
        panelStrip (sheet, 8, y, width, height, juce::Colour (0xff2f3337));
        for (const auto& b : buttons)
            placeButton (sheet, *b.look, menuBar, b.text, b.w, height - 2,
                         b.look == &muteLook ? muteState : State::off, 8 + b.x, y + 1, 0, b.id);
    };

    sheet.caption ("menu bar 574 x 19 (Midi Mute off), then 718 x 24 (Midi Mute on)", 8, 6, 720);
    // Each entry is look, text, component ID, x and width. The last button ends at 515 + 57 = 572,
    // 2 short of the bar's 574.
    bar (24, 574, 19, { { &menuLook, "ver 1.0.0", "", 0, 63 }, { &menuLook, "Menu", "menu", 136, 49 },
                        { &menuLook, "init*", "preset", 190, 161 }, { &menuLook, "<", "preset_left", 354, 13 },
                        { &menuLook, ">", "preset_right", 370, 13 }, { &undoLook, "Undo", "undo", 413, 30 },
                        { &undoLook, "Redo", "redo", 448, 30 }, { &muteLook, "Midi Mute", "", 515, 57 } }, State::off);
    // The larger bar has its own table and is not scaled from the first; its last button ends at
    // 644 + 72 = 716 of 718.
    bar (52, 718, 24, { { &menuLook, "ver 1.0.0", "", 0, 79 }, { &menuLook, "Menu", "menu", 170, 61 },
                        { &menuLook, "Preset", "preset", 237, 201 }, { &menuLook, "<", "preset_left", 442, 17 },
                        { &menuLook, ">", "preset_right", 463, 17 }, { &undoLook, "Undo", "undo", 518, 38 },
                        { &undoLook, "Redo", "redo", 562, 38 }, { &muteLook, "Midi Mute", "", 644, 72 } }, State::on);

    sheet.caption ("states (off, on, pointer over, down, disabled) of \"Menu\", \"<\", \"Undo\" and \"Midi Mute\" at 24 high", 8, 86, 720);
    int y = 104;
    for (auto state : allStates)
    {
        panelStrip (sheet, 8, y - 1, 290, 26, juce::Colour (0xff2f3337));
        placeButton (sheet, menuLook, menuBar, "Menu", 61, 22, state, 10, y);
        placeButton (sheet, menuLook, menuBar, "<", 17, 22, state, 80, y);
        // The IDs matter here: undo and redo share one look, and the ID selects which way its
        // arrow points.
        placeButton (sheet, undoLook, menuBar, "Undo", 38, 22, state, 106, y, 0, "undo");
        placeButton (sheet, undoLook, menuBar, "Redo", 38, 22, state, 150, y, 0, "redo");
        placeButton (sheet, muteLook, menuBar, "Midi Mute", 72, 22, state, 196, y);
        sheet.caption (nameOf (state), 304, y + 4, 100);
        y += 28;
    }

    sheet.caption ("connected edges: none, right, left+right, left", 420, 104, 300);
    int x = 420;
    for (int edges : std::initializer_list<int> { 0, juce::Button::ConnectedOnRight,
                                                  juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight,
                                                  juce::Button::ConnectedOnLeft })
    {
        placeButton (sheet, menuLook, menuBar, "Preset", 60, 22, State::off, x, 124, edges);
        // As on the flat sheet, the unconnected button stands apart, by 6, and the three connected
        // ones touch.
        x += edges == 0 ? 66 : 60;
    }
    sheet.caption ("undo / redo 40 x 20", 420, 156, 300);
    placeButton (sheet, undoLook, menuBar, "Undo", 40, 20, State::off, 420, 174, 0, "undo");
    placeButton (sheet, undoLook, menuBar, "Redo", 40, 20, State::off, 466, 174, 0, "redo");

    EXPECT_TRUE (sheet.save ("buttons_menu_bar.png"));
}

TEST_F (ButtonGallery, PanelButtons)
{
    VkCLAF_PowerButton powerLook;
    VkCLAF_RndRstButton rndRstLook;
    VkCLAF_StepRecButton stepRecLook;
    Sheet sheet (600, 420);

    sheet.caption ("power switches 18 x 18 and 30 x 30: off, on, pointer over, down, disabled", 8, 6, 580);
    int x = 8;
    for (auto state : allStates)
    {
        panelStrip (sheet, x, 24, 60, 34, juce::Colour (0xff0a0a0a));
        // The text is empty, so whatever appears comes from the look's own drawing. Both sizes
        // share a strip to show how it scales.
        placeButton (sheet, powerLook, power, "", 18, 18, state, x + 2, 30);
        placeButton (sheet, powerLook, power, "", 30, 30, state, x + 24, 26);
        x += 66;
    }

    sheet.caption ("R / C at 60 x 20 (28 and 29 wide): off, toggled on (no change), pointer over, down, disabled", 8, 66, 580);
    x = 8;
    for (auto state : allStates)
    {
        panelStrip (sheet, x, 84, 64, 24, juce::Colour (0xff0a0a0a));
        const bool toggled = state == State::on;
        // R, a gap of 3 and C fill the 60 of the caption: 28 + 3 + 29. Only R goes through the
        // states; C stays at rest beside it.
        placeButton (sheet, rndRstLook, rndRst, "R", 28, 20, toggled ? State::off : state, x + 2, 86, 0, "rnd_reza_pitch", {}, toggled);
        placeButton (sheet, rndRstLook, rndRst, "C", 29, 20, State::off, x + 33, 86, 0, "rst_reza_pitch");
        x += 70;
    }

    sheet.caption ("step record 100 x 100: off, on, on with the pointer over; 90 x 30 on; 120 x 180 on", 8, 116, 580);
    panelStrip (sheet, 8, 134, 584, 190, juce::Colour (0xff0a0a0a));
    placeButton (sheet, stepRecLook, stepRec, "Step Rec", 100, 100, State::off, 12, 138);
    placeButton (sheet, stepRecLook, stepRec, "Step Rec", 100, 100, State::on, 118, 138);
    // on has to come through toggled here, since the state is already used for the pointer.
    placeButton (sheet, stepRecLook, stepRec, "Step Rec", 100, 100, State::over, 224, 138, 0, {}, {}, true);
    placeButton (sheet, stepRecLook, stepRec, "Step Rec", 90, 30, State::on, 12, 250);
    // The tallest one decides the strip's height: from 138 it reaches 318, and the strip ends at
    // 324.
    placeButton (sheet, stepRecLook, stepRec, "Step Rec", 120, 180, State::on, 340, 138);

    EXPECT_TRUE (sheet.save ("buttons_panels.png"));
}
