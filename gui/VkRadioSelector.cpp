/*
 * Keeps a set of radio buttons and a slider on the same index, with selectedIndex as the value
 * both directions compare against. A click stores the index and moves the slider; the update that
 * follows finds nothing changed and stops there. A slider change from elsewhere differs from
 * selectedIndex, so the update stores it and lights the matching button silently. The template
 * members are defined here and instantiated at the end for the button counts in use.
 */
#include "VkRadioSelector.h"

#include <VkLookMath.h>

template <int numButtons>
VkRadioSelector<numButtons>::~VkRadioSelector()
{
    // A slider change may have left an update queued; it must not run once the members are being
    // destroyed.
    cancelPendingUpdate();
}

template <int numButtons>
void VkRadioSelector<numButtons>::setUpSelector (const VkRadioSelectorStyle& style)
{
    clickTexts = style.clickTexts;

    for (int i = 0; i < numButtons; ++i)
    {
        auto& button = buttons[(size_t) i];
        // A style with fewer texts than buttons leaves the rest blank, since StringArray gives an
        // empty string past its end.
        button.setButtonText (style.texts[i]);
        button.setName (style.buttonName);
        button.addListener (this);

        if (! style.takesClicks)
        {
            // A click falls through to the selector, which ignores it; and with no focus there is
            // no keyboard click either (Tab + Space would light a placeholder).
            button.setInterceptsMouseClicks (false, false);
            button.setWantsKeyboardFocus (false);
            button.setMouseClickGrabsKeyboardFocus (false);
        }

        button.setLookAndFeel (style.buttonLook);
        button.setClickingTogglesState (true);
        button.setToggleState (false, juce::dontSendNotification);
        button.setRadioGroupId (style.radioGroup);
        button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight
                                  | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
        style.colours.applyTo (button);
        // A radio group works among children of one parent, so the buttons must be added before
        // showIndex lights one below.
        addAndMakeVisible (button);
    }

    indexSlider.setName (style.sliderName);
    indexSlider.addListener (this);
    indexSlider.setLookAndFeel (&lafCtrlSlider);
    indexSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    indexSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    addAndMakeVisible (indexSlider);

    if (style.litAtStart < 0)
    {
        // A fresh slider stands at 0, so this normally lights the first button.
        selectedIndex = sliderIndex();
        showIndex (selectedIndex);
    }
    else
    {
        showIndex (style.litAtStart);
    }

    setOpaque (true);
}

template <int numButtons>
void VkRadioSelector<numButtons>::attachIndex (juce::AudioProcessorValueTreeState& parameters,
                                               const juce::String& parameterId)
{
    // Released first, because the assignment below builds the new attachment before it drops the
    // old one, and both would be bound to the slider for a moment.
    indexAttachment.reset();
    indexAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, parameterId,
                                                                                              indexSlider);
}

template <int numButtons>
void VkRadioSelector<numButtons>::placeButtons()
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].setBounds (buttonAreas[i]);
}

template <int numButtons>
int VkRadioSelector<numButtons>::sliderIndex() const
{
    return VkLookMath::truncToInt (indexSlider.getValue()).value_or (-1);
}

template <int numButtons>
int VkRadioSelector<numButtons>::indexOfClickText (const juce::String& text) const
{
    // Empty entries are skipped, so a button with a blank text can't match one. With duplicate
    // texts the lowest index wins.
    for (int i = 0; i < clickTexts.size(); ++i)
        if (clickTexts[i].isNotEmpty() && clickTexts[i] == text)
            return i;

    return -1;
}

template <int numButtons>
void VkRadioSelector<numButtons>::showIndex (int index)
{
    if (index >= 0 && index < numButtons)
    {
        buttons[(size_t) index].setToggleState (true, juce::dontSendNotification);
        return;
    }

    for (auto& button : buttons)
        button.setToggleState (false, juce::dontSendNotification);
}

template <int numButtons>
void VkRadioSelector<numButtons>::sliderValueChanged (juce::Slider*)
{
    requestAsyncUpdate();
}

template <int numButtons>
void VkRadioSelector<numButtons>::buttonClicked (juce::Button* button)
{
    // Also called for the button that the radio group turns off: its index is selectedIndex.
    const auto index = indexOfClickText (button->getButtonText());

    if (index < 0 || index == selectedIndex)
        return;

    // Stored here so that the update caused by the slider finds no difference. With index 1
    // selected, a click on button 3 sets both to 3; handleAsyncUpdate then reads 3 and returns.
    selectedIndex = index;
    indexSlider.setValue (index, juce::sendNotification);
}

template <int numButtons>
void VkRadioSelector<numButtons>::handleAsyncUpdate()
{
    // Read now, not when the change came in: of several changes before this update, only the last
    // value counts.
    const auto index = sliderIndex();

    if (index == selectedIndex)
        return;

    // Taken also when it has no button, so that a click on any button then differs from it.
    selectedIndex = index;
    showIndex (index);
}

// A selector with another button count needs its own line here; the definitions above are not
// visible to other sources, so it would not link.
template class VkRadioSelector<2>;
template class VkRadioSelector<5>;
template class VkRadioSelector<12>;
