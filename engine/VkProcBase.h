#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A processor used as the base of the engine. It is never handed to a host: the framework's
// abstract operations are filled in only so that the class is complete.
class VkProcBase : public juce::AudioProcessor
{
public:
    VkProcBase();
    ~VkProcBase() override;

    const juce::String getName() const override;
    void prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    virtual void resetSampleRate() = 0;
    virtual void generateBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples);
    virtual void setTempo (double newTempo);
    virtual void setParameterById (const juce::String& id, float value);
    virtual void initialise();

protected:
    double sampleRate = 44100.0;   // as last given to prepareToPlay
    double tempo = 120.0;          // beats per minute, as last taken from the host
    int blockSize = 0;             // largest block size announced or seen so far

private:
    JUCE_DECLARE_NON_COPYABLE (VkProcBase)
};
