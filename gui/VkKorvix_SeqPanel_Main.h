#pragma once

#include "VkKorvix_SeqPanel_RezaSeq.h"

#include <memory>

/** The sequencer container of the top panel: owns the page of the selected sequencer type (this
    edition has one, REZA), gives it the container's area less a 1-pixel border, and forwards the
    processor's scale-notes text to it. */
class VkKorvix_SeqPanel_Main : public VkKorvix_GuiCommon
{
public:
    /** parameters: the processor's tree; commandListener: the editor; playedStep and
        scaleNotesSource: share the engine's played step and the processor's scale-notes text. */
    VkKorvix_SeqPanel_Main (juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
                            juce::Value playedStep, juce::Value scaleNotesSource);
    ~VkKorvix_SeqPanel_Main() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The scale-notes text changed: handed to the page at once (it only parses and schedules). */
    void valueChanged (juce::Value& value) override;

    /** Enables, shows and lays out the page. With one page, every update shows REZA whatever
        modeIndex holds. */
    void handleAsyncUpdate() override;

    std::unique_ptr<VkKorvix_SeqPanel_RezaSeq> seqPage;
    juce::Rectangle<int> area;
    juce::Rectangle<int> pageArea;
    juce::Value scaleNotes;
    int modeIndex = 0;   // copied by the top panel from the mode selector

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SeqPanel_Main)
};
