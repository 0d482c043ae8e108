#include "VkLinks.h"

namespace VkLinks
{
    juce::File documentationFolder()
    {
        // The framework finds the module that holds its own code: the plug-in, not the host.
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                 .getSiblingFile (documentationFolderName);
    }

    juce::URL pageUrl (const char* page)
    {
        return juce::URL (documentationFolder().getChildFile (page));
    }
}
