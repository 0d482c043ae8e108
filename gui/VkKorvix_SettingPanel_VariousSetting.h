#pragma once

#include "VkComboBoxParameterAttachment.h"
#include "VkKorvix_GuiCommon.h"
#include "VkKorvix_SettingPanel_GoctButton.h"
#include "VkRootScalePanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

/** The global settings of the settings row: the root and scale menus over their keyboard, and,
    each under a caption, the octave selector, the transpose and swing number boxes and the
    clock menu. Every control is bound through an attachment; the panel itself adds layout and
    drawing only. Message thread only. */
class VkKorvix_SettingPanel_VariousSetting : public VkKorvix_GuiCommon
{
public:
    VkKorvix_SettingPanel_VariousSetting (juce::AudioProcessorValueTreeState& parameters, juce::Value scaleNotesSource);
    ~VkKorvix_SettingPanel_VariousSetting() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Declared so that every attachment goes before the control it binds.
    std::array<juce::Label, 4> captionLabels;   // "Goct", "Transp", "Swing", "Clock"
    juce::Slider transpSlider, swingSlider;
    juce::ComboBox clockMenu;
    std::unique_ptr<VkComboBoxParameterAttachment> clockAttachment;
    VkKorvix_SettingPanel_GoctButton goctButton;
    std::unique_ptr<VkRootScalePanel> rootScalePanel;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> transpAttachment, swingAttachment;

    juce::Rectangle<float> area, innerArea;
    std::array<juce::Rectangle<int>, 4> captionAreas;
    juce::Rectangle<int> goctArea, transpArea, swingArea, rootScaleArea, clockArea;
    juce::Path backgroundPath, outlinePath, cornerPath;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SettingPanel_VariousSetting)
};
