/*
 * Offers five octave choices as one radio group in the flat look; the shared selector base does
 * the switching, while this class supplies the style and, on resize, the button areas.
 */
#include "VkKorvix_SettingPanel_GoctButton.h"

#include "VkSettingsRowLayout.h"

VkKorvix_SettingPanel_GoctButton::VkKorvix_SettingPanel_GoctButton()
{
    VkRadioSelectorStyle style;
    // The position is the index: "-2" is 0, "0" is 2 and "+2" is 4.
    style.texts = { "-2", "-1", "0", "+1", "+2" };
    style.clickTexts = style.texts;
    style.radioGroup = radioGroup;
    style.buttonLook = &lafFlatButton;
    style.buttonName = "goct";   // the flat-button look sizes the text of buttons so named
    style.colours = flatButtonColours (colourSand, 0x26, colourBackground);
    style.sliderName = "Seq Dir";
    setUpSelector (style);
}

VkKorvix_SettingPanel_GoctButton::~VkKorvix_SettingPanel_GoctButton()
{
    cancelPendingUpdate();
}

void VkKorvix_SettingPanel_GoctButton::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkKorvix_SettingPanel_GoctButton::resized()
{
    area = getLocalBounds();
    buttonAreas = VkSettingsRowLayout::goctButtons (getWidth(), getHeight());

    placeButtons();
}
