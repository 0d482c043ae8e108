// The plug-in's entry point, compiled into the plug-in alone: the processor with its editor.

#include "VkkorvixAudioProcessorEditor.h"

// The framework asks for this when it wraps the plug-in.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    VkkorvixAudioProcessor::setEditorFactory ([] (VkkorvixAudioProcessor& processor) -> juce::AudioProcessorEditor*
    {
        return new VkkorvixAudioProcessorEditor (processor);
    });

    return new VkkorvixAudioProcessor();
}
