/*
 * Assembles the pattern and chainer controls and ties them to the parameters and to the engine's
 * chain position. The constructor styles and fills each menu first and attaches it to its
 * parameter afterwards, so that the first selection finds its item. From then on the panel reacts
 * to two things: resized() hands every child its area, and comboBoxChanged() turns the chain
 * length into the opacity of the step labels and menus, which belong to the chain strip.
 */
#include "VkPatternChainnerPanel.h"

#include "VkSettingsRowLayout.h"

VkPatternChainnerPanel::VkPatternChainnerPanel (juce::AudioProcessorValueTreeState& parameters,
                                                juce::Button::Listener* commandListener,
                                                juce::Value chainPositionSource)
{
    const auto brightPink = colourPink.brighter (0.15f);
    const auto pinkAlpha = [this] (int alpha) { return colourPink.withAlpha ((juce::uint8) alpha); };

    // The chain steps, built by the panel into the strip.
    auto& unit = chainUnit;

    // The labels and menus become children of the strip, not of this panel, because the strip's
    // own resized() places them in its own coordinates.
    for (int i = 0; i < VkPatternChainnerUnit::numSteps; ++i)
    {
        auto& label = unit.stepLabels[(size_t) i];
        unit.addAndMakeVisible (label);
        label.setName ("steplabel");
        label.setLookAndFeel (&unit.lafStepNumbLabel);
        label.setInterceptsMouseClicks (false, false);
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::textColourId, pinkAlpha (0xb3));
        label.setText (juce::String (i + 1), juce::dontSendNotification);

        auto& menu = unit.stepMenus[(size_t) i];
        menu.setName ("Chainner Step Pattern Menu");
        menu.setLookAndFeel (&unit.lafFlatButtonMenu);
        menu.setEditableText (false);
        menu.setJustificationType (juce::Justification::centredLeft);
        menu.setColour (juce::ComboBox::backgroundColourId, pinkAlpha (0x33));
        menu.setColour (juce::ComboBox::textColourId, brightPink);
        menu.setColour (juce::ComboBox::outlineColourId, pinkAlpha (0x7f));

        // Item ids start at 1 because a ComboBox reserves id 0 for "nothing selected"; here the id
        // equals the pattern number shown.
        for (int pattern = 1; pattern <= 12; ++pattern)
            menu.addItem (juce::String (pattern), pattern);

        unit.addAndMakeVisible (menu);
    }

    // The drop-down colours sit in the look-and-feel that all step menus share, so setting them
    // once after the loop is enough.
    setDropDownColours (unit.lafFlatButtonMenu, colourPink);
    unit.setOpaque (true);

    // Captions and the two command buttons.
    for (int k = 0; k < 2; ++k)
    {
        auto& caption = k == 0 ? patternCaption : chainerCaption;
        addAndMakeVisible (caption);
        setUpCaption (caption, colourPink, k == 0 ? "Pattern" : "Chainer");

        auto& button = k == 0 ? copyButton : pasteButton;
        button.setButtonText (k == 0 ? "Copy" : "Paste");
        button.setComponentID (k == 0 ? "copy_pattern" : "paste_pattern");
        button.setLookAndFeel (&lafFlatPushButton);

        // A null listener is allowed and leaves both buttons without effect. The panel never
        // removes the listener again, so it has to stay alive for as long as the buttons can be
        // clicked.
        if (commandListener != nullptr)
            button.addListener (commandListener);

        button.setConnectedEdges (k == 0 ? juce::Button::ConnectedOnRight : juce::Button::ConnectedOnLeft);
        flatButtonColours (colourPink, 0x26, colourBackground).applyTo (button);
        addAndMakeVisible (button);
    }

    // The pattern selector keeps its own attachment.
    patternSelector = std::make_unique<VkKorvix_SettingPanel_PatternButton>();
    patternSelector->attachIndex (parameters, "pattern_snapshot");
    addAndMakeVisible (*patternSelector);

    // Parameter names count from 1 while the arrays count from 0: stepMenus[0] is bound to
    // "chainer_step1".
    for (int i = 0; i < VkPatternChainnerUnit::numSteps; ++i)
        unit.stepMenuAttachments[(size_t) i] = std::make_unique<VkComboBoxParameterAttachment> (
            parameters, "chainer_step" + juce::String (i + 1), unit.stepMenus[(size_t) i]);

    // The position is not read here: the first cell stays lit until the engine's next change.
    unit.chainPosition.referTo (chainPositionSource);
    // The listener is added after referTo() on purpose: referTo() calls the listeners a Value
    // already has, so the reverse order would report a change as soon as the panel is built.
    unit.chainPosition.addListener (&unit);
    addAndMakeVisible (unit);

    chainerOnOffButton.setLookAndFeel (&lafPowerButton);
    chainerOnOffButton.setClickingTogglesState (true);
    flatButtonColours (colourPink, 0x3f, colourBackground).applyTo (chainerOnOffButton);
    addAndMakeVisible (chainerOnOffButton);

    setupChildren (chainSizeMenu);
    chainSizeMenu.setName ("Chainner Step Size");
    chainSizeMenu.addListener (this);
    for (int size = 1; size <= 16; ++size)
        chainSizeMenu.addItem ("Size " + juce::String (size), size);

    setupChildren (chainSpeedMenu);
    chainSpeedMenu.setName ("Chainner Speed");
    // The dashed entries are ordinary items with ids 4 to 6, not menu separators, so they can be
    // selected like the others.
    const juce::StringArray speeds { "Every 4step", "Every 8step", "Every 16step", "--------", "--------", "--------" };
    for (int i = 0; i < speeds.size(); ++i)
        chainSpeedMenu.addItem (speeds[i], i + 1);

    setDropDownColours (lafFlatMenu, colourPink);

    // The panel already listens to the size menu: the size attachment's first selection fades
    // the steps beyond the chain length before the panel is first shown.
    chainerOnOffAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        parameters, "chainer_onoff", chainerOnOffButton);
    chainSizeAttachment = std::make_unique<VkComboBoxParameterAttachment> (parameters, "chainer_size", chainSizeMenu);
    chainSpeedAttachment = std::make_unique<VkComboBoxParameterAttachment> (parameters, "chainer_speed", chainSpeedMenu);

    setOpaque (true);
}

VkPatternChainnerPanel::~VkPatternChainnerPanel()
{
    // The menu is a member and is destroyed after this body, so the panel leaves its listener list
    // while both still exist.
    chainSizeMenu.removeListener (this);
}

// Does what the size and speed menus have in common; name, items and any listener are left to the
// caller.
void VkPatternChainnerPanel::setupChildren (juce::ComboBox& menu)
{
    addAndMakeVisible (menu);
    setUpFlatMenuBox (menu, colourPink);
}

void VkPatternChainnerPanel::paint (juce::Graphics& g)
{
    // The panel is declared opaque, so nothing behind it is drawn and this fill has to cover its
    // whole area.
    g.fillAll (colourBackground);
    g.setColour (colourPink.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle (frameArea, 4.0f, 1.0f);
}

void VkPatternChainnerPanel::resized()
{
    const auto layout = VkSettingsRowLayout::chainerPanel (getWidth(), getHeight());
    frameArea = layout.frameArea;
    selectorArea = layout.selectorArea;
    patternCaptionArea = layout.patternCaptionArea;
    chainerCaptionArea = layout.chainerCaptionArea;
    copyArea = layout.copyArea;
    pasteArea = layout.pasteArea;
    chainUnitArea = layout.chainUnitArea;
    powerArea = layout.powerArea;
    sizeMenuArea = layout.sizeMenuArea;
    speedMenuArea = layout.speedMenuArea;

    patternCaption.setBounds (patternCaptionArea);
    copyButton.setBounds (copyArea);
    chainerCaption.setBounds (chainerCaptionArea);
    pasteButton.setBounds (pasteArea);

    if (patternSelector != nullptr)
        patternSelector->setBounds (selectorArea);

    // A change of size here makes the strip run its own resized(), which places the step labels,
    // menus and position cells.
    chainUnit.setBounds (chainUnitArea);
    chainerOnOffButton.setBounds (powerArea);
    chainSizeMenu.setBounds (sizeMenuArea);
    chainSpeedMenu.setBounds (speedMenuArea);
}

// Reads the size menu directly instead of the argument. The items are in order from "Size 1", so
// index plus 1 is the length: "Size 4" has index 3 and gives 4, which keeps steps 0 to 3 opaque
// and fades those from 4 on. With no selection the index is -1.
void VkPatternChainnerPanel::comboBoxChanged (juce::ComboBox*)
{
    // Nothing selected counts as length 0: every step fades. Faded menus keep working.
    const int length = chainSizeMenu.getSelectedItemIndex() + 1;

    for (int i = 0; i < VkPatternChainnerUnit::numSteps; ++i)
    {
        const float alpha = i < length ? 1.0f : fadedAlpha;
        chainUnit.stepLabels[(size_t) i].setAlpha (alpha);
        chainUnit.stepMenus[(size_t) i].setAlpha (alpha);
    }
}
