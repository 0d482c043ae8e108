// The radio-selector family's shared code over a real processor, and the mode selector.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the update
// lighting its button with triggerClick (a disabled selector stays stale); the click texts
// compared with the button's name; an out-of-range index not taken into selectedIndex (the
// click on "+2" after the octave reached 5 never reaches the parameter); buttons[index] for
// index 5 (the test crashes); the mode buttons still taking clicks; the mode
// buttons keeping their keyboard focus; the mode layout with 0.2 in place of 0.19999; a mode
// colour brightened by 0.1.

#include "PanelTestSupport.h"

#include <ButtonBench.h>
#include <VkKorvix_SeqPanel_SeqModeButton.h>
#include <VkKorvix_SettingPanel_GoctButton.h>
#include <VkKorvix_SettingPanel_PatternButton.h>
#include <VkRadioSelector.h>

#include <cmath>
#include <limits>

namespace
{
    // The octave and pattern selectors of the settings row stand for the family.
    using OctaveSelector = VkKorvix_SettingPanel_GoctButton;
    using PatternSelector = VkKorvix_SettingPanel_PatternButton;
    using paneltest::litButtons;
    using paneltest::Lit;

    struct RadioSelector : public paneltest::ProcessorFixture
    {
        template <int n>
        void attach (VkRadioSelector<n>& selector, const juce::String& id)
        {
            selector.attachIndex (tree(), id);
            selector.setBounds (0, 0, 300, 40);
            paneltest::pumpPending();
        }
    };
}

TEST_F (RadioSelector, ShowsTheParameterWithoutWritingIt)
{
    paneltest::ParameterRecorder heard (parameter ("global_goct"));
    OctaveSelector selector;
    EXPECT_EQ (litButtons (selector), Lit ({ 0 }));   // the unbound slider's index

    attach (selector, "global_goct");
    EXPECT_EQ (litButtons (selector), Lit ({ 2 }));   // the default, "0"
    EXPECT_EQ (selector.selectedIndex, 2);
    EXPECT_TRUE (heard.events().empty());
}

TEST_F (RadioSelector, AClickReachesTheParameterOnce)
{
    PatternSelector selector;
    attach (selector, "pattern_snapshot");
    paneltest::ParameterRecorder heard (parameter ("pattern_snapshot"));

    selector.buttons[4].triggerClick();   // "5"
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return plain ("pattern_snapshot") == 4.0f; }));
    paneltest::pumpPending();

    EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (4.0f) }));
    EXPECT_EQ (litButtons (selector), Lit ({ 4 }));
    EXPECT_EQ (selector.selectedIndex, 4);

    // The lit button again: nothing.
    heard.clear();
    selector.buttons[4].triggerClick();
    paneltest::pumpPending();
    paneltest::pumpPending();
    EXPECT_TRUE (heard.events().empty());
    EXPECT_EQ (litButtons (selector), Lit ({ 4 }));
}

TEST_F (RadioSelector, FollowsChangesMadeElsewhereWithoutSendingThemBack)
{
    struct Case { const char* how; bool otherThread; bool disabled; float value; };
    const Case cases[] = {
        { "message thread", false, false, 8.0f },
        { "host thread", true, false, 3.0f },
        // Disabled exactly while incoming MIDI changes the pattern: the display must still follow.
        { "disabled, message thread", false, true, 10.0f },
        { "disabled, host thread", true, true, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        PatternSelector selector;
        attach (selector, "pattern_snapshot");
        selector.setEnabled (! c.disabled);
        paneltest::ParameterRecorder heard (parameter ("pattern_snapshot"));

        if (c.otherThread)
            setPlainFromOtherThread ("pattern_snapshot", c.value);
        else
            setPlain ("pattern_snapshot", c.value);

        const auto index = (int) c.value;
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return litButtons (selector) == Lit ({ index }); }));
        paneltest::pumpPending();
        EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (c.value) }));
        EXPECT_EQ (selector.selectedIndex, index);

        // Enabled again, a click on the lit button selects nothing new, one on another button does.
        selector.setEnabled (true);
        heard.clear();
        selector.buttons[(size_t) index].triggerClick();
        paneltest::pumpPending();
        EXPECT_TRUE (heard.events().empty());
        selector.buttons[0].triggerClick();
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return plain ("pattern_snapshot") == 0.0f; }));
        setPlain ("pattern_snapshot", 0.0f);
        paneltest::pumpPending();
    }
}

TEST_F (RadioSelector, AnIndexWithoutAButtonTurnsEveryButtonOff)
{
    OctaveSelector selector;
    attach (selector, "global_goct");

    setPlain ("global_goct", 5.0f);   // the octave parameter's range end; the selector has five buttons
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return litButtons (selector).empty(); }));
    EXPECT_EQ (selector.selectedIndex, 5);

    selector.buttons[4].triggerClick();   // "+2"
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return plain ("global_goct") == 4.0f; }));
    EXPECT_EQ (litButtons (selector), Lit ({ 4 }));

    // Unbound sliders reach any index, below 0 too.
    for (const auto value : { 7.0, 5.0, -2.0, 12.5 })
    {
        SCOPED_TRACE (value);
        OctaveSelector unbound;
        unbound.indexSlider.setRange (-10.0, 20.0);
        unbound.indexSlider.setValue (value, juce::sendNotification);
        ASSERT_TRUE (paneltest::pumpUntil ([&] { return unbound.selectedIndex == (int) value; }));
        EXPECT_TRUE (litButtons (unbound).empty());
    }
}

TEST_F (RadioSelector, MapsOnlyItsOwnTexts)
{
    OctaveSelector selector;
    juce::TextButton stranger ("7");
    stranger.setName ("-1");   // the name plays no part
    selector.buttonClicked (&stranger);
    paneltest::pumpPending();
    EXPECT_EQ (selector.indexSlider.getValue(), 0.0);
    EXPECT_EQ (selector.selectedIndex, 0);

    stranger.setButtonText ("+1");
    selector.buttonClicked (&stranger);
    EXPECT_EQ (selector.indexSlider.getValue(), 3.0);
    EXPECT_EQ (selector.selectedIndex, 3);
}

//==============================================================================
// The mode selector

TEST (ModeSelector, RezaLitFromTheStartWhileTheIndexStaysZero)
{
    VkKorvix_SeqPanel_SeqModeButton selector;
    selector.setBounds (0, 0, 500, 30);
    paneltest::pumpPending();

    EXPECT_EQ (litButtons (selector), Lit ({ 4 }));
    EXPECT_EQ (selector.selectedIndex, 0);
    EXPECT_EQ (selector.indexSlider.getValue(), 0.0);
    EXPECT_EQ (selector.indexSlider.getName(), "Seq Type");
    EXPECT_EQ (selector.indexAttachment, nullptr);
    EXPECT_TRUE (selector.indexSlider.getBounds().isEmpty());
    EXPECT_TRUE (selector.isOpaque());

    const char* texts[] = { "----", "----", "----", "----", "REZA" };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ (selector.buttons[i].getButtonText(), texts[i]);
}

TEST (ModeSelector, ButtonsWearTheFamilyRow)
{
    VkKorvix_SeqPanel_SeqModeButton selector;

    for (auto& b : selector.buttons)
    {
        EXPECT_EQ (&b.getLookAndFeel(), &selector.lafSeqModeButton);
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), 0x7f25b7c0u);
        EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId).getARGB(), 0x0025b7c0u);
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOnId).getARGB(), 0xff41c0c8u);
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId).getARGB(), 0xff363636u);
        EXPECT_EQ (b.getRadioGroupId(), 1017);
        EXPECT_EQ (b.getConnectedEdgeFlags(), 15);
        EXPECT_TRUE (b.getClickingTogglesState());
        EXPECT_TRUE (b.getName().isEmpty());
    }
    EXPECT_EQ (&selector.indexSlider.getLookAndFeel(), &selector.lafCtrlSlider);
    EXPECT_EQ (selector.indexSlider.getSliderStyle(), juce::Slider::LinearHorizontal);
    EXPECT_EQ (selector.indexSlider.getTextBoxPosition(), juce::Slider::NoTextBox);
}

TEST (ModeSelector, ClicksAndTheKeyboardChangeNothing)
{
    VkKorvix_SeqPanel_SeqModeButton selector;
    selector.setBounds (0, 0, 500, 30);
    ButtonBench::OnDesktop shown (selector);

    for (size_t i : { 0u, 2u, 4u })
    {
        SCOPED_TRACE (i);
        paneltest::click (selector.buttons[i]);
        EXPECT_EQ (litButtons (selector), Lit ({ 4 }));
        EXPECT_EQ (selector.indexSlider.getValue(), 0.0);
        EXPECT_EQ (selector.selectedIndex, 0);
    }

    // The framework's focus order has no mode button in it: Tab cannot reach one, nor Space click it.
    const auto focusable = selector.createKeyboardFocusTraverser()->getAllComponents (&selector);
    for (auto& b : selector.buttons)
        EXPECT_EQ (std::count (focusable.begin(), focusable.end(), &b), 0);
}

TEST (ModeSelector, LayoutOfTheFiveButtons)
{
    struct Case { int width; int height; int buttonWidth; std::vector<int> xs; };
    const Case cases[] = {
        // 0.7 × 500 and 0.9 × 500 come out as 350 and 450 in single precision.
        { 500, 30, 49, { 26, 126, 226, 326, 426 } },
        { 16, 10, 1, { 1, 4, 8, 11, 14 } },
        { 15, 10, 0, { 1, 4, 7, 10, 13 } },
        { 0, 0, 0, { 0, 0, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        VkKorvix_SeqPanel_SeqModeButton selector;
        selector.setBounds (0, 0, c.width, c.height);
        EXPECT_EQ (selector.area, juce::Rectangle<int> (0, 0, c.width, c.height));

        for (size_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ (selector.buttonAreas[i], juce::Rectangle<int> (c.xs[i], 0, c.buttonWidth, c.height)) << i;
            EXPECT_EQ (selector.buttons[i].getBounds(), selector.buttonAreas[i]) << i;
        }
    }
}
