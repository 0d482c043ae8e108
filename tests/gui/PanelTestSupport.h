#pragma once

// What the panel tests share: a real processor whose message thread the test drives, synthetic
// mouse events, a recorder of what a parameter's listeners hear, and the component tree.
// Painting goes through LookBench::render (the framework's own paint path).

#include "ProcessorTestSupport.h"

#include <VkRadioSelector.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace paneltest
{
    /** Runs the message loop until the condition holds (at most timeoutMs); returns it. */
    bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 3000);

    /** Runs the message loop until every message posted before the call has been delivered
        (a marker message posted now has come through). */
    void pumpPending();

    /** The indices of a selector's lit buttons, in order. */
    template <int n>
    std::vector<int> litButtons (const VkRadioSelector<n>& selector)
    {
        std::vector<int> lit;
        for (int i = 0; i < n; ++i)
            if (selector.buttons[(size_t) i].getToggleState())
                lit.push_back (i);
        return lit;
    }

    using Lit = std::vector<int>;

    /** A parameter of the processor by id (throws when there is none), and its value in its
        own range, read or set as the host would on this thread. */
    juce::RangedAudioParameter& parameter (VkkorvixAudioProcessor& p, const juce::String& id);
    float plain (VkkorvixAudioProcessor& p, const juce::String& id);
    void setPlain (VkkorvixAudioProcessor& p, const juce::String& id, float value);

    /** A processor for a panel test; the engine's display values are set on this thread. */
    struct ProcessorFixture : public ::testing::Test
    {
        ProcessorFixture();
        ~ProcessorFixture() override;

        juce::AudioProcessorValueTreeState& tree() { return *processor->parameters; }
        juce::RangedAudioParameter& parameter (const juce::String& id);

        /** The parameter's value in its own range. */
        float plain (const juce::String& id);

        /** Sets a parameter's value in its own range as the host would, on this thread. */
        void setPlain (const juce::String& id, float value);

        /** The same from another thread, joined before returning. */
        void setPlainFromOtherThread (const juce::String& id, float value);

        std::unique_ptr<VkkorvixAudioProcessor> processor;
    };

    /** Everything a parameter's listeners hear, in order: "begin", "end" and "value <v>" with
        the value in the parameter's own range, rounded to 4 decimals. Any thread. */
    class ParameterRecorder : private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit ParameterRecorder (juce::RangedAudioParameter& parameter);
        ~ParameterRecorder() override;

        std::vector<std::string> events() const;
        void clear();

        /** How many begins minus ends: 0 when no gesture is open. */
        int openGestures() const;

    private:
        void parameterValueChanged (int parameterIndex, float newValue) override;
        void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

        juce::RangedAudioParameter& parameter;
        mutable std::mutex lock;
        std::vector<std::string> recorded;
    };

    /** A mouse event as the framework hands one to a component: position in the component's
        coordinates, the left button down or not. */
    juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position, bool leftButtonDown,
                                 int clicks = 1);

    /** Presses and releases the left button over the middle of a component that is showing on
        the desktop, through its window as the display would, then delivers what follows. */
    void click (juce::Component& target);

    /** Every component below the root (not the root itself), depth first. */
    std::vector<juce::Component*> descendants (juce::Component& root);

    /** The text of a value "value <v>" entry. */
    std::string valueEvent (float value);
}
