/*
 * Describes a two-button radio selector and hands it to the shared set-up; each resize then
 * computes the button areas, places the buttons and sizes the index slider.
 */
#include "VkPatternKeyWndwSelectButton.h"

#include "VkSettingsRowLayout.h"

VkPatternKeyWndwSelectButton::VkPatternKeyWndwSelectButton()
{
    VkRadioSelectorStyle style;
    style.texts = { "PTTRN", "MIDI" };
    // Click texts equal the button texts, so a click on "MIDI" maps to index 1.
    style.clickTexts = style.texts;
    style.radioGroup = radioGroup;
    style.buttonLook = &lafFlatButton;
    style.colours = flatButtonColours (colourPink, 0x1e, colourBackground);
    style.sliderName = "Mod Type";
    setUpSelector (style);
}

VkPatternKeyWndwSelectButton::~VkPatternKeyWndwSelectButton()
{
    cancelPendingUpdate();
}

void VkPatternKeyWndwSelectButton::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkPatternKeyWndwSelectButton::resized()
{
    // Must precede placeButtons, which copies what buttonAreas holds at that moment.
    layoutButtons();

    placeButtons();

    indexSlider.setBounds (sliderArea);
}

void VkPatternKeyWndwSelectButton::layoutButtons()
{
    area = getLocalBounds();
    buttonAreas = VkSettingsRowLayout::keyWindowButtons (getWidth(), getHeight());
}
