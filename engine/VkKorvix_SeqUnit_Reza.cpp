#include "VkKorvix_SeqUnit_Reza.h"

VkKorvix_SeqUnit_Reza::VkKorvix_SeqUnit_Reza() {}
VkKorvix_SeqUnit_Reza::VkKorvix_SeqUnit_Reza (VkEngineShared& engineShared) : shared (&engineShared) {}
VkKorvix_SeqUnit_Reza::~VkKorvix_SeqUnit_Reza() = default;
void VkKorvix_SeqUnit_Reza::processStep (juce::MidiBuffer&, const juce::AudioBuffer<float>&, const VkModRouting&, int&, int, bool, int, int, bool, VkHeldNoteQueue&, const VkScaleNoteTables&, int) {}
void VkKorvix_SeqUnit_Reza::setParameterById (const juce::String&, float) {}
void VkKorvix_SeqUnit_Reza::setPatternParameterById (int, const juce::String&, float) {}
void VkKorvix_SeqUnit_Reza::initPatterns() {}
int VkKorvix_SeqUnit_Reza::valueIndexOf (const juce::String&) const { return -1; }
RezaPattern VkKorvix_SeqUnit_Reza::getPattern (int i) const { return patterns[(size_t) juce::jlimit (0, numPatterns - 1, i)]; }
int VkKorvix_SeqUnit_Reza::copyWeights (int, int, std::array<int, maxWeights>&) { return 0; }
void VkKorvix_SeqUnit_Reza::storeValue (RezaPattern&, int, float) noexcept {}
void VkKorvix_SeqUnit_Reza::refreshPlayCopy (int) noexcept {}
int VkKorvix_SeqUnit_Reza::moveNode (int, bool) { return 0; }
void VkKorvix_SeqUnit_Reza::sendFrontNoteOff (juce::MidiBuffer&, int, VkHeldNoteQueue&) {}
