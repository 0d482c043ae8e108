#pragma once

#include <VkCLAF_Main.h>

/** The main look that serves as the framework's default while any editor is open: every text
    button and message box without a look of its own, and every font lookup of the process.

    One per process, shared by the editors of every plug-in instance through a
    juce::SharedResourcePointer: the first editor builds and installs it, the last one to close
    uninstalls and destroys it. So closing one of two windows takes neither the embedded fonts
    nor the message-box colours from the other. Message thread only. */
class VkEditorDefaultLook
{
public:
    VkEditorDefaultLook();
    ~VkEditorDefaultLook();

    /** Makes the look the framework's default again if something else took its place. */
    void install();

    VkCLAF_Main look;

private:
    JUCE_DECLARE_NON_COPYABLE (VkEditorDefaultLook)
};
