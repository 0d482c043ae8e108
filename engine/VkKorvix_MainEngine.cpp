#include "VkKorvix_MainEngine.h"

void VkKorvix_MainEngine::reserveMidiBuffer (juce::MidiBuffer& midi) { midi.ensureSize ((size_t) maxMidiBytesPerBlock); }
VkKorvix_MainEngine::VkKorvix_MainEngine() : scaleTables (std::make_unique<VkScaleNoteTables>()) {}
VkKorvix_MainEngine::~VkKorvix_MainEngine() { stopTimer(); }
void VkKorvix_MainEngine::prepareToPlay (double, int) {}
void VkKorvix_MainEngine::reset() {}
void VkKorvix_MainEngine::resetSampleRate() {}
void VkKorvix_MainEngine::generateBlock (juce::AudioBuffer<float>&, juce::MidiBuffer& midi, int) { midi.clear(); }
void VkKorvix_MainEngine::setParameterById (const juce::String&, float) {}
void VkKorvix_MainEngine::initialise() {}
void VkKorvix_MainEngine::setPatternParameterById (int, const juce::String&, float) {}
void VkKorvix_MainEngine::publishDisplayValues() {}
int VkKorvix_MainEngine::getChainStep (int index) const noexcept { return chainSteps[(size_t) juce::jlimit (0, 15, index)].load(); }
void VkKorvix_MainEngine::timerCallback() {}
