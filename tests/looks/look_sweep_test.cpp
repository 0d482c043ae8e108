// Robustness sweep: every look paints every kind of control at degenerate sizes and with
// non-finite and huge slider values. Run under AddressSanitizer and UndefinedBehaviorSanitizer,
// any report fails it; here it only has to come through without a crash.
//
// A NaN slider value becomes a NaN position, which the framework's own slider drawing cannot
// take (it overflows integers); looks that leave slider drawing to the framework get every
// other value, looks that draw sliders themselves get NaN too, and NaN, infinite and huge
// positions and angles, for the kind of slider (linear or rotary) they draw (LookRegistry
// below keeps that flag true to what each look draws).
//
// Deliberate faults these tests were shown to catch:
// - VkCLAF_Main registered as drawing sliders: LookRegistry.LooksThatDrawSlidersAreFlagged

#include "LookBench.h"
#include "LookRegistry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace LookBench;

namespace
{
    const auto nanD = std::numeric_limits<double>::quiet_NaN();
    const auto infD = std::numeric_limits<double>::infinity();
    const auto nanF = std::numeric_limits<float>::quiet_NaN();
    const auto infF = std::numeric_limits<float>::infinity();

    // Each entry collapses or stretches a dimension: zero both ways, zero one way only, a few
    // pixels, and long strips such as 5000 by 2. The tests share this list, so an entry added here
    // reaches the direct drawing calls as well as the component paints.
    const std::vector<juce::Point<int>> sizes { { 0, 0 }, { 1, 1 }, { 3, 3 }, { 0, 40 }, { 40, 0 }, { 300, 7 },
                                                { 5000, 2 }, { 1, 500 } };

    // How far a value gets depends on the slider's range, because JUCE clamps it on setting:
    // 1.0e12 becomes 1 in a range of 0 to 1, but passes unchanged in the range of -1.0e300 to
    // 1.0e300 used by the Sliders test. NaN fails both clamping comparisons, so it survives in any
    // range.
    const std::vector<double> sliderValues { 0.5, 0.0, nanD, infD, -infD, 1.0e12, -1.0e12, 1.0e300, -1.0e300,
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::denorm_min() };

    // Paints the component as the framework would, at each size.
    void paintAtEverySize (juce::Component& component)
    {
        for (auto size : sizes)
        {
            component.setSize (size.x, size.y);
            // JUCE images must be at least one pixel each way, so only the canvas is clamped. The
            // component keeps its real size: at 0 by 40 it paints into an image of 1 by 40.
            juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
            juce::Graphics g (image);
            // This paints child components too, so a slider's text box or an alert window's
            // buttons are drawn at the same size pass.
            component.paintEntireComponent (g, true);
        }
    }

    // Holds one look per test, chosen by registry name. SetUp makes the look, finds out which
    // slider kinds it draws and installs it as the default; the tests then either sweep whole
    // components or call the look's drawing methods directly.
    class LookSweep : public ::testing::TestWithParam<std::string>
    {
    protected:
        void SetUp() override
        {
            for (const auto& entry : allLooks())
                if (entry.name == GetParam())
                {
                    // The look must exist before the next two lines, since differsFromTheFramework
                    // dereferences it.
                    look = entry.make();
                    // The registry flag covers both kinds of slider together, so a test render
                    // settles which kind is meant. For a look not flagged, the && skips the render
                    // and the result stays false.
                    drawsLinear = entry.drawsSliders && differsFromTheFramework (juce::Slider::LinearHorizontal);
                    drawsRotary = entry.drawsSliders && differsFromTheFramework (juce::Slider::Rotary);
                }

            // An unknown name leaves the pointer null. The fatal assertion then ends SetUp before
            // the dereference below, and GoogleTest skips the test body.
            ASSERT_NE (look, nullptr);
            installed = std::make_unique<ScopedDefaultLook> (*look);   // its typeface table serves all text
        }

        void TearDown() override
        {
            // The default look is withdrawn while the look it was built from is still alive.
            installed.reset();
        }

        // A component given the look for the duration of a paint sweep.
        void sweep (juce::Component& component)
        {
            component.setLookAndFeel (look.get());
            paintAtEverySize (component);
            // Detaching leaves no component pointing at the look after its sweep, and JUCE asserts
            // when a look is destroyed while still in use. It also means the next sweep of the
            // same component attaches the look afresh.
            component.setLookAndFeel (nullptr);
        }

        // Whether the look draws sliders of this style itself rather than leaving them to the
        // framework: a look that draws one kind (linear or rotary) inherits the other.
        bool drawsItself (juce::Slider::SliderStyle style) const
        {
            // This style is made of child buttons, and the framework calls neither slider drawing
            // method for it, so it counts as not drawn by the look and gets no NaN.
            if (style == juce::Slider::IncDecButtons)
                return false;

            // Four styles count as rotary. Everything else, including bars and the multi-value
            // styles, is answered by the linear flag.
            const auto rotary = style == juce::Slider::Rotary || style == juce::Slider::RotaryHorizontalDrag
                             || style == juce::Slider::RotaryVerticalDrag || style == juce::Slider::RotaryHorizontalVerticalDrag;
            return rotary ? drawsRotary : drawsLinear;
        }

        // Renders the same slider once with the look and once with a plain LookAndFeel_V4, then
        // compares pixels. Only the result counts: a look that overrides the drawing but produces
        // the same image is treated as leaving it to the framework.
        bool differsFromTheFramework (juce::Slider::SliderStyle style) const
        {
            juce::Slider slider (style, juce::Slider::NoTextBox);
            // Both renders use this one slider, so the lambda sets range, value and size every
            // time, and neither render depends on what the other left behind.
            const auto draw = [&slider] (juce::LookAndFeel& lookAndFeel)
            {
                slider.setLookAndFeel (&lookAndFeel);
                slider.setRange (0.0, 1.0);
                slider.setValue (0.3, juce::dontSendNotification);
                slider.setSize (120, 30);
                auto image = render (slider, juce::Colours::black);
                // The framework look below is declared after the slider and so is destroyed before
                // it. Without this reset the slider would outlive a look it still refers to.
                slider.setLookAndFeel (nullptr);
                return image;
            };

            juce::LookAndFeel_V4 framework;
            // C++ does not fix which of the two draw calls runs first; either order gives the same
            // answer because each sets the slider up completely.
            return ! imagesEqual (draw (*look), draw (framework));
        }

        // A NaN value through the slider's own paint trips the framework's checks of its
        // positions before the look sees it: the look is handed the slider directly instead.
        void sweepDirectly (juce::Slider& slider)
        {
            for (auto size : sizes)
            {
                // The slider gets the same size as the arguments below, so a look that reads the
                // bounds from the slider instead of its parameters meets the degenerate size too.
                slider.setSize (size.x, size.y);
                juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
                juce::Graphics g (image);
                const auto nan = std::numeric_limits<float>::quiet_NaN();

                // The rotary call keeps ordinary angles, 1.2 pi to 2.8 pi or a travel of 288
                // degrees, so that NaN enters through the position alone. The linear call passes
                // NaN as the position and as both the minimum and maximum positions.
                if (slider.isRotary())
                    look->drawRotarySlider (g, 0, 0, size.x, size.y, nan, 1.2f * juce::MathConstants<float>::pi,
                                            2.8f * juce::MathConstants<float>::pi, slider);
                else
                    look->drawLinearSlider (g, 0, 0, size.x, size.y, nan, nan, nan, slider.getSliderStyle(), slider);
            }
        }

        // Slider values for this look: NaN only when the look draws sliders of this style itself.
        std::vector<double> sliderValuesForLook (juce::Slider::SliderStyle style) const
        {
            std::vector<double> values;
            // Infinite and huge values pass for every look. For IncDecButtons, for example, 10 of
            // the 11 values remain, with NaN alone removed.
            for (auto v : sliderValues)
                if (drawsItself (style) || ! std::isnan (v))
                    values.push_back (v);
            return values;
        }

        std::unique_ptr<VkCLAF_Base> look;
        // Declared after the look so that it is destroyed first, even if TearDown has not already
        // reset it.
        std::unique_ptr<ScopedDefaultLook> installed;
        // Written only in SetUp and read through drawsItself; false means that NaN and extreme
        // positions are withheld for that kind.
        bool drawsLinear = false, drawsRotary = false;
    };

    // The least a BubbleComponent needs to be instantiated: a fixed 10 by 10 content size and no
    // content painting, which leaves the bubble's outline and fill to the look.
    class TestBubble : public juce::BubbleComponent
    {
    public:
        void getContentSize (int& w, int& h) override { w = h = 10; }
        void paintContent (juce::Graphics&, int, int) override {}
    };
}

TEST_P (LookSweep, Buttons)
{
    for (const auto* text : { "", "Play", "a rather long button text that never fits" })
    {
        juce::TextButton textButton (text);
        juce::ToggleButton toggleButton (text);
        juce::ArrowButton arrowButton ("arrow", 0.25f, juce::Colours::white);

        // The element type is spelled out because the three pointers have different types, from
        // which the loop could not deduce a common one. The loops below give 24 states per button,
        // each painted at all eight sizes.
        for (juce::Button* button : std::initializer_list<juce::Button*> { &textButton, &toggleButton, &arrowButton })
            for (bool on : { false, true })
                for (bool enabled : { true, false })
                    for (int edges : { 0, 15 })
                        for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
                        {
                            button->setToggleState (on, juce::dontSendNotification);
                            button->setEnabled (enabled);
                            // The value 15 sets all four connected-edge flags (1 + 2 + 4 + 8), and
                            // 0 sets none.
                            button->setConnectedEdges (edges);
                            // The state comes last because a change of enablement makes JUCE work
                            // the button's state out again from the mouse. Set earlier, the over
                            // and down states could be lost, and a disabled button would not be
                            // painted in them.
                            button->setState (state);
                            sweep (*button);
                        }
    }
}

TEST_P (LookSweep, Sliders)
{
    using Style = juce::Slider::SliderStyle;

    for (auto style : { Style::LinearHorizontal, Style::LinearVertical, Style::LinearBar, Style::LinearBarVertical,
                        Style::Rotary, Style::RotaryHorizontalVerticalDrag, Style::IncDecButtons,
                        Style::TwoValueHorizontal, Style::ThreeValueVertical })
    {
        for (auto textBox : { juce::Slider::NoTextBox, juce::Slider::TextBoxBelow })
        {
            for (auto [low, high] : { std::pair { 0.0, 1.0 }, { -1.0e300, 1.0e300 }, { 0.0, 127.0 } })
            {
                juce::Slider slider (style, textBox);
                // The range has to be in place before any value is set, as it decides how each
                // value is clamped.
                slider.setRange (low, high);

                for (auto value : sliderValuesForLook (style))
                {
                    const auto multiValue = style == Style::TwoValueHorizontal || style == Style::ThreeValueVertical;

                    // The framework checks that a multi-value slider's range is in order, which
                    // NaN never is: NaN reaches the looks through the single-value styles.
                    if (std::isnan (value))
                    {
                        if (! multiValue)
                        {
                            // The slider itself holds NaN as well, so a look that asks for the
                            // slider's value while drawing meets it there, not just in the
                            // position arguments.
                            slider.setValue (value, juce::dontSendNotification);
                            sweepDirectly (slider);
                        }
                        // NaN must never reach the ordinary sweep below, whichever style is being
                        // tested.
                        continue;
                    }

                    // Negative values arrive as a reversed pair, which JUCE swaps into order:
                    // -1.0e12 passes 1.0e12 as the minimum and -1.0e12 as the maximum. This
                    // precedes setValue because a three-value slider keeps its middle value
                    // between these two.
                    if (multiValue)
                        slider.setMinAndMaxValues (-value, value, juce::dontSendNotification);

                    // A two-value slider has only its minimum and maximum thumbs, so there is no
                    // single value to set.
                    if (style != Style::TwoValueHorizontal)
                        slider.setValue (value, juce::dontSendNotification);

                    sweep (slider);
                }
            }
        }
    }
}

TEST_P (LookSweep, SliderDrawingWithNonFinitePositions)
{
    // One slider serves every call, so its style is set before each one to agree with the drawing
    // method and style argument used.
    juce::Slider slider;
    slider.setSize (40, 40);
    const auto pi = juce::MathConstants<float>::pi;

    for (auto size : sizes)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
        juce::Graphics g (image);

        for (auto pos : { nanF, infF, -infF, 1.0e12f, -1.0e12f, 0.0f, static_cast<float> (size.x) })
        {
            // Written as a negated "less than" so that NaN counts as extreme: every comparison
            // with NaN is false, and "greater or equal" would have let it through as ordinary. The
            // largest width, 5000, stays well below the limit.
            const auto extreme = ! (std::abs (pos) < 1.0e6f);

            for (auto style : { juce::Slider::LinearHorizontal, juce::Slider::LinearVertical, juce::Slider::LinearBar })
            {
                if (extreme && ! drawsItself (style))
                    continue;

                slider.setSliderStyle (style);
                look->drawLinearSlider (g, 0, 0, size.x, size.y, pos, pos, pos, style, slider);
            }

            if (extreme && ! drawsItself (juce::Slider::Rotary))
                continue;

            slider.setSliderStyle (juce::Slider::Rotary);
            // A rotary position is a proportion, so the pixel position is divided by the width:
            // 300 at width 300 gives 1. At width 0 the divisor is 1, which avoids a division by
            // zero. NaN and infinity stay as they are, and 1.0e12 is still 2.0e8 at width 5000.
            look->drawRotarySlider (g, 0, 0, size.x, size.y, pos / juce::jmax (1.0f, static_cast<float> (size.x)),
                                    1.2f * pi, 2.8f * pi, slider);
        }

        // Rotary angles that are not finite or far beyond a turn, for the looks that draw knobs.
        if (drawsItself (juce::Slider::Rotary))
            for (auto [start, end] : { std::pair { nanF, 2.8f * pi }, { 1.2f * pi, infF }, { -infF, infF },
                                       { 1.0e12f, -1.0e12f }, { 1.0e7f, 1.0e7f + 10.0f }, { 0.0f, 1.0e12f } })
                for (auto pos : { 0.0f, 0.25f, 0.5f, 1.0f, nanF })
                {
                    slider.setSliderStyle (juce::Slider::Rotary);
                    // Among the angle pairs, 1.0e7 and 1.0e7 + 10 remain distinct because floats
                    // of that magnitude are 1 apart; they span more than a full turn from a start
                    // far beyond one.
                    look->drawRotarySlider (g, 0, 0, size.x, size.y, pos, start, end, slider);
                    // The same drawing with its area moved left by its own width, so that it ends
                    // at the image's left edge, for looks that assume an origin of zero.
                    look->drawRotarySlider (g, -size.x, 7, size.x, size.y, pos, start, end, slider);
                }
    }

    for (auto size : sizes)
    {
        slider.setSize (size.x, size.y);
        // The results are not checked; measuring a string makes the returned font actually be used
        // at this size.
        look->getSliderPopupFont (slider).getStringWidthFloat ("0.5");
        look->getSliderLayout (slider);
    }
}

TEST_P (LookSweep, ComboBoxes)
{
    for (bool selected : { true, false })
        for (bool enabled : { true, false })
        {
            juce::ComboBox box;
            box.addItem ("Dorian", 1);
            box.addItem ("Harmonic minor with a very long name", 2);
            box.setTextWhenNothingSelected ("----");
            // Id 0 means that nothing is selected, which brings up the placeholder text set above.
            box.setSelectedId (selected ? 2 : 0, juce::dontSendNotification);
            box.setEnabled (enabled);

            // The look is attached by hand rather than through sweep, because the direct
            // drawComboBox calls in the loop need the box to have it as well.
            box.setLookAndFeel (look.get());
            for (auto size : sizes)
            {
                box.setSize (size.x, size.y);
                // JUCE calls resized by itself only when the size changes. A new box is already 0
                // by 0, so without this call the first entry would never be laid out.
                box.resized();
                juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
                juce::Graphics g (image);
                box.paintEntireComponent (g, true);
                // Puts the arrow button at the right edge with zero width; the call after it gives
                // the button a negative position and size.
                look->drawComboBox (g, size.x, size.y, true, size.x, 0, 0, size.y, box);
                look->drawComboBox (g, size.x, size.y, false, -5, -5, -5, -5, box);
            }
            box.setLookAndFeel (nullptr);
        }
}

TEST_P (LookSweep, Labels)
{
    for (const auto* text : { "", "C#", "0_0_1_1_2_2_3_3" })
    {
        juce::Label label ("label", text);
        // The outline is transparent by default in JUCE; an opaque colour gives a look that draws
        // it something visible to draw.
        label.setColour (juce::Label::outlineColourId, juce::Colours::white);
        sweep (label);

        // Requests a text height of zero, for looks that derive their sizes from the label's font.
        label.setFont (juce::Font ("Gloria", 0.0f, juce::Font::bold));
        sweep (label);
    }
}

TEST_P (LookSweep, PopupMenus)
{
    juce::DrawablePath icon;
    juce::Path shape;
    shape.addEllipse (0.0f, 0.0f, 10.0f, 10.0f);
    icon.setPath (shape);
    const juce::Colour itemColour (0xff804020);

    std::vector<juce::Rectangle<int>> areas;
    for (auto size : sizes)
        areas.emplace_back (0, 0, size.x, size.y);
    // A negative size, and then an area of 2 by 1 that does not start at the origin.
    areas.emplace_back (0, 0, -5, -5);
    areas.emplace_back (3, 3, 2, 1);

    for (auto area : areas)
    {
        // The image reaches the area's far corner: the area at (3, 3) of size 2 by 1 gets a canvas
        // of 5 by 4, and the negative one is raised to 1 by 1.
        juce::Image image (juce::Image::ARGB, juce::jlimit (1, 5000, area.getRight()), juce::jlimit (1, 5000, area.getBottom()), true);
        juce::Graphics g (image);

        for (int flags = 0; flags < 32; ++flags)
        {
            // Counting from 0 to 31 gives each combination of the five flags once: 13 is 8 + 4 +
            // 1, a ticked, highlighted separator. Combinations a real menu would hardly ask for
            // are included.
            const bool separator = flags & 1, active = flags & 2, highlighted = flags & 4, ticked = flags & 8, sub = flags & 16;

            look->drawPopupMenuItem (g, area, separator, active, highlighted, ticked, sub, "Harmonic minor", "Ctrl+M",
                                     nullptr, nullptr);
            // The counterpart of the call above: empty texts with an icon and a custom text
            // colour, where the first had texts and null for both pointers.
            look->drawPopupMenuItem (g, area, separator, active, highlighted, ticked, sub, "", "",
                                     &icon, &itemColour);
        }

        // The framework never asks for a menu of negative size, and its own drawing of these
        // two asserts on one; the items above are the looks' own and must take anything.
        if (area.getWidth() >= 0 && area.getHeight() >= 0)
        {
            look->drawPopupMenuBackground (g, area.getWidth(), area.getHeight());
            look->drawPopupMenuSectionHeader (g, area, "Header");
        }
    }

    for (int standard : { -10, 0, 1, 2, 24, 100000 })
        for (bool separator : { false, true })
        {
            // Both are passed by reference, so the second call starts from whatever the first one
            // wrote.
            int w = 0, h = 0;
            look->getIdealPopupMenuItemSize ("Phrygian dominant", separator, standard, w, h);
            look->getIdealPopupMenuItemSize ("", separator, standard, w, h);
        }

    juce::MenuBarComponent bar;
    for (auto size : sizes)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
        juce::Graphics g (image);
        bar.setSize (size.x, size.y);
        look->drawMenuBarBackground (g, size.x, size.y, false, bar);
        // Negated sizes, with the mouse-over flag reversed as well.
        look->drawMenuBarBackground (g, -size.x, -size.y, true, bar);
    }
}

TEST_P (LookSweep, Tooltips)
{
    for (const auto* text : { "", "Swing", "A tooltip long enough to need more than one line of text at the widest" })
    {
        // The areas run from empty and negative to 200000 pixels wide, and the points include some
        // outside them, such as (5000, 5000) against 1920 by 1080. Only surviving the placement
        // arithmetic is tested; the returned bounds are ignored.
        for (auto area : { juce::Rectangle<int>(), juce::Rectangle<int> (10, 10, -5, -5), juce::Rectangle<int> (0, 0, 1, 1),
                           juce::Rectangle<int> (0, 0, 1920, 1080), juce::Rectangle<int> (-100000, -100000, 200000, 200000) })
            for (auto p : { juce::Point<int>(), juce::Point<int> (5000, 5000), juce::Point<int> (-5000, 2) })
                look->getTooltipBounds (text, p, area);

        for (auto size : sizes)
        {
            juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
            juce::Graphics g (image);
            look->drawTooltip (g, text, size.x, size.y);
            look->drawTooltip (g, text, -size.x, -size.y);
        }
    }
}

TEST_P (LookSweep, AlertWindows)
{
    for (auto type : { juce::MessageBoxIconType::NoIcon, juce::MessageBoxIconType::WarningIcon,
                       juce::MessageBoxIconType::InfoIcon, juce::MessageBoxIconType::QuestionIcon })
    {
        // Three button texts are passed, the middle one empty, so the counts 0 and 4 fall on
        // either side of what the texts can supply.
        for (int buttons = 0; buttons <= 4; ++buttons)
        {
            // createAlertWindow returns a raw pointer that the caller owns; the unique_ptr deletes
            // the window at the end of each pass.
            std::unique_ptr<juce::AlertWindow> window (look->createAlertWindow ("Preset folder not found", "", "OK", "", "Cancel",
                                                                                type, buttons, nullptr));
            ASSERT_NE (window, nullptr);
            sweep (*window);

            juce::TextLayout layout;
            juce::Image image (juce::Image::ARGB, 50, 50, true);
            juce::Graphics g (image);
            for (auto area : { juce::Rectangle<int>(), juce::Rectangle<int> (0, 0, -100, -100), juce::Rectangle<int> (0, 0, 5000, 2) })
            {
                // The window is shrunk to nothing while the area passed to drawAlertBox varies
                // independently, so a look cannot count on the two agreeing. The text layout is
                // empty throughout.
                window->setSize (0, 0);
                look->drawAlertBox (g, *window, area, layout);
            }
        }
    }

    look->getAlertWindowTitleFont().getStringWidthFloat ("Title");
    look->getAlertWindowMessageFont().getStringWidthFloat ("Message");
    look->getAlertWindowFont().getStringWidthFloat ("Font");
}

TEST_P (LookSweep, BubblesAndLasso)
{
    TestBubble bubble;
    bubble.setSize (20, 20);

    std::vector<juce::Rectangle<float>> bodies;
    for (auto size : sizes)
        bodies.emplace_back (0.0f, 0.0f, static_cast<float> (size.x), static_cast<float> (size.y));
    bodies.emplace_back (0.0f, 0.0f, -5.0f, -5.0f);
    bodies.emplace_back (nanF, 0.0f, 10.0f, 10.0f);
    bodies.emplace_back (0.0f, 0.0f, infF, 10.0f);
    bodies.emplace_back (-5000.0f, -5000.0f, 10000.0f, 10000.0f);
    // The sides fit in a float but are far beyond the range of int, and width times height,
    // 4.0e60, overflows a float to infinity.
    bodies.emplace_back (-1.0e30f, -1.0e30f, 2.0e30f, 2.0e30f);

    juce::Image image (juce::Image::ARGB, 64, 64, true);
    juce::Graphics g (image);

    // The bubble stays at 20 by 20 while body and tip vary, giving 65 calls from 13 bodies and 5
    // tips. They all paint over the same image, since its contents are never examined.
    for (const auto& body : bodies)
        for (auto tip : { juce::Point<float>(), juce::Point<float> (nanF, nanF), juce::Point<float> (1.0e5f, -1.0e5f), juce::Point<float> (1.0e30f, -1.0e30f),
                          juce::Point<float> (infF, 0.0f) })
            look->drawBubble (g, bubble, tip, body);

    juce::LassoComponent<int> lasso;
    for (auto size : sizes)
    {
        juce::Image lassoImage (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
        juce::Graphics lg (lassoImage);
        lasso.setSize (size.x, size.y);
        look->drawLasso (lg, lasso);
    }
}

TEST_P (LookSweep, ShadedPath)
{
    juce::Image image (juce::Image::ARGB, 64, 64, true);
    juce::Graphics g (image);

    // The first path is left empty on purpose of the count: nothing is added to index 0, so a path
    // without bounds is drawn too.
    std::vector<juce::Path> paths (5);
    paths[1].addRectangle (0.0f, 0.0f, 20.0f, 10.0f);
    // The corner radius of 3 is larger than half the height of 2, so the corners cannot fit as
    // asked.
    paths[2].addRoundedRectangle (0.0f, 0.0f, 5000.0f, 2.0f, 3.0f);
    // Built without lineTo, whose coordinate check would (rightly) stop the test first.
    paths[3].addRectangle (nanF, 0.0f, 5.0f, 5.0f);
    paths[3].addRectangle (0.0f, 0.0f, 5.0f, infF);
    paths[4].addRectangle (-1.0e30f, -1.0e30f, 2.0e30f, 2.0e30f);

    // The height is independent of the path's real bounds. It includes zero and 1.0e-30, for looks
    // that divide by it, as well as negative infinity.
    for (const auto& path : paths)
        for (auto height : { 0.0f, 1.0e-30f, 0.5f, 1.0f, 1.6f, 2.0f, 5000.0f, 1.0e30f, nanF, infF, -infF })
            for (auto colour : { juce::Colours::white, juce::Colours::transparentBlack, juce::Colour (0x80ff8040) })
                look->drawShadedPath (g, path, colour, height);
}

// The sweep gives NaN slider values only to looks registered as drawing sliders themselves, so
// that flag must be true exactly for the looks whose sliders differ from the framework's.
TEST (LookRegistry, LooksThatDrawSlidersAreFlagged)
{
    const auto paintSliders = [] (juce::LookAndFeel& look)
    {
        juce::Slider linear (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        juce::Slider rotary (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        juce::Image image (juce::Image::ARGB, 120, 60, true);
        juce::Graphics g (image);

        for (auto* slider : { &linear, &rotary })
        {
            slider->setLookAndFeel (&look);
            slider->setRange (0.0, 1.0);
            slider->setValue (0.3);
            slider->setSize (120, 30);
            slider->paintEntireComponent (g, true);
            // The origin shift adds to the current one, so the second slider lands in the lower
            // half of the 120 by 60 image and a single comparison covers both kinds.
            g.setOrigin (0, 30);
            slider->setLookAndFeel (nullptr);
        }
        return image;
    };

    juce::LookAndFeel_V4 framework;
    const auto frameworkSliders = paintSliders (framework);

    for (const auto& entry : allLooks())
    {
        const auto look = entry.make();
        // A difference in either slider is enough, which is why the fixture still has to tell
        // linear from rotary for itself.
        const bool drawnByTheLook = ! imagesEqual (paintSliders (*look), frameworkSliders);
        // Checks both directions: a flagged look that paints like the framework fails, and so does
        // an unflagged one that differs. EXPECT lets the loop go on to report every mismatched
        // look.
        EXPECT_EQ (entry.drawsSliders, drawnByTheLook) << entry.name;
    }
}

// The look's name becomes the test's name suffix, so registry names have to be unique and made of
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P (AllLooks, LookSweep, ::testing::ValuesIn (allLookNames()),
                          [] (const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// Every panel owns one instance of each of these 42 control looks; a look left out of the
// registry would never be swept.
TEST (LookRegistry, EveryControlLookOfThePanelsIsSwept)
{
    const std::vector<std::string> panelLooks {
        "VkKorvix_CLAF_Knob1", "VkKorvix_CLAF_Knob2", "VkKorvix_CLAF_NoteDispLabel", "VkCLAF_OctSlider",
        "VkCLAF_GridButton", "VkCLAF_GridButton2", "VkCLAF_StepLedLabel", "VkCLAF_StepLed", "VkCLAF_LockButton",
        "VkCLAF_TextLabel", "VkCLAF_RndRstButton", "VkCLAF_OutlinedParamLabel", "VkCLAF_CtrlSlider",
        "VkCLAF_FlatButton", "VkCLAF_NumbBoxSlider", "VkCLAF_LfoButton", "VkCLAF_FlatSlider", "VkCLAF_ArrowButton",
        "VkCLAF_FlatMenu", "VkKorvix_CLAF_SeqModeButton", "VkCLAF_FlatPushButton", "VkCLAF_ModSourceButton",
        "VkCLAF_ModDepthKnob", "VkCLAF_StepNumbLabel", "VkCLAF_FlatButtonMenu", "VkCLAF_PowerButton",
        "VkCLAF_VeloSlider", "VkCLAF_StepBehaveButton", "VkCLAF_VerticalSlider", "VkCLAF_StepButton",
        "VkCLAF_LockButton2", "VkCLAF_StepLed2", "VkCLAF_NoteDispLabel2", "VkCLAF_CircleLed", "VkCLAF_RezaKnob",
        "VkCLAF_RezaSlider", "VkCLAF_OnOffNumbBox", "VkCLAF_MenuButton", "VkCLAF_MidiMuteLearnButton",
        "VkCLAF_UndoRedoButton", "VkCLAF_DarkSeqStepButton", "VkCLAF_MenuButton2"
    };
    // Guards the list above against an accidental deletion, which the search below could not
    // notice.
    ASSERT_EQ (panelLooks.size(), 42u);

    const auto swept = allLookNames();

    for (const auto& name : panelLooks)
        EXPECT_NE (std::find (swept.begin(), swept.end(), name), swept.end()) << name << " is not in the sweep";

    // The editor's own looks are swept too.
    for (const auto* name : { "VkCLAF_Main", "VkCLAF_StepRecButton" })
        EXPECT_NE (std::find (swept.begin(), swept.end(), name), swept.end()) << name << " is not in the sweep";
}
