/*
 * Builds the main panels of the editor, places them in proportion to the window and polls the mode
 * selector. resized computes the rectangles and the frame path, and paint only draws from them, so
 * a layout change belongs in resized. The timer compares the selector's index with the copy held
 * by the sequencer container and asks for an update when they differ.
 */
#include "VkKorvix_GuiMain.h"

#include <VkLookMath.h>

VkKorvix_GuiMain::VkKorvix_GuiMain (juce::AudioProcessorValueTreeState& parameters,
                                    juce::Button::Listener* commandListener, juce::Value& playedStep,
                                    juce::Value& chainPosition, juce::Value& scaleNotes, juce::Value& presetName)
{
    addAndMakeVisible (seqModeButton);

    pluginMenuPanel = std::make_unique<VkPluginMenuPanel> (parameters, commandListener, presetName);
    addAndMakeVisible (*pluginMenuPanel);

    seqPanelMain = std::make_unique<VkKorvix_SeqPanel_Main> (parameters, commandListener, playedStep, scaleNotes);
    addAndMakeVisible (*seqPanelMain);

    settingPanelMain = std::make_unique<VkKorvix_SettingPanel_Main> (parameters, commandListener, chainPosition, scaleNotes);
    addAndMakeVisible (*settingPanelMain);

    // Run once by hand so that the container has the selector's index before the first tick. It
    // dereferences seqPanelMain, so the panels must be built first.
    timerCallback();
    startTimer (modeTimerIntervalMs);
    setOpaque (true);
}

VkKorvix_GuiMain::~VkKorvix_GuiMain()
{
    // The timer callback uses seqPanelMain without a null check, so it has to stop before the
    // panels go.
    stopTimer();
    settingPanelMain.reset();
    seqPanelMain.reset();
    pluginMenuPanel.reset();
}

int VkKorvix_GuiMain::titleFontHeight() const
{
    return VkLookMath::truncProduct (titleBounds.getHeight(), 1.48f);
}

void VkKorvix_GuiMain::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (colourPanel);
    g.fillPath (framePath);

    // Taller than their boxes, as drawn: the handwriting font sits low.
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Gloria", (float) titleFontHeight(), juce::Font::bold));
    // The text stays on one line and may be squeezed to 30 percent of its width before it is
    // shortened.
    g.drawFittedText ("VK-Korvix", titleBounds, juce::Justification::left, 1, 0.3f);
    g.drawFittedText ("VK-Plugins", makerBounds, juce::Justification::right, 1, 0.3f);
}

void VkKorvix_GuiMain::resized()
{
    using VkLookMath::roundProduct;
    using VkLookMath::truncProduct;

    const int w = getWidth();
    const int h = getHeight();

    // At 1000 by 600: t is 5, inset 2, g 8, g2 10, m 9, head 30, split 405 and band 23.
    const int t = juce::jmax (2, roundProduct (w, 0.0051f));
    const int inset = t / 2;
    const int g = roundProduct (w, 0.008f);
    const int g2 = juce::jmax (1, roundProduct (w, 0.01f));
    const int m = roundProduct (h, 0.015f);
    const int head = roundProduct (h, 0.05f);
    const int split = roundProduct (h, 0.675f);
    const int band = roundProduct (h, 0.039f);

    framePath.clear();
    framePath.startNewSubPath ((float) inset, 0.0f);
    framePath.lineTo ((float) (w - inset), 0.0f);
    framePath.lineTo ((float) (w - inset), (float) roundProduct (h, 0.95f));
    framePath.lineTo ((float) roundProduct (w, 0.977f), (float) (h - inset));
    framePath.lineTo ((float) inset, (float) (h - inset));
    framePath.closeSubPath();

    // Taken from the finished path, so the settings row follows the frame: at a height of 600, 598
    // less 7 gives 591.
    const int bottom = juce::roundToInt (framePath.getBounds().getBottom()) - roundProduct (h, 0.011f);

    const int menuX = roundProduct (w, 0.2f);
    menuBounds = { menuX, juce::jmax (1, roundProduct (h, 0.008f)), roundProduct (w, 0.84f) - menuX, head };

    // The cap at split - m keeps the height from going negative in a very low window. At 1000 by
    // 600 the container runs from y 39 to 396.
    const int seqY = juce::jmin (m + head, split - m);
    seqBounds = { g, seqY, juce::jmax (0, w - 2 * g), (split - m) - seqY };

    modeBounds = { g + g2, split - m + juce::jmax (1, roundProduct (h, 0.013f)),
                   juce::jmax (0, w - 2 * g - 2 * g2), roundProduct (h, 0.04f) };

    // When the space runs out, the top stops at bottom and the height becomes 0. At 1000 by 600
    // the row starts at 437 and is 154 high.
    settingBounds = { g, juce::jmin (split + m + band, bottom), juce::jmax (0, w - 2 * g),
                      juce::jmax (0, bottom - (split + m + band)) };

    const int titleWidth = truncProduct (w, 0.11f);
    const int textHeight = juce::jmax (0, head - 2 * juce::jmax (1, roundProduct (h, 0.001f)));
    titleBounds = { roundProduct (w, 0.014f), roundProduct (h, 0.009f), titleWidth, textHeight };
    // Narrower than the title box, which leaves a margin on the right: a title width of 111 gives
    // 94, ending 17 pixels short of the edge.
    makerBounds = { w - titleWidth, roundProduct (h, 0.009f), truncProduct (titleWidth, 0.85f), textHeight };

    seqPanelMain->setBounds (seqBounds);
    seqModeButton.setBounds (modeBounds);
    settingPanelMain->setBounds (settingBounds);
    pluginMenuPanel->setBounds (menuBounds);
}

void VkKorvix_GuiMain::timerCallback()
{
    const int index = VkLookMath::truncToInt (seqModeButton.indexSlider.getValue()).value_or (0);

    // Without this return, each tick would schedule an update even with the selector untouched.
    if (index == seqPanelMain->modeIndex)
        return;

    seqPanelMain->modeIndex = index;
    seqPanelMain->requestAsyncUpdate();
}
