// Robustness sweep of the button drawing of every look: degenerate and extreme sizes, every
// button state, the texts and component IDs that select what a look draws, and a text pass
// with no background pass before it (a fresh look's empty geometry). Under AddressSanitizer and
// UndefinedBehaviorSanitizer (float-cast-overflow included) any report fails it; here it has to
// come through without a crash.
//
// Deliberate fault it caught (put back): with the body's size check, the shaded body's height
// check and drawShadedPath's height check all removed, a button 1 pixel high was shaded at
// height 0 and UBSan reported a signed overflow in the framework's rasteriser.

#include "LookBench.h"
#include "LookRegistry.h"

#include <juce_gui_basics/juce_gui_basics.h>

using namespace LookBench;

namespace
{
    const std::vector<juce::Point<int>> sizes { { 0, 0 }, { 1, 1 }, { 3, 3 }, { 0, 40 }, { 40, 0 }, { 300, 7 }, { 5000, 2 } };

    // Texts and component IDs that choose a look's drawing: arrows, the undo mirror, font rules.
    struct Labelling
    {
        const char* text;
        const char* componentId;
        const char* name;
    };

    const Labelling labellings[] { { "", "", "" }, { "<", "undo", "goct" }, { ">", "redo", "" },
                                   { "Midi Mute\nwith a line feed and a text too long to fit", "undo", "knobrange" } };

    class ButtonSweep : public ::testing::TestWithParam<std::string>
    {
    protected:
        void SetUp() override
        {
            for (const auto& entry : allLooks())
                if (entry.name == GetParam())
                    makeLook = entry.make;

            ASSERT_TRUE (makeLook != nullptr);
            look = makeLook();
            installed = std::make_unique<ScopedDefaultLook> (*look);
        }

        void TearDown() override
        {
            installed.reset();
        }

        std::function<std::unique_ptr<VkCLAF_Base>()> makeLook;
        std::unique_ptr<VkCLAF_Base> look;
        std::unique_ptr<ScopedDefaultLook> installed;
    };
}

TEST_P (ButtonSweep, EverySizeAndState)
{
    for (const auto& labelling : labellings)
    {
        juce::TextButton button (labelling.text);
        button.setComponentID (labelling.componentId);
        button.setName (labelling.name);
        button.setLookAndFeel (look.get());

        for (auto size : sizes)
        {
            button.setSize (size.x, size.y);
            juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
            juce::Graphics g (image);

            for (bool on : { false, true })
                for (bool enabled : { true, false })
                    for (int edges : { 0, 15 })
                        for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
                        {
                            button.setToggleState (on, juce::dontSendNotification);
                            button.setEnabled (enabled);
                            button.setConnectedEdges (edges);
                            button.setState (state);
                            button.paintEntireComponent (g, true);
                        }
        }

        button.setLookAndFeel (nullptr);
    }
}

TEST_P (ButtonSweep, TextPassWithoutABackgroundPass)
{
    for (const auto& labelling : labellings)
    {
        for (auto size : sizes)
        {
            const auto fresh = makeLook();
            juce::TextButton button (labelling.text);
            button.setComponentID (labelling.componentId);
            button.setToggleState (true, juce::dontSendNotification);
            button.setSize (size.x, size.y);

            juce::Image image (juce::Image::ARGB, juce::jmax (1, size.x), juce::jmax (1, size.y), true);
            juce::Graphics g (image);
            fresh->drawButtonText (g, button, true, true);
        }
    }
}

TEST_P (ButtonSweep, OneInstanceForButtonsOfDifferentSizes)
{
    // A look's geometry belongs to the instance, not to a button: alternate two sizes on one.
    juce::TextButton small ("<"), large ("Midi Mute");
    small.setSize (3, 40);
    large.setSize (5000, 2);

    for (auto* button : { &small, &large, &small, &large })
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, button->getWidth()), juce::jmax (1, button->getHeight()), true);
        juce::Graphics g (image);
        look->drawButtonBackground (g, *button, juce::Colours::white, true, false);
        look->drawButtonText (g, (button == &small ? large : small), true, false);   // the other button's text pass
    }
}

INSTANTIATE_TEST_SUITE_P (AllLooks, ButtonSweep, ::testing::ValuesIn (allLookNames()),
                          [] (const ::testing::TestParamInfo<std::string>& param) { return param.param; });
