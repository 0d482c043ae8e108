// The flat button looks (flat, dark step, flat push), painted through the framework's own
// button painting.
//
// Deliberate faults these tests caught (each put back):
// - the disabled alpha factor left at 1 (no halving);
// - the push plate chosen by the toggle state instead of the press;
// - the push text colour chosen by the toggle state instead of the press;
// - the off text brightened by the button's over state instead of the pointer over the button
//   itself (the mode-button test caught it too);
// - the factor rules in another order (the name "goct" before the text "Sync");
// - the font height rounded instead of truncated (0.85 × 21 gave 18, not 17).

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_DarkSeqStepButton.h>
#include <VkCLAF_FlatButton.h>
#include <VkCLAF_FlatPushButton.h>

using namespace LookBench;
using namespace ButtonBench;

namespace
{
    // One plate colour is light and the other dark, so contrast goes towards black on the first
    // and towards white on the second, and the tables below cover both directions.
    constexpr juce::uint32 onColour = 0xffd0d0d0, offColour = 0xff202020;
    // The off text has an alpha below full and three unequal channels, so a lost alpha or a
    // swapped channel shows up as a different colour.
    constexpr juce::uint32 textOn = 0xff0a0a0a, textOff = 0xb3f19ca7;
    // Red, for example: 0xf1 is 241, 255 − 14 / 1.7 = 246.76, cut to 246 or 0xf6. The alpha stays
    // at 0xb3.
    constexpr juce::uint32 textOffBrightened = 0xb3f6c4cb;   // each channel 255 − (255 − c) / 1.7, truncated

    // c overlaid with white (over a dark colour) or black (over a light one) at alpha a.
    juce::Colour overlaid (juce::uint32 colour, int a)
    {
        const juce::Colour c (colour);
        // 0xd0d0d0 counts as light and 0x202020 as dark. The choice is made once from the whole
        // colour, so all three channels move the same way.
        const bool light = c.getPerceivedBrightness() >= 0.5f;
        const auto mix = [a, light] (int channel)
        {
            const auto target = light ? 0 : 255;
            // The division is in floating point and rounded once at the end: 32 towards 255 at
            // alpha 25 is 53.86, so 54; 208 towards 0 at alpha 51 is 166.4, so 166.
            return static_cast<juce::uint8> (juce::roundToInt (channel + (target - channel) * a / 255.0f));
        };
        return juce::Colour (mix (c.getRed()), mix (c.getGreen()), mix (c.getBlue()), c.getAlpha());
    }

    enum class Which { flat, darkStep, push };

    std::unique_ptr<VkCLAF_Base> makeLook (Which which)
    {
        // The flat case falls into the default, so a look is returned whatever value comes in.
        switch (which)
        {
            case Which::darkStep: return std::make_unique<VkCLAF_DarkSeqStepButton>();
            case Which::push:     return std::make_unique<VkCLAF_FlatPushButton>();
            case Which::flat:
            default:              return std::make_unique<VkCLAF_FlatButton>();
        }
    }

    const char* nameOf (Which which)
    {
        return which == Which::flat ? "flat" : which == Which::darkStep ? "dark step" : "push";
    }

    // A button with the look and the test colours, 60 × 22.
    struct LookedButton
    {
        explicit LookedButton (Which which, const juce::String& text = "1")
            : look (makeLook (which)), button (text)
        {
            // Colours set on the button itself take precedence over those of its look, so the
            // expected values do not depend on the look's own palette.
            button.setLookAndFeel (look.get());
            setButtonColours (button, onColour, offColour, textOn, textOff);
            button.setSize (60, 22);
        }

        // Runs before the members are destroyed, so the button has let go of its look by then.
        // JUCE asserts when a look is deleted while a component still uses it.
        ~LookedButton() { button.setLookAndFeel (nullptr); }

        // The one path fill of the plate.
        DrawOp plate()
        {
            // Paints afresh at each call, so a test can change the button and call again. The
            // previous recording is replaced, which is why the operation is returned by value.
            canvas = paintRecorded (button);
            for (const auto& op : canvas->context.fills())
                if (op.kind == DrawOp::Kind::path)
                    return op;
            // ADD_FAILURE is used because googletest's fatal assertions need a function returning
            // void. The test fails but runs on with an empty operation.
            ADD_FAILURE() << "no plate";
            return {};
        }

        std::vector<DrawOp> glyphs()
        {
            canvas = paintRecorded (button);
            return canvas->context.glyphs();
        }

        // The look is declared before the button: it exists when the constructor attaches it and
        // outlives the button, since members are destroyed in reverse order.
        std::unique_ptr<VkCLAF_Base> look;
        juce::TextButton button;
        std::unique_ptr<Canvas> canvas;
    };

    struct PlateCase
    {
        Which which;
        bool toggled, enabled;
        juce::Button::ButtonState state;
        juce::Colour expected;
    };

    // googletest finds this by argument-dependent lookup, so it must stay in the namespace of
    // PlateCase. Without it a failing case would be printed as raw bytes.
    void PrintTo (const PlateCase& c, std::ostream* os)
    {
        *os << nameOf (c.which) << (c.toggled ? " on" : " off") << (c.enabled ? "" : " disabled")
            << (c.state == juce::Button::buttonOver ? " over" : c.state == juce::Button::buttonDown ? " down" : "");
    }

    // Serves the TEST_P cases only. These register as States/Plate, so the plain TEST cases below
    // can use the name Plate without clashing with the fixture.
    class Plate : public ::testing::TestWithParam<PlateCase> {};
}

TEST_P (Plate, ColourByStateAlphaAndContrast)
{
    const auto& c = GetParam();
    LookedButton b (c.which);
    b.button.setToggleState (c.toggled, juce::dontSendNotification);
    b.button.setEnabled (c.enabled);
    // The state is forced last, because a JUCE button works its state out again from the mouse
    // when its enablement changes.
    b.button.setState (c.state);

    const auto plate = b.plate();
    EXPECT_TRUE (coloursNear (plate.colour(), c.expected, 2));
}

// Disabled plates expect alpha 128, half of 255 rounded up. Contrast is 25 under the pointer and
// 51 when pressed, about 0.1 and 0.2 of 255: the off plate's 32 becomes 54 and 77, the on plate's
// 208 becomes 188 and 166.
INSTANTIATE_TEST_SUITE_P (States, Plate, ::testing::Values (
    PlateCase { Which::flat, false, true, juce::Button::buttonNormal, juce::Colour (offColour) },
    PlateCase { Which::flat, true, true, juce::Button::buttonNormal, juce::Colour (onColour) },
    PlateCase { Which::flat, false, false, juce::Button::buttonNormal, juce::Colour (offColour).withAlpha (juce::uint8 (128)) },
    PlateCase { Which::flat, true, false, juce::Button::buttonNormal, juce::Colour (onColour).withAlpha (juce::uint8 (128)) },
    PlateCase { Which::flat, false, true, juce::Button::buttonOver, overlaid (offColour, 25) },
    PlateCase { Which::flat, false, true, juce::Button::buttonDown, overlaid (offColour, 51) },
    PlateCase { Which::flat, true, true, juce::Button::buttonOver, overlaid (onColour, 25) },
    PlateCase { Which::flat, true, true, juce::Button::buttonDown, overlaid (onColour, 51) },   // still the toggle's colour
    PlateCase { Which::darkStep, true, true, juce::Button::buttonOver, overlaid (onColour, 25) },
    PlateCase { Which::darkStep, false, false, juce::Button::buttonNormal, juce::Colour (offColour).withAlpha (juce::uint8 (128)) },
    // The push look follows the press, never the toggle state.
    PlateCase { Which::push, false, true, juce::Button::buttonNormal, juce::Colour (offColour) },
    PlateCase { Which::push, true, true, juce::Button::buttonNormal, juce::Colour (offColour) },
    PlateCase { Which::push, true, true, juce::Button::buttonOver, overlaid (offColour, 25) },
    PlateCase { Which::push, false, true, juce::Button::buttonDown, overlaid (onColour, 51) },
    PlateCase { Which::push, false, false, juce::Button::buttonNormal, juce::Colour (offColour).withAlpha (juce::uint8 (128)) }));

TEST (Plate, KeyboardFocusRaisesTheSaturation)
{
    for (auto which : { Which::flat, Which::darkStep, Which::push })
    {
        LookedButton b (which);
        // The test greys have no saturation, so multiplying it would change nothing. 0x804040 has
        // a saturation of 0.5, which the factor 1.3 raises to 0.65.
        b.button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff804040));
        // Must be read before the button gets the focus; it is the reference for a plate with no
        // focus effect.
        const auto rest = b.plate().colour();

        // A component can take the keyboard focus only while it is showing, hence the desktop
        // window. The assertion after it stops the test if the focus was refused, as the focused
        // colour would then mean nothing.
        OnDesktop desktop (b.button);
        ASSERT_TRUE (desktop.grabFocus());

        EXPECT_EQ (rest, juce::Colour (0xff804040)) << nameOf (which);
        EXPECT_EQ (b.plate().colour(), juce::Colour (0xff804040).withMultipliedSaturation (1.3f)) << nameOf (which);
    }
}

TEST (Plate, ConnectedEdgesSquareTheirCorners)
{
    LookedButton b (Which::flat);
    // 15 is all four connection flags together: left 1, right 2, top 4 and bottom 8.
    b.button.setConnectedEdges (15);
    auto plate = b.plate();
    EXPECT_EQ (plate.bounds, juce::Rectangle<float> (0.5f, 0.5f, 59.0f, 21.0f)) << "a rectangle inset by half a pixel";
    // The plate runs from 0.5 to 59.5 across and from 0.5 to 21.5 down. Each probe lies 0.1 inside
    // a corner, a point that a rounded corner leaves out.
    EXPECT_TRUE (plate.path.contains (0.6f, 0.6f));
    EXPECT_TRUE (plate.path.contains (59.4f, 21.4f));

    b.button.setConnectedEdges (juce::Button::ConnectedOnRight);
    plate = b.plate();
    EXPECT_FALSE (plate.path.contains (0.6f, 0.6f)) << "rounded on the left";
    EXPECT_FALSE (plate.path.contains (0.6f, 21.4f));
    EXPECT_TRUE (plate.path.contains (59.4f, 0.6f)) << "square on the right";
    EXPECT_TRUE (plate.path.contains (59.4f, 21.4f));
}

TEST (Plate, NoPlateAtOnePixel)
{
    for (auto which : { Which::flat, Which::push })
        for (auto [w, h] : { std::pair { 1, 22 }, { 60, 1 } })
        {
            // The half-pixel inset on both sides takes a whole pixel, so a side of 1 leaves 0 and
            // nothing to fill.
            LookedButton b (which, "Copy");
            b.button.setSize (w, h);
            // Painted directly, as plate() reports a failure when it finds no path.
            b.canvas = paintRecorded (b.button);
            EXPECT_TRUE (b.canvas->context.fills().empty()) << nameOf (which) << " " << w << "x" << h;
        }
}

namespace
{
    struct FontCase
    {
        Which which;
        const char* text;
        const char* name;
        const char* componentId;
        int height;
        float fontHeight;
        const char* typeface;
    };

    // The quotes keep an empty text, name or ID visible in a failure message.
    void PrintTo (const FontCase& c, std::ostream* os)
    {
        *os << nameOf (c.which) << " \"" << c.text << "\" name \"" << c.name << "\" id \"" << c.componentId << "\" h " << c.height;
    }

    class TextFont : public ::testing::TestWithParam<FontCase> {};
}

TEST_P (TextFont, FactorChosenByTextThenName)
{
    const auto& c = GetParam();
    LookedButton b (c.which, c.text);
    // The constructor uses its string as both text and component name. Setting the name
    // separately, even to an empty string, lets a case tell the text rule from the name rule.
    b.button.setName (c.name);
    b.button.setComponentID (c.componentId);
    b.button.setSize (80, c.height);

    const auto glyphs = b.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), c.fontHeight);
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), c.typeface);
    EXPECT_TRUE (glyphs[0].font.isBold());
}

// The factor applies to the height less 2: at 22, 0.85 × 20 = 17. Since the result is truncated, a
// case fixes its factor only to a step of 0.05; 15 covers all from 15 to just below 16. "Sync" and
// "sync" differ, so the text is matched by case.
INSTANTIATE_TEST_SUITE_P (Rules, TextFont, ::testing::Values (
    FontCase { Which::flat, "1", "", "", 22, 17.0f, "Robot Medium" },
    FontCase { Which::flat, "1", "", "", 23, 17.0f, "Robot Medium" },     // 0.85 × 21 = 17.85, truncated
    FontCase { Which::flat, "-2", "goct", "", 22, 15.0f, "Robot Medium" },
    FontCase { Which::flat, "3", "knobrange", "", 22, 14.0f, "Robot Medium" },
    FontCase { Which::flat, "Sync", "", "", 22, 19.0f, "Robot Medium" },
    FontCase { Which::flat, "Sync", "goct", "", 22, 19.0f, "Robot Medium" },   // the text rule first
    FontCase { Which::flat, "sync", "", "", 22, 17.0f, "Robot Medium" },
    FontCase { Which::flat, "0", "", "goct", 22, 17.0f, "Robot Medium" },      // the ID does not count
    FontCase { Which::darkStep, "1", "goct", "", 22, 18.0f, "Robot Bold" },
    FontCase { Which::push, "Sync", "goct", "", 22, 19.0f, "Robot Medium" },
    FontCase { Which::push, "Copy", "", "", 22, 17.0f, "Robot Medium" },
    FontCase { Which::push, "ReStart", "", "", 22, 15.0f, "Robot Medium" },    // 15.6
    FontCase { Which::push, "ReSync", "", "", 22, 15.0f, "Robot Medium" },
    FontCase { Which::push, "Paste", "goct", "", 22, 15.0f, "Robot Medium" },
    FontCase { Which::push, "sync", "", "", 22, 17.0f, "Robot Medium" }));

TEST (Text, OneLineCentredInTheTextArea)
{
    LookedButton b (Which::flat, "PTTRN");
    const auto glyphs = b.glyphs();
    ASSERT_FALSE (glyphs.empty());

    const auto first = glyphs.front().origin.x;
    EXPECT_GE (first, 2.0f);
    // A shared baseline for all glyphs shows that the text was not wrapped.
    for (const auto& glyph : glyphs)
        EXPECT_FLOAT_EQ (glyph.origin.y, glyphs.front().origin.y);

    // The text area loses 2 pixels at each side, so 4 − 2 × 2 leaves 0 and no glyph may be drawn.
    b.button.setSize (4, 22);
    EXPECT_TRUE (b.glyphs().empty()) << "a text area of width 0";
}

namespace
{
    struct TextColourCase
    {
        Which which;
        // pointerOver is where the mouse really is, while down is a state forced on the button;
        // the cases vary the two independently.
        bool toggled, pointerOver, down, enabled;
        juce::uint32 expected;
    };

    void PrintTo (const TextColourCase& c, std::ostream* os)
    {
        *os << nameOf (c.which) << (c.toggled ? " on" : " off") << (c.pointerOver ? " pointer over" : "")
            << (c.down ? " down" : "") << (c.enabled ? "" : " disabled");
    }

    class TextColour : public ::testing::TestWithParam<TextColourCase> {};
}

TEST_P (TextColour, OnUnchangedOffBrightenedUnderThePointer)
{
    const auto& c = GetParam();
    LookedButton b (c.which, "MIDI");
    b.button.setToggleState (c.toggled, juce::dontSendNotification);
    b.button.setEnabled (c.enabled);

    OnDesktop desktop (b.button);
    desktop.pointerOver (c.pointerOver);
    // Confirms the premise of the case first, so that a pointer that failed to arrive is not
    // mistaken for a wrong colour.
    ASSERT_EQ (b.button.isMouseOver(), c.pointerOver);
    // Comes after the pointer has moved, since its arrival may itself change the button's state.
    // With the state forced to normal, brightening can come only from the pointer's position.
    b.button.setState (c.down ? juce::Button::buttonDown : juce::Button::buttonNormal);

    const auto glyphs = b.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (c.expected));
}

// Brightening applies to the off text only. A toggled push button that is not pressed still uses
// the off text, so the pointer brightens it; once pressed it shows the on text unchanged.
// Disabling leaves the text's alpha alone, unlike the plate's.
INSTANTIATE_TEST_SUITE_P (States, TextColour, ::testing::Values (
    TextColourCase { Which::flat, false, false, false, true, textOff },
    TextColourCase { Which::flat, false, true, false, true, textOffBrightened },
    TextColourCase { Which::flat, true, true, false, true, textOn },
    TextColourCase { Which::flat, true, false, true, true, textOn },
    TextColourCase { Which::flat, false, false, true, true, textOff },     // the hover flag alone brightens nothing
    TextColourCase { Which::flat, false, false, false, false, textOff },   // disabled: unchanged
    TextColourCase { Which::darkStep, false, true, false, true, textOffBrightened },
    // The push look's text follows the press.
    TextColourCase { Which::push, false, false, true, true, textOn },
    TextColourCase { Which::push, true, false, false, true, textOff },
    TextColourCase { Which::push, true, true, false, true, textOffBrightened },
    TextColourCase { Which::push, false, true, true, true, textOn }));
