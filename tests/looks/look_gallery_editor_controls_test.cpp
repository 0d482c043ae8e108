// Gallery of the REZA page's columns and knob units, the settings row's number boxes and
// captions and the chainer's step numbers, at the sizes of the editor's default window.

#include "ButtonBench.h"
#include "GallerySheet.h"
#include "LookBench.h"

#include <VkCLAF_CircleLed.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_NoteDispLabel2.h>
#include <VkCLAF_NumbBoxSlider.h>
#include <VkCLAF_OutlinedParamLabel.h>
#include <VkCLAF_RezaKnob.h>
#include <VkCLAF_RezaSlider.h>
#include <VkCLAF_StepNumbLabel.h>

using namespace LookBench;
using GallerySheet::Sheet;

namespace
{
    // Stand-ins for the panel palette.
    const juce::Colour accent (0xff35e3c3);
    const juce::Colour sand (0xffe0c090);
    const juce::Colour pink (0xffff6fa8);
    // Painted behind the columns, whose track has an alpha of only 0x33, so that they blend with a
    // panel colour and not with the bare sheet.
    const juce::Colour panelBackground (0xff1b2326);

    template <typename Control>
    void placeWith (Sheet& sheet, Control& control, juce::LookAndFeel& look, int x, int y, int w, int h)
    {
        // The look is attached only for the time of the placing. The sheet has to paint the
        // control within place(), as the look is taken off directly afterwards and callers destroy
        // the control soon after.
        control.setLookAndFeel (&look);
        control.setSize (w, h);
        sheet.place (control, x, y);
        control.setLookAndFeel (nullptr);
    }

    // A REZA knob unit as the page builds it: the ring LED over the whole unit, the knob inset by
    // max (1, round (0.05 × width)), the note name as a square in the middle.
    class KnobUnit : public juce::Component
    {
    public:
        // The playing state changes only the ring's background colour: opaque and brighter when
        // playing, otherwise the accent at alpha 0x26, about 0.15.
        KnobUnit (int step, double value, const juce::String& note, bool playing)
        {
            ring.setText (juce::String (step), juce::dontSendNotification);
            ring.setColour (juce::Label::textColourId, accent.brighter (0.5f));
            ring.setColour (juce::Label::backgroundColourId, playing ? accent.brighter (0.2f)
                                                                     : accent.withAlpha (static_cast<juce::uint8> (0x26)));
            ring.setLookAndFeel (&ringLook);
            ring.setInterceptsMouseClicks (false, false);
            // The order of adding is the stacking order: ring at the back, knob over it, note name
            // in front. The note name would therefore take the mouse from the middle of the knob
            // if it did not let clicks through.
            addAndMakeVisible (ring);

            const auto pi = juce::MathConstants<float>::pi;
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
            // JUCE measures these angles clockwise from the top, so the sweep of 1.4π, or 252
            // degrees, is symmetrical about it: 0.5 lies at 2π and points straight up.
            knob.setRotaryParameters (pi * 1.3f, pi * 2.7f, false);
            knob.setRange (0.0, 1.0);
            knob.setValue (value);
            knob.setColour (juce::Slider::rotarySliderFillColourId, accent.brighter (0.1f));
            knob.setColour (juce::Slider::rotarySliderOutlineColourId, accent.withAlpha (static_cast<juce::uint8> (0)));
            knob.setLookAndFeel (&knobLook);
            addAndMakeVisible (knob);

            noteName.setText (note, juce::dontSendNotification);
            noteName.setColour (juce::Label::textColourId, accent.withAlpha (static_cast<juce::uint8> (0xd9)));
            noteName.setLookAndFeel (&noteLook);
            noteName.setInterceptsMouseClicks (false, false);
            addAndMakeVisible (noteName);
        }

        // The three children drop their looks before any member is destroyed.
        ~KnobUnit() override
        {
            ring.setLookAndFeel (nullptr);
            knob.setLookAndFeel (nullptr);
            noteName.setLookAndFeel (nullptr);
        }

        void resized() override
        {
            ring.setBounds (getLocalBounds());
            // At width 80 the inset is 4 and the knob 72 wide; at 56 it is 2.8, rounded to 3,
            // which leaves 50. The minimum of 1 keeps a rim of the ring visible on very small
            // units.
            knob.setBounds (getLocalBounds().reduced (juce::jmax (1, juce::roundToInt (0.05f * static_cast<float> (getWidth())))));
            // A width of 80 gives a square of 24, and 56 gives 16.8, rounded to 17.
            const int side = juce::roundToInt (0.3f * static_cast<float> (getWidth()));
            noteName.setBounds (getLocalBounds().withSizeKeepingCentre (side, side));
        }

        // The looks are declared before the components that use them, so they are destroyed after
        // them.
        VkCLAF_CircleLed ringLook;
        VkCLAF_RezaKnob knobLook;
        VkCLAF_NoteDispLabel2 noteLook;
        juce::Label ring, noteName;
        juce::Slider knob;
    };
}

TEST (Gallery, RezaColumns)
{
    // Declared before the scoped installer so that it is still alive when the installer is
    // destroyed at the end of the test.
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_RezaSlider look;
    Sheet sheet (560, 300);

    // Draws a caption at y and the columns 18 pixels below it, 2 pixels apart. Each slider lives
    // for one pass only, so it must be painted before the next value.
    const auto row = [&] (const juce::String& title, int y, int w, int h, std::initializer_list<double> values)
    {
        sheet.caption (title, 8, y);
        int x = 8;
        for (auto value : values)
        {
            sheet.g.setColour (panelBackground);
            sheet.g.fillRect (x, y + 18, w, h);

            juce::Slider column (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
            column.setRange (0.0, 1.0);
            column.setValue (value);
            column.setColour (juce::Slider::thumbColourId, accent.brighter (0.3f));
            column.setColour (juce::Slider::trackColourId, accent.withAlpha (static_cast<juce::uint8> (0x33)));
            placeWith (sheet, column, look, x, y + 18, w, h);
            x += w + 2;
        }
    };

    row ("columns 20 x 100 at 0, 0.1, 0.3, 0.5, 0.75, 0.9, 1 (bar from the value down, cap 3 rows at alpha 0.8)",
         6, 20, 100, { 0.0, 0.1, 0.3, 0.5, 0.75, 0.9, 1.0 });
    row ("a row of seven 28 x 80 columns (step-0 behaviours)", 130, 28, 80, { 0.2, 0.9, 0.4, 0.0, 0.6, 1.0, 0.35 });
    row ("height 28: no cap; height 29: a cap of one row", 236, 40, 28, { 0.0, 0.5, 1.0 });

    // Continues to the right of the last row: three columns at a pitch of 42 from x 8, then a gap
    // of 20. The top, 254, is that row's 236 + 18, so heights 28 and 29 stand side by side under
    // one caption.
    int x = 8 + 3 * 42 + 20;
    for (auto value : { 0.0, 0.5, 1.0 })
    {
        sheet.g.setColour (panelBackground);
        sheet.g.fillRect (x, 254, 40, 29);
        juce::Slider column (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
        column.setRange (0.0, 1.0);
        column.setValue (value);
        column.setColour (juce::Slider::thumbColourId, accent.brighter (0.3f));
        column.setColour (juce::Slider::trackColourId, accent.withAlpha (static_cast<juce::uint8> (0x33)));
        placeWith (sheet, column, look, x, 254, 40, 29);
        x += 42;
    }

    // The drawing is meant to be judged by eye; the test itself checks only that the picture could
    // be saved.
    EXPECT_TRUE (sheet.save ("editor_reza_columns.png"));
}

TEST (Gallery, RezaKnobUnits)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    Sheet sheet (560, 290);

    sheet.caption ("knob units 80 x 80 at 0, 0.5 and 1 (ring LED with step number, note name); the last one playing", 8, 6);
    int x = 8;
    int step = 1;
    // The first element spells out its type so that the list's type can be deduced; the braced
    // ones after it convert to it.
    for (auto [value, note, playing] : { std::tuple { 0.0, "C", false }, { 0.5, "F#", false }, { 1.0, "B", false },
                                         { 0.5, "A#", true } })
    {
        // The step number runs on into the next row, so the large units show 1 to 4 and the small
        // ones 5 and 6.
        KnobUnit unit (step++, value, note, playing);
        unit.setSize (80, 80);
        sheet.place (unit, x, 24);
        x += 90;
    }

    sheet.caption ("small (56 x 56) at 0.25 and 0.75, the second playing; large (120 x 120) with the pointer over the knob", 8, 118);
    x = 8;
    for (auto [value, note, playing] : { std::tuple { 0.25, "D", false }, { 0.75, "G#", true } })
    {
        KnobUnit unit (step++, value, note, playing);
        unit.setSize (56, 56);
        sheet.place (unit, x, 140);
        x += 66;
    }

    KnobUnit large (0, 0.6, "E", false);
    large.setSize (120, 120);
    // Declared after the unit, so it is destroyed first and never outlives the component it holds.
    // It also has to last until the unit has been placed, or the hover would be missing from the
    // picture.
    ButtonBench::OnDesktop desktop (large);   // the labels let the pointer through to the knob
    desktop.pointerOver (true);
    // The pointer is put over the unit, but the knob inside must be the one to report it.
    EXPECT_TRUE (large.knob.isMouseOverOrDragging());
    sheet.place (large, x, 140);

    EXPECT_TRUE (sheet.save ("editor_reza_knobs.png"));
}

TEST (Gallery, NumberBoxes)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_NumbBoxSlider look;
    Sheet sheet (560, 140);

    const auto box = [&] (const char* name, double value, int x, int y, bool pointerOver)
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        slider.setName (name);
        // The range has to be set before the value: a new slider runs from 0 to 10 and would clip
        // a transpose of 12 or 19.
        slider.setRange (0.0, juce::String (name) == "transp" ? 24.0 : 1.0);
        slider.setValue (value);
        slider.setColour (juce::Slider::backgroundColourId, panelBackground);
        slider.setColour (juce::Slider::textBoxTextColourId, sand);
        slider.setColour (juce::Slider::textBoxOutlineColourId, sand.withAlpha (static_cast<juce::uint8> (0xcc)));
        slider.setLookAndFeel (&look);
        slider.setSize (70, 22);

        // Held outside the if block so that the hover lasts until the slider has been placed.
        // Boxes at rest are painted without a desktop window.
        std::unique_ptr<ButtonBench::OnDesktop> desktop;
        if (pointerOver)
        {
            desktop = std::make_unique<ButtonBench::OnDesktop> (slider);
            desktop->pointerOver (true);
        }

        sheet.place (slider, x, y);
        slider.setLookAndFeel (nullptr);
    };

    sheet.caption ("transpose and swing boxes 70 x 22 at rest", 8, 6);
    int x = 8;
    for (auto [name, value] : { std::pair { "transp", 0.0 }, { "transp", 12.0 }, { "transp", 19.0 },
                                { "swing", 0.0 }, { "swing", 0.375 }, { "swing", 1.0 } })
    {
        box (name, value, x, 24, false);
        x += 78;
    }

    sheet.caption ("the same under the pointer: corner brackets", 8, 62);
    x = 8;
    // Repeats the values of the row above at the same x positions, so each box can be compared
    // with the one over it and only the hover drawing should differ.
    for (auto [name, value] : { std::pair { "transp", 0.0 }, { "transp", 12.0 }, { "transp", 19.0 },
                                { "swing", 0.0 }, { "swing", 0.375 }, { "swing", 1.0 } })
    {
        box (name, value, x, 80, true);
        x += 78;
    }

    EXPECT_TRUE (sheet.save ("editor_number_boxes.png"));
}

TEST (Gallery, CaptionsAndStepNumbers)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    VkCLAF_OutlinedParamLabel captionLook;
    VkCLAF_StepNumbLabel stepLook;
    Sheet sheet (560, 200);

    sheet.caption ("captions 64 x 18 (text at 0xe6, outline at 0x91 of one palette colour each)", 8, 6);
    int x = 8;
    for (auto [text, colour] : { std::pair { "Goct", sand }, { "Transp", sand }, { "Swing", accent }, { "Clock", pink },
                                 { "Pattern", accent }, { "Chainer", pink } })
    {
        juce::Label caption ("caption", text);
        caption.setJustificationType (juce::Justification::centred);
        caption.setColour (juce::Label::textColourId, colour.withAlpha (static_cast<juce::uint8> (0xe6)));
        // For this look the label's background colour supplies the outline, not a filled area. The
        // alphas 0xe6 and 0x91 are about 0.9 and 0.57.
        caption.setColour (juce::Label::backgroundColourId, colour.withAlpha (static_cast<juce::uint8> (0x91)));
        placeWith (sheet, caption, captionLook, x, 24, 64, 18);
        x += 72;
    }

    sheet.caption ("chain step numbers 1 to 16, 26 x 22 (pink at 0xb3, frame at 0x4a)", 8, 58);
    x = 8;
    // Sixteen labels at a pitch of 28 end at x 454, well within the sheet's 560.
    for (int step = 1; step <= 16; ++step)
    {
        juce::Label label ("steplabel", juce::String (step));
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::textColourId, pink.withAlpha (static_cast<juce::uint8> (0xb3)));
        placeWith (sheet, label, stepLook, x, 76, 26, 22);
        x += 28;
    }

    sheet.caption ("step numbers at widths 20, 34, 50 and 100 (font 0.87 x width), and an empty one", 8, 110);
    x = 8;
    // The height stays at 60 while the width varies, which shows that the font follows the width:
    // 0.87 × 20 = 17.4, but 0.87 × 100 = 87, more than the label's height. The last label covers
    // empty text.
    for (auto [w, text] : { std::pair { 20, "3" }, { 34, "12" }, { 50, "7" }, { 100, "16" }, { 30, "" } })
    {
        juce::Label label ("steplabel", text);
        label.setColour (juce::Label::textColourId, pink.withAlpha (static_cast<juce::uint8> (0xb3)));
        placeWith (sheet, label, stepLook, x, 128, w, 60);
        x += w + 10;
    }

    EXPECT_TRUE (sheet.save ("editor_captions_step_numbers.png"));
}
