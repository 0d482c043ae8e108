/*
 * Drives a real processor and its components from a test and writes down what a parameter's
 * listeners hear. Everything that waits does so through the message-loop pump; click, for one,
 * pumps after the press and again after the release. The fixture's accessors forward to free
 * functions that find a parameter by id and convert between its own range and the normalised 0 to
 * 1 that JUCE uses towards hosts and listeners. The recorder turns callbacks into text entries
 * under one mutex.
 */
#include "PanelTestSupport.h"

#include <cmath>
#include <sstream>
#include <thread>

namespace paneltest
{
    bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
    {
        return vktest::runMessageLoopUntil (condition, timeoutMs);
    }

    void pumpPending()
    {
        // Shared with the marker because, after a timeout, the marker may still be queued when
        // this call has returned.
        auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        // A timeout fails the test but returns from this function alone, so the caller carries on.
        // Messages posted while the queue drains land behind the marker and need another call.
        ASSERT_TRUE (pumpUntil ([delivered] { return *delivered; }, 3000));
    }

    ProcessorFixture::ProcessorFixture()
        : processor (std::make_unique<VkkorvixAudioProcessor>())
    {
    }

    ProcessorFixture::~ProcessorFixture()
    {
        processor.reset();
    }

    juce::RangedAudioParameter& parameter (VkkorvixAudioProcessor& processor, const juce::String& id)
    {
        auto* p = processor.parameters->getParameter (id);
        // Thrown because GoogleTest's fatal assertions work only in functions returning void.
        if (p == nullptr)
            throw std::runtime_error ("no parameter " + id.toStdString());
        return *p;
    }

    float plain (VkkorvixAudioProcessor& processor, const juce::String& id)
    {
        auto& p = parameter (processor, id);
        return p.convertFrom0to1 (p.getValue());
    }

    void setPlain (VkkorvixAudioProcessor& processor, const juce::String& id, float value)
    {
        auto& p = parameter (processor, id);
        p.setValueNotifyingHost (p.convertTo0to1 (value));
    }

    juce::RangedAudioParameter& ProcessorFixture::parameter (const juce::String& id)
    {
        // The member's name hides the free function, so the call must be qualified.
        return paneltest::parameter (*processor, id);
    }

    float ProcessorFixture::plain (const juce::String& id)
    {
        return paneltest::plain (*processor, id);
    }

    void ProcessorFixture::setPlain (const juce::String& id, float value)
    {
        paneltest::setPlain (*processor, id, value);
    }

    void ProcessorFixture::setPlainFromOtherThread (const juce::String& id, float value)
    {
        // Looked up on the calling thread: an unknown id throws into the test, whereas an
        // exception leaving the other thread would end the process.
        auto& p = parameter (id);
        std::thread host ([&p, value] { p.setValueNotifyingHost (p.convertTo0to1 (value)); });
        host.join();
    }

    std::string valueEvent (float value)
    {
        std::ostringstream text;
        text.setf (std::ios::fixed);
        text.precision (4);
        // Values that would round to zero are written as plain zero: -0.00003 gives "value
        // 0.0000", not "value -0.0000".
        text << "value " << (std::abs (value) < 0.00005f ? 0.0f : value);
        return text.str();
    }

    ParameterRecorder::ParameterRecorder (juce::RangedAudioParameter& p) : parameter (p)
    {
        parameter.addListener (this);
    }

    ParameterRecorder::~ParameterRecorder()
    {
        // Unregistered before the mutex and the list are destroyed, so the parameter must outlive
        // the recorder.
        parameter.removeListener (this);
    }

    std::vector<std::string> ParameterRecorder::events() const
    {
        std::lock_guard<std::mutex> held (lock);
        return recorded;
    }

    void ParameterRecorder::clear()
    {
        std::lock_guard<std::mutex> held (lock);
        recorded.clear();
    }

    int ParameterRecorder::openGestures() const
    {
        std::lock_guard<std::mutex> held (lock);
        int open = 0;
        // "begin", "value 0.5000", "end", "begin" gives 1 - 1 + 1 = 1. Clearing in mid-gesture
        // drops its "begin", so the later "end" counts as -1.
        for (const auto& e : recorded)
            open += e == "begin" ? 1 : (e == "end" ? -1 : 0);
        return open;
    }

    void ParameterRecorder::parameterValueChanged (int, float newValue)
    {
        const auto text = valueEvent (parameter.convertFrom0to1 (newValue));
        std::lock_guard<std::mutex> held (lock);
        recorded.push_back (text);
    }

    void ParameterRecorder::parameterGestureChanged (int, bool gestureIsStarting)
    {
        std::lock_guard<std::mutex> held (lock);
        recorded.push_back (gestureIsStarting ? "begin" : "end");
    }

    juce::MouseEvent mouseEvent (juce::Component& component, juce::Point<float> position, bool leftButtonDown, int clicks)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::ModifierKeys mods (leftButtonDown ? juce::ModifierKeys::leftButtonModifier : 0);

        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now,
                                 clicks, false);
    }

    void click (juce::Component& target)
    {
        auto* peer = target.getPeer();
        ASSERT_NE (peer, nullptr) << "the component is not on the desktop";

        const auto global = target.localPointToGlobal (target.getLocalBounds().getCentre().toFloat());
        juce::Desktop::setMousePosition (global.roundToInt());
        auto time = juce::Time::currentTimeMillis();

        for (const auto down : { true, false })
        {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (global),
                                    down ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys(),
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    ++time);
            pumpPending();
        }
        // Catches what handlers run by the previous pump posted behind its marker.
        pumpPending();
    }

    std::vector<juce::Component*> descendants (juce::Component& root)
    {
        std::vector<juce::Component*> result;
        for (auto* child : root.getChildren())
        {
            result.push_back (child);
            // A parent precedes its own subtree: A holding A1, then B, gives A, A1, B.
            for (auto* below : descendants (*child))
                result.push_back (below);
        }
        return result;
    }
}
