// The panel base: its 42 looks and palette, and the asynchronous-update pattern.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): two looks
// swapped in the member list; a palette colour off by one channel; requestAsyncUpdate without
// its cancel (fine) and with the update posted through MessageManager::callAsync (three updates,
// and one delivered to a destroyed panel); the base's sliderValueChanged requesting an update.

#include "PanelTestSupport.h"

#include <VkKorvix_GuiCommon.h>

#include <type_traits>

namespace
{
    // The look members in their declared order, with their classes.
#define VK_LOOK_MEMBERS(X) \
    X (lafKnob1, VkKorvix_CLAF_Knob1) X (lafKnob2, VkKorvix_CLAF_Knob2) \
    X (lafNoteDispLabel, VkKorvix_CLAF_NoteDispLabel) X (lafOctSlider, VkCLAF_OctSlider) \
    X (lafGridButton, VkCLAF_GridButton) X (lafGridButton2, VkCLAF_GridButton2) \
    X (lafStepLedLabel, VkCLAF_StepLedLabel) X (lafStepLed, VkCLAF_StepLed) \
    X (lafLockButton, VkCLAF_LockButton) X (lafTextLabel, VkCLAF_TextLabel) \
    X (lafRndRstButton, VkCLAF_RndRstButton) X (lafOutlinedParamLabel, VkCLAF_OutlinedParamLabel) \
    X (lafCtrlSlider, VkCLAF_CtrlSlider) X (lafFlatButton, VkCLAF_FlatButton) \
    X (lafNumbBoxSlider, VkCLAF_NumbBoxSlider) X (lafLfoButton, VkCLAF_LfoButton) \
    X (lafFlatSlider, VkCLAF_FlatSlider) X (lafArrowButton, VkCLAF_ArrowButton) \
    X (lafFlatMenu, VkCLAF_FlatMenu) X (lafSeqModeButton, VkKorvix_CLAF_SeqModeButton) \
    X (lafFlatPushButton, VkCLAF_FlatPushButton) X (lafModSourceButton, VkCLAF_ModSourceButton) \
    X (lafModDepthKnob, VkCLAF_ModDepthKnob) X (lafStepNumbLabel, VkCLAF_StepNumbLabel) \
    X (lafFlatButtonMenu, VkCLAF_FlatButtonMenu) X (lafPowerButton, VkCLAF_PowerButton) \
    X (lafVeloSlider, VkCLAF_VeloSlider) X (lafStepBehaveButton, VkCLAF_StepBehaveButton) \
    X (lafVerticalSlider, VkCLAF_VerticalSlider) X (lafStepButton, VkCLAF_StepButton) \
    X (lafLockButton2, VkCLAF_LockButton2) X (lafStepLed2, VkCLAF_StepLed2) \
    X (lafNoteDispLabel2, VkCLAF_NoteDispLabel2) X (lafCircleLed, VkCLAF_CircleLed) \
    X (lafRezaKnob, VkCLAF_RezaKnob) X (lafRezaSlider, VkCLAF_RezaSlider) \
    X (lafOnOffNumbBox, VkCLAF_OnOffNumbBox) X (lafMenuButton, VkCLAF_MenuButton) \
    X (lafMidiMuteLearnButton, VkCLAF_MidiMuteLearnButton) X (lafUndoRedoButton, VkCLAF_UndoRedoButton) \
    X (lafDarkSeqStepButton, VkCLAF_DarkSeqStepButton) X (lafMenuButton2, VkCLAF_MenuButton2)

#define VK_CHECK_TYPE(member, type) \
    static_assert (std::is_same_v<decltype (VkKorvix_GuiCommon::member), type>, #member " is a " #type);
    VK_LOOK_MEMBERS (VK_CHECK_TYPE)
#undef VK_CHECK_TYPE

    std::vector<const juce::LookAndFeel*> lookMembers (const VkKorvix_GuiCommon& panel)
    {
#define VK_ADDRESS(member, type) &panel.member,
        return { VK_LOOK_MEMBERS (VK_ADDRESS) };
#undef VK_ADDRESS
    }

    // A panel that follows the pattern and counts its updates in a counter that outlives it.
    struct CountingPanel : public VkKorvix_GuiCommon
    {
        explicit CountingPanel (int& counter) : updates (counter) {}
        ~CountingPanel() override { cancelPendingUpdate(); }

        void sliderValueChanged (juce::Slider*) override { requestAsyncUpdate(); }
        void handleAsyncUpdate() override { ++updates; }

        int& updates;
    };

    struct BarePanel : public VkKorvix_GuiCommon
    {
        // Whatever the base's handlers do shows here.
        void handleAsyncUpdate() override { ++updates; }
        int updates = 0;
    };
}

TEST (PanelBase, HoldsTheFortyTwoLooksInTheirOrderThenThePalette)
{
    VkKorvix_GuiCommon panel;
    const auto looks = lookMembers (panel);
    ASSERT_EQ (looks.size(), 42u);

    // Later members lie at higher addresses: the declared order, which the destruction reverses.
    for (size_t i = 1; i < looks.size(); ++i)
        EXPECT_LT (reinterpret_cast<const char*> (looks[i - 1]), reinterpret_cast<const char*> (looks[i])) << i;

    EXPECT_LT (reinterpret_cast<const char*> (looks.back()), reinterpret_cast<const char*> (&panel.colourBackground));

    // Each panel has looks of its own.
    VkKorvix_GuiCommon other;
    EXPECT_NE (lookMembers (other).front(), looks.front());
}

TEST (PanelBase, PaletteHasTheSixColours)
{
    VkKorvix_GuiCommon panel;
    EXPECT_EQ (panel.colourBackground.getARGB(), 0xff0a0a0au);
    EXPECT_EQ (panel.colourPanel.getARGB(), 0xff2f3337u);
    EXPECT_EQ (panel.colourAccent.getARGB(), 0xff25b7c0u);
    EXPECT_EQ (panel.colourAccentTranslucent.getARGB(), 0x2825b7c0u);
    EXPECT_EQ (panel.colourSand.getARGB(), 0xfff2d58au);
    EXPECT_EQ (panel.colourPink.getARGB(), 0xfff19ca7u);
    EXPECT_FALSE (panel.isTimerRunning());
    EXPECT_EQ (panel.getNumChildComponents(), 0);
}

TEST (PanelBase, ThreeTriggersBeforeTheLoopGiveOneUpdate)
{
    int updates = 0;
    CountingPanel panel (updates);
    juce::Slider slider;
    slider.addListener (&panel);

    for (auto v : { 1.0, 2.0, 3.0 })
        slider.setValue (v, juce::sendNotificationSync);

    EXPECT_EQ (updates, 0);
    paneltest::pumpPending();
    EXPECT_EQ (updates, 1);

    slider.setValue (4.0, juce::sendNotificationSync);
    paneltest::pumpPending();
    EXPECT_EQ (updates, 2);
    slider.removeListener (&panel);
}

TEST (PanelBase, APanelDestroyedWithAnUpdatePendingNeverReceivesIt)
{
    int updates = 0;
    {
        CountingPanel panel (updates);
        panel.requestAsyncUpdate();
        ASSERT_TRUE (panel.isUpdatePending());
    }
    paneltest::pumpPending();
    EXPECT_EQ (updates, 0);
}

TEST (PanelBase, TheBaseHandlersIgnoreEveryEvent)
{
    BarePanel panel;
    juce::Slider slider;
    juce::TextButton button;
    juce::ComboBox combo;
    juce::Value value;
    combo.addItem ("a", 1);

    slider.addListener (&panel);
    button.addListener (&panel);
    combo.addListener (&panel);
    value.addListener (&panel);

    slider.setValue (5.0, juce::sendNotificationSync);
    button.triggerClick();
    combo.setSelectedId (1, juce::sendNotificationSync);
    value = 3;
    paneltest::pumpPending();
    paneltest::pumpPending();

    EXPECT_EQ (panel.updates, 0);
    EXPECT_FALSE (panel.isTimerRunning());

    slider.removeListener (&panel);
    button.removeListener (&panel);
    combo.removeListener (&panel);
    value.removeListener (&panel);
}
