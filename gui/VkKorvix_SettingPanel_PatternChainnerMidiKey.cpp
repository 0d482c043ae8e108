/*
 * Switches one content area between two panels according to a two-button selector. The constructor
 * builds both panels, ties selectorIndex to the selector's hidden slider and applies the current
 * index once; from then on a change of the slider's value arrives in valueChanged, which passes
 * its integer part to showPanelFor. resized gives both panels the same bounds, so a switch needs
 * no new layout.
 */
#include "VkKorvix_SettingPanel_PatternChainnerMidiKey.h"

#include "VkDisplayText.h"
#include "VkSettingsRowLayout.h"

VkKorvix_SettingPanel_PatternChainnerMidiKey::VkKorvix_SettingPanel_PatternChainnerMidiKey (
    juce::AudioProcessorValueTreeState& parameters, juce::Button::Listener* commandListener,
    juce::Value chainPositionSource)
{
    chainerPanel = std::make_unique<VkPatternChainnerPanel> (parameters, commandListener, chainPositionSource);
    addAndMakeVisible (*chainerPanel);

    midiKeyPanel = std::make_unique<VkMidiKeyCtrlPanel>();
    addAndMakeVisible (*midiKeyPanel);
    midiKeyPanel->midiInputAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        parameters, "midiinput_input", midiKeyPanel->midiInputButton);

    addAndMakeVisible (keyWindowSelector);

    // referTo shares the slider's value instead of copying it, so the listener added next hears of
    // the selector's changes.
    selectorIndex.referTo (keyWindowSelector.indexSlider.getValueObject());
    selectorIndex.addListener (this);

    // Adding a listener reports nothing by itself. Without this call both panels, made visible
    // above, would lie over each other until the first switch.
    showPanelFor (VkDisplayText::leadingInteger (selectorIndex.toString()));
    setOpaque (true);
}

VkKorvix_SettingPanel_PatternChainnerMidiKey::~VkKorvix_SettingPanel_PatternChainnerMidiKey()
{
    selectorIndex.removeListener (this);
}

void VkKorvix_SettingPanel_PatternChainnerMidiKey::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (colourPink.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle (frameArea, 4.0f, 1.0f);
}

void VkKorvix_SettingPanel_PatternChainnerMidiKey::resized()
{
    const auto layout = VkSettingsRowLayout::frame (getWidth(), getHeight());
    area = layout.area;
    frameArea = layout.frameArea;
    selectorArea = layout.selectorArea;
    contentArea = layout.contentArea;

    keyWindowSelector.setBounds (selectorArea);

    if (chainerPanel != nullptr)
        chainerPanel->setBounds (layout.contentBounds);

    if (midiKeyPanel != nullptr)
        midiKeyPanel->setBounds (layout.contentBounds);
}

void VkKorvix_SettingPanel_PatternChainnerMidiKey::valueChanged (juce::Value&)
{
    // The slider's value as text, its integer part ("1.0" is 1).
    showPanelFor (VkDisplayText::leadingInteger (selectorIndex.toString()));
}

void VkKorvix_SettingPanel_PatternChainnerMidiKey::showPanelFor (int index)
{
    // An index outside the pair leaves the current panel up rather than hiding both.
    if (index != 0 && index != 1)
        return;

    for (auto [panel, shownFor] : { std::pair<juce::Component*, int> { chainerPanel.get(), 0 },
                                    std::pair<juce::Component*, int> { midiKeyPanel.get(), 1 } })
    {
        if (panel != nullptr)
        {
            panel->setEnabled (index == shownFor);
            panel->setVisible (index == shownFor);
        }
    }
}
