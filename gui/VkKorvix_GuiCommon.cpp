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
