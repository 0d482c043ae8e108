#include "VkSeqUnitBase.h"

VkSeqUnitBase::VkSeqUnitBase() {}
VkSeqUnitBase::~VkSeqUnitBase() = default;
void VkSeqUnitBase::setSampleRate (double) {}
void VkSeqUnitBase::setTempo (double) {}
void VkSeqUnitBase::processStep (juce::MidiBuffer&, const juce::AudioBuffer<float>&, const VkModRouting&, int&, int, bool, int, int, bool, VkHeldNoteQueue&, const VkScaleNoteTables&, int) {}
void VkSeqUnitBase::initPatterns() {}
void VkSeqUnitBase::updateStepRate() {}
void VkSeqUnitBase::sendNoteOn (juce::MidiBuffer&, int, int, int, VkHeldNoteQueue&, float) {}
void VkSeqUnitBase::sendNoteOff (juce::MidiBuffer&, int, int, int, VkHeldNoteQueue&) {}
void VkSeqUnitBase::nextStepIndex (int&, int, int, int, int&) {}
void VkSeqUnitBase::randomWalkStep (int&, int, int, int&) {}
void VkSeqUnitBase::readModDest1 (const juce::AudioBuffer<float>&, const VkModRouting&, int&, int) {}
void VkSeqUnitBase::readModDest2 (const juce::AudioBuffer<float>&, const VkModRouting&, float&, int) {}
void VkSeqUnitBase::readModDest3 (const juce::AudioBuffer<float>&, const VkModRouting&, float&, int) {}
void VkSeqUnitBase::readModDest6 (const juce::AudioBuffer<float>&, const VkModRouting&, int&, int) {}
void VkSeqUnitBase::readModDest4 (const juce::AudioBuffer<float>&, const VkModRouting&, int&, int) {}
void VkSeqUnitBase::readModDest5 (const juce::AudioBuffer<float>&, const VkModRouting&, int&, int) {}
void VkSeqUnitBase::requestRetrigger (float) {}
void VkSeqUnitBase::chooseWeighted (int& result, int, int) { result = 0; }
void VkSeqUnitBase::setClockIndex (int) {}
const juce::Array<int>& VkSeqUnitBase::getPingPongTable (int n) const { return pingPongTables[(size_t) juce::jlimit (1, 16, n) - 1]; }
const juce::Array<int>& VkSeqUnitBase::getPingPongRepeatTable (int n) const { return pingPongRepeatTables[(size_t) juce::jlimit (1, 16, n) - 1]; }
int VkSeqUnitBase::copyWeights (int, int, std::array<int, maxWeights>&) { return 0; }
