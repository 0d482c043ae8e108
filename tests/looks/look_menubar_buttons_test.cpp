// The looks of the top panel's buttons: sequencer mode, shaded menu, undo/redo and MIDI mute,
// painted through the framework's own button painting.
//
// Deliberate faults these tests caught (each put back):
// - an off mode button drawing its tint and bars;
// - the mode tint's alpha multiplied instead of replaced (0x7f on colour);
// - the mode tint from row 0 to the last row;
// - the arrows' resting alpha 0.95 instead of 0.9;
// - the menu text in the button's off text colour instead of the fixed grey;
// - the geometry cache keyed on the width alone (menu, undo/redo and MIDI mute: the
//   height-only resize test) or without the connected edges (the corner test);
// - the undo test trimmed and case-insensitive ("Undo" mirrored);
// - the mirror applied after the fit (the icon left its box);
// - the empty-box check removed (the icon drawn unscaled at 4 pixels);
// - the MIDI mute text's resting alpha 0.9, and its colour chosen by the press, not the toggle.

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_MenuButton2.h>
#include <VkCLAF_MidiMuteLearnButton.h>
#include <VkCLAF_UndoRedoButton.h>
#include <VkKorvix_CLAF_SeqModeButton.h>

using namespace LookBench;
using namespace ButtonBench;

namespace
{
    // The menu bar's colours.
    constexpr juce::uint32 menuOn = 0xddffffff, menuOff = 0xff0a0a0a, menuTextOn = 0xff121212, menuTextOff = 0xffdddddd;

    template <typename Look>
    struct LookedButton
    {
        explicit LookedButton (const juce::String& text, int w = 60, int h = 20)
            : button (text)
        {
            button.setLookAndFeel (&look);
            setButtonColours (button, menuOn, menuOff, menuTextOn, menuTextOff);
            button.setSize (w, h);
        }

        ~LookedButton() { button.setLookAndFeel (nullptr); }

        Canvas& paint()
        {
            canvas = paintRecorded (button);
            return *canvas;
        }

        // The first gradient fill: the shaded body.
        DrawOp body()
        {
            for (const auto& op : paint().context.fills())
                if (op.fill.isGradient())
                    return op;
            ADD_FAILURE() << "no shaded body";
            return {};
        }

        Look look;
        juce::TextButton button;
        std::unique_ptr<Canvas> canvas;
    };

    // The alpha of the gradient's top colour: the body colour brightened, its alpha kept.
    int bodyAlpha (const DrawOp& body)
    {
        return body.fill.gradient->getColour (0).getAlpha();
    }
}

//==============================================================================
// Sequencer-mode buttons

namespace
{
    constexpr juce::uint32 modeOn = 0x7f25b7c0, modeTextOn = 0xff41c0c8, modeTextOff = 0xff363636;

    struct ModeButton : LookedButton<VkKorvix_CLAF_SeqModeButton>
    {
        explicit ModeButton (const juce::String& text = "REZA", int h = 20)
            : LookedButton ("", 49, h)
        {
            button.setButtonText (text);
            setButtonColours (button, modeOn, 0x0025b7c0, modeTextOn, modeTextOff);
        }
    };
}

TEST (SeqModeButton, OffDrawsNoBackground)
{
    ModeButton b ("----");
    b.button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);   // never used

    for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
    {
        b.button.setState (state);
        EXPECT_TRUE (b.paint().context.fills().empty());
        EXPECT_FALSE (b.canvas->context.glyphs().empty());
    }
}

TEST (SeqModeButton, OnDrawsTheTintAndTwoBars)
{
    for (auto on : { juce::uint32 { modeOn }, juce::uint32 { 0xff25b7c0 }, juce::uint32 { 0x0025b7c0 } })
    {
        ModeButton b ("");
        b.button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
        b.button.setToggleState (true, juce::dontSendNotification);

        const auto& canvas = b.paint();
        const auto fills = canvas.context.fills();
        ASSERT_EQ (fills.size(), 3u);
        EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 1.0f, 49.0f, 18.0f));
        EXPECT_EQ (fills[0].colour(), juce::Colour (on).withAlpha (juce::uint8 (0x14)));
        EXPECT_EQ (fills[1].colour(), juce::Colour (on));
        EXPECT_EQ (fills[2].colour(), juce::Colour (on));

        // On an opaque background: the tint alone inside, a bar one pixel wide at each side,
        // from y = 1 to y = h − 1, and nothing on the top and bottom rows.
        const auto image = render (b.button, juce::Colours::black);
        const auto tint = juce::Colours::black.overlaidWith (juce::Colour (on).withAlpha (juce::uint8 (0x14)));
        const auto bar = tint.overlaidWith (juce::Colour (on));
        EXPECT_TRUE (coloursNear (image.getPixelAt (24, 10), tint, 2));
        EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), bar, 2));
        EXPECT_TRUE (coloursNear (image.getPixelAt (48, 10), bar, 2));
        EXPECT_TRUE (coloursNear (image.getPixelAt (1, 10), tint, 2));
        EXPECT_TRUE (coloursNear (image.getPixelAt (24, 0), juce::Colours::black, 0));
        EXPECT_TRUE (coloursNear (image.getPixelAt (24, 19), juce::Colours::black, 0));
    }
}

TEST (SeqModeButton, BackgroundIgnoresHoverPressAndEnablement)
{
    ModeButton b ("");
    b.button.setToggleState (true, juce::dontSendNotification);
    const auto idle = render (b.button, juce::Colours::black);

    b.button.setState (juce::Button::buttonOver);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), idle));
    b.button.setState (juce::Button::buttonDown);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), idle));
    b.button.setEnabled (false);
    EXPECT_TRUE (imagesEqual (render (b.button, juce::Colours::black), idle));
}

TEST (SeqModeButton, FontHeightFromTheHeight)
{
    for (auto [h, fontHeight] : { std::pair { 20, 17.0f }, { 30, 27.0f }, { 52, 49.0f }, { 102, 98.0f } })
    {
        ModeButton b ("REZA", h);
        const auto glyphs = b.paint().context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << h;
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), fontHeight) << h;
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    }

    // At 3 the look asks for height 0, which the framework's font raises to its minimum.
    ModeButton small ("REZA", 3);
    const auto glyphs = small.paint().context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), juce::Font ("Robot Bold", 0.0f, juce::Font::bold).getHeight());
}

TEST (SeqModeButton, OffTextBrightensOnlyUnderThePointer)
{
    for (bool on : { false, true })
    {
        ModeButton b ("----");
        b.button.setToggleState (on, juce::dontSendNotification);
        OnDesktop desktop (b.button);

        b.button.setState (juce::Button::buttonOver);   // the flag alone
        EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (on ? modeTextOn : modeTextOff));

        desktop.pointerOver (true);
        EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (on ? modeTextOn : 0xff888888));

        desktop.pointerOver (false);
        EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (on ? modeTextOn : modeTextOff));
    }
}

//==============================================================================
// Shaded menu buttons

TEST (MenuButton2, ArrowsAreTrianglesOtherTextsAreText)
{
    for (auto [text, tip] : { std::pair { "<", juce::Point<float> (17.4f, 11.0f) }, { ">", { 40.6f, 11.0f } } })
    {
        LookedButton<VkCLAF_MenuButton2> b (text, 60, 24);
        const auto& canvas = b.paint();
        EXPECT_TRUE (canvas.context.glyphs().empty()) << text;

        const auto arrows = fillsOfColour (canvas, juce::Colour (menuTextOff).withAlpha (juce::uint8 (230)));
        ASSERT_EQ (arrows.size(), 1u) << text;
        EXPECT_EQ (pathPoints (arrows[0].path).size(), 3u);
        EXPECT_TRUE (hasPointNear (arrows[0].path, tip, 0.001f)) << text;
    }

    for (const auto* text : { "<<", " <", "Menu" })
    {
        LookedButton<VkCLAF_MenuButton2> b (text, 60, 24);
        const auto glyphs = b.paint().context.glyphs();
        ASSERT_FALSE (glyphs.empty()) << text;
        EXPECT_EQ (glyphs[0].colour(), juce::Colour (0xffdddddd));
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 16.0f) << "0.75 × 22";
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    }
}

TEST (MenuButton2, TextKeepsItsGreyArrowsFollowThePress)
{
    LookedButton<VkCLAF_MenuButton2> menu ("Menu");
    menu.button.setColour (juce::TextButton::textColourOffId, juce::Colours::red);
    menu.button.setColour (juce::TextButton::textColourOnId, juce::Colours::green);
    menu.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (menu.paint().context.glyphs()[0].colour(), juce::Colour (0xffdddddd));

    LookedButton<VkCLAF_MenuButton2> arrow ("<");
    OnDesktop desktop (arrow.button);
    EXPECT_EQ (fillsOfColour (arrow.paint(), juce::Colour (menuTextOff).withAlpha (juce::uint8 (230))).size(), 1u) << "at rest";

    desktop.pointerOver (true);
    EXPECT_EQ (fillsOfColour (arrow.paint(), juce::Colour (menuTextOff)).size(), 1u) << "under the pointer";

    arrow.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (fillsOfColour (arrow.paint(), juce::Colour (menuTextOn)).size(), 1u) << "held down";
}

TEST (MenuButton2, ConnectedEdgesSquareTheMatchingCorners)
{
    struct Case { int edges; bool tl, tr, bl, br; };

    // One button whose edges change between paints: the body follows at once.
    LookedButton<VkCLAF_MenuButton2> b ("Preset", 60, 24);

    for (auto c : { Case { 0, false, false, false, false }, Case { juce::Button::ConnectedOnLeft, true, false, true, false },
                    Case { juce::Button::ConnectedOnRight, false, true, false, true },
                    Case { juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom, true, true, true, true } })
    {
        b.button.setConnectedEdges (c.edges);

        // A square corner is softened to a radius of 2 by the shading, a rounded one keeps 4:
        // a point 1.2 in from both edges lies inside the first and outside the second.
        const auto body = b.body();
        EXPECT_EQ (body.path.contains (1.2f, 1.2f), c.tl) << c.edges;
        EXPECT_EQ (body.path.contains (58.8f, 1.2f), c.tr) << c.edges;
        EXPECT_EQ (body.path.contains (1.2f, 22.8f), c.bl) << c.edges;
        EXPECT_EQ (body.path.contains (58.8f, 22.8f), c.br) << c.edges;
    }
}

TEST (MenuButton2, BodyAlphaByEnablementAndNothingWhenOnePixelHigh)
{
    LookedButton<VkCLAF_MenuButton2> b ("Menu");
    EXPECT_EQ (bodyAlpha (b.body()), 230);

    b.button.setEnabled (false);
    EXPECT_EQ (bodyAlpha (b.body()), 128);

    b.button.setSize (60, 1);
    EXPECT_TRUE (b.paint().context.ops.empty());
}

//==============================================================================
// Undo and redo

namespace
{
    // Whether b is a mirror of a about the vertical centre line, each pixel within ±2 per channel
    // of its mirrored pixel or of one of that pixel's horizontal neighbours.
    ::testing::AssertionResult mirrored (const juce::Image& a, const juce::Image& b)
    {
        const int w = a.getWidth();
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < w; ++x)
            {
                bool matched = false;
                for (int dx = -1; dx <= 1 && ! matched; ++dx)
                {
                    const int mx = w - 1 - x + dx;
                    matched = mx >= 0 && mx < w && coloursNear (a.getPixelAt (x, y), b.getPixelAt (mx, y), 2);
                }

                if (! matched)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") 0x" << a.getPixelAt (x, y).toString()
                                                         << " has no mirror near 0x" << b.getPixelAt (w - 1 - x, y).toString();
            }
        return ::testing::AssertionSuccess();
    }

    juce::Image renderUndoRedo (const juce::String& componentId, int w = 40, int h = 20)
    {
        LookedButton<VkCLAF_UndoRedoButton> b ("Undo", w, h);
        b.button.setComponentID (componentId);
        return render (b.button, juce::Colour (0xff2f3337));
    }
}

TEST (UndoRedoButton, UndoMirrorsRedo)
{
    const auto undo = renderUndoRedo ("undo");
    const auto redo = renderUndoRedo ("redo");

    EXPECT_FALSE (imagesEqual (undo, redo)) << "the arrow is not symmetric";
    EXPECT_TRUE (mirrored (undo, redo));

    for (const auto* id : { "Undo", "undo ", "", "redo" })
        EXPECT_TRUE (imagesEqual (renderUndoRedo (id), redo)) << "\"" << id << "\"";
}

TEST (UndoRedoButton, IconFittedIntoTheBoxAndColouredByThePress)
{
    LookedButton<VkCLAF_UndoRedoButton> b ("Redo", 40, 20);
    b.button.setComponentID ("redo");

    auto icons = fillsOfColour (b.paint(), juce::Colour (menuTextOff));
    ASSERT_EQ (icons.size(), 1u);
    // Scaled by 14 / 351.724 into the box (4, 3, 32, 14) and centred on (20, 10).
    EXPECT_NEAR (icons[0].bounds.getHeight(), 14.0f, 0.01f);
    EXPECT_NEAR (icons[0].bounds.getWidth(), 512.0f * 14.0f / 351.724f, 0.01f);
    EXPECT_NEAR (icons[0].bounds.getCentreX(), 20.0f, 0.01f);
    EXPECT_NEAR (icons[0].bounds.getCentreY(), 10.0f, 0.01f);

    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (fillsOfColour (b.paint(), juce::Colour (menuTextOn)).size(), 1u);
    EXPECT_TRUE (fillsOfColour (*b.canvas, juce::Colour (menuTextOff)).empty());
}

TEST (UndoRedoButton, NoIconWhenTheBoxIsEmpty)
{
    for (auto [w, h] : { std::pair { 4, 20 }, { 40, 4 }, { 3, 3 } })
    {
        LookedButton<VkCLAF_UndoRedoButton> b ("Undo", w, h);
        b.button.setComponentID ("undo");
        EXPECT_TRUE (fillsOfColour (b.paint(), juce::Colour (menuTextOff)).empty()) << w << "x" << h;
    }

    LookedButton<VkCLAF_UndoRedoButton> b ("Undo", 5, 20);
    EXPECT_EQ (fillsOfColour (b.paint(), juce::Colour (menuTextOff)).size(), 1u) << "a box one pixel wide";
}

TEST (UndoRedoButton, BodyFromTheMenuBarColours)
{
    LookedButton<VkCLAF_UndoRedoButton> b ("Undo", 40, 20);
    const auto body = b.body();
    EXPECT_EQ (bodyAlpha (body), 230);
    EXPECT_EQ (body.bounds, juce::Rectangle<float> (0.5f, 0.5f, 39.0f, 19.0f));

    b.button.setEnabled (false);
    EXPECT_EQ (bodyAlpha (b.body()), 128);
}

//==============================================================================
// MIDI mute

TEST (MidiMuteButton, TextAlphaByToggleAndPointer)
{
    LookedButton<VkCLAF_MidiMuteLearnButton> b ("Midi Mute", 80, 22);
    OnDesktop desktop (b.button);

    auto glyphs = b.paint().context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (menuTextOff).withAlpha (juce::uint8 (243))) << "off";
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 13.0f);
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");

    desktop.pointerOver (true);
    EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (menuTextOff)) << "off under the pointer";

    b.button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (menuTextOn)) << "on under the pointer";

    desktop.pointerOver (false);
    b.button.setState (juce::Button::buttonDown);
    EXPECT_EQ (b.paint().context.glyphs()[0].colour(), juce::Colour (menuTextOn)) << "on, held down";
}

TEST (MidiMuteButton, BodyFollowsTheToggle)
{
    LookedButton<VkCLAF_MidiMuteLearnButton> b ("Midi Mute", 80, 22);
    EXPECT_EQ (bodyAlpha (b.body()), 230);

    b.button.setToggleState (true, juce::dontSendNotification);
    const auto on = b.body();
    EXPECT_EQ (bodyAlpha (on), 199) << "0xdd × 0.9 = 198.9";
    EXPECT_EQ (on.bounds, juce::Rectangle<float> (0.5f, 0.5f, 79.0f, 21.0f));
}

//==============================================================================
// A height-only resize redraws at the new height (the geometry is keyed on the full size).

TEST (ShadedLooks, HeightOnlyResizeRedrawsAtTheNewHeight)
{
    LookedButton<VkCLAF_MenuButton2> menu ("<", 60, 20);
    LookedButton<VkCLAF_UndoRedoButton> undo ("Undo", 60, 20);
    LookedButton<VkCLAF_MidiMuteLearnButton> mute ("Midi Mute", 60, 20);

    menu.paint();
    undo.paint();
    mute.paint();

    for (auto* button : { &menu.button, &undo.button, &mute.button })
        button->setSize (60, 30);

    EXPECT_EQ (menu.body().bounds.getHeight(), 29.0f);
    EXPECT_EQ (undo.body().bounds.getHeight(), 29.0f);
    EXPECT_EQ (mute.body().bounds.getHeight(), 29.0f);

    // The arrow is scaled by the new inner area (28 high: tip at y 14).
    const auto arrows = fillsOfColour (*menu.canvas, juce::Colour (menuTextOff).withAlpha (juce::uint8 (230)));
    ASSERT_EQ (arrows.size(), 1u);
    EXPECT_TRUE (hasPointNear (arrows[0].path, { 17.4f, 14.0f }, 0.001f));

    // The text area follows too: 0.69 × 28 = 19.32.
    EXPECT_FLOAT_EQ (mute.canvas->context.glyphs()[0].font.getHeight(), 19.0f);
}
