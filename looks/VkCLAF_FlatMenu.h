#pragma once

#include "VkCLAF_Base.h"

// Look of the plain drop-down selectors: a flat box with a thin frame, the text in
// "Robot Bold" on the left, a small up/down triangle pair on the right; the drop-down list is
// the framework's, except that its item text may fill more of the item height (1.2 not 1.3).
class VkCLAF_FlatMenu : public VkCLAF_Base
{
public:
    VkCLAF_FlatMenu() = default;
    ~VkCLAF_FlatMenu() override;

    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                            bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;

    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

    void drawMenuBarBackground (juce::Graphics& g, int width, int height, bool isMouseOverBar,
                                juce::MenuBarComponent& menuBar) override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;

    juce::Font getComboBoxFont (juce::ComboBox& box) override;

    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_FlatMenu)
};
