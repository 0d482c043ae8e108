#pragma once

#include "VkKorvix_GuiCommon.h"
#include "VkMidiKeyCtrlPanel.h"
#include "VkPatternChainnerPanel.h"
#include "VkPatternKeyWndwSelectButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The left part of the settings row: the "PTTRN" / "MIDI" selector in an outlined box, and
    beside it the pattern chainer or the MIDI key panel. Both panels live as long as the frame;
    the one not shown is hidden and disabled, so it keeps its state. The choice is not stored:
    every new frame shows the chainer. Message thread only. */
class VkKorvix_SettingPanel_PatternChainnerMidiKey : public VkKorvix_GuiCommon
{
public:
    VkKorvix_SettingPanel_PatternChainnerMidiKey (juce::AudioProcessorValueTreeState& parameters,
                                                  juce::Button::Listener* commandListener,
                                                  juce::Value chainPositionSource);
    ~VkKorvix_SettingPanel_PatternChainnerMidiKey() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The selector's index changed: 0 shows the chainer, 1 the MIDI key panel, anything else
        changes nothing. */
    void valueChanged (juce::Value& value) override;

    std::unique_ptr<VkPatternChainnerPanel> chainerPanel;
    std::unique_ptr<VkMidiKeyCtrlPanel> midiKeyPanel;
    VkPatternKeyWndwSelectButton keyWindowSelector;
    juce::Rectangle<float> area, contentArea, frameArea;
    juce::Rectangle<int> selectorArea;
    juce::Value selectorIndex;

private:
    void showPanelFor (int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SettingPanel_PatternChainnerMidiKey)
};
