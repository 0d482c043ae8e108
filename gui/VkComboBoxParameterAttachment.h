#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Binds a combo box to a stepped parameter by item id: the item with id n stands for the
    parameter's value n - 1, in the parameter's own range.

    The framework's own combo-box attachment spreads the normalised value over the item count
    instead, which is wrong wherever a menu has fewer items than the range has values (the root
    menu: 12 items over 0..12) and misleading where the items are not the range's values.

    Parameter to menu: the value v selects the item with id round(v) + 1 (halves to even); a value
    that no item stands for leaves nothing selected. The menu is set with a synchronous change
    notification, so its other listeners hear of it at once, on the message thread; a change
    made on another thread arrives through the message thread.
    Menu to parameter: choosing an item sets the parameter to its id - 1 as one complete gesture
    (one undo step); nothing selected writes nothing. The attachment's own settings of the
    menu are never written back.

    Declare it after the combo box it binds, so that it goes first. Message thread only. */
class VkComboBoxParameterAttachment : private juce::ComboBox::Listener
{
public:
    /** Binds the box to the parameter with the id in the tree, with the tree's undo manager, and
        sets the box from the parameter at once. Add the items before. An id that the tree does
        not hold binds nothing. */
    VkComboBoxParameterAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId,
                                   juce::ComboBox& comboBox);

    VkComboBoxParameterAttachment (juce::RangedAudioParameter& parameter, juce::ComboBox& comboBox,
                                   juce::UndoManager* undoManager = nullptr);

    ~VkComboBoxParameterAttachment() override;

    /** The item id that a parameter value selects: round(value) + 1, or 0 (nothing) for a value
        that is not finite or lies far beyond any menu (beyond ±1e6). Whether the menu holds that
        item is the menu's business. */
    static int itemIdForValue (float value) noexcept;

    /** The parameter value that an item id stands for: id - 1. */
    static float valueForItemId (int itemId) noexcept;

private:
    void setFromParameter (float plainValue);
    void comboBoxChanged (juce::ComboBox*) override;

    juce::ComboBox& comboBox;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    bool ignoreCallbacks = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkComboBoxParameterAttachment)
};
