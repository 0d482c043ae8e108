// The flat slider look.
//
// Deliberate faults these tests caught (each put back):
// - the bar's height without the area's y (an area at y 5 lost 5 pixels at the bottom);
// - the faint layer drawn after the bar instead of under it;
// - an epsilon test for 0 (0.000001 drew the line);
// - the zero test written as "neither below nor above 0" (NaN drew the line);
// - the framework's thumb radius kept (the bar of a 0.25 value began at 72.5, not 71.5);
// - the bar's position not checked (a NaN or −infinite position reached the renderer).

#include "LookBench.h"

#include <VkCLAF_FlatSlider.h>

#include <limits>

using namespace LookBench;

namespace
{
    const juce::Colour track (0xff25b7c0);
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    const auto infF = std::numeric_limits<float>::infinity();

    struct BarCase
    {
        int x, y, width, height;
        float sliderPos;
        juce::Slider::SliderStyle style;
        juce::Rectangle<float> bar;   // empty: no fill
    };

    void PrintTo (const BarCase& c, std::ostream* os)
    {
        *os << "area " << c.x << "," << c.y << " " << c.width << "x" << c.height << " pos " << c.sliderPos;
    }

    class FlatSliderBar : public ::testing::TestWithParam<BarCase> {};

    std::vector<DrawOp> draw (VkCLAF_FlatSlider& look, juce::Slider& slider, int x, int y, int width, int height,
                              float sliderPos, juce::Slider::SliderStyle style = juce::Slider::LinearVertical)
    {
        Canvas canvas (200, 200);
        look.drawLinearSlider (canvas.g, x, y, width, height, sliderPos, 0.0f, 0.0f, style, slider);
        return canvas.context.fills();
    }
}

TEST_P (FlatSliderBar, BarFromThePositionDownFilledTwice)
{
    const auto& c = GetParam();
    VkCLAF_FlatSlider look;
    juce::Slider slider;
    slider.setRange (0.0, 1.0);
    slider.setValue (0.25, juce::dontSendNotification);
    slider.setColour (juce::Slider::trackColourId, track);

    const auto fills = draw (look, slider, c.x, c.y, c.width, c.height, c.sliderPos, c.style);

    if (c.bar.isEmpty())
    {
        for (const auto& fill : fills)
            EXPECT_TRUE (fill.bounds.isEmpty());
        return;
    }

    ASSERT_EQ (fills.size(), 2u) << "no line for a value that is not 0";
    EXPECT_EQ (fills[0].bounds, c.bar);
    EXPECT_EQ (fills[0].colour(), track.withAlpha (static_cast<juce::uint8> (0x0c)));
    EXPECT_EQ (fills[1].bounds, c.bar);
    EXPECT_EQ (fills[1].colour(), track);
}

INSTANTIATE_TEST_SUITE_P (Areas, FlatSliderBar, ::testing::Values (
    BarCase { 0, 0, 11, 100, 40.0f, juce::Slider::LinearVertical, { 1.5f, 40.0f, 8.0f, 60.0f } },
    BarCase { 10, 5, 11, 100, 40.0f, juce::Slider::LinearVertical, { 11.5f, 40.0f, 8.0f, 65.0f } },
    BarCase { 0, 0, 21, 50, 10.5f, juce::Slider::LinearVertical, { 2.5f, 10.5f, 16.0f, 39.5f } },
    BarCase { 0, 0, 11, 100, -10.0f, juce::Slider::LinearVertical, { 1.5f, -10.0f, 8.0f, 110.0f } },   // not cut at the top
    BarCase { 0, 0, 11, 100, 40.0f, juce::Slider::LinearHorizontal, { 1.5f, 40.0f, 8.0f, 60.0f } },   // vertical whatever the style
    BarCase { 0, 0, 11, 100, 40.0f, juce::Slider::TwoValueHorizontal, { 1.5f, 40.0f, 8.0f, 60.0f } },
    BarCase { 0, 0, 11, 100, -infF, juce::Slider::LinearVertical, { 1.5f, -1.0e6f, 8.0f, 1.0e6f + 100.0f } },
    BarCase { 0, 0, 11, 100, 100.0f, juce::Slider::LinearVertical, {} },   // at the bottom: height 0
    BarCase { 0, 0, 11, 100, infF, juce::Slider::LinearVertical, {} },
    BarCase { 0, 0, 1, 100, 40.0f, juce::Slider::LinearVertical, {} },      // width 0
    BarCase { 0, 0, 0, 100, 40.0f, juce::Slider::LinearVertical, {} }));

TEST (FlatSlider, TranslucentTrackShowsBothLayers)
{
    VkCLAF_FlatSlider look;
    juce::Slider slider;
    slider.setColour (juce::Slider::trackColourId, juce::Colour (0x8025b7c0));

    Canvas canvas (11, 100, juce::Colours::black);
    look.drawLinearSlider (canvas.g, 0, 0, 11, 100, 40.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, slider);

    const auto expected = juce::Colours::black.overlaidWith (juce::Colour (0x0c25b7c0)).overlaidWith (juce::Colour (0x8025b7c0));
    EXPECT_TRUE (coloursNear (canvas.image.getPixelAt (5, 70), expected, 2));
}

namespace
{
    class FlatSliderZeroLine : public ::testing::TestWithParam<std::pair<double, bool>> {};
}

TEST_P (FlatSliderZeroLine, OnlyForAValueOfExactlyZero)
{
    const auto [value, line] = GetParam();
    VkCLAF_FlatSlider look;
    juce::Slider slider;
    slider.setRange (-1.0, 1.0);
    slider.setColour (juce::Slider::trackColourId, track);
    slider.getValueObject().setValue (value);   // as it is: NaN included

    const auto fills = draw (look, slider, 0, 0, 11, 100, 40.0f);

    ASSERT_EQ (fills.size(), line ? 3u : 2u);
    if (line)
    {
        EXPECT_EQ (fills[2].colour(), track);
        EXPECT_EQ (fills[2].bounds, juce::Rectangle<float> (1.5f, 39.5f, 8.0f, 1.0f));   // (1.5, 40) to (9.5, 40), 1 thick
    }
}

INSTANTIATE_TEST_SUITE_P (Values, FlatSliderZeroLine, ::testing::Values (
    std::pair { 0.0, true }, std::pair { -0.0, true }, std::pair { 0.000001, false }, std::pair { -0.000001, false },
    std::pair { 0.25, false }, std::pair { std::numeric_limits<double>::quiet_NaN(), false }));

TEST (FlatSlider, ZeroLineAlsoOnAnEmptyBarButNotAtANonFinitePosition)
{
    VkCLAF_FlatSlider look;
    juce::Slider slider;
    slider.setRange (0.0, 1.0);
    slider.setValue (0.0, juce::dontSendNotification);

    auto fills = draw (look, slider, 0, 0, 11, 100, 100.0f);
    ASSERT_FALSE (fills.empty());
    EXPECT_EQ (fills.back().bounds, juce::Rectangle<float> (1.5f, 99.5f, 8.0f, 1.0f));

    for (auto pos : { nanF, infF, -infF })
    {
        fills = draw (look, slider, 0, 0, 11, 100, pos);
        for (const auto& fill : fills)
            EXPECT_FALSE (fill.bounds.getHeight() == 1.0f && fill.bounds.getWidth() == 8.0f) << pos << ": a line";
    }

    EXPECT_TRUE (draw (look, slider, 0, 0, 11, 100, nanF).empty());
}

TEST (FlatSlider, ThumbRadiusOfTheOlderRule)
{
    VkCLAF_FlatSlider look;
    juce::Slider slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox);

    // min(7, height / 2, width / 2) + 2 (the dark scheme's rule gives 5, 12 and 4 here).
    for (auto [w, h, radius] : { std::tuple { 11, 100, 7 }, { 40, 100, 9 }, { 100, 8, 6 } })
    {
        slider.setSize (w, h);
        EXPECT_EQ (look.getSliderThumbRadius (slider), radius) << w << "x" << h;
    }
}

TEST (FlatSlider, ThroughTheSlidersOwnPaint)
{
    VkCLAF_FlatSlider look;
    juce::Slider slider (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    slider.setRange (0.0, 1.0);
    slider.setColour (juce::Slider::trackColourId, track);
    slider.setLookAndFeel (&look);
    slider.setSize (11, 100);

    // Indent 7 at both ends: the area is y 7 to 93, 0.25 lies at 7 + 0.75 × 86 = 71.5; the bar
    // covers x 1.5 to 9.5 and ends with the area.
    slider.setValue (0.25, juce::dontSendNotification);
    auto image = render (slider, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (5, 72), track, 2));
    EXPECT_TRUE (coloursNear (image.getPixelAt (5, 92), track, 2));
    EXPECT_EQ (image.getPixelAt (5, 93), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (5, 70), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (0, 80), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (10, 80), juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (5, 71), juce::Colours::black.interpolatedWith (track, 0.5f), 2));

    // 0 lies at 93: the line covers half of row 92 and the bar row 93 on.
    slider.setValue (0.0, juce::dontSendNotification);
    image = render (slider, juce::Colours::black);
    EXPECT_TRUE (coloursNear (image.getPixelAt (5, 92), juce::Colours::black.interpolatedWith (track, 0.5f), 2));

    slider.setValue (0.000001, juce::dontSendNotification);
    image = render (slider, juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (5, 92), juce::Colours::black);

    slider.setLookAndFeel (nullptr);
}
