// The plug-in's entry point, compiled into the plug-in alone: the processor with its editor.

#include <VkkorvixAudioProcessor.h>

// The framework asks for this when it wraps the plug-in.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VkkorvixAudioProcessor();
}
