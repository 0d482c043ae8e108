// The smallest MIDI generator JUCE makes: a note on every sixteenth of the host's transport and
// a window with one line of text. Nothing else runs, so its host's cost is the framework's own.

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace
{
    class MinimalMidiProcessor : public juce::AudioProcessor
    {
    public:
        // Declares an output bus and no input bus, which is the one arrangement
        // isBusesLayoutSupported accepts.
        MinimalMidiProcessor()
            : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
        {
        }

        const juce::String getName() const override          { return "VkMinimalMidi"; }
        // Only the rate is kept; processBlock takes the block's length from the buffer it is
        // given.
        void prepareToPlay (double rate, int) override        { sampleRate = rate; }
        void releaseResources() override                      {}
        double getTailLengthSeconds() const override          { return 0.0; }
        bool acceptsMidi() const override                     { return true; }
        bool producesMidi() const override                    { return true; }
        int getNumPrograms() override                         { return 1; }
        int getCurrentProgram() override                      { return 0; }
        void setCurrentProgram (int) override                 {}
        const juce::String getProgramName (int) override      { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override  {}
        bool hasEditor() const override                       { return true; }

        // Stereo only, as the plug-in it stands beside: a VST 2 host would otherwise see 64 outputs.
        bool isBusesLayoutSupported (const BusesLayout& layouts) const override
        {
            return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo() && layouts.getMainInputChannelSet().isDisabled();
        }

        juce::AudioProcessorEditor* createEditor() override
        {
            struct Editor : public juce::AudioProcessorEditor
            {
                explicit Editor (juce::AudioProcessor& p) : juce::AudioProcessorEditor (p) { setSize (400, 200); }

                void paint (juce::Graphics& g) override
                {
                    g.fillAll (juce::Colours::black);
                    g.setColour (juce::Colours::white);
                    g.drawText ("minimal MIDI generator", getLocalBounds(), juce::Justification::centred);
                }
            };

            // The caller takes ownership of the editor and deletes it.
            return new Editor (*this);
        }

        void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
        {
            // The output stays silent, and incoming MIDI is discarded so that only the generated
            // notes leave the block.
            buffer.clear();
            midi.clear();

            // Having no play head and having one without a position both end as an empty Optional,
            // so the single test below covers them.
            const auto position = getPlayHead() != nullptr ? getPlayHead()->getPosition() : juce::Optional<juce::AudioPlayHead::PositionInfo>();

            if (! position.hasValue() || ! position->getIsPlaying())
                return;

            const double bpm = position->getBpm().orFallback (120.0);
            const double ppq = position->getPpqPosition().orFallback (0.0);
            // A sixteenth is a quarter of a beat: at 48 kHz and 120 bpm, 48000 x 60 / 120 / 4 =
            // 6000 samples.
            const double samplesPerSixteenth = sampleRate * 60.0 / bpm / 4.0;
            const int n = buffer.getNumSamples();

            // Each sixteenth that starts within this block ends the last note and starts the next.
            for (double step = std::ceil (ppq * 4.0); ; step += 1.0)
            {
                // Offset of the sixteenth from the block's start. With 6000 samples per sixteenth
                // and ppq 0.99, the position is 3.96 sixteenths; step 4 lies 0.04 x 6000 = 240
                // samples in. In a block of 512 it plays, and step 5 at 6240 ends the loop.
                const int at = (int) std::llround ((step - ppq * 4.0) * samplesPerSixteenth);

                if (at >= n)
                    break;

                // The note-off goes in first because events at the same sample keep their order of
                // insertion; the other way round it would cut off the note just started.
                midi.addEvent (juce::MidiMessage::noteOff (1, 60), at);
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), at);
            }
        }

    private:
        // Holds until prepareToPlay delivers the host's rate.
        double sampleRate = 44100.0;
    };
}

// The entry point JUCE's plug-in wrapper calls for each instance; the wrapper owns the processor
// returned.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MinimalMidiProcessor();
}
