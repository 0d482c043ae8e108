/*
 * Sets up what the editor's panels inherit: empty listener handlers, one way to ask for a deferred
 * update, and helpers that dress buttons, menus and captions. A panel passes its accent colour to
 * a helper, which derives the other shades from it by brightness and alpha. flatButtonColours only
 * computes; a button changes when applyTo writes the result to it. The menu box and caption
 * helpers also attach a look owned by this panel, so the control must not outlive it.
 */
#include "VkKorvix_GuiCommon.h"

VkKorvix_GuiCommon::VkKorvix_GuiCommon() = default;

VkKorvix_GuiCommon::~VkKorvix_GuiCommon()
{
    // A derived panel has gone already; nothing may reach its handler any more.
    cancelPendingUpdate();
}

void VkKorvix_GuiCommon::timerCallback() {}
void VkKorvix_GuiCommon::sliderValueChanged (juce::Slider*) {}
void VkKorvix_GuiCommon::buttonClicked (juce::Button*) {}
void VkKorvix_GuiCommon::comboBoxChanged (juce::ComboBox*) {}
void VkKorvix_GuiCommon::valueChanged (juce::Value&) {}
void VkKorvix_GuiCommon::handleAsyncUpdate() {}

void VkKorvix_GuiCommon::requestAsyncUpdate()
{
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

//==============================================================================
void VkKorvix_GuiCommon::ButtonColours::applyTo (juce::Button& button) const
{
    // Set on the button itself, these win over the same ids in its look. The toggle state picks
    // the on or the off pair.
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::textColourOnId, textOn);
    button.setColour (juce::TextButton::textColourOffId, textOff);
}

VkKorvix_GuiCommon::ButtonColours VkKorvix_GuiCommon::flatButtonColours (juce::Colour accent, juce::uint8 offAlpha,
                                                                         juce::Colour litText)
{
    // The cast selects withAlpha's 8-bit overload, where 0xb3 is 179 of 255, about 70 percent. The
    // float overload counts 1.0 as opaque.
    return { accent.brighter (0.15f), accent.withAlpha (offAlpha), litText, accent.withAlpha ((juce::uint8) 0xb3) };
}

void VkKorvix_GuiCommon::setUpFlatMenuBox (juce::ComboBox& menu, juce::Colour accent)
{
    menu.setLookAndFeel (&lafFlatMenu);
    menu.setEditableText (false);
    menu.setJustificationType (juce::Justification::centredLeft);
    menu.setColour (juce::ComboBox::backgroundColourId, colourBackground);
    menu.setColour (juce::ComboBox::textColourId, accent);
    menu.setColour (juce::ComboBox::outlineColourId, accent.withAlpha ((juce::uint8) 0x7f));
}

void VkKorvix_GuiCommon::setDropDownColours (juce::LookAndFeel& look, juce::Colour accent) const
{
    // A popup menu has no colours of its own, so they go on the look and reach the other menus
    // drawn with it.
    look.setColour (juce::PopupMenu::backgroundColourId, accent.darker (0.5f));
    look.setColour (juce::PopupMenu::textColourId, colourBackground);
    look.setColour (juce::PopupMenu::highlightedTextColourId, accent.brighter (0.15f));
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, colourBackground);
}

void VkKorvix_GuiCommon::setUpCaption (juce::Label& caption, juce::Colour accent, const juce::String& text)
{
    caption.setLookAndFeel (&lafOutlinedParamLabel);
    caption.setInterceptsMouseClicks (false, false);
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::textColourId, accent.withAlpha ((juce::uint8) 0xe6));
    caption.setColour (juce::Label::backgroundColourId, accent.withAlpha ((juce::uint8) 0x91));
    caption.setText (text, juce::dontSendNotification);
}
