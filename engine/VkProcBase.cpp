/*
 * Supplies plain default bodies for the processor interface, so that a derived engine overrides
 * just the operations it needs. Audio, MIDI and state calls do nothing and leave their buffers as
 * they were, and the queries return fixed answers. setTempo is the one call here that changes a
 * member.
 */
#include "VkProcBase.h"

VkProcBase::VkProcBase() = default;
VkProcBase::~VkProcBase() = default;

const juce::String VkProcBase::getName() const                     { return "VK-Korvix_free"; }
// Ignores both arguments, so sampleRate and blockSize keep their initial values unless a derived
// class sets them.
void VkProcBase::prepareToPlay (double, int)                       {}
void VkProcBase::releaseResources()                                {}
void VkProcBase::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}
double VkProcBase::getTailLengthSeconds() const                    { return 0.0; }
bool VkProcBase::acceptsMidi() const                               { return true; }
bool VkProcBase::producesMidi() const                              { return true; }
juce::AudioProcessorEditor* VkProcBase::createEditor()             { return nullptr; }
bool VkProcBase::hasEditor() const                                 { return true; }
// The framework expects at least one program, even where programs are not used.
int VkProcBase::getNumPrograms()                                   { return 1; }
int VkProcBase::getCurrentProgram()                                { return 0; }
void VkProcBase::setCurrentProgram (int)                           {}
const juce::String VkProcBase::getProgramName (int)                { return {}; }
void VkProcBase::changeProgramName (int, const juce::String&)      {}
void VkProcBase::getStateInformation (juce::MemoryBlock&)          {}
void VkProcBase::setStateInformation (const void*, int)            {}

void VkProcBase::generateBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&, int) {}
// Stores the value as given, with no range check.
void VkProcBase::setTempo (double newTempo)                        { tempo = newTempo; }
void VkProcBase::setParameterById (const juce::String&, float)     {}
void VkProcBase::initialise()                                      {}
