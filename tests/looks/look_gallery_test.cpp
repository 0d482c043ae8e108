// Writes PNGs of every look's controls in their states into <build>/gallery, for a person to
// look at. Not compared with anything: the checks are in the other look tests.

#include "ButtonBench.h"
#include "GallerySheet.h"
#include "LookBench.h"

#include <VkCLAF_ArrowButton.h>
#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_FlatSlider.h>
#include <VkCLAF_GridButton.h>
#include <VkCLAF_GridButton2.h>
#include <VkCLAF_LfoButton.h>
#include <VkCLAF_LockButton.h>
#include <VkCLAF_LockButton2.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_MenuButton.h>
#include <VkCLAF_ModSourceButton.h>
#include <VkCLAF_StepBehaveButton.h>
#include <VkCLAF_StepButton.h>
#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_OctSlider.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkCLAF_StepLed.h>
#include <VkCLAF_StepLed2.h>
#include <VkCLAF_StepLedLabel.h>
#include <VkCLAF_TextLabel.h>
#include <VkCLAF_VeloSlider.h>
#include <VkCLAF_VerticalSlider.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>
#include <VkKorvix_CLAF_NoteDispLabel.h>

using namespace LookBench;
using GallerySheet::Sheet;

// Draws the same sample in a font built from each name and prints beside it the typeface the name
// really resolved to, so a silent fallback shows up in the picture. The near misses, such as
// "Roboto Bold" and "robot bold", show how exactly a name must match.
TEST (Gallery, Fonts)
{
    VkCLAF_Main look;
    // JUCE asks the default look for a font's typeface, so the look has to be installed before the
    // first Font is drawn or queried. It is declared after the look and therefore ends before the
    // look is destroyed.
    ScopedDefaultLook installed (look);
    Sheet sheet (560, 330);

    // Ten names at 32 pixels each take the rows from 8 to 328, which just fits the sheet height of
    // 330. Another name needs a taller sheet.
    int y = 8;
    for (const auto* name : { "Robot Bold", "Robot Black", "Robot Medium", "Robot Medium Italic", "Robot Regular",
                              "Robot Bold Italic", "Gloria", "Roboto Bold", "robot bold", "" })
    {
        const juce::Font font (name, 22.0f, juce::Font::plain);
        sheet.caption (juce::String ("\"") + name + "\" -> " + font.getTypefacePtr()->getName() + " "
                           + font.getTypefacePtr()->getStyle(), 8, y + 4, 220);
        sheet.g.setColour (juce::Colours::white);
        sheet.g.setFont (font);
        sheet.g.drawText ("REZA 0123 Hexagon", 230, y, 320, 30, juce::Justification::centredLeft);
        y += 32;
    }

    // The one expectation of the test: it fails when the picture can't be written, whatever the
    // picture shows.
    EXPECT_TRUE (sheet.save ("fonts.png"));
}

// Paints the same set of text buttons under two instances of one look class, the first given the
// editor's default colours and the second left as constructed, so that differences between the
// rows come from the colours alone.
TEST (Gallery, MainLookTextButtons)
{
    VkCLAF_Main editorLook, plainLook;
    applyEditorDefaultColours (editorLook);
    ScopedDefaultLook installed (editorLook);
    Sheet sheet (560, 250);

    const auto row = [&sheet] (juce::LookAndFeel& look, const juce::String& title, int y)
    {
        sheet.caption (title, 8, y);
        int x = 8;
        struct State { const char* text; bool on; bool enabled; int w; int h; };
        // Widths plus gaps of 8 put the last button at x = 438, and with its width of 120 it ends
        // at 558 on a sheet 560 wide. The tallest button is 40, so a row with its caption takes 58
        // pixels, less than the 72 between the two rows.
        for (const auto& s : { State { "Preset", false, true, 90, 28 }, State { "On", true, true, 60, 28 },
                               State { "Disabled", false, false, 90, 28 }, State { "Small", false, true, 60, 17 },
                               State { "Tall 40", false, true, 90, 40 }, State { "a long text that is squeezed", false, true, 120, 24 } })
        {
            juce::TextButton button (s.text);
            button.setLookAndFeel (&look);
            // Setting the toggle without a notification changes what is painted and runs no click
            // or state listeners.
            button.setToggleState (s.on, juce::dontSendNotification);
            button.setEnabled (s.enabled);
            button.setSize (s.w, s.h);
            sheet.place (button, x, y + 18);
            // JUCE expects a look to have no components left using it when it is destroyed, so the
            // button lets go of the look as soon as it has been painted.
            button.setLookAndFeel (nullptr);
            x += s.w + 8;
        }
    };

    row (editorLook, "editor's default look: transparent buttons, text 0xbbffffff (toggled-on text invisible)", 8);
    row (plainLook, "framework's dark scheme", 80);

    sheet.caption ("connected edges", 8, 160);
    int x = 8;
    // The element type is spelled out because a single flag has the enum's type while two flags
    // joined with | give an int, and a plain braced list couldn't deduce one type from both.
    for (int edges : std::initializer_list<int> { juce::Button::ConnectedOnRight, juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight,
                       juce::Button::ConnectedOnLeft })
    {
        juce::TextButton button ("Clk");
        button.setLookAndFeel (&plainLook);
        button.setConnectedEdges (edges);
        button.setSize (40, 28);
        sheet.place (button, x, 178);
        button.setLookAndFeel (nullptr);
        // One pixel more than the button width, so the three buttons stand almost edge to edge and
        // the squared, connected sides can be seen meeting.
        x += 41;
    }

    EXPECT_TRUE (sheet.save ("main_text_buttons.png"));
}

// Works in two passes: all windows are created and measured first, because the sheet needs its
// final size when it is constructed, and are then painted one below the other.
TEST (Gallery, MainLookAlertBoxes)
{
    VkCLAF_Main look;
    applyEditorDefaultColours (look);
    ScopedDefaultLook installed (look);

    struct Box { juce::MessageBoxIconType type; const char* title; const char* message; int buttons; };
    // Owns the windows, which the look hands over as raw pointers. Being declared after the look,
    // the vector is destroyed first, so no window outlives the look that made it.
    std::vector<std::unique_ptr<juce::AlertWindow>> windows;
    // The start value of 16 leaves room for a margin of 8 on both sides. The height grows by each
    // window's height plus 16, the same step the painting loop uses, so the last window can't run
    // off the sheet.
    int width = 16, height = 16;

    for (const auto& b : { Box { juce::MessageBoxIconType::QuestionIcon, "Save", "Overwrite existing file?", 2 },
                           Box { juce::MessageBoxIconType::WarningIcon, "Open Preset Folder", "Preset folder not found", 1 },
                           Box { juce::MessageBoxIconType::InfoIcon, "About", "VK-Korvix_free 1.0.0", 1 },
                           Box { juce::MessageBoxIconType::NoIcon, "Message", "A message box without an icon", 3 } })
    {
        // All three button texts are passed for every box, and b.buttons says how many buttons are
        // wanted. The null is the associated component: these boxes belong to no other component.
        windows.emplace_back (look.createAlertWindow (b.title, b.message, "OK", "Cancel", "Later", b.type, b.buttons, nullptr));
        width = juce::jmax (width, windows.back()->getWidth() + 16);
        height += windows.back()->getHeight() + 16;
    }

    Sheet sheet (width, height);
    int y = 8;
    for (auto& window : windows)
    {
        sheet.place (*window, 8, y);
        y += window->getHeight() + 16;
    }

    EXPECT_TRUE (sheet.save ("main_alert_boxes.png"));
}

// Asks the look where a tooltip belongs for four pointer positions and paints it there, with the
// pointer marked, so that the placement can be judged against the area's edges.
TEST (Gallery, MainLookTooltips)
{
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);
    Sheet sheet (640, 360);
    const juce::Rectangle<int> area (20, 20, 600, 320);

    sheet.g.setColour (juce::Colour (0xff2a2a2a));
    sheet.g.drawRect (area);
    sheet.caption ("tooltips placed around the pointer (red) in each quarter of the area", 24, 24, 500);

    // The area runs from 20 to 620 across and from 20 to 340 down, so its centre is (320, 180) and
    // each of these points lies in a different quarter.
    for (auto p : { juce::Point<int> (150, 100), { 480, 100 }, { 150, 260 }, { 480, 260 } })
    {
        const auto tipText = juce::String ("Tip at ") + p.toString();
        const auto bounds = look.getTooltipBounds (tipText, p, area);

        {
            // Keeps the moved origin and the clip inside this block. The red dot below is given in
            // sheet coordinates and would land in the wrong place if they were still in force.
            juce::Graphics::ScopedSaveState state (sheet.g);
            // drawTooltip is given just a width and a height and draws from (0, 0), so the origin
            // is moved to the position the look chose. The clip then cuts off whatever it paints
            // beyond its own bounds.
            sheet.g.setOrigin (bounds.getPosition());
            sheet.g.reduceClipRegion (0, 0, bounds.getWidth(), bounds.getHeight());
            look.drawTooltip (sheet.g, tipText, bounds.getWidth(), bounds.getHeight());
        }

        sheet.g.setColour (juce::Colours::red);
        // Subtracting half of the dot's size of 4 centres it on the pointer position.
        sheet.g.fillEllipse (static_cast<float> (p.x) - 2.0f, static_cast<float> (p.y) - 2.0f, 4.0f, 4.0f);
    }

    EXPECT_TRUE (sheet.save ("main_tooltips.png"));
}

// Calls the menu drawing methods directly, in the order a real menu would need them: background,
// section header, then the items from top to bottom. No popup window is opened.
TEST (Gallery, MainLookAsMenuLook)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    // A second instance carries the menu colours, so the default look, which also serves the sheet
    // while it is in use, stays without them.
    VkCLAF_Main menuLook;
    applyEditorMenuColours (menuLook);
    Sheet sheet (300, 250);

    sheet.caption ("main menu drawn by the menu look (framework drawing, border 0)", 8, 6, 290);
    const int left = 8, top = 26, width = 260, itemHeight = 22;
    {
        // The background is drawn from (0, 0) and needs a moved origin, whereas the header and the
        // items receive their rectangle in sheet coordinates. The state must therefore be restored
        // before they are drawn.
        juce::Graphics::ScopedSaveState state (sheet.g);
        sheet.g.setOrigin (left, top);
        sheet.g.reduceClipRegion (0, 0, width, 200);
        menuLook.drawPopupMenuBackground (sheet.g, width, 200);
    }

    // Starting below the look's own border keeps the rows in the right place if the border size
    // changes. The header, six texts of 22 and a separator of 8 need 162 of the 200 pixels of
    // background.
    int y = top + menuLook.getPopupMenuBorderSize();
    menuLook.drawPopupMenuSectionHeader (sheet.g, { left, y, width, itemHeight }, "Presets");
    y += itemHeight;

    struct Item { const char* text; bool separator, highlighted, sub; };
    for (const auto& item : { Item { "Save", false, false, false }, Item { "Save as...", false, true, false },
                              Item { "Initialize All Param Values", false, false, false }, Item { "", true, false, false },
                              Item { "Set Preset Folder Location", false, false, false }, Item { "Open Preset Folder", false, false, false },
                              Item { "Factory", false, false, true } })
    {
        const int h = item.separator ? 8 : itemHeight;
        // The fixed arguments stand for active (true), not ticked (false), no shortcut text, no
        // icon and no text colour of its own.
        menuLook.drawPopupMenuItem (sheet.g, { left, y, width, h }, item.separator, true, item.highlighted, false, item.sub,
                                    item.text, {}, nullptr, nullptr);
        y += h;
    }

    EXPECT_TRUE (sheet.save ("main_menu.png"));
}

namespace
{
    // Colours set on the box itself are found before those of its look, so the boxes get the
    // panel's colours even though the look carries the editor's menu colours.
    void panelComboColours (juce::ComboBox& box)
    {
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff1b2326));
        box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff3c4a4f));
        box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffd7e3e6));
    }
}

// Shows the two halves of a combo box separately: closed boxes as real components, and the open
// list by calling the look's menu methods, since an opened list would be a window of its own.
TEST (Gallery, FlatMenuBoxesAndList)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_FlatMenu look;
    applyEditorMenuColours (look);
    Sheet sheet (520, 400);

    sheet.caption ("flat menu boxes: heights 17, 20, 25, 30; the last one disabled", 8, 6, 500);
    int x = 8;
    // Just the first row names its type; the rows after it are converted to the same tuple of
    // text, width, height and enabled flag. Every row must therefore keep that order.
    for (auto [text, w, h, enabled] : { std::tuple { "1/16", 70, 17, true }, { "Dorian", 100, 20, true },
                                        { "C#", 60, 25, true }, { "Harmonic Minor", 120, 30, true }, { "1/8T", 80, 30, false } })
    {
        juce::ComboBox box;
        box.addItem (text, 1);
        // A closed box shows the text of its selected item. Item ids start at 1, as JUCE keeps 0
        // for "nothing selected".
        box.setSelectedId (1, juce::dontSendNotification);
        panelComboColours (box);
        box.setEnabled (enabled);
        box.setLookAndFeel (&look);
        box.setSize (w, h);
        sheet.place (box, x, 24);
        box.setLookAndFeel (nullptr);
        x += w + 8;
    }

    sheet.caption ("drop-down list in the editor's menu colours: items 24 high, then 20 high", 8, 70, 500);
    // Two lists side by side: the first covers x = 8 to 248, the second 268 to 508, on a sheet 520
    // wide.
    for (auto [left, itemHeight] : { std::pair { 8, 24 }, { 268, 20 } })
    {
        const int listWidth = 240;
        const int top = 90;
        {
            juce::Graphics::ScopedSaveState state (sheet.g);
            sheet.g.setOrigin (left, top);
            // The background is taller than its rows: with items of 24, seven texts and a
            // separator of 10 take 178 pixels, while 24 x 9 + 12 gives 228. The empty strip below
            // shows the plain background.
            sheet.g.reduceClipRegion (0, 0, listWidth, itemHeight * 9 + 12);
            look.drawPopupMenuBackground (sheet.g, listWidth, itemHeight * 9 + 12);
        }

        struct Item { const char* text; bool separator, active, highlighted, ticked, sub; const char* shortcut; };
        int y = top + 2;
        // The rows cover the flags one by one and also the mixed case of an inactive item that is
        // highlighted, where the look has to decide which of the two wins.
        for (const auto& item : { Item { "Major", false, true, false, true, false, "" },
                                  Item { "Minor", false, true, true, false, false, "" },
                                  Item { "Dorian (inactive)", false, false, false, false, false, "" },
                                  Item { "Inactive highlighted", false, false, true, false, false, "" },
                                  Item { "", true, true, false, false, false, "" },
                                  Item { "More scales", false, true, false, false, true, "" },
                                  Item { "Save", false, true, false, false, false, "Ctrl+S" },
                                  Item { "A very long item text that must be squeezed", false, true, false, false, false, "" } })
        {
            const int h = item.separator ? 10 : itemHeight;
            look.drawPopupMenuItem (sheet.g, { left, y, listWidth, h }, item.separator, item.active, item.highlighted,
                                    item.ticked, item.sub, item.text, item.shortcut, nullptr, nullptr);
            y += h;
        }
    }

    EXPECT_TRUE (sheet.save ("flat_menu.png"));
}

// Paints rows of narrow boxes at three widths, each box with the same twelve items and a different
// one selected, so one- and two-digit numbers can be compared at each size.
TEST (Gallery, FlatButtonMenuBoxes)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_FlatButtonMenu look;
    applyEditorMenuColours (look);
    Sheet sheet (560, 200);

    sheet.caption ("chain-step pattern menus: widths 20, 30 and 50; text height follows the width", 8, 6, 540);
    int y = 26;
    for (int w : { 20, 30, 50 })
    {
        int x = 8;
        // The widest row stops at 8 boxes: twelve of them, 54 apart, would end at x = 652 on a
        // sheet 560 wide. At width 30 all twelve end at 412.
        for (int step = 1; step <= (w == 50 ? 8 : 12); ++step)
        {
            juce::ComboBox box;
            for (int i = 1; i <= 12; ++i)
                box.addItem (juce::String (i), i);
            box.setSelectedId (step, juce::dontSendNotification);
            // Steps 1, 5 and 9 get the accent colour with dark text, marking the start of each
            // group of four. The text colour below uses the same condition, so the two must change
            // together.
            box.setColour (juce::ComboBox::backgroundColourId, step % 4 == 1 ? juce::Colour (0xff35e3c3) : juce::Colour (0xff2b3a3d));
            box.setColour (juce::ComboBox::textColourId, step % 4 == 1 ? juce::Colour (0xff121212) : juce::Colour (0xffe9fcf8));
            box.setLookAndFeel (&look);
            // The height is 7/5 of the width in integer arithmetic: 28, 42 and 70. The row step
            // further down repeats the expression, and the last row ends at 186 of 200.
            box.setSize (w, w * 7 / 5);
            sheet.place (box, x, y);
            box.setLookAndFeel (nullptr);
            x += w + 4;
        }
        y += w * 7 / 5 + 10;
    }

    EXPECT_TRUE (sheet.save ("flat_button_menu.png"));
}

namespace
{
    // BubbleComponent is abstract, so this supplies the two methods it demands. The test passes
    // the bubble straight to drawBubble for its colours, and the content is left empty so that the
    // outline and the fill show.
    class GalleryBubble : public juce::BubbleComponent
    {
    public:
        void getContentSize (int& w, int& h) override { w = 40; h = 16; }
        void paintContent (juce::Graphics&, int, int) override {}
    };
}

// Collects drawing helpers that have no control of their own here, calling each one directly on
// the sheet instead of painting a component.
TEST (Gallery, BaseBubbleLassoAndShadedPaths)
{
    VkCLAF_Main look;
    ScopedDefaultLook installed (look);
    Sheet sheet (520, 200);

    sheet.caption ("value bubble (corner 1), lasso, shaded paths (white, teal, red, black, half-transparent teal)", 8, 6, 510);

    GalleryBubble bubble;
    bubble.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff2b3a3d));
    bubble.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xff35e3c3));
    // The tip at (60, 40) lies 20 above the body, which spans x = 10 to 110 and starts at y = 60,
    // so the arrow should point straight up from the middle.
    look.drawBubble (sheet.g, bubble, { 60.0f, 40.0f }, { 10.0f, 60.0f, 100.0f, 40.0f });

    // No drag is started: the lasso merely carries the two colours and a size, which is what
    // drawing it from outside needs.
    juce::LassoComponent<int> lasso;
    lasso.setColour (juce::LassoComponent<int>::lassoFillColourId, juce::Colour (0x3335e3c3));
    lasso.setColour (juce::LassoComponent<int>::lassoOutlineColourId, juce::Colour (0xff35e3c3));
    lasso.setSize (80, 60);
    {
        juce::Graphics::ScopedSaveState state (sheet.g);
        sheet.g.setOrigin (130, 40);
        sheet.g.reduceClipRegion (lasso.getLocalBounds());
        look.drawLasso (sheet.g, lasso);
    }

    int x = 230;
    for (auto colour : { juce::Colours::white, juce::Colour (0xff35e3c3), juce::Colour (0xffd03030), juce::Colours::black,
                         juce::Colour (0x8035e3c3) })
    {
        juce::Path body;
        body.addRectangle (0.0f, 0.0f, 44.0f, 28.0f);
        // Declared inside the loop body, so every pass gives back its origin. Without that the
        // shifts would add up and the second shape would already be drawn at 230 + 284.
        juce::Graphics::ScopedSaveState state (sheet.g);
        sheet.g.setOrigin (x, 50);
        // Called through the class, as it needs no look object. The last argument equals the
        // height of the rectangle in the path; change both together.
        VkCLAF_Base::drawShadedPath (sheet.g, body, colour, 28.0f);
        x += 54;
    }

    EXPECT_TRUE (sheet.save ("base_bubble_lasso_shaded.png"));
}

//=======================================================================// Button looks that no control of the editor uses yet, and the flat slider.

namespace
{
    // ARGB values, which placeButton turns into colours and assigns to the four TextButton colour
    // ids.
    struct ButtonColours
    {
        juce::uint32 button, buttonOn, textOff, textOn;
    };

    // Panel grey and accent plates with light and dark text; for looks that fill nothing, text
    // colours that show on the editor's background.
    const ButtonColours plates { 0xff2f3337, 0xff25b7c0, 0xffd7e3e6, 0xff0a0a0a };
    const ButtonColours outlines { 0xff2f3337, 0xff25b7c0, 0xff8a9aa0, 0xfff2d58a };

    // One way to show a button. The defaults describe an enabled button that is off and untouched,
    // so an entry spells out its fields just as far as the last one that differs. The order of the
    // fields matters to every braced entry below.
    struct ButtonState
    {
        const char* label;
        bool on = false;
        // The state forced on the button just before painting. It changes what the button reports
        // as its state, not where the pointer is; for that there is the pointer flag.
        juce::Button::ButtonState state = juce::Button::buttonNormal;
        bool enabled = true;
        // Bits of Button::ConnectedEdgeFlags, with 0 for a free-standing button. The value 3 in
        // the list below is left (1) plus right (2).
        int edges = 0;
        bool pointer = false;   // the pointer really over the button (looks that ask the button)
    };

    // "over" and "pointer" force the same button state, but "pointer" also simulates the mouse, so
    // a look that asks the button where the mouse is can tell them apart. The ten entries fill a
    // row: at a button width of 100 they end at 8 + 10 x 108 = 1088 of the sheet's 1100, so an
    // eleventh needs a wider sheet.
    const std::vector<ButtonState> everyState {
        { "off" }, { "on", true }, { "over", false, juce::Button::buttonOver }, { "on, over", true, juce::Button::buttonOver },
        { "down", false, juce::Button::buttonDown }, { "pointer", false, juce::Button::buttonOver, true, 0, true },
        { "on, pointer", true, juce::Button::buttonOver, true, 0, true }, { "disabled", false, juce::Button::buttonNormal, false },
        { "on, disabled", true, juce::Button::buttonNormal, false }, { "on, over, edges L+R", true, juce::Button::buttonOver, true, 3 } };

    // One button drawn by the look at the sheet position, in a state.
    void placeButton (Sheet& sheet, juce::LookAndFeel& look, const ButtonColours& colours, const juce::String& text,
                      const ButtonState& s, int x, int y, int w, int h)
    {
        juce::TextButton button (text);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (colours.button));
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (colours.buttonOn));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (colours.textOff));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (colours.textOn));
        button.setLookAndFeel (&look);
        button.setSize (w, h);
        button.setToggleState (s.on, juce::dontSendNotification);
        button.setEnabled (s.enabled);
        button.setConnectedEdges (s.edges);

        // Held by pointer because it is needed for some states only and, when it is, must last
        // beyond the if block until the button has been painted.
        std::unique_ptr<ButtonBench::OnDesktop> desktop;
        if (s.pointer)
        {
            desktop = std::make_unique<ButtonBench::OnDesktop> (button);
            desktop->pointerOver (true);
        }

        // Comes last on purpose: enabling a button and moving the pointer over it make JUCE work
        // out the state anew, which would overwrite one forced earlier.
        button.setState (s.state);
        sheet.place (button, x, y);
        // Ended by hand while the button still has its look, so that leaving the desktop happens
        // before the look is taken away.
        desktop.reset();
        button.setLookAndFeel (nullptr);
    }

    // A caption, then the button in every state, with the state's name under each.
    int stateRow (Sheet& sheet, juce::LookAndFeel& look, const ButtonColours& colours, const juce::String& title,
                  const juce::String& text, int y, int w, int h)
    {
        sheet.caption (title, 8, y, 900);
        int x = 8;
        for (const auto& s : everyState)
        {
            placeButton (sheet, look, colours, text, s, x, y + 18, w, h);
            sheet.caption (s.label, x, y + 20 + h, juce::jmax (w, 58) + 8);
            // A cell is at least 66 wide, to leave room for the state's name under a narrow
            // button: a button of 30 gets a cell of 66, one of 90 a cell of 98. The caption above
            // is limited to the same width.
            x += juce::jmax (w, 58) + 8;
        }
        // Gives the y at which the next row can start: 18 for the title, the button, and 22 for
        // the names. A row at 8 with buttons 20 high returns 68. Callers chain the rows through
        // this value.
        return y + 18 + h + 22;
    }

    // A caption, then one button per text, off and on.
    int textRow (Sheet& sheet, juce::LookAndFeel& look, const ButtonColours& colours, const juce::String& title,
                 std::initializer_list<const char*> texts, int y, int w, int h)
    {
        sheet.caption (title, 8, y, 900);
        int x = 8;
        for (const auto* text : texts)
        {
            placeButton (sheet, look, colours, text, { "" }, x, y + 18, w, h);
            // The same text switched on, 4 pixels below the one that is off.
            placeButton (sheet, look, colours, text, { "", true }, x, y + 22 + h, w, h);
            sheet.caption (juce::String ("\"") + text + "\"", x, y + 24 + 2 * h, w + 8);
            x += juce::jmax (w, 40) + 8;
        }
        // The y for the next row, after both buttons and the quoted texts: a row at 8 with a
        // height of 20 returns 8 + 22 + 40 + 24 = 94.
        return y + 22 + 2 * h + 24;
    }

    // Wide enough for a row of every state of a button up to 100 wide.
    constexpr int sheetWidth = 1100;
}

TEST (Gallery, ArrowButton)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_ArrowButton look;
    Sheet sheet (sheetWidth, 300);

    int y = stateRow (sheet, look, outlines, "arrow button \"<\" 30 x 20: outline (passed colour at 0x7f) only while highlighted; "
                                             "off-text, brightened under the pointer, on-text while down",
                      "<", 8, 30, 20);
    y = stateRow (sheet, look, outlines, "\">\" 40 x 40", ">", y, 40, 40);
    // "<<" and " <" are near misses: they contain an arrow but aren't equal to one, and so show
    // that the look compares the whole text.
    textRow (sheet, look, outlines, "texts (off above, on below): only exactly \"<\" and \">\" draw", { "<", ">", "<<", " <", "Menu", "" }, y, 30, 20);

    EXPECT_TRUE (sheet.save ("arrow_button.png"));
}

TEST (Gallery, GridButtons)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_GridButton grid;
    VkCLAF_GridButton2 captioned;
    Sheet sheet (sheetWidth, 460);

    int y = stateRow (sheet, grid, plates, "grid button 40 x 20: cell by toggle, margin round(0.03 w) >= 1, white while highlighted, no text",
                      "Grid", 8, 40, 20);
    y = stateRow (sheet, grid, plates, "grid button 100 x 24 (margin 3)", "Grid", y, 100, 24);

    sheet.caption ("grid cells side by side: widths 30, 50 (margin 2), 84 (3), 150 (4), 151 (5); on, off, on, off, on", 8, y, 700);
    int x = 8;
    bool on = true;
    // The widths sit around the steps of the margin formula: 0.03 x 84 = 2.52 gives 3, 0.03 x 150
    // = 4.5 lies right on the boundary, and 151 gives 4.53 and so 5. At width 30 the result is
    // 0.9, rounded to 1.
    for (int w : { 30, 50, 84, 150, 151 })
    {
        placeButton (sheet, grid, plates, "", { "", on }, x, y + 18, w, 20);
        // No gap is added, so the cells touch as in a real grid and the space between them comes
        // from their own margins.
        x += w;
        on = ! on;
    }
    // This row has no captions under its cells, so it advances by hand: 18 for the title, 20 for
    // the cells and 16 of space.
    y += 18 + 20 + 16;

    y = stateRow (sheet, captioned, outlines, "captioned grid button 50 x 40: framed caption strip, lower bar tinted 0x66 and outlined when on",
                  "Lfo", y, 50, 40);
    stateRow (sheet, captioned, outlines, "captioned grid button 100 x 60", "Pattern", y, 100, 60);

    EXPECT_TRUE (sheet.save ("grid_buttons.png"));
}

TEST (Gallery, MenuButton)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_MenuButton look;
    Sheet sheet (sheetWidth, 320);

    int y = stateRow (sheet, look, plates, "flat menu button 60 x 24 \"Menu\": inner fill in the on colour while down, inner frame while highlighted",
                      "Menu", 8, 60, 24);
    // The same button size as the row above, so the triangle can be compared with the text state
    // by state.
    y = stateRow (sheet, look, plates, "\"<\" 60 x 24: a triangle, one pixel up and left of the centre", "<", y, 60, 24);
    textRow (sheet, look, plates, "texts: \"<\" and \">\" as triangles, anything else as text", { "<", ">", "<<", " <", "Preset", "" }, y, 60, 24);

    EXPECT_TRUE (sheet.save ("menu_button.png"));
}

TEST (Gallery, LfoButton)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_LfoButton look;
    Sheet sheet (sheetWidth, 580);

    // The last entries differ from a waveform's name in case or length, to show what the look
    // draws for a text it doesn't know.
    int y = textRow (sheet, look, plates, "LFO buttons 40 x 40: the six waveforms, then texts that name none",
                     { "Sin", "Tri", "Up", "Down", "Squ", "Rnd", "sin", "Sine", "" }, 8, 40, 40);
    y = textRow (sheet, look, plates, "100 x 30 (icon centred horizontally) and 30 x 60 (drawn from the top, not centred)",
                 { "Sin", "Squ", "Rnd" }, y, 100, 30);
    // Continues the caption of the row above, so it has no title and moves up by 10 to close the
    // gap. The returned y already includes that shift.
    y = textRow (sheet, look, plates, "", { "Sin", "Squ", "Rnd" }, y - 10, 30, 60);
    stateRow (sheet, look, plates, "\"Tri\" 40 x 30 in every state (flat plate; waveform brightened under the pointer when off)", "Tri", y, 40, 30);

    EXPECT_TRUE (sheet.save ("lfo_button.png"));
}

TEST (Gallery, LockButtons)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_LockButton padlock;
    VkCLAF_LockButton2 caption;
    Sheet sheet (sheetWidth, 260);

    int y = stateRow (sheet, padlock, outlines, "padlock 90 x 30: closed in the on colour when on, open in the off colour when off; brackets only under the pointer",
                      "", 8, 90, 30);
    // At 90 wide the icon starts at 0.328 x 90 = 29.5 and has about 60 pixels left. At 30 wide it
    // starts at 9.8 and has about 20, less than the button's height, which is why the square is
    // cut off.
    y = stateRow (sheet, padlock, outlines, "padlock 30 x 30: the icon square starts at 0.328 w and is cut off at the right", "", y, 30, 30);
    // The look writes its own caption, so the text passed here must not appear in the picture.
    stateRow (sheet, caption, outlines, "lock caption 100 x 30: \"LOCK\" by toggle, corner brackets while highlighted", "ignored", y, 100, 30);

    EXPECT_TRUE (sheet.save ("lock_buttons.png"));
}

TEST (Gallery, ModSourceButton)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_ModSourceButton look;
    Sheet sheet (sheetWidth, 250);

    // The button's own text is left empty: both names in the picture come from the look, and the
    // toggle decides which one is marked.
    int y = stateRow (sheet, look, plates, "modulation source 60 x 40: \"Mod1\" selected when off, \"Mod2\" when on; contrast while highlighted",
                      "", 8, 60, 40);
    stateRow (sheet, look, plates, "60 x 25", "", y, 60, 25);

    EXPECT_TRUE (sheet.save ("mod_source_button.png"));
}

TEST (Gallery, StepButtons)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_StepBehaveButton behave;
    VkCLAF_StepButton step;
    Sheet sheet (sheetWidth, 560);

    // The odd texts follow JUCE's integer parsing, which skips leading blanks and stops at the
    // first character that isn't a digit: "2abc" counts as 2 and " 3" as 3, while "x" gives 0 and
    // "-1" gives -1, which have no glyph.
    int y = textRow (sheet, behave, plates, "step behaviour 40 x 20: glyphs by the text's integer value (1, 2, 3; others none)",
                     { "1", "2", "3", "2abc", " 3", "-1", "x", "" }, 8, 40, 20);
    y = textRow (sheet, behave, plates, "60 x 24 and 100 x 30", { "1", "2", "3" }, y, 60, 24);
    y = textRow (sheet, behave, plates, "", { "1", "2", "3" }, y - 10, 100, 30);
    y = stateRow (sheet, behave, plates, "\"2\" 40 x 20 in every state", "2", y, 40, 20);
    // Mixes the single "<", which has a size of its own, with "<<" and plain texts, so the
    // difference in size can be seen within one row.
    y = textRow (sheet, step, plates, "step button 40 x 20: \"<\" larger than any other text", { "<", ">", "1", "16", "<<", "Step" }, y, 40, 20);
    stateRow (sheet, step, plates, "\"5\" 30 x 24 in every state", "5", y, 30, 24);

    EXPECT_TRUE (sheet.save ("step_buttons.png"));
}

TEST (Gallery, FlatSlider)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_FlatSlider look;
    Sheet sheet (720, 170);

    sheet.caption ("flat sliders 16 x 120 in the accent, then translucent: values 0 (line on top), 0.000001, 0.25, 0.5, 1;", 8, 4, 700);
    sheet.caption ("then a -1..1 range at 0, and a horizontal one 60 wide at 0.5 (still a vertical bar from the position)", 8, 16, 700);

    int x = 8;
    // Paints one slider and moves x on by its width plus 8. x is captured by reference, so calls
    // run from left to right and the loop outside can add extra space between groups.
    const auto place = [&sheet, &look, &x] (double value, juce::Colour colour, juce::Slider::SliderStyle style, double low,
                                            int width = 16)
    {
        juce::Slider slider (style, juce::Slider::NoTextBox);
        // The range goes first because JUCE limits a value to the range in force when it is set.
        slider.setRange (low, 1.0);
        slider.setValue (value, juce::dontSendNotification);
        slider.setColour (juce::Slider::trackColourId, colour);
        slider.setLookAndFeel (&look);
        slider.setSize (width, 120);
        sheet.place (slider, x, 30);
        slider.setLookAndFeel (nullptr);
        x += width + 8;
    };

    for (auto colour : { juce::Colour (0xff25b7c0), juce::Colour (0x8025b7c0) })
    {
        // Zero and 0.000001 would look alike on a bar 120 high, so side by side they show that the
        // line on top belongs to the exact minimum and not to small values.
        for (double value : { 0.0, 0.000001, 0.25, 0.5, 1.0 })
            place (value, colour, juce::Slider::LinearVertical, 0.0);
        x += 16;
    }

    // With a range of -1 to 1 the value 0 is the middle, so this bar shows whether the look goes
    // by the position within the range or by the value itself.
    place (0.0, juce::Colour (0xfff2d58a), juce::Slider::LinearVertical, -1.0);
    place (0.5, juce::Colour (0xfff2d58a), juce::Slider::LinearHorizontal, 0.0, 60);

    EXPECT_TRUE (sheet.save ("flat_slider.png"));
}

namespace
{
    // The panel palette.
    const juce::Colour panel (0xff2f3337), accent (0xff25b7c0), accentTranslucent (0x2825b7c0), sand (0xfff2d58a),
                       pink (0xfff19ca7), ring (0xff4a5659);

    // Paints the component with the pointer over it (on the desktop for the moment).
    void placeHovered (Sheet& sheet, juce::Component& component, int x, int y)
    {
        // A local, so the pointer stays over the component until place has painted it, and
        // everything ends on return while the component still exists. The component needs its look
        // and size beforehand.
        ButtonBench::OnDesktop desktop (component);
        desktop.pointerOver (true);
        sheet.place (component, x, y);
    }

    // A slider in the panel palette, ready to paint, that gives up its look when it goes out of
    // scope. The look must be declared earlier than the slider, so that it outlives it. Tests
    // override single colours, angles or the range afterwards.
    struct GallerySlider
    {
        GallerySlider (juce::LookAndFeel& look, juce::Slider::SliderStyle style, int w, int h, double value,
                       const juce::String& name = {})
            : slider (style, juce::Slider::NoTextBox)
        {
            slider.setName (name);
            slider.setRange (0.0, 1.0);
            // JUCE measures these angles clockwise from twelve o'clock. The sweep is 1.4 pi, or
            // 252 degrees, and a value of 0.5 gives 1.3 + 0.7 = 2.0 pi, which points straight up.
            // The final true stops a drag at the ends.
            slider.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
            // Limited to the 0 to 1 range set above, so a test with a wider range has to set its
            // value again after changing the range.
            slider.setValue (value, juce::dontSendNotification);
            slider.setColour (juce::Slider::trackColourId, accent);
            slider.setColour (juce::Slider::backgroundColourId, panel);
            slider.setColour (juce::Slider::textBoxTextColourId, sand);
            slider.setColour (juce::Slider::textBoxOutlineColourId, ring);
            slider.setColour (juce::Slider::textBoxHighlightColourId, pink);
            slider.setLookAndFeel (&look);
            slider.setSize (w, h);
        }

        ~GallerySlider() { slider.setLookAndFeel (nullptr); }

        juce::Slider slider;
    };
}

TEST (Gallery, LinearSliderLooks)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_OctSlider octave;
    VkCLAF_VeloSlider velocity;
    VkCLAF_VerticalSlider vertical;
    Sheet sheet (640, 560);

    sheet.caption ("octave slider 150 x 30: values 0, 1.5, 2, 3.99 / 4.5 (box 4), 5 (none), 2 hovered", 8, 6, 590);
    int x = 8, y = 24;
    // The fractions show where one box hands over to the next, and 4.5 and 5 what happens at and
    // beyond the last one. The range is widened to -1 to 5 below so that these values can be
    // reached.
    for (auto value : { 0.0, 1.5, 2.0, 3.99, 4.5, 5.0 })
    {
        GallerySlider s (octave, juce::Slider::LinearHorizontal, 150, 30, value);
        s.slider.setRange (-1.0, 5.0);
        // Needed a second time: the constructor had the range 0 to 1 and cut values such as 3.99
        // down to 1.
        s.slider.setValue (value, juce::dontSendNotification);
        sheet.place (s.slider, x, y);
        x += 158;
        // Wraps after three sliders: x goes 8, 166, 324 and then 482, which is over the limit, so
        // the six values form two rows.
        if (x > 480)
        {
            x = 8;
            y += 38;
        }
    }
    {
        GallerySlider s (octave, juce::Slider::LinearHorizontal, 150, 30, 0.0);
        s.slider.setRange (0.0, 4.0);
        s.slider.setValue (2.0, juce::dontSendNotification);
        // Column four of the first row, x = 482, which the wrap above leaves free. The slider ends
        // at 632 on a sheet 640 wide.
        placeHovered (sheet, s.slider, 8 + 3 * 158, 24);
    }
    sheet.caption ("sizes 100 x 20, 75 x 20, 50 x 16, 24 x 10, 10 x 10", 8, 100, 590);
    x = 8;
    // Shrinks down to 10 x 10 to show what is left of the boxes when there is hardly any room for
    // them.
    for (auto [w, h] : { std::pair { 100, 20 }, { 75, 20 }, { 50, 16 }, { 24, 10 }, { 10, 10 } })
    {
        GallerySlider s (octave, juce::Slider::LinearHorizontal, w, h, 1.0);
        s.slider.setRange (0.0, 4.0);
        s.slider.setValue (1.0, juce::dontSendNotification);
        sheet.place (s.slider, x, 118);
        x += w + 12;
    }

    sheet.caption ("velocity slider 100 x 40 (translucent background): 0, 0.25, 0.5, 1, hovered 0.75; 160 x 30 at 0.5", 8, 150, 590);
    x = 8;
    for (auto value : { 0.0, 0.25, 0.5, 1.0 })
    {
        GallerySlider s (velocity, juce::Slider::LinearHorizontal, 100, 40, value);
        // Replaces the opaque panel colour set by the constructor, so the picture shows how the
        // look's layers blend with what lies behind them.
        s.slider.setColour (juce::Slider::backgroundColourId, accent.withAlpha (0.35f));
        sheet.place (s.slider, x, 168);
        x += 108;
    }
    {
        GallerySlider s (velocity, juce::Slider::LinearHorizontal, 100, 40, 0.75);
        s.slider.setColour (juce::Slider::backgroundColourId, accent.withAlpha (0.35f));
        placeHovered (sheet, s.slider, x, 168);
        GallerySlider wide (velocity, juce::Slider::LinearHorizontal, 160, 30, 0.5);
        wide.slider.setColour (juce::Slider::backgroundColourId, pink.withAlpha (0.35f));
        sheet.place (wide.slider, 8, 216);
    }

    sheet.caption ("vertical slider 40 x 200: 0, 0.5, 1, hovered 0.5, disabled; 30 x 120, 50 x 280, 24 x 100 at 0.7", 8, 256, 590);
    x = 8;
    for (auto value : { 0.0, 0.5, 1.0 })
    {
        GallerySlider s (vertical, juce::Slider::LinearVertical, 40, 200, value, "Gate");
        sheet.place (s.slider, x, 274);
        x += 48;
    }
    {
        GallerySlider s (vertical, juce::Slider::LinearVertical, 40, 200, 0.5, "Gate");
        placeHovered (sheet, s.slider, x, 274);
        x += 48;
        GallerySlider off (vertical, juce::Slider::LinearVertical, 40, 200, 0.3, "Velocity");
        // Disabled after construction, as the helper makes enabled sliders. Its other colours stay
        // the same, so any dimming in the picture comes from the look.
        off.slider.setEnabled (false);
        sheet.place (off.slider, x, 274);
        x += 48;
    }
    // Each size has its own name, to show how names of different length fit the width. The tallest
    // slider, 280 from y = 274, ends at 554 of the sheet's 560.
    for (auto [w, h, name] : { std::tuple { 30, 120, "Prob" }, { 50, 280, "Swing" }, { 24, 100, "Oct" } })
    {
        GallerySlider s (vertical, juce::Slider::LinearVertical, w, h, 0.7, name);
        sheet.place (s.slider, x, 274);
        x += w + 8;
    }

    EXPECT_TRUE (sheet.save ("linear_slider_looks.png"));
}

TEST (Gallery, KnobAndNumberBoxLooks)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_OnOffNumbBox onOff;
    VkCLAF_ModDepthKnob depth;
    VkKorvix_CLAF_Knob1 named;
    VkKorvix_CLAF_Knob2 plain;
    Sheet sheet (600, 470);

    sheet.caption ("on/off number box 100 x 20 named \"Amt \": 0, 0.125, 0.5, 1; hovered 0.375; 140 x 30 at 0.8", 8, 6, 590);
    int x = 8;
    for (auto value : { 0.0, 0.125, 0.5, 1.0 })
    {
        GallerySlider s (onOff, juce::Slider::RotaryHorizontalVerticalDrag, 100, 20, value, "Amt ");
        // Takes the place of the grey ring colour from the constructor, so the outline stands out
        // on this look.
        s.slider.setColour (juce::Slider::textBoxOutlineColourId, accent);
        sheet.place (s.slider, x, 24);
        x += 108;
    }
    {
        GallerySlider s (onOff, juce::Slider::RotaryHorizontalVerticalDrag, 100, 20, 0.375, "Amt ");
        s.slider.setColour (juce::Slider::textBoxOutlineColourId, accent);
        placeHovered (sheet, s.slider, x, 24);
        GallerySlider big (onOff, juce::Slider::RotaryHorizontalVerticalDrag, 140, 30, 0.8, "Depth ");
        big.slider.setColour (juce::Slider::textBoxOutlineColourId, pink);
        sheet.place (big.slider, 8, 52);
    }

    sheet.caption ("modulation-depth knob 60 x 60: 0, 0.25, 0.5, 0.75, 1; hovered 0.9; disabled and hovered 0.1 (ring in the outline colour, arc in the track colour)", 8, 92, 590);
    x = 8;
    for (auto value : { 0.0, 0.25, 0.5, 0.75, 1.0 })
    {
        GallerySlider s (depth, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, value);
        // Wider than the helper's angles: a sweep of 1.6 pi, or 288 degrees, with 0.5 still at 2.0
        // pi. A value of 0.25 points to 1.2 + 0.4 = 1.6 pi.
        s.slider.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
        sheet.place (s.slider, x, 110);
        x += 70;
    }
    {
        GallerySlider s (depth, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 0.9);
        s.slider.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
        placeHovered (sheet, s.slider, x, 110);
        x += 70;
        GallerySlider off (depth, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 0.1);
        off.slider.setEnabled (false);
        placeHovered (sheet, off.slider, x, 110);
    }

    // The tuple's types are written out because the two looks have different classes; deduced from
    // the first entry, the pointer type wouldn't accept the second. The last number is the y of
    // each block, and 130 between them leaves room for a caption and the 90-pixel knob.
    for (auto [look, title, y] : { std::tuple<juce::LookAndFeel*, const char*, int> { &named, "named knob", 186 }, { &plain, "plain knob", 316 } })
    {
        sheet.caption (juce::String (title) + " 60 x 60: 0, 0.5, 1; hovered 0.3; disabled and hovered 0.7; 90 x 90 at 0.6; framework angles 0.8",
                       8, y, 590);
        x = 8;
        for (auto value : { 0.0, 0.5, 1.0 })
        {
            GallerySlider s (*look, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, value, "Rate");
            sheet.place (s.slider, x, y + 18);
            x += 70;
        }
        {
            GallerySlider s (*look, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 0.3, "Rate");
            placeHovered (sheet, s.slider, x, y + 18);
            x += 70;
            GallerySlider off (*look, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 0.7, "Rate");
            // Disabled with the pointer over it, to show whether the look still reacts to hovering
            // when the knob can't be used.
            off.slider.setEnabled (false);
            placeHovered (sheet, off.slider, x, y + 18);
            x += 70;
            GallerySlider big (*look, juce::Slider::RotaryHorizontalVerticalDrag, 90, 90, 0.6, "Depth");
            sheet.place (big.slider, x, y + 18);
            x += 100;
            GallerySlider wide (*look, juce::Slider::RotaryHorizontalVerticalDrag, 60, 60, 0.8, "Rate");
            // These are JUCE's default rotary angles. At 0.8 the pointer stands at 1.2 + 0.8 x 1.6
            // = 2.48 pi, where the helper's angles would give 2.42 pi, so the look must take the
            // angles from the slider.
            wide.slider.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
            sheet.place (wide.slider, x, y + 18);
        }
    }

    EXPECT_TRUE (sheet.save ("knob_looks.png"));
}

// Paints plain labels under five looks, giving each its colours as a pair, since these looks turn
// a label's background and text colour into the parts of an LED, a lamp or a display.
TEST (Gallery, LedAndLabelLooks)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_StepLed led;
    VkCLAF_StepLed2 filled;
    VkCLAF_StepLedLabel lamp;
    VkCLAF_TextLabel textLook;
    VkKorvix_CLAF_NoteDispLabel note;
    Sheet sheet (600, 380);

    struct Setting { juce::Colour background, text; };
    // Paints one label and lets go of the look again. Unlike the slider helper in the flat slider
    // test it doesn't move x, so each loop adds its own step.
    const auto place = [&sheet] (juce::LookAndFeel& look, int w, int h, Setting colours, const juce::String& text, int x, int y)
    {
        juce::Label label ("label", text);
        label.setColour (juce::Label::backgroundColourId, colours.background);
        label.setColour (juce::Label::textColourId, colours.text);
        label.setLookAndFeel (&look);
        label.setSize (w, h);
        sheet.place (label, x, y);
        label.setLookAndFeel (nullptr);
    };

    // The text colour stands for the dot, so making it transparent gives an LED that is off, and
    // making the background transparent leaves the dot alone.
    const Setting on { accent, sand }, off { accent, juce::Colours::transparentBlack }, dotOnly { juce::Colours::transparentBlack, sand };

    sheet.caption ("step LED: 20 x 20 on, off, dot only; 27 x 27, 7 x 7, 6 x 6, 12 x 30, 40 x 10 on", 8, 6, 590);
    int x = 8;
    // Even and odd sizes as well as tall and flat shapes, to show how the dot is centred and how
    // it is fitted when width and height differ.
    for (auto [w, h, colours] : { std::tuple { 20, 20, on }, { 20, 20, off }, { 20, 20, dotOnly }, { 27, 27, on }, { 7, 7, on },
                                  { 6, 6, on }, { 12, 30, on }, { 40, 10, on } })
    {
        place (led, w, h, colours, "1", x, 24);
        x += w + 12;
    }

    sheet.caption ("filled step LED 20 x 20: sand, translucent pink, transparent; step LED label 40 x 20: default, opaque, translucent", 8, 66, 590);
    x = 8;
    for (auto colours : { Setting { panel, sand }, Setting { panel, pink.withAlpha (0.5f) }, Setting { panel, juce::Colours::transparentBlack } })
    {
        place (filled, 20, 20, colours, "x", x, 84);
        x += 28;
    }
    // Sets the second look's labels apart from the first's in the same row: the filled LEDs end at
    // 84 and the lamps start at 112.
    x += 20;
    // The first pair repeats a label with no background and white text; the others differ from
    // each other just in the opacity of the background.
    for (auto colours : { Setting { juce::Colours::transparentBlack, juce::Colours::white }, Setting { accent, sand },
                          Setting { accentTranslucent, sand } })
    {
        place (lamp, 40, 20, colours, "x", x, 84);
        x += 48;
    }

    sheet.caption ("text label: heights 20, 25, 50; a long text squeezed into 80 x 24", 8, 116, 590);
    x = 8;
    // The height is part of the text, so each sample names its own size. Width stays at 120, which
    // leaves the height as the one thing that changes the lettering.
    for (auto h : { 20, 25, 50 })
    {
        place (textLook, 120, h, { panel, sand }, "Swing " + juce::String (h), x, 134);
        x += 128;
    }
    place (textLook, 80, 24, { panel, pink }, "A very long caption that is squeezed", x, 134);

    sheet.caption ("note display: 120 x 20, 120 x 30, 40 x 30, 60 x 40 empty; default colours 80 x 25", 8, 196, 590);
    x = 8;
    for (auto [w, h, text] : { std::tuple { 120, 20, "C#3" }, { 120, 30, "A-1" }, { 40, 30, "G9" }, { 60, 40, "" } })
    {
        place (note, w, h, { accent, sand }, text, x, 214);
        x += w + 12;
    }
    {
        // Made without the helper, which would set colours on the label. With none of its own, the
        // label falls back on the colours its look provides.
        juce::Label plainLabel ("label", "F#2");
        plainLabel.setLookAndFeel (&note);
        plainLabel.setSize (80, 25);
        sheet.place (plainLabel, x, 214);
        plainLabel.setLookAndFeel (nullptr);
    }

    EXPECT_TRUE (sheet.save ("led_and_label_looks.png"));
}
