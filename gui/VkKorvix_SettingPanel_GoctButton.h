#pragma once

#include "VkRadioSelector.h"

/** The global octave selector of the settings row: "-2" to "+2", bound through its hidden
    slider ("Seq Dir") to "global_goct". The parameter also admits 5, which no button shows:
    then no button is lit. Message thread only. */
class VkKorvix_SettingPanel_GoctButton : public VkRadioSelector<5>
{
public:
    VkKorvix_SettingPanel_GoctButton();
    ~VkKorvix_SettingPanel_GoctButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int radioGroup = 1016;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SettingPanel_GoctButton)
};
