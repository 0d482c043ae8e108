// The label looks of the editor: the ring LED around each REZA knob, the note name inside it,
// the outlined captions and the chainer's step numbers. Pictures come through the label's own
// paint (paintEntireComponent); fonts and colours of the text from the recording canvas.
//
// Deliberate faults these tests caught (each put back):
// - ring LED: the inset truncated instead of rounded (the 60-px ring a pixel further out), the
//   ring thickness from the label's width instead of the ring box's (a 14-px label drew a ring),
//   the background colour read only at a rebuild, the text centred instead of bottom-right, the
//   ring keyed on the width alone (height-only resize), the ring in the text colour;
// - note name: the font height from the width, the text colour cached per width;
// - caption: the border not subtracted, the font height rounded (16.6 became 17), the outline
//   inset by half a pixel (the edge pixels fully lit);
// - step number: the font height truncated (30, 35, 44 failed), the frame alpha multiplied
//   instead of replaced.

#include "ButtonBench.h"
#include "LookBench.h"

#include <VkCLAF_CircleLed.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_NoteDispLabel2.h>
#include <VkCLAF_OutlinedParamLabel.h>
#include <VkCLAF_StepNumbLabel.h>

using namespace LookBench;

namespace
{
    const juce::Colour black (0xff000000);
    const juce::Colour accent (0xff35e3c3);
    constexpr int tolerance = 2;

    ::testing::AssertionResult pixelIs (const juce::Image& image, int x, int y, juce::Colour expected)
    {
        return coloursNear (image.getPixelAt (x, y), expected, tolerance) << " at (" << x << ", " << y << ")";
    }

    // The bounds of the pixels where two pictures of the same size differ.
    juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b)
    {
        juce::Rectangle<int> area;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });
        return area;
    }

    // A label with a look attached for its lifetime (the look outlives it).
    template <typename Look>
    struct Rig
    {
        Rig (const juce::String& text, int width, int height)
        {
            label.setText (text, juce::dontSendNotification);
            label.setLookAndFeel (&look);
            label.setSize (width, height);
        }

        ~Rig() { label.setLookAndFeel (nullptr); }

        juce::Image render() { return LookBench::render (label, black); }

        // The same label painted with no text: what the text covers is where the two differ.
        juce::Rectangle<int> textInk()
        {
            const auto withText = render();
            const auto text = label.getText();
            label.setText ({}, juce::dontSendNotification);
            const auto without = render();
            label.setText (text, juce::dontSendNotification);
            return differingArea (withText, without);
        }

        Look look;
        juce::Label label;
    };

    // The framework centres a line by its advance width and the font's full height.
    float centredBaseline (juce::Rectangle<int> area, const juce::Font& font)
    {
        return static_cast<float> (area.getY()) + 0.5f * (static_cast<float> (area.getHeight()) - font.getHeight())
             + font.getAscent();
    }
}

//==============================================================================
// Ring LED

TEST (CircleLed, HundredPixelRingAndCornerText)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    const auto ring = accent.withAlpha (static_cast<juce::uint8> (0x40));
    const auto text = accent.brighter (0.5f);
    Rig<VkCLAF_CircleLed> rig ("3", 100, 100);
    rig.label.setColour (juce::Label::backgroundColourId, ring);
    rig.label.setColour (juce::Label::textColourId, text);

    // Inset 8, ring box (8, 8, 84, 84), thickness 6: radii 39 to 45 around (50, 50).
    const auto image = rig.render();
    const auto ringPixel = black.overlaidWith (ring);
    for (auto p : { juce::Point<int> (50, 7), { 50, 9 }, { 7, 50 }, { 92, 50 }, { 50, 92 } })
        EXPECT_TRUE (pixelIs (image, p.x, p.y, ringPixel));
    for (auto p : { juce::Point<int> (50, 3), { 50, 13 }, { 50, 50 }, { 2, 50 }, { 96, 50 } })
        EXPECT_TRUE (pixelIs (image, p.x, p.y, black));

    // Text box (70, 75, 30, 25), font height 25, bottom right.
    const auto canvas = ButtonBench::paintRecorded (rig.label);
    const auto glyphs = canvas->context.glyphs();
    ASSERT_EQ (glyphs.size(), 1u);
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Bold");
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 25.0f);
    EXPECT_TRUE (glyphs[0].font.isBold());
    EXPECT_EQ (glyphs[0].colour(), text);
    EXPECT_NEAR (glyphs[0].origin.y, 100.0f - glyphs[0].font.getDescent(), 0.5f) << "on the bottom edge";

    const auto ink = rig.textInk();
    EXPECT_TRUE (juce::Rectangle<int> (70, 75, 30, 25).contains (ink)) << ink.toString();
    EXPECT_GE (ink.getRight(), 97) << "right-aligned: " << ink.toString();
}

TEST (CircleLed, NewBackgroundColourShowsAtTheNextPaint)
{
    Rig<VkCLAF_CircleLed> rig ("2", 60, 60);
    const auto dim = accent.withAlpha (static_cast<juce::uint8> (0x30));
    rig.label.setColour (juce::Label::backgroundColourId, dim);

    // Inset 5 (4.8 rounded), ring box 50 wide, thickness 4: radii 23 to 27 around (30, 30).
    const auto image = rig.render();
    EXPECT_TRUE (pixelIs (image, 30, 4, black.overlaidWith (dim)));
    EXPECT_TRUE (pixelIs (image, 30, 2, black));
    EXPECT_TRUE (pixelIs (image, 30, 7, black));

    const auto lit = accent.brighter (0.4f);   // the played step
    rig.label.setColour (juce::Label::backgroundColourId, lit);
    EXPECT_TRUE (pixelIs (rig.render(), 30, 4, lit));
}

TEST (CircleLed, NoRingUpToFourteenPixelsWide)
{
    for (auto [w, h] : { std::pair { 14, 14 }, { 14, 60 }, { 10, 10 }, { 0, 30 } })
    {
        Rig<VkCLAF_CircleLed> rig ("", w, h);
        rig.label.setColour (juce::Label::backgroundColourId, accent);
        EXPECT_TRUE (ButtonBench::paintRecorded (rig.label)->context.ops.empty()) << w << "x" << h;
    }

    // 15 pixels: inset 1, ring box (1, 1, 13, 13), thickness 1.
    Rig<VkCLAF_CircleLed> rig ("", 15, 15);
    rig.label.setColour (juce::Label::backgroundColourId, accent);
    const auto fills = ButtonBench::paintRecorded (rig.label)->context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_EQ (fills[0].colour(), accent);
    EXPECT_NEAR (fills[0].bounds.getX(), 0.5f, 0.05f);
    EXPECT_NEAR (fills[0].bounds.getWidth(), 14.0f, 0.05f);
}

TEST (CircleLed, EmptyTextDrawsTheRingAlone)
{
    Rig<VkCLAF_CircleLed> rig ("", 60, 60);
    rig.label.setColour (juce::Label::backgroundColourId, accent);

    const auto canvas = ButtonBench::paintRecorded (rig.label);
    EXPECT_TRUE (canvas->context.glyphs().empty());
    const auto fills = canvas->context.fills();
    ASSERT_EQ (fills.size(), 1u);
    EXPECT_EQ (fills[0].colour(), accent);
}

TEST (CircleLed, TextTooWideIsSqueezedOntoOneLine)
{
    Rig<VkCLAF_CircleLed> rig ("123456", 60, 60);
    const auto glyphs = ButtonBench::paintRecorded (rig.label)->context.glyphs();
    ASSERT_EQ (glyphs.size(), 6u);
    for (const auto& glyph : glyphs)
        EXPECT_FLOAT_EQ (glyph.origin.y, glyphs.front().origin.y);
}

//==============================================================================
// Note name

TEST (NoteDispLabel2, TextAsTallAsTheLabelCentredInItsColour)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    const auto colour = accent.withAlpha (static_cast<juce::uint8> (0xd9));   // as the knob unit sets it
    Rig<VkCLAF_NoteDispLabel2> rig ("C#", 44, 40);
    rig.label.setColour (juce::Label::textColourId, colour);
    rig.label.setColour (juce::Label::backgroundColourId, juce::Colours::red);   // never painted
    rig.label.setFont (juce::Font (9.0f));                                       // plays no part

    const auto canvas = ButtonBench::paintRecorded (rig.label, black);
    const auto glyphs = canvas->context.glyphs();
    ASSERT_EQ (glyphs.size(), 2u);
    for (const auto& glyph : glyphs)
    {
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Bold");
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 40.0f);
        EXPECT_TRUE (glyph.font.isBold());
        EXPECT_EQ (glyph.colour(), colour);
        EXPECT_NEAR (glyph.origin.y, centredBaseline ({ 0, 0, 44, 40 }, glyph.font), 0.5f);
    }

    EXPECT_EQ (canvas->context.fills().size(), 0u) << "no background, no outline";
    const auto ink = rig.textInk();
    EXPECT_NEAR (ink.toFloat().getCentreX(), 22.0f, 1.5f) << ink.toString();

    EXPECT_EQ (rig.look.getLabelFont (rig.label).getHeight(), 9.0f) << "the label's own font";
}

TEST (NoteDispLabel2, NothingWithoutAreaOrText)
{
    for (auto [text, w, h] : { std::tuple { "C", 0, 40 }, { "C", 40, 0 }, { "", 40, 40 } })
    {
        Rig<VkCLAF_NoteDispLabel2> rig (text, w, h);
        EXPECT_TRUE (ButtonBench::paintRecorded (rig.label)->context.ops.empty()) << w << "x" << h << " \"" << text << "\"";
    }
}

//==============================================================================
// Captions

TEST (OutlinedParamLabel, RoundedOutlineAndTextCentredInsideTheBorder)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);
    const juce::Colour sand (0xffe0c090);
    const auto outline = sand.withAlpha (static_cast<juce::uint8> (0x91));
    const auto text = sand.withAlpha (static_cast<juce::uint8> (0xe6));
    Rig<VkCLAF_OutlinedParamLabel> rig ("Swing", 80, 20);   // a new label justifies centred-left
    rig.label.setColour (juce::Label::backgroundColourId, outline);
    rig.label.setColour (juce::Label::textColourId, text);

    // A line of 1 on the edge: its inner half shows. Corners of 8 stay dark at the very corner.
    const auto image = rig.render();
    const auto halfLine = black.overlaidWith (outline.withMultipliedAlpha (0.5f));
    EXPECT_TRUE (pixelIs (image, 40, 0, halfLine));
    EXPECT_TRUE (pixelIs (image, 0, 10, halfLine));
    EXPECT_TRUE (pixelIs (image, 79, 10, halfLine));
    EXPECT_TRUE (pixelIs (image, 0, 0, black)) << "rounded corner";
    EXPECT_TRUE (pixelIs (image, 3, 10, black)) << "the inside is not filled";

    const auto glyphs = ButtonBench::paintRecorded (rig.label)->context.glyphs();
    ASSERT_EQ (glyphs.size(), 5u);
    const juce::Rectangle<int> textArea (5, 1, 70, 18);   // the default border 1, 5, 1, 5
    for (const auto& glyph : glyphs)
    {
        EXPECT_EQ (glyph.font.getTypefaceName(), "Robot Medium");
        EXPECT_FLOAT_EQ (glyph.font.getHeight(), 0.83f * 20.0f) << "unrounded";
        EXPECT_TRUE (glyph.font.isBold());
        EXPECT_EQ (glyph.colour(), text);
        EXPECT_NEAR (glyph.origin.y, centredBaseline (textArea, glyph.font), 0.5f);
    }

    EXPECT_NEAR (rig.textInk().toFloat().getCentreX(), 40.0f, 1.5f);

    // A wider left border moves the centre into what is left: (25, 1, 50, 18).
    rig.label.setBorderSize ({ 1, 25, 1, 5 });
    EXPECT_NEAR (rig.textInk().toFloat().getCentreX(), 50.0f, 1.5f);
}

TEST (OutlinedParamLabel, OutlineAloneWithoutTextOrTextArea)
{
    for (auto [text, w, h] : { std::tuple { "", 80, 20 }, { "Clock", 10, 20 }, { "Clock", 80, 2 } })
    {
        Rig<VkCLAF_OutlinedParamLabel> rig (text, w, h);
        rig.label.setColour (juce::Label::backgroundColourId, accent);
        const auto canvas = ButtonBench::paintRecorded (rig.label);
        EXPECT_TRUE (canvas->context.glyphs().empty()) << w << "x" << h;
        ASSERT_EQ (canvas->context.fills().size(), 1u) << w << "x" << h;
        EXPECT_EQ (canvas->context.fills()[0].colour(), accent);
    }
}

//==============================================================================
// Step numbers

namespace
{
    class StepNumbFont : public ::testing::TestWithParam<std::pair<int, float>> {};
}

TEST_P (StepNumbFont, HeightFromTheWidth)
{
    const auto [width, height] = GetParam();
    Rig<VkCLAF_StepNumbLabel> rig ("16", width, 40);

    const auto glyphs = ButtonBench::paintRecorded (rig.label)->context.glyphs();
    ASSERT_EQ (glyphs.size(), 2u);
    EXPECT_EQ (glyphs[0].font.getTypefaceName(), "Robot Medium");
    EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), height);
    EXPECT_TRUE (glyphs[0].font.isBold());
    EXPECT_NEAR (glyphs[0].origin.y, centredBaseline ({ 1, 1, width - 2, 38 }, glyphs[0].font), 0.5f);
}

// round (0.87 × width), halves to the even neighbour (43.5 → 44, 130.5 → 130).
INSTANTIATE_TEST_SUITE_P (Widths, StepNumbFont, ::testing::Values (
    std::pair { 20, 17.0f }, std::pair { 34, 30.0f }, std::pair { 40, 35.0f },
    std::pair { 50, 44.0f }, std::pair { 100, 87.0f }, std::pair { 150, 130.0f }));

TEST (StepNumbLabel, FrameAlphaIsFixedWhateverTheTextAlpha)
{
    for (juce::uint32 textColour : { 0xb3ff60a0u, 0x00ff60a0u, 0xffff60a0u })
    {
        Rig<VkCLAF_StepNumbLabel> rig ("7", 30, 40);
        rig.label.setColour (juce::Label::textColourId, juce::Colour (textColour));
        rig.label.setColour (juce::Label::backgroundColourId, juce::Colours::white);   // never painted

        const auto image = rig.render();
        const auto frame = black.overlaidWith (juce::Colour (0x4aff60a0));
        EXPECT_TRUE (pixelIs (image, 1, 20, frame)) << juce::Colour (textColour).toString();
        EXPECT_TRUE (pixelIs (image, 28, 3, frame));
        EXPECT_TRUE (pixelIs (image, 15, 38, frame));
        EXPECT_TRUE (pixelIs (image, 0, 20, black)) << "one pixel in from the edge";
        EXPECT_TRUE (pixelIs (image, 2, 20, black));
    }
}

TEST (StepNumbLabel, TwoPixelsOrLessDrawNothing)
{
    for (auto [w, h] : { std::pair { 2, 40 }, { 40, 2 }, { 1, 1 }, { 0, 0 } })
    {
        Rig<VkCLAF_StepNumbLabel> rig ("9", w, h);
        EXPECT_TRUE (ButtonBench::paintRecorded (rig.label)->context.ops.empty()) << w << "x" << h;
    }

    Rig<VkCLAF_StepNumbLabel> rig ("", 3, 3);
    EXPECT_FALSE (ButtonBench::paintRecorded (rig.label)->context.ops.empty()) << "3 x 3 has a one-pixel frame";
}

//==============================================================================
// Every label look: colours that a label does not set are the framework scheme's (text opaque
// white, background transparent), and a resize or a colour change shows at the next paint.

namespace
{
    struct LabelCase
    {
        const char* name;
        std::function<std::unique_ptr<juce::LookAndFeel>()> makeLook;
    };

    void PrintTo (const LabelCase& c, std::ostream* os) { *os << c.name; }

    class LabelLook : public ::testing::TestWithParam<LabelCase> {};

    template <typename Look>
    std::function<std::unique_ptr<juce::LookAndFeel>()> maker()
    {
        return [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<Look>()); };
    }
}

TEST_P (LabelLook, DefaultColoursAreTheSchemes)
{
    auto look = GetParam().makeLook();
    juce::Label label ("label", "5");
    label.setLookAndFeel (look.get());
    label.setSize (40, 40);

    const auto canvas = ButtonBench::paintRecorded (label);
    label.setLookAndFeel (nullptr);

    const auto glyphs = canvas->context.glyphs();
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour(), juce::Colour (0xffffffff));

    // Whatever a look draws in the background colour is invisible; the step number's frame is
    // the white text colour at 0x4a.
    for (const auto& fill : canvas->context.fills())
        EXPECT_TRUE (fill.colour() == juce::Colour (0x00000000) || fill.colour() == juce::Colour (0x4affffff))
            << fill.colour().toString();
}

TEST_P (LabelLook, RedrawsLikeAFreshLook)
{
    VkCLAF_Main defaultLook;
    ScopedDefaultLook installed (defaultLook);

    for (bool resize : { true, false })
    {
        auto reused = GetParam().makeLook();
        auto fresh = GetParam().makeLook();
        juce::Label label ("label", "4");
        label.setColour (juce::Label::backgroundColourId, accent.withAlpha (static_cast<juce::uint8> (0x60)));
        label.setColour (juce::Label::textColourId, accent);
        label.setLookAndFeel (reused.get());
        label.setSize (60, 60);

        const auto before = render (label, black);

        if (resize)
        {
            label.setSize (60, 90);
        }
        else
        {
            label.setColour (juce::Label::backgroundColourId, juce::Colour (0xffff3050));
            label.setColour (juce::Label::textColourId, juce::Colour (0xff3050ff));
        }

        const auto after = render (label, black);
        label.setLookAndFeel (fresh.get());
        const auto expected = render (label, black);
        label.setLookAndFeel (nullptr);

        EXPECT_TRUE (imagesEqual (after, expected)) << (resize ? "height-only resize" : "colour change");
        if (! resize)
        {
            EXPECT_FALSE (imagesEqual (before, after)) << "the change must show";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Looks, LabelLook, ::testing::Values (
    LabelCase { "CircleLed", maker<VkCLAF_CircleLed>() },
    LabelCase { "NoteDispLabel2", maker<VkCLAF_NoteDispLabel2>() },
    LabelCase { "OutlinedParamLabel", maker<VkCLAF_OutlinedParamLabel>() },
    LabelCase { "StepNumbLabel", maker<VkCLAF_StepNumbLabel>() }),
    [] (const ::testing::TestParamInfo<LabelCase>& param) { return std::string (param.param.name); });
