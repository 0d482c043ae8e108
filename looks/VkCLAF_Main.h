#pragma once

#include "VkCLAF_Base.h"

// Look of text buttons, message boxes and tooltips. The editor owns two: one given to its
// pop-up menus (carrying their colours), one installed as the framework's default, which so
// draws every text button and alert window without a look of its own.
class VkCLAF_Main : public VkCLAF_Base
{
public:
    VkCLAF_Main() = default;
    ~VkCLAF_Main() override;

    // Flat fill in buttonOnColourId (toggled on) or buttonColourId; the button's own colour
    // first, else this look's table. Hover, press, focus and the enabled state change nothing.
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    // "Robot Medium" bold at round(0.8 × height), one line, in this look's own text colours.
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;

    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                       const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout) override;

    int getAlertBoxWindowFlags() override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

    // What drawAlertBox draws besides the fill and the text, for boxes drawn elsewhere in the
    // same manner: the faint sheen over a box of the given size, and the icon of a type (none
    // for NoIcon) in the corner of a box at the origin, a size of the box's height + 20 at most.
    static void drawAlertSheen (juce::Graphics& g, int w, int h);
    static void drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, int iconSize);

    // Centred, bold 13 px text (the unnamed font resolves to Roboto Medium), balanced lines,
    // at most 400 wide.
    static juce::TextLayout makeTooltipLayout (const juce::String& text, juce::Colour colour);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_Main)
};
