#pragma once

#include "VkKorvix_GuiCommon.h"
#include "VkKorvix_SettingPanel_PatternChainnerMidiKey.h"
#include "VkKorvix_SettingPanel_VariousSetting.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The settings row: the chainer/MIDI frame on the left 51 %, the global settings on the rest,
    on a ground whose bottom-right corner is cut. The top panel builds and places it and hands
    it the parameter tree, the editor as the listener of the command buttons, the engine's
    chain-position value and the processor's scale-notes value. Message thread only. */
class VkKorvix_SettingPanel_Main : public VkKorvix_GuiCommon
{
public:
    VkKorvix_SettingPanel_Main (juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
                                juce::Value chainPositionSource, juce::Value scaleNotesSource);
    ~VkKorvix_SettingPanel_Main() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::unique_ptr<VkKorvix_SettingPanel_VariousSetting> variousSetting;
    std::unique_ptr<VkKorvix_SettingPanel_PatternChainnerMidiKey> chainerMidiFrame;
    juce::Rectangle<float> area, frameArea, settingArea;
    juce::Path backgroundPath, cornerPath;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SettingPanel_Main)
};
