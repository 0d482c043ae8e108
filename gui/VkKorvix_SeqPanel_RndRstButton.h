#pragma once

#include "VkKorvix_GuiCommon.h"

/** The "R" (randomise) and "C" (reset) buttons of a sequencer page. The pair does no work of
    its own: each button carries the command as its component ID ("rnd_" or "rst_" followed by
    the target's name) and reports its clicks to the editor, which dispatches on that ID. */
class VkKorvix_SeqPanel_RndRstButton : public VkKorvix_GuiCommon
{
public:
    VkKorvix_SeqPanel_RndRstButton();
    ~VkKorvix_SeqPanel_RndRstButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    virtual void layoutButtons();

    /** Names the target ("reza_pitch" gives "rnd_reza_pitch" and "rst_reza_pitch") and hands
        both buttons' clicks to the listener (the editor), if any. */
    void setTarget (const juce::String& target, juce::Button::Listener* commandListener);

    juce::TextButton rndButton;
    juce::TextButton rstButton;
    juce::Rectangle<int> area;
    juce::Rectangle<int> rndArea;
    juce::Rectangle<int> rstArea;

private:
    void setUpButton (juce::TextButton& button, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SeqPanel_RndRstButton)
};
