#pragma once

#include "VkKorvix_GuiCommon.h"
#include "VkKorvix_SeqPanel_Main.h"
#include "VkKorvix_SeqPanel_SeqModeButton.h"
#include "VkKorvix_SettingPanel_Main.h"
#include "VkPluginMenuPanel.h"

#include <memory>

/** The editor's only panel, which builds the whole panel tree: the title strip with the title,
    the menu bar and the maker's name, the sequencer container with the REZA page, the
    sequencer-mode strip and the settings row, on a frame whose bottom-right corner is cut off
    for the resize grip. Every 100 ms it hands the mode selector's index to the sequencer
    container. Message thread only. */
class VkKorvix_GuiMain : public VkKorvix_GuiCommon
{
public:
    /** commandListener: the editor, which every command button of the tree reports to. The
        four values share their sources with the engine's and the processor's. */
    VkKorvix_GuiMain (juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
                      juce::Value& playedStep, juce::Value& chainPosition, juce::Value& scaleNotes,
                      juce::Value& presetName);
    ~VkKorvix_GuiMain() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The mode hand-over: a changed index of the mode selector goes to the container, which
        then updates once. */
    void timerCallback() override;

    static constexpr int modeTimerIntervalMs = 100;

    VkKorvix_SeqPanel_SeqModeButton seqModeButton;
    std::unique_ptr<VkPluginMenuPanel> pluginMenuPanel;
    std::unique_ptr<VkKorvix_SeqPanel_Main> seqPanelMain;
    std::unique_ptr<VkKorvix_SettingPanel_Main> settingPanelMain;

    juce::Rectangle<int> menuBounds, seqBounds, settingBounds, modeBounds, titleBounds, makerBounds;
    juce::Path framePath;

    /** The title font's height for the current size. */
    int titleFontHeight() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_GuiMain)
};
