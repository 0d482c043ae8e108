/*
 * Stands in for the user, so that a test can trigger a command, inspect what was asked, and
 * complete it at a moment it chooses. A request only stores its callback and returns; answer,
 * chooseSaveFile or chooseFolderResult later takes that callback out and runs it, at most once for
 * each request. The free functions below work on real files and on live component trees, and those
 * that wait do so by running the message loop, so they belong on the message thread.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

namespace guitest
{
    void FakeInteraction::askOkCancel (const juce::String& message, std::function<void (bool)> done)
    {
        // A failed expectation does not stop here: the new question is still recorded and its
        // callback replaces the older one, which is then never called.
        EXPECT_TRUE (pendingQuestion == nullptr) << "a second question while one is open";
        questions.push_back (message);
        pendingQuestion = std::move (done);
    }

    void FakeInteraction::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& extension,
                                            std::function<void (const juce::File&)> done)
    {
        saveRequests.push_back ({ title, start, extension, std::move (done) });
    }

    void FakeInteraction::chooseFolder (const juce::String& title, const juce::File& start,
                                        std::function<void (const juce::File&)> done)
    {
        folderRequests.push_back ({ title, start, {}, std::move (done) });
    }

    void FakeInteraction::showMessage (const juce::String& message)   { messages.push_back (message); }
    bool FakeInteraction::openFolder (const juce::File& folder)       { openedFolders.push_back (folder); return true; }
    bool FakeInteraction::openUrl (const juce::URL& url)              { openedUrls.push_back (url); return true; }

    void FakeInteraction::answer (bool ok)
    {
        ASSERT_TRUE (pendingQuestion != nullptr) << "no question to answer";
        auto done = std::move (pendingQuestion);
        // Cleared before the call, because a moved-from std::function has no guaranteed state and
        // because the callback may itself ask the next question, which must find none pending.
        pendingQuestion = nullptr;
        done (ok);
    }

    void FakeInteraction::chooseSaveFile (const juce::File& file)
    {
        ASSERT_FALSE (saveRequests.empty()) << "no save dialog";
        auto done = std::move (saveRequests.back().done);
        ASSERT_TRUE (done != nullptr) << "the save dialog was completed already";
        // The entry stays in the list so that a test can still read its title and start folder;
        // the null callback is what marks it as completed.
        saveRequests.back().done = nullptr;
        // The argument is worked out before the callback runs, so a callback that opens another
        // save dialog and grows the list does no harm.
        done (VkUserInteraction::withExtension (file, saveRequests.back().extension));
    }

    void FakeInteraction::chooseFolderResult (const juce::File& folder)
    {
        ASSERT_FALSE (folderRequests.empty()) << "no folder dialog";
        auto done = std::move (folderRequests.back().done);
        ASSERT_TRUE (done != nullptr) << "the folder dialog was completed already";
        folderRequests.back().done = nullptr;
        done (folder);
    }

    void writeBytes (const juce::File& file, const std::string& bytes)
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        std::ofstream out (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE (out.good()) << file.getFullPathName();
    }

    std::string readBytes (const juce::File& file)
    {
        juce::MemoryBlock data;
        // The result is ignored, so a file that cannot be read gives the same empty string as an
        // empty one.
        file.loadFileAsData (data);
        return data.toString().toStdString();
    }

    juce::StringArray entriesOf (const juce::File& folder)
    {
        juce::StringArray names;

        for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (f.getFileName());

        // The sort is case-sensitive, so "B" comes before "a".
        names.sort (false);
        return names;
    }

    std::vector<float> parameterValues (VkkorvixAudioProcessor& p)
    {
        std::vector<float> values;

        for (int i = 0; i < VkParams::count; ++i)
            values.push_back (p.getParameterNormalised (i));

        return values;
    }

    juce::String somethingBesidesTheWindow (juce::Component* window)
    {
        juce::StringArray found;
        auto& desktop = juce::Desktop::getInstance();

        // With a null window, every visible desktop component counts as found.
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != window && c->isVisible())
                found.add ("a window on the desktop: " + juce::String (typeid (*c).name()));

        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            found.add ("a modal component: " + juce::String (typeid (*modal).name()));

        // Unlike the loop above, findWindow does not look at visibility, so a hidden box is found
        // too.
        if (findWindow<juce::AlertWindow>() != nullptr || findWindow<juce::FileChooserDialogBox>() != nullptr)
            found.add ("a framework box");

        return found.joinIntoString ("; ");
    }

    bool dialogsGone (juce::Component& window)
    {
        return vktest::runMessageLoopUntil ([&] { return topDialog (window) == nullptr; }, 5000);
    }

    bool showOnDesktop (juce::Component& window)
    {
        window.addToDesktop (0);
        window.setVisible (true);

        // The server maps the window a moment later; until then nothing in it takes the focus.
        juce::Component probe;
        probe.setWantsKeyboardFocus (true);
        window.addAndMakeVisible (probe);

        const bool focusable = vktest::runMessageLoopUntil ([&]
        {
            // Asked again on each pass, since a request made before the window is mapped has no
            // lasting effect.
            probe.grabKeyboardFocus();
            return probe.hasKeyboardFocus (false);
        }, 5000);

        window.removeChildComponent (&probe);
        return focusable;
    }

    bool pressKey (juce::Component& window, const juce::KeyPress& key)
    {
        auto* target = juce::Component::getCurrentlyFocusedComponent();

        // Focus may be nowhere or in another window; the key then starts at the window itself.
        if (target == nullptr || ! window.isParentOf (target))
            target = &window;

        for (juce::Component::SafePointer<juce::Component> c (target); c != nullptr; c = c->getParentComponent())
            if (c->keyPressed (key))
                return true;

        return false;
    }

    std::vector<juce::TextButton*> buttonsOf (juce::Component& window)
    {
        std::vector<juce::TextButton*> buttons;

        // Buttons nested deeper are not found, and the pointers last only as long as the window
        // keeps its children.
        for (auto* child : window.getChildren())
            if (auto* b = dynamic_cast<juce::TextButton*> (child))
                buttons.push_back (b);

        return buttons;
    }

    juce::TextButton* buttonNamed (juce::Component& window, const juce::String& text)
    {
        // The text must match exactly, case included; of two equal buttons the first in child
        // order is returned.
        for (auto* b : buttonsOf (window))
            if (b->getButtonText() == text)
                return b;

        return nullptr;
    }

    juce::StringArray buttonTexts (juce::Component& window)
    {
        juce::StringArray texts;

        for (auto* b : buttonsOf (window))
            texts.add (b->getButtonText());

        return texts;
    }
}
