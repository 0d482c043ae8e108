#pragma once

#include <VkCLAF_ArrowButton.h>
#include <VkCLAF_CircleLed.h>
#include <VkCLAF_CtrlSlider.h>
#include <VkCLAF_DarkSeqStepButton.h>
#include <VkCLAF_FlatButton.h>
#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_FlatPushButton.h>
#include <VkCLAF_FlatSlider.h>
#include <VkCLAF_GridButton.h>
#include <VkCLAF_GridButton2.h>
#include <VkCLAF_LfoButton.h>
#include <VkCLAF_LockButton.h>
#include <VkCLAF_LockButton2.h>
#include <VkCLAF_MenuButton.h>
#include <VkCLAF_MenuButton2.h>
#include <VkCLAF_MidiMuteLearnButton.h>
#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_ModSourceButton.h>
#include <VkCLAF_NoteDispLabel2.h>
#include <VkCLAF_NumbBoxSlider.h>
#include <VkCLAF_OctSlider.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkCLAF_OutlinedParamLabel.h>
#include <VkCLAF_PowerButton.h>
#include <VkCLAF_RezaKnob.h>
#include <VkCLAF_RezaSlider.h>
#include <VkCLAF_RndRstButton.h>
#include <VkCLAF_StepBehaveButton.h>
#include <VkCLAF_StepButton.h>
#include <VkCLAF_StepLed.h>
#include <VkCLAF_StepLed2.h>
#include <VkCLAF_StepLedLabel.h>
#include <VkCLAF_StepNumbLabel.h>
#include <VkCLAF_TextLabel.h>
#include <VkCLAF_UndoRedoButton.h>
#include <VkCLAF_VeloSlider.h>
#include <VkCLAF_VerticalSlider.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>
#include <VkKorvix_CLAF_NoteDispLabel.h>
#include <VkKorvix_CLAF_SeqModeButton.h>

#include <juce_gui_basics/juce_gui_basics.h>

/** The base of every panel of the editor.

    Each panel owns one instance of every control look for its whole life, so a control always
    wears a look that outlives it: controls are members of the derived panel (or of panels it
    owns) and go before the base's looks. The base draws and lays out nothing; it gives the
    listener interfaces empty handlers, so a panel overrides only what it reacts to.

    The asynchronous-update pattern: a handler never repaints. It calls requestAsyncUpdate()
    (cancel, then trigger), and handleAsyncUpdate re-reads what the panel shows and repaints;
    several changes before the message loop runs give one update. A derived panel with an
    update of its own cancels a pending one first in its destructor.

    Message thread only. */
class VkKorvix_GuiCommon : public juce::Component,
                           public juce::AsyncUpdater,
                           public juce::Timer,
                           public juce::Slider::Listener,
                           public juce::Button::Listener,
                           public juce::ComboBox::Listener,
                           public juce::Value::Listener
{
public:
    VkKorvix_GuiCommon();
    ~VkKorvix_GuiCommon() override;

    void timerCallback() override;
    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;

    /** The handlers' half of the pattern: drops an update that is pending and asks for a new
        one, which the message loop delivers once. */
    void requestAsyncUpdate();

    // The 42 control looks, in this order (destroyed in reverse).
    VkKorvix_CLAF_Knob1 lafKnob1;
    VkKorvix_CLAF_Knob2 lafKnob2;
    VkKorvix_CLAF_NoteDispLabel lafNoteDispLabel;
    VkCLAF_OctSlider lafOctSlider;
    VkCLAF_GridButton lafGridButton;
    VkCLAF_GridButton2 lafGridButton2;
    VkCLAF_StepLedLabel lafStepLedLabel;
    VkCLAF_StepLed lafStepLed;
    VkCLAF_LockButton lafLockButton;
    VkCLAF_TextLabel lafTextLabel;
    VkCLAF_RndRstButton lafRndRstButton;
    VkCLAF_OutlinedParamLabel lafOutlinedParamLabel;
    VkCLAF_CtrlSlider lafCtrlSlider;
    VkCLAF_FlatButton lafFlatButton;
    VkCLAF_NumbBoxSlider lafNumbBoxSlider;
    VkCLAF_LfoButton lafLfoButton;
    VkCLAF_FlatSlider lafFlatSlider;
    VkCLAF_ArrowButton lafArrowButton;
    VkCLAF_FlatMenu lafFlatMenu;
    VkKorvix_CLAF_SeqModeButton lafSeqModeButton;
    VkCLAF_FlatPushButton lafFlatPushButton;
    VkCLAF_ModSourceButton lafModSourceButton;
    VkCLAF_ModDepthKnob lafModDepthKnob;
    VkCLAF_StepNumbLabel lafStepNumbLabel;
    VkCLAF_FlatButtonMenu lafFlatButtonMenu;
    VkCLAF_PowerButton lafPowerButton;
    VkCLAF_VeloSlider lafVeloSlider;
    VkCLAF_StepBehaveButton lafStepBehaveButton;
    VkCLAF_VerticalSlider lafVerticalSlider;
    VkCLAF_StepButton lafStepButton;
    VkCLAF_LockButton2 lafLockButton2;
    VkCLAF_StepLed2 lafStepLed2;
    VkCLAF_NoteDispLabel2 lafNoteDispLabel2;
    VkCLAF_CircleLed lafCircleLed;
    VkCLAF_RezaKnob lafRezaKnob;
    VkCLAF_RezaSlider lafRezaSlider;
    VkCLAF_OnOffNumbBox lafOnOffNumbBox;
    VkCLAF_MenuButton lafMenuButton;
    VkCLAF_MidiMuteLearnButton lafMidiMuteLearnButton;
    VkCLAF_UndoRedoButton lafUndoRedoButton;
    VkCLAF_DarkSeqStepButton lafDarkSeqStepButton;
    VkCLAF_MenuButton2 lafMenuButton2;

    // The palette.
    juce::Colour colourBackground { 0xff0a0a0a };
    juce::Colour colourPanel { 0xff2f3337 };
    juce::Colour colourAccent { 0xff25b7c0 };
    juce::Colour colourAccentTranslucent { 0x2825b7c0 };
    juce::Colour colourSand { 0xfff2d58a };
    juce::Colour colourPink { 0xfff19ca7 };

    // Set-up that several panels share, each in its own accent colour.

    /** A text button's four colours. */
    struct ButtonColours
    {
        juce::Colour on, off, textOn, textOff;

        void applyTo (juce::Button& button) const;
    };

    /** The settings row's flat buttons: lit in the accent brightened by 0.15 with litText on it,
        off in the accent at offAlpha with the text in the accent at 0xb3. */
    static ButtonColours flatButtonColours (juce::Colour accent, juce::uint8 offAlpha, juce::Colour litText);

    /** A menu box in this panel's flat-menu look: not editable, its text on the left in the
        accent, on the background colour, outlined in the accent at 0x7f. */
    void setUpFlatMenuBox (juce::ComboBox& menu, juce::Colour accent);

    /** The drop-down lists of a menu look: items on the accent darkened by 0.5 in the
        background colour, the item under the pointer the other way round, its text brightened. */
    void setDropDownColours (juce::LookAndFeel& look, juce::Colour accent) const;

    /** A caption in this panel's outlined look: centred text in the accent at 0xe6 over its
        outline at 0x91, taking no clicks. */
    void setUpCaption (juce::Label& caption, juce::Colour accent, const juce::String& text);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_GuiCommon)
};
