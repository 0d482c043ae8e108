#include "VkComboBoxParameterAttachment.h"

#include <cmath>

VkComboBoxParameterAttachment::VkComboBoxParameterAttachment (juce::AudioProcessorValueTreeState& state,
                                                              const juce::String& parameterId,
                                                              juce::ComboBox& box)
    : comboBox (box)
{
    auto* parameter = state.getParameter (parameterId);
    jassert (parameter != nullptr);   // a menu bound to an id that the tree does not hold

    if (parameter != nullptr)
    {
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float v) { setFromParameter (v); },
                                                                  state.undoManager);
        attachment->sendInitialUpdate();
        comboBox.addListener (this);
    }
}

VkComboBoxParameterAttachment::VkComboBoxParameterAttachment (juce::RangedAudioParameter& parameter,
                                                              juce::ComboBox& box, juce::UndoManager* undoManager)
    : comboBox (box),
      attachment (std::make_unique<juce::ParameterAttachment> (parameter, [this] (float v) { setFromParameter (v); },
                                                               undoManager))
{
    attachment->sendInitialUpdate();
    comboBox.addListener (this);
}

VkComboBoxParameterAttachment::~VkComboBoxParameterAttachment()
{
    comboBox.removeListener (this);
}

int VkComboBoxParameterAttachment::itemIdForValue (float value) noexcept
{
    // Far beyond any menu: no item, and no int overflow on the way.
    if (! std::isfinite (value) || std::abs (value) > 1.0e6f)
        return 0;

    return juce::roundToInt (value) + 1;
}

float VkComboBoxParameterAttachment::valueForItemId (int itemId) noexcept
{
    return (float) itemId - 1.0f;
}

void VkComboBoxParameterAttachment::setFromParameter (float plainValue)
{
    auto itemId = itemIdForValue (plainValue);

    // No item for the value: show nothing rather than a stale or neighbouring item.
    if (comboBox.indexOfItemId (itemId) < 0)
        itemId = 0;

    // The box notifies only when its selection really changes.
    const juce::ScopedValueSetter<bool> ignoring (ignoreCallbacks, true);
    comboBox.setSelectedId (itemId, juce::sendNotificationSync);
}

void VkComboBoxParameterAttachment::comboBoxChanged (juce::ComboBox*)
{
    if (ignoreCallbacks || attachment == nullptr)
        return;

    const auto itemId = comboBox.getSelectedId();

    if (itemId > 0)
        attachment->setValueAsCompleteGesture (valueForItemId (itemId));
}
