/*
 * Opens and closes an editor on one long-lived processor for the GUI tests, and reads back what it
 * leaves behind: settings text, menu windows and parameter values. The processor outlives each
 * editor, so values set on it between openings meet the next one. Both ways of opening close the
 * previous editor first and differ in the interaction object they supply: a recording fake, or
 * real dialogs.
 */
#include "EditorTestSupport.h"

#include <VkJuceUserInteraction.h>

#include <gtest/gtest.h>

namespace editortest
{
    EditorRig::EditorRig() : processor (std::make_unique<VkkorvixAudioProcessor>()) {}

    EditorRig::~EditorRig()
    {
        // The editor refers to the processor, so it must go first, whatever order the members are
        // declared in.
        close();
    }

    VkkorvixAudioProcessorEditor& EditorRig::open()
    {
        close();
        editor = std::make_unique<VkkorvixAudioProcessorEditor> (*processor, [this] (juce::Component&)
        {
            // The returned pointer carries the ownership away; interaction only borrows the fake
            // and is valid no longer than its owner keeps it.
            auto fake = std::make_unique<guitest::FakeInteraction>();
            interaction = fake.get();
            return fake;
        });
        return *editor;
    }

    VkkorvixAudioProcessorEditor& EditorRig::openWithWindowDialogs()
    {
        close();
        editor = std::make_unique<VkkorvixAudioProcessorEditor> (*processor, [] (juce::Component& owner)
        {
            return std::make_unique<VkJuceUserInteraction> (owner, VkJuceUserInteraction::Options { "true" });
        });
        return *editor;
    }

    void EditorRig::close()
    {
        // Does nothing if a test has released the editor to another owner, who must then delete it
        // before the rig's processor goes.
        editor.reset();
        interaction = nullptr;
    }

    juce::String settingsText()
    {
        return PluginSettingState::settingsFileLocation().loadFileAsString();
    }

    juce::Point<int> savedWindowSize()
    {
        const auto xml = juce::parseXML (settingsText());

        // A missing or empty file parses to null and gives { -1, -1 }; a single missing attribute
        // gives -1 for that side alone.
        if (xml == nullptr)
            return { -1, -1 };

        return { xml->getIntAttribute ("window_width", -1), xml->getIntAttribute ("window_height", -1) };
    }

    void writeSettings (int width, int height, const juce::String& presetFolder)
    {
        juce::XmlElement xml ("ZIRUROVUZAVE");

        if (presetFolder.isNotEmpty())
            xml.setAttribute ("presetLocation", presetFolder);

        xml.setAttribute ("window_width", width);
        xml.setAttribute ("window_height", height);

        const auto file = PluginSettingState::settingsFileLocation();
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (xml.writeTo (file));
    }

    std::vector<juce::Component*> menuWindows()
    {
        std::vector<juce::Component*> found;
        auto& desktop = juce::Desktop::getInstance();

        // The framework's menu windows are components named "menu", on the desktop or inside
        // the window that the menu was opened in.
        std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
        {
            // A parent is added before its children, and siblings from back to front, so a
            // sub-menu opened over its menu in the same window comes last.
            if (c.getName() == "menu" && c.isShowing())
                found.push_back (&c);

            for (auto* child : c.getChildren())
                visit (*child);
        };

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            visit (*desktop.getComponent (i));

        return found;
    }

    juce::Component* waitForMenuWindow()
    {
        vktest::runMessageLoopUntil ([] { return ! menuWindows().empty(); }, 5000);
        // Searched again after the wait, since a timeout leaves the list empty and back() needs an
        // element.
        const auto windows = menuWindows();
        return windows.empty() ? nullptr : windows.back();
    }

    float parameterValue (VkkorvixAudioProcessor& p, const juce::String& id)
    {
        // The position in parameterIds serves as the parameter's index, so id must be in that
        // list.
        return p.getParameterNormalised (p.parameterIds.indexOf (id));
    }

    void setParameterValue (VkkorvixAudioProcessor& p, const juce::String& id, float normalised)
    {
        p.setParameterNormalised (p.parameterIds.indexOf (id), normalised);
    }
}
