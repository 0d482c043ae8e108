/*
 * Builds twelve numbered radio buttons from a style and leaves their switching to the selector
 * base, giving it fresh button areas at each resize.
 */
#include "VkKorvix_SettingPanel_PatternButton.h"

#include "VkSettingsRowLayout.h"

VkKorvix_SettingPanel_PatternButton::VkKorvix_SettingPanel_PatternButton()
{
    VkRadioSelectorStyle style;
    // Labels count from 1 and indices from 0, so "1" stands at index 0 and "12" at index 11.
    for (int i = 1; i <= count; ++i)
        style.texts.add (juce::String (i));
    style.clickTexts = style.texts;
    style.radioGroup = radioGroup;
    style.buttonLook = &lafFlatButton;
    style.colours = flatButtonColours (colourPink, 0x1e, colourBackground);
    style.sliderName = "Seq Dir";
    setUpSelector (style);
}

VkKorvix_SettingPanel_PatternButton::~VkKorvix_SettingPanel_PatternButton()
{
    cancelPendingUpdate();
}

void VkKorvix_SettingPanel_PatternButton::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkKorvix_SettingPanel_PatternButton::resized()
{
    area = getLocalBounds();
    buttonAreas = VkSettingsRowLayout::patternButtons (getWidth(), getHeight());

    placeButtons();
}
