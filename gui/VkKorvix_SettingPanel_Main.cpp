/*
 * Builds the two halves of the settings row, passes the outside values on to them and draws the
 * ground they stand on. resized takes the areas and child bounds from the shared row layout and
 * rebuilds both paths; paint then only fills them, so a repaint computes no shapes.
 */
#include "VkKorvix_SettingPanel_Main.h"

#include "VkSettingsRowLayout.h"

VkKorvix_SettingPanel_Main::VkKorvix_SettingPanel_Main (juce::AudioProcessorValueTreeState& parameters,
                                                        juce::Button::Listener* commandListener,
                                                        juce::Value chainPositionSource, juce::Value scaleNotesSource)
{
    variousSetting = std::make_unique<VkKorvix_SettingPanel_VariousSetting> (parameters, scaleNotesSource);
    addAndMakeVisible (*variousSetting);

    chainerMidiFrame = std::make_unique<VkKorvix_SettingPanel_PatternChainnerMidiKey> (parameters, commandListener,
                                                                                        chainPositionSource);
    addAndMakeVisible (*chainerMidiFrame);

    setOpaque (true);
}

// The paths go first, then the frame, then the settings panel (reverse declaration order).
VkKorvix_SettingPanel_Main::~VkKorvix_SettingPanel_Main() = default;

void VkKorvix_SettingPanel_Main::paint (juce::Graphics& g)
{
    // The whole area gets the panel colour first; the strip that the two paths leave between them
    // keeps it and shows as the cut.
    g.fillAll (colourPanel);
    g.setColour (colourBackground);
    g.fillPath (backgroundPath);
    g.fillPath (cornerPath);
}

void VkKorvix_SettingPanel_Main::resized()
{
    const auto layout = VkSettingsRowLayout::row (getWidth(), getHeight());
    area = layout.area;
    frameArea = layout.frameArea;
    settingArea = layout.settingArea;

    const auto w = area.getWidth(), h = area.getHeight();

    // A path keeps what was added before, so without this the old size's outline would be filled
    // too.
    backgroundPath.clear();
    backgroundPath.startNewSubPath (0.0f, 0.0f);
    backgroundPath.lineTo (0.0f, h);
    // At 1000 by 100 the cut runs from (955, 100) to (1000, 90.5); the corner triangle starts at x
    // = 978 and y = 95.1.
    backgroundPath.lineTo (0.955f * w, h);
    backgroundPath.lineTo (w, 0.905f * h);
    backgroundPath.lineTo (w, 0.0f);
    backgroundPath.closeSubPath();

    cornerPath.clear();
    cornerPath.startNewSubPath (0.978f * w, h);
    cornerPath.lineTo (w, h);
    cornerPath.lineTo (w, 0.951f * h);
    cornerPath.closeSubPath();

    if (chainerMidiFrame != nullptr)
        chainerMidiFrame->setBounds (layout.frameBounds);

    if (variousSetting != nullptr)
        variousSetting->setBounds (layout.settingBounds);
}
