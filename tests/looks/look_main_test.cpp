// The main look: text buttons, alert windows (built and drawn, also asynchronously shown)
// and tooltips.
//
// Deliberate one-line faults these tests were shown to catch:
// - button text justified centredLeft instead of centred: TextButton.TextIsCentredInTheButton
// - yIndent 0: ButtonText.FontAndIndents (a button 2 high shows no text)
// - the icon's glyph no longer added to its path (no cut-out): AlertBox.IconCharacterIsCutOutOfItsShape
// - tooltip layout justified left instead of centred: Tooltip.LinesAreCentred

#include "LookBench.h"

#include <VkCLAF_Main.h>

using namespace LookBench;

namespace
{
    // One row of the size table. The expected font height is 0.8 of the button height, rounded: 28
    // gives 22.4 and so 22, 4 gives 3.2 and so 3. In rows where drawsText is false the height is
    // never compared, because there are no glyphs to loop over.
    struct ButtonTextCase
    {
        int width, height;
        bool connectedLeft, connectedRight;
        float fontHeight;
        bool drawsText;
    };

    // GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
    // the type. Without it a failing row would be printed as raw bytes.
    void PrintTo (const ButtonTextCase& c, std::ostream* os)
    {
        *os << c.width << "x" << c.height << (c.connectedLeft ? " left" : "") << (c.connectedRight ? " right" : "");
    }

    class ButtonText : public ::testing::TestWithParam<ButtonTextCase> {};
}

TEST_P (ButtonText, FontAndIndents)
{
    const auto& c = GetParam();
    VkCLAF_Main look;
    juce::TextButton button ("Go");
    button.setSize (c.width, c.height);
    // A joined side takes the smaller indent, and both divisions are integer ones. For a button 6
    // wide, 3 / 2 = 1 gives an indent of 3, while 3 / 4 = 0 gives 2. Two free sides therefore use
    // up all 6 pixels, but one joined side leaves a single pixel and the text is drawn.
    button.setConnectedEdges ((c.connectedLeft ? juce::Button::ConnectedOnLeft : 0)
                              | (c.connectedRight ? juce::Button::ConnectedOnRight : 0));
    Canvas canvas (c.width, c.height);

    // Only the text method is called, never the background, so every recorded glyph belongs to the
    // label.
    look.drawButtonText (canvas.g, button, false, false);

    const auto glyphs = canvas.context.glyphs();
    ASSERT_EQ (! glyphs.empty(), c.drawsText);

    for (const auto& glyph : glyphs)
    {
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), c.fontHeight);
        EXPECT_TRUE (glyph.font.isBold());
    }
}

// Indents: min(round(0.6 × font height), 2 + (min(w, h) / 2) / (connected ? 4 : 2)) each side.
INSTANTIATE_TEST_SUITE_P (Sizes, ButtonText, ::testing::Values (
    ButtonTextCase { 100, 28, false, false, 22.0f, true },    // round(22.4)
    ButtonTextCase { 100, 33, false, false, 26.0f, true },    // round(26.4)
    ButtonTextCase { 100, 10, false, false, 8.0f, true },
    ButtonTextCase { 16, 28, false, false, 22.0f, true },     // 6 + 6 leave 4
    ButtonTextCase { 8, 28, false, false, 22.0f, false },     // 4 + 4 leave nothing
    ButtonTextCase { 8, 28, true, true, 22.0f, true },        // 3 + 3
    ButtonTextCase { 6, 28, false, false, 22.0f, false },     // 3 + 3
    ButtonTextCase { 6, 28, true, false, 22.0f, true },       // 2 + 3
    ButtonTextCase { 5, 4, false, false, 3.0f, true },        // font height limits: 2 + 2
    ButtonTextCase { 4, 4, false, false, 3.0f, false },
    ButtonTextCase { 100, 3, false, false, 2.0f, true },      // yIndent 1 leaves a line 1 high
    ButtonTextCase { 100, 2, false, false, 2.0f, false }));   // yIndent 1 above and below leaves none

// What a user sees of the text's place: the ink of the label sits in the middle of the button,
// across and up and down, whether or not the button is joined to its neighbours.
TEST (TextButton, TextIsCentredInTheButton)
{
    VkCLAF_Main look;
    look.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    // JUCE resolves a Font to its typeface through the default look, so tests that examine real
    // ink install the look first. The guard is declared after the look and is therefore destroyed
    // before it, which keeps the default from pointing at a dead object.
    ScopedDefaultLook installed (look);

    for (int edges : { 0, (int) juce::Button::ConnectedOnLeft, (int) juce::Button::ConnectedOnRight })
    {
        juce::TextButton button ("Go");
        button.setConnectedEdges (edges);
        button.setSize (120, 28);
        Canvas canvas (120, 28, juce::Colours::black);

        look.drawButtonText (canvas.g, button, false, false);

        const auto ink = inkBounds (canvas.image, juce::Colours::black);
        ASSERT_FALSE (ink.isEmpty());
        // The tolerance of 2 leaves room for the uneven indents of a joined button. At 120 by 28 a
        // free side is indented by 2 + 14 / 2 = 9 and a joined one by 2 + 14 / 4 = 5, so the text
        // area of a button joined on the left runs from 5 to 111 and its centre is 58, not 60.
        // Joined on the right it is 62.
        EXPECT_NEAR (ink.getCentreX(), 60, 2) << ink.toString() << " edges " << edges;
        EXPECT_NEAR (ink.getCentreY(), 14, 3) << ink.toString();
    }
}

TEST (TextButton, TextStaysOnOneLine)
{
    VkCLAF_Main look;
    // At 40 high the font is 32 high, so this label cannot fit across 60 pixels at its natural
    // width. Equal baselines on all glyphs show that it was not wrapped onto a second line.
    juce::TextButton button ("one two three four five six seven eight");
    button.setSize (60, 40);
    Canvas canvas (60, 40);

    look.drawButtonText (canvas.g, button, false, false);

    const auto glyphs = canvas.context.glyphs();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE (glyphs.empty());
    for (const auto& glyph : glyphs)
        EXPECT_FLOAT_EQ (glyph.origin.y, glyphs.front().origin.y);
}

TEST (TextButton, StateChangesNothing)
{
    VkCLAF_Main look;
    // The four colours all differ, so a mix-up between on and off, or between text and fill, would
    // change the picture.
    look.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff303a50));
    look.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff8a3030));
    look.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffe0e0e0));
    look.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff20ff20));

    for (bool toggled : { false, true })
    {
        juce::TextButton button ("Play");
        button.setLookAndFeel (&look);
        button.setClickingTogglesState (true);
        button.setToggleState (toggled, juce::dontSendNotification);
        button.setSize (80, 28);
        // The reference picture is taken anew for each toggle state, because toggling does change
        // the colours. Only hovering, pressing and disabling must leave the picture as it is.
        const auto idle = render (button, juce::Colours::black);

        button.setState (juce::Button::buttonOver);
        EXPECT_TRUE (imagesEqual (render (button, juce::Colours::black), idle)) << "hovered";
        button.setState (juce::Button::buttonDown);
        EXPECT_TRUE (imagesEqual (render (button, juce::Colours::black), idle)) << "pressed";
        // Back to normal before disabling, so that the last comparison covers the disabled state
        // alone and not a button that is still held down.
        button.setState (juce::Button::buttonNormal);
        button.setEnabled (false);
        EXPECT_TRUE (imagesEqual (render (button, juce::Colours::black), idle)) << "disabled";

        // A flat fill to the very corner: no rounding, no outline.
        EXPECT_EQ (idle.getPixelAt (0, 0), juce::Colour (toggled ? 0xff8a3030 : 0xff303a50));
        button.setLookAndFeel (nullptr);
    }
}

TEST (TextButton, EditorColoursHideToggledOnText)
{
    VkCLAF_Main look;
    // The expected fill and text colours below both have an alpha of 0, so in the toggled state
    // neither can be seen. That is why the test reads the recorded drawing operations: a rendered
    // picture would show nothing to compare.
    applyEditorDefaultColours (look);
    juce::TextButton button ("On");
    button.setToggleState (true, juce::dontSendNotification);
    button.setSize (60, 28);
    Canvas canvas (60, 28);

    // Red is a marker for the colour argument. The fill checked below is not red, so the look
    // ignores this argument and looks the colour up itself.
    look.drawButtonBackground (canvas.g, button, juce::Colours::red, false, false);
    look.drawButtonText (canvas.g, button, false, false);

    const auto fills = canvas.context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_EQ (fills[0].colour(), juce::Colour (0x0035e3c3));
    EXPECT_EQ (fills[0].bounds, juce::Rectangle<float> (0.0f, 0.0f, 60.0f, 28.0f));

    const auto glyphs = canvas.context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (0x00e9fcf8));
}

TEST (TextButton, OwnColourServesTheBackgroundButNotTheText)
{
    VkCLAF_Main look;
    applyEditorDefaultColours (look);
    juce::Component parent;
    juce::TextButton button ("B");
    parent.addAndMakeVisible (button);
    parent.setColour (juce::TextButton::buttonColourId, juce::Colours::yellow);   // never inherited
    button.setSize (40, 20);

    // Draws into a new canvas on each call, so the operations of an earlier state cannot leak into
    // the next comparison. It returns the first fill colour and the first glyph colour; at()
    // throws if nothing was recorded, which fails the test instead of reading past the end.
    const auto drawn = [&]
    {
        Canvas canvas (40, 20);
        look.drawButtonBackground (canvas.g, button, juce::Colours::red, false, false);
        look.drawButtonText (canvas.g, button, false, false);
        return std::make_pair (canvas.context.fills().at (0).colour(), canvas.context.glyphs().at (0).colour());
    };

    // Neither the parent's yellow nor the red argument appears: with no colour of its own, the
    // button gets the look's fill.
    EXPECT_EQ (drawn(), std::make_pair (juce::Colour (0x0035e3c3), juce::Colour (0xbbffffff)));

    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff112233));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff445566));
    // The button's own fill colour has taken over, while its own text colour is passed over and
    // the label keeps the look's colour.
    EXPECT_EQ (drawn(), std::make_pair (juce::Colour (0xff112233), juce::Colour (0xbbffffff)));

    // Toggling switches both lookups to their "on" colours: the fill then comes from the button's
    // own buttonOnColourId and the text from the look's textColourOnId.
    button.setToggleState (true, juce::dontSendNotification);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff778899));
    EXPECT_EQ (drawn(), std::make_pair (juce::Colour (0xff778899), juce::Colour (0x00e9fcf8)));
}

TEST (TextButton, ButtonWithoutLookIsDrawnByTheDefaultLook)
{
    VkCLAF_Main look;
    look.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff224466));
    ScopedDefaultLook installed (look);

    juce::TextButton button ("X");
    button.setSize (30, 30);
    const auto image = render (button, juce::Colours::black);

    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff224466));
    EXPECT_EQ (image.getPixelAt (29, 29), juce::Colour (0xff224466));
}

namespace
{
    // What one button must be like. The result is the value the window reports when that button is
    // clicked, and the two lists hold keys that must and must not trigger it.
    struct ExpectedButton
    {
        juce::String text;
        int result;
        std::vector<juce::KeyPress> keys;
        std::vector<juce::KeyPress> notKeys;
    };

    // The three names are passed to the look in every case, but numButtons decides how many
    // buttons appear: with 0 or 4 there are none, whatever the names. In the other rows the last
    // button gives 0 and those before it count up from 1, so three buttons give 1, 2 and 0. When
    // two names start with the same letter, the first button keeps it as its shortcut.
    struct AlertCase
    {
        const char* label;
        int numButtons;
        juce::String b1, b2, b3;
        std::vector<ExpectedButton> buttons;
    };

    void PrintTo (const AlertCase& c, std::ostream* os) { *os << c.label; }

    // Picks the text buttons out of the window's children, in child order. The tests match them by
    // index against the expected lists, so this order matters. The pointers belong to the window
    // and die with it.
    std::vector<juce::TextButton*> buttonsOf (juce::AlertWindow& window)
    {
        std::vector<juce::TextButton*> buttons;
        for (auto* child : window.getChildren())
            if (auto* b = dynamic_cast<juce::TextButton*> (child))
                buttons.push_back (b);
        return buttons;
    }

    const juce::KeyPress escape (juce::KeyPress::escapeKey), enter (juce::KeyPress::returnKey);
    // A key without modifiers. JUCE ignores letter case when it compares such keys, so "Yes" and
    // "yes" compete for the same shortcut.
    juce::KeyPress key (char c) { return juce::KeyPress (c, 0, 0); }

    class AlertButtons : public ::testing::TestWithParam<AlertCase> {};
}

TEST_P (AlertButtons, ResultsAndShortcuts)
{
    const auto& c = GetParam();
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);

    // The look hands back a raw pointer that the caller owns. As a local declared after the look
    // and the guard, the window is destroyed while both still exist.
    std::unique_ptr<juce::AlertWindow> window (look.createAlertWindow ("Title", "Message", c.b1, c.b2, c.b3,
                                                                       juce::MessageBoxIconType::QuestionIcon,
                                                                       c.numButtons, nullptr));
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->findColour (juce::TextButton::buttonColourId), juce::Colour (0x00000000));
    EXPECT_EQ (window->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0x00000000));

    const auto buttons = buttonsOf (*window);
    // Stops here on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ (buttons.size(), c.buttons.size());

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const auto& expected = c.buttons[i];
        EXPECT_EQ (buttons[i]->getButtonText(), expected.text);
        // An AlertWindow stores each button's return value as its command ID, so the result can be
        // read without showing the window or clicking.
        EXPECT_EQ (buttons[i]->getCommandID(), expected.result) << expected.text;
        for (const auto& k : expected.keys)
            EXPECT_TRUE (buttons[i]->isRegisteredForShortcut (k)) << expected.text << " " << k.getTextDescription();
        for (const auto& k : expected.notKeys)
            EXPECT_FALSE (buttons[i]->isRegisteredForShortcut (k)) << expected.text << " " << k.getTextDescription();
    }
}

INSTANTIATE_TEST_SUITE_P (Counts, AlertButtons, ::testing::Values (
    AlertCase { "one", 1, "OK", "", "", { { "OK", 0, { escape, enter }, {} } } },
    AlertCase { "okCancel", 2, "OK", "Cancel", "",
                { { "OK", 1, { enter, key ('o') }, { escape } }, { "Cancel", 0, { escape, key ('c') }, { enter } } } },
    AlertCase { "sameLetter", 2, "Yes", "yes", "",
                { { "Yes", 1, { enter, key ('y') }, {} }, { "yes", 0, { escape }, { key ('y') } } } },
    AlertCase { "three", 3, "Save", "Discard", "Cancel",
                { { "Save", 1, { key ('s') }, { enter } }, { "Discard", 2, { key ('d') }, {} },
                  { "Cancel", 0, { escape }, { key ('c') } } } },
    AlertCase { "threeSameLetter", 3, "Save", "save", "Cancel",
                { { "Save", 1, { key ('s') }, {} }, { "save", 2, {}, { key ('s') } }, { "Cancel", 0, { escape }, {} } } },
    AlertCase { "none", 0, "OK", "Cancel", "", {} },
    AlertCase { "four", 4, "A", "B", "C", {} }));

TEST (AlertWindow, KeepsTheFrameworkLayout)
{
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);

    std::unique_ptr<juce::AlertWindow> ours (look.createAlertWindow ("Title", "Overwrite existing file?", "OK", "Cancel", {},
                                                                     juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    // The qualified name bypasses the look's override and runs the base class version on the same
    // object. Both windows thus use the same fonts and button height, and any difference in bounds
    // comes from the override itself.
    std::unique_ptr<juce::AlertWindow> plain (look.juce::LookAndFeel_V2::createAlertWindow ("Title", "Overwrite existing file?", "OK", "Cancel", {},
                                                                                            juce::MessageBoxIconType::WarningIcon, 2, nullptr));

    EXPECT_EQ (ours->getBounds(), plain->getBounds());
    const auto a = buttonsOf (*ours), b = buttonsOf (*plain);
    ASSERT_EQ (a.size(), 2u);
    for (size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ (a[i]->getBounds(), b[i]->getBounds());
        EXPECT_EQ (a[i]->getHeight(), 28);
    }
}

TEST (AlertWindow, FontsFollowTheButtonHeight)
{
    VkCLAF_Main look;
    EXPECT_EQ (look.getAlertWindowButtonHeight(), 28);
    EXPECT_EQ (look.getAlertBoxWindowFlags(), 0x101);

    // Overriding only the button height shows that the font methods call the virtual method and
    // don't rely on a fixed 28. The factors are 0.4 for the title, 0.7 for the message and 0.5 for
    // the general font: 28 gives 11.2, 19.6 and 14, and 40 gives 16, 28 and 20.
    struct TallerButtons : VkCLAF_Main
    {
        int getAlertWindowButtonHeight() override { return 40; }
    } taller;

    for (auto [l, title, message, general] : { std::tuple<VkCLAF_Main*, float, float, float> { &look, 11.2f, 19.6f, 14.0f },
                                               { &taller, 16.0f, 28.0f, 20.0f } })
    {
        for (auto [font, height] : { std::pair<juce::Font, float> { l->getAlertWindowTitleFont(), title },
                                     { l->getAlertWindowMessageFont(), message },
                                     { l->getAlertWindowFont(), general } })
        {
            EXPECT_EQ (font.getTypefaceName(), "Robot Medium");
            EXPECT_TRUE (font.isBold());
            EXPECT_FLOAT_EQ (font.getHeight(), height);
        }
    }
}

namespace
{
    // Draws the alert box of a window of the given icon type straight through the look.
    struct DrawnAlert
    {
        std::vector<DrawOp> ops;
        float firstGlyphX = 0.0f;
    };

    // The tests below depend on these sizes: a window 400 by 100 with a text area 300 by 30 at
    // (20, 30). The size is set after the window is built, which replaces the one worked out from
    // its contents. The number of buttons is a parameter because it affects the size of the icon.
    DrawnAlert drawAlert (VkCLAF_Main& look, juce::MessageBoxIconType type, int numButtons = 1)
    {
        std::unique_ptr<juce::AlertWindow> window (look.createAlertWindow ("T", "M", "A", "B", "C", type, numButtons, nullptr));
        window->setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xff204060));
        window->setColour (juce::AlertWindow::textColourId, juce::Colour (0xffddeeff));
        window->setSize (400, 100);

        juce::AttributedString text;
        text.setJustification (juce::Justification::topLeft);
        text.append ("Hello", juce::Font (15.0f));
        juce::TextLayout layout;
        layout.createLayout (text, 300.0f);

        Canvas canvas (400, 100);
        look.drawAlertBox (canvas.g, *window, { 20, 30, 300, 30 }, layout);

        DrawnAlert result;
        // Copied out because the canvas ends with this function. If no glyph was drawn,
        // firstGlyphX stays 0.
        result.ops = canvas.context.ops;
        const auto glyphs = canvas.context.glyphs();
        if (! glyphs.empty())
            result.firstGlyphX = glyphs.front().origin.x;
        return result;
    }

    // Returns the first operation of that colour that is not a glyph, or null if there is none.
    // The pointer leads into the caller's vector, so the vector must stay alive and unchanged
    // while it is used; callers keep the DrawnAlert in a local variable.
    const DrawOp* findFill (const std::vector<DrawOp>& ops, juce::Colour colour)
    {
        for (const auto& op : ops)
            if (op.kind != DrawOp::Kind::glyph && op.colour() == colour)
                return &op;
        return nullptr;
    }
}

TEST (AlertBox, TextMovesRightBy80WithAnIcon)
{
    VkCLAF_Main look;
    const auto plain = drawAlert (look, juce::MessageBoxIconType::NoIcon);
    const auto withIcon = drawAlert (look, juce::MessageBoxIconType::InfoIcon);

    EXPECT_GE (plain.firstGlyphX, 20.0f);
    EXPECT_LT (plain.firstGlyphX, 23.0f);
    // The two drawings differ only in the icon type, so the difference is the room made for the
    // icon: text that starts near 20 starts near 100.
    EXPECT_FLOAT_EQ (withIcon.firstGlyphX - plain.firstGlyphX, 80.0f);
}

TEST (AlertBox, BackgroundSheenAndNoOutline)
{
    VkCLAF_Main look;
    const auto drawn = drawAlert (look, juce::MessageBoxIconType::NoIcon);

    ASSERT_FALSE (drawn.ops.empty());
    EXPECT_EQ (drawn.ops.front().colour(), juce::Colour (0xff204060));
    EXPECT_EQ (drawn.ops.front().bounds, juce::Rectangle<float> (0.0f, 0.0f, 400.0f, 100.0f));

    // The last thing drawn is the sheen; nothing outlines the box.
    const auto& sheen = drawn.ops.back();
    // A nearly transparent white, with an alpha of 17 out of 255. The points below show that the
    // sheen reaches 220 along the top edge but only 40 along the bottom, so its right side slants.
    EXPECT_EQ (sheen.colour(), juce::Colour (0x11ffffff));
    for (auto p : { juce::Point<float> (0.0f, 0.0f), { 220.0f, 0.0f }, { 40.0f, 100.0f }, { 0.0f, 100.0f } })
        EXPECT_TRUE (hasPointNear (sheen.path, p)) << p.toString();

    for (const auto& op : drawn.ops)
        EXPECT_NE (op.colour(), look.findColour (juce::AlertWindow::outlineColourId));
}

TEST (AlertBox, IconsTheirColoursAndSquare)
{
    VkCLAF_Main look;

    for (auto [type, colour] : { std::pair { juce::MessageBoxIconType::WarningIcon, 0x55ff5555u },
                                 { juce::MessageBoxIconType::InfoIcon, 0x605555ffu },
                                 { juce::MessageBoxIconType::QuestionIcon, 0x40b69900u } })
    {
        // Window 100 high: icon 120, from -12. With three buttons the text area (30 high) limits it to 80.
        for (auto [buttons, size] : { std::pair { 1, 120.0f }, { 3, 80.0f } })
        {
            const auto drawn = drawAlert (look, type, buttons);
            const auto* icon = findFill (drawn.ops, juce::Colour (colour));
            ASSERT_NE (icon, nullptr);
            // The square starts a tenth of its size outside the window. For 120 that means -12 to
            // 108, beyond the bottom of the window at 100; for 80 it means -8 to 72.
            EXPECT_NEAR (icon->bounds.getX(), -size / 10.0f, 0.6f);
            EXPECT_NEAR (icon->bounds.getBottom(), size - size / 10.0f, 0.6f);
            // Under the even-odd rule a glyph added inside the shape becomes a hole. With non-zero
            // winding it could be filled along with the shape and vanish.
            EXPECT_FALSE (icon->path.isUsingNonZeroWinding());
        }
    }
}

// The icon's character is cut out of its shape: where the glyph lies, the box shows through.
TEST (AlertBox, IconCharacterIsCutOutOfItsShape)
{
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);

    const auto draw = [&look] (juce::MessageBoxIconType type)
    {
        std::unique_ptr<juce::AlertWindow> window (look.createAlertWindow ("T", "M", "OK", {}, {}, type, 1, nullptr));
        window->setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xff204060));
        window->setSize (400, 100);
        // An empty layout, so that two pictures can differ only where the icon was painted.
        juce::TextLayout noText;
        Canvas canvas (400, 100);
        look.drawAlertBox (canvas.g, *window, { 20, 30, 300, 30 }, noText);
        return canvas.image;
    };

    const auto plain = draw (juce::MessageBoxIconType::NoIcon);

    // Window 100 high: the icon square is 120 wide from -12, so its centre is (48, 48).
    for (auto type : { juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::InfoIcon,
                       juce::MessageBoxIconType::QuestionIcon })
    {
        const auto withIcon = draw (type);
        int shape = 0, cutOut = 0;

        // Counts 36 by 70 pixels, 2520 in all, around the middle of the icon. A pixel equal to the
        // picture without an icon counts as cut out; one at a glyph's edge that is only partly
        // covered counts as shape.
        for (int y = 20; y < 90; ++y)
            for (int x = 30; x < 66; ++x)
                (withIcon.getPixelAt (x, y) == plain.getPixelAt (x, y) ? cutOut : shape)++;

        // The character's stroke is several pixels wide; the shape still covers most of the middle.
        EXPECT_GT (cutOut, 150) << "icon " << (int) type;
        EXPECT_GT (shape, cutOut) << "icon " << (int) type;
    }
}

TEST (AlertBox, AsynchronousMessageBoxIsBuiltAndDrawnByTheDefaultLook)
{
    VkCLAF_Main look;
    applyEditorDefaultColours (look);
    ScopedDefaultLook installed (look);

    // No button gives -1, so it marks that the callback has not run yet; the wait at the end
    // relies on this.
    int result = -1;
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle ("Save")
                                      .withMessage ("Overwrite existing file?")
                                      .withButton ("OK")
                                      .withButton ("Cancel"),
                                  [&result] (int r) { result = r; });

    juce::AlertWindow* box = nullptr;
    // The box becomes modal only once messages are handled, so the loop has to be pumped until it
    // appears. The cast gives null for no modal component as well as for one of another type, and
    // the wait goes on in both cases.
    ASSERT_TRUE (pumpMessagesUntil ([&box]
    {
        box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        return box != nullptr;
    }));

    // Built by this look: transparent button colours, buttons 28 high, the look's fonts.
    EXPECT_EQ (box->findColour (juce::TextButton::buttonColourId), juce::Colour (0x00000000));
    const auto buttons = buttonsOf (*box);
    ASSERT_EQ (buttons.size(), 2u);
    EXPECT_EQ (buttons[0]->getHeight(), 28);

    const auto image = render (*box, juce::Colours::black);
    const juce::Colour background (0x90006a6c);
    // The background is translucent, so the expected pixel is a blend over the black canvas: with
    // an alpha of 144 out of 255, green 106 becomes about 60 and blue 108 about 61. The comparison
    // allows for rounding.
    EXPECT_TRUE (coloursNear (image.getPixelAt (box->getWidth() - 2, box->getHeight() / 2),
                              juce::Colours::black.overlaidWith (background)));

    // The second of two buttons gives 0. The box pointer is not used after this click, since the
    // window is on its way out.
    box->triggerButtonClick ("Cancel");
    EXPECT_TRUE (pumpMessagesUntil ([&result] { return result >= 0; }));
    EXPECT_EQ (result, 0);
}

TEST (AlertBox, OpenMessageBoxOutlivesItsLook)
{
    // Both variables are declared outside the inner block because they are needed after the look
    // is gone: the callback writes to result through a reference, and the SafePointer turns null
    // if the box is deleted.
    int result = -1;
    juce::Component::SafePointer<juce::Component> box;

    {
        VkCLAF_Main look;
        ScopedDefaultLook installed (look);
        juce::AlertWindow::showAsync (juce::MessageBoxOptions().withTitle ("About").withMessage ("VK-Korvix_free").withButton ("OK"),
                                      [&result] (int r) { result = r; });
        ASSERT_TRUE (pumpMessagesUntil ([&box]
        {
            box = juce::Component::getCurrentlyModalComponent();
            return box != nullptr;
        }));
    }   // the editor closes: its look is released and destroyed while the box is open

    ASSERT_NE (box, nullptr);
    render (*box, juce::Colours::black);   // now drawn by the framework's own look
    // The cast to a reference throws if the component is not an alert window, so a wrong type
    // fails the test here.
    dynamic_cast<juce::AlertWindow&> (*box).triggerButtonClick ("OK");
    EXPECT_TRUE (pumpMessagesUntil ([&result] { return result >= 0; }));
    EXPECT_EQ (result, 0);
}

namespace
{
    // The centre is (500, 400), which decides on which side of the pointer a tip is placed. The
    // size of the tip depends on the font, so the tests express positions through the measured
    // width and height.
    const juce::Rectangle<int> screen (0, 0, 1000, 800);
    const juce::String tip ("Clock division");
}

TEST (Tooltip, RightOfAndBelowTheCentreLiesUpAndLeft)
{
    VkCLAF_Main look;
    const auto r = look.getTooltipBounds (tip, { 700, 600 }, screen);

    // The tip ends 12 pixels left of the pointer and 6 above it: for (700, 600) its right edge is
    // at 688 and its bottom at 594, whatever its size.
    EXPECT_EQ (r.getX(), 700 - (r.getWidth() + 12));
    EXPECT_EQ (r.getY(), 600 - (r.getHeight() + 6));
}

TEST (Tooltip, LeftOfOrAboveTheCentreLiesDownAndRight)
{
    VkCLAF_Main look;

    for (auto p : { juce::Point<int> (100, 100), { 500, 400 } })   // the centre itself counts as left and above
    {
        const auto r = look.getTooltipBounds (tip, p, screen);
        // Here the tip starts 24 pixels right of the pointer and 6 below it, so (100, 100) gives
        // (124, 106) and the centre gives (524, 406).
        EXPECT_EQ (r.getX(), p.x + 24) << p.toString();
        EXPECT_EQ (r.getY(), p.y + 6) << p.toString();
    }
}

// What shows: the text with a margin of about 7 pixels on each side and 3 above and below.
TEST (Tooltip, TextHasItsMarginsInTheBox)
{
    VkCLAF_Main look;
    look.setColour (juce::TooltipWindow::backgroundColourId, juce::Colours::black);
    look.setColour (juce::TooltipWindow::textColourId, juce::Colours::white);
    ScopedDefaultLook installed (look);

    const auto r = look.getTooltipBounds (tip, { 100, 100 }, screen);
    // The canvas has exactly the size that getTooltipBounds worked out, so measuring and drawing
    // are checked against each other.
    Canvas canvas (r.getWidth(), r.getHeight());
    look.drawTooltip (canvas.g, tip, r.getWidth(), r.getHeight());
    const auto ink = inkBounds (canvas.image, juce::Colours::black);

    ASSERT_FALSE (ink.isEmpty());
    EXPECT_NEAR (ink.getX(), 7, 2) << ink.toString() << " in " << r.toString();
    EXPECT_NEAR (r.getWidth() - ink.getRight(), 7, 2) << ink.toString() << " in " << r.toString();
    EXPECT_GE (ink.getY(), 3);
    EXPECT_LE (ink.getBottom(), r.getHeight() - 3);
    // 13 for the line, 3 + 3 for the margins and 4 to spare for the font's line spacing; a second
    // line would go over this.
    EXPECT_LT (r.getHeight(), 13 + 6 + 4);   // one line of the 13-pixel font
}

TEST (Tooltip, LayoutIsBoldThirteenInTheGivenColour)
{
    const auto layout = VkCLAF_Main::makeTooltipLayout (tip, juce::Colours::red);

    ASSERT_GT (layout.getNumLines(), 0);
    const auto& run = *layout.getLine (0).runs.getFirst();
    EXPECT_FLOAT_EQ (run.font.getHeight(), 13.0f);
    EXPECT_TRUE (run.font.isBold());
    EXPECT_EQ (run.colour, juce::Colours::red);
}

TEST (Tooltip, LongTextWrapsWithin400)
{
    // 400 characters are far wider than 400 pixels in a font 13 high, so the text has to wrap.
    const auto layout = VkCLAF_Main::makeTooltipLayout (juce::String::repeatedString ("word ", 80), juce::Colours::black);
    EXPECT_LE (layout.getWidth(), 400.0f);
    EXPECT_GT (layout.getNumLines(), 1);
}

// A short line above a long one: each line of the tooltip is centred in it.
TEST (Tooltip, LinesAreCentred)
{
    VkCLAF_Main look;
    look.setColour (juce::TooltipWindow::backgroundColourId, juce::Colours::black);
    look.setColour (juce::TooltipWindow::textColourId, juce::Colours::white);
    ScopedDefaultLook installed (look);

    const juce::String text ("Go\nA much longer second line of the tip");
    const auto bounds = look.getTooltipBounds (text, { 10, 10 }, screen);
    Canvas canvas (bounds.getWidth(), bounds.getHeight());
    look.drawTooltip (canvas.g, text, bounds.getWidth(), bounds.getHeight());

    // Only the upper half of the box is searched, where the short first line lies. The width check
    // confirms that no ink of the long line got in. Justified left, "Go" would sit near the left
    // margin, far from the middle.
    const auto firstLine = inkBounds (canvas.image, juce::Colours::black,
                                      { 0, 0, bounds.getWidth(), bounds.getHeight() / 2 });
    ASSERT_FALSE (firstLine.isEmpty());
    EXPECT_LT (firstLine.getWidth(), bounds.getWidth() / 4);
    EXPECT_NEAR (firstLine.getCentreX(), bounds.getWidth() / 2, 2) << firstLine.toString();
}

TEST (Tooltip, StaysInsideASmallArea)
{
    VkCLAF_Main look;
    // Too small for the text in both directions. Since the result must lie inside and also be 60
    // by 12, it can only be the area itself. The points include both sides of the centre (40, 26)
    // and places far outside, so either placement has to be pulled back in.
    const juce::Rectangle<int> area (10, 20, 60, 12);

    for (auto p : { juce::Point<int> (15, 22), { 65, 30 }, { 500, 500 }, { -500, -500 } })
    {
        const auto r = look.getTooltipBounds ("A rather long tooltip text", p, area);
        EXPECT_TRUE (area.contains (r)) << r.toString() << " for " << p.toString();
        EXPECT_EQ (r.getWidth(), 60);
        EXPECT_EQ (r.getHeight(), 12);
    }
}

TEST (Tooltip, FlatFillInTheLooksOwnColours)
{
    VkCLAF_Main look;
    look.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xff335577));
    look.setColour (juce::TooltipWindow::textColourId, juce::Colour (0xffffcc00));
    // The check of the typeface style at the end needs this, as the typeface is supplied by the
    // default look.
    ScopedDefaultLook installed (look);
    Canvas canvas (120, 24);

    look.drawTooltip (canvas.g, "Tip", 120, 24);

    EXPECT_EQ (canvas.image.getPixelAt (0, 0), juce::Colour (0xff335577));
    EXPECT_EQ (canvas.image.getPixelAt (119, 23), juce::Colour (0xff335577));

    const auto glyphs = canvas.context.glyphs();
    // One glyph for each letter of "Tip", which also shows that the text was neither shortened nor
    // drawn twice.
    ASSERT_EQ (glyphs.size(), 3u);
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (0xffffcc00));
    EXPECT_EQ (glyphs[0].font.getTypefacePtr()->getStyle(), "Medium");
}
