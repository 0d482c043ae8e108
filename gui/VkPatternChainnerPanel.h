#pragma once

#include "VkComboBoxParameterAttachment.h"
#include "VkKorvix_GuiCommon.h"
#include "VkKorvix_SettingPanel_PatternButton.h"
#include "VkPatternChainnerUnit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The pattern chainer: "Pattern" with "Copy" and "Paste" over the twelve pattern buttons, and
    "Chainer" with the chainer's power switch, the chain length and the chain speed over the
    chain strip. Every control that edits a parameter is bound through an attachment; "Copy"
    and "Paste" report to the editor's command listener with the IDs "copy_pattern" and
    "paste_pattern". Steps beyond the chain length stay editable but are drawn at 0.4.
    Message thread only. */
class VkPatternChainnerPanel : public VkKorvix_GuiCommon
{
public:
    VkPatternChainnerPanel (juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
                            juce::Value chainPositionSource);
    ~VkPatternChainnerPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Only the size menu reports here: fades the steps beyond the chain length. */
    void comboBoxChanged (juce::ComboBox* comboBox) override;

    static constexpr float fadedAlpha = 0.4f;

    // Declared so that every attachment goes before its control and the selector goes last.
    std::unique_ptr<VkKorvix_SettingPanel_PatternButton> patternSelector;
    VkPatternChainnerUnit chainUnit;
    juce::Label patternCaption, chainerCaption;
    juce::TextButton copyButton, pasteButton;
    juce::TextButton chainerOnOffButton;
    juce::ComboBox chainSizeMenu, chainSpeedMenu;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> chainerOnOffAttachment;
    std::unique_ptr<VkComboBoxParameterAttachment> chainSizeAttachment, chainSpeedAttachment;

    juce::Rectangle<float> frameArea;
    juce::Rectangle<int> selectorArea, patternCaptionArea, chainerCaptionArea, copyArea, pasteArea,
                         chainUnitArea, powerArea, sizeMenuArea, speedMenuArea;

private:
    void setupChildren (juce::ComboBox& menu);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkPatternChainnerPanel)
};
