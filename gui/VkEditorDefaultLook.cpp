#include "VkEditorDefaultLook.h"

#include <VkLookHelpers.h>

VkEditorDefaultLook::VkEditorDefaultLook()
{
    // Message boxes and the text buttons that have no look of their own.
    look.setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0x90006a6c));
    look.setColour (juce::AlertWindow::textColourId, juce::Colour (0xbbffffff));
    look.setColour (juce::AlertWindow::outlineColourId, juce::Colour (0xffffffff));
    look.setColour (juce::TextButton::buttonColourId, juce::Colour (0x0035e3c3));
    look.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x0035e3c3));
    look.setColour (juce::TextButton::textColourOffId, juce::Colour (0xbbffffff));
    look.setColour (juce::TextButton::textColourOnId, juce::Colour (0x00e9fcf8));

    install();
}

VkEditorDefaultLook::~VkEditorDefaultLook()
{
    // Uninstalled before it goes, so nothing resolves a font through a dead table.
    VkLookHelpers::releaseDefaultLook (look);
}

void VkEditorDefaultLook::install()
{
    if (&juce::LookAndFeel::getDefaultLookAndFeel() != &look)
        VkLookHelpers::installDefaultLook (look);
}
