// The project's combo-box attachment over a real processor: item id n stands for the value
// n - 1 whatever the menu's length, a value without an item shows nothing, parameter changes
// arrive synchronously on the message thread and are never written back, and a choice is one
// gesture and one undo step.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): item id
// round(v) instead of round(v) + 1; the menu set with an asynchronous notification (a host's
// change from another thread was then overwritten by the menu's stale first selection); a
// choice written without its gesture.

#include "PanelTestSupport.h"

#include <VkComboBoxParameterAttachment.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
    using paneltest::parameter;
    using paneltest::setPlain;
    using paneltest::plain;

    void fill (juce::ComboBox& box, const juce::StringArray& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            box.addItem (texts[i], i + 1);
    }

    juce::StringArray numbered (const juce::String& prefix, int count)
    {
        juce::StringArray texts;
        for (int i = 1; i <= count; ++i)
            texts.add (prefix + juce::String (i));
        return texts;
    }

    const juce::StringArray rootNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    struct ChangeCounter : juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox*) override { ++calls; }
        int calls = 0;
    };
}

// The root: 12 items over the range 0 to 12. The framework's own attachment would spread the
// value over the items (7 → "F#", "G" → 8).
TEST (ComboBoxAttachment, RootValueSelectsTheItemWithThatIdPlusOne)
{
    VkkorvixAudioProcessor p;
    juce::ComboBox box;
    fill (box, rootNames);
    VkComboBoxParameterAttachment attachment (*p.parameters, "global_root", box);

    EXPECT_EQ (box.getText(), "C") << "the default, set at once";

    struct Case { float value; const char* text; int id; };
    for (const auto& c : { Case { 7.0f, "G", 8 }, Case { 11.0f, "B", 12 }, Case { 1.0f, "C#", 2 },
                           Case { 12.0f, "", 0 }, Case { 0.0f, "C", 1 } })
    {
        setPlain (p, "global_root", c.value);
        EXPECT_EQ (box.getText(), c.text) << c.value;
        EXPECT_EQ (box.getSelectedId(), c.id) << c.value;
    }
}

TEST (ComboBoxAttachment, ChoosingAnItemStoresItsIdMinusOneAsOneGestureAndOneUndoStep)
{
    VkkorvixAudioProcessor p;
    juce::ComboBox box;
    fill (box, rootNames);
    VkComboBoxParameterAttachment attachment (*p.parameters, "global_root", box);
    paneltest::ParameterRecorder heard (parameter (p, "global_root"));

    box.setSelectedId (12, juce::sendNotificationAsync);   // what a click on "B" in the list does
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return plain (p, "global_root") == 11.0f; }));
    vktest::runMessageLoop (20);

    EXPECT_EQ (heard.events(), std::vector<std::string> ({ "begin", paneltest::valueEvent (11.0f), "end" }));
    EXPECT_EQ (box.getText(), "B");

    // The tree takes the value on its own timer, and the undo manager with it.
    ASSERT_TRUE (vktest::runMessageLoopUntil ([&] { return p.undoManager->canUndo(); }));
    ASSERT_TRUE (p.undoManager->undo());
    vktest::runMessageLoop (10);
    EXPECT_EQ (plain (p, "global_root"), 0.0f);
    EXPECT_EQ (box.getText(), "C");
}

// Every kind of bound menu: the item count against the parameter's range.
TEST (ComboBoxAttachment, MappingTableForEveryKindOfBoundMenu)
{
    struct Case { const char* id; int items; int rangeEnd; };

    for (const auto& c : { Case { "global_root", 12, 12 }, Case { "global_scale", 24, 23 }, Case { "global_clock", 18, 17 },
                           Case { "chainer_size", 16, 15 }, Case { "chainer_speed", 6, 5 }, Case { "chainer_step1", 12, 11 },
                           Case { "chainer_step16", 12, 11 } })
    {
        VkkorvixAudioProcessor p;
        juce::ComboBox box;
        fill (box, numbered ("item ", c.items));
        VkComboBoxParameterAttachment attachment (*p.parameters, c.id, box);

        for (int v = 0; v <= c.rangeEnd; ++v)
        {
            setPlain (p, c.id, (float) v);
            EXPECT_EQ (box.getSelectedId(), v < c.items ? v + 1 : 0) << c.id << " value " << v;
            EXPECT_EQ (box.getText(), v < c.items ? "item " + juce::String (v + 1) : juce::String()) << c.id << " value " << v;
        }

        for (int id = 1; id <= c.items; ++id)
        {
            box.setSelectedId (id, juce::sendNotificationSync);
            EXPECT_EQ (plain (p, c.id), (float) (id - 1)) << c.id << " item " << id;
        }
    }
}

TEST (ComboBoxAttachment, ItemIdForValueRoundsHalvesToEvenAndRefusesWildValues)
{
    struct Case { float value; int id; };

    for (const auto& c : { Case { 0.0f, 1 }, Case { 0.49f, 1 }, Case { 0.5f, 1 }, Case { 1.5f, 3 }, Case { 2.5f, 3 },
                           Case { 6.7f, 8 }, Case { -1.0f, 0 }, Case { std::numeric_limits<float>::quiet_NaN(), 0 },
                           Case { std::numeric_limits<float>::infinity(), 0 }, Case { 3.0e9f, 0 } })
        EXPECT_EQ (VkComboBoxParameterAttachment::itemIdForValue (c.value), c.id) << c.value;
}

TEST (ComboBoxAttachment, ParameterChangesReachTheMenuSynchronouslyAndAreNotWrittenBack)
{
    VkkorvixAudioProcessor p;
    juce::ComboBox box;
    fill (box, numbered ("", 12));
    ChangeCounter counter;
    box.addListener (&counter);
    VkComboBoxParameterAttachment attachment (*p.parameters, "chainer_step1", box);
    EXPECT_EQ (counter.calls, 1) << "the initial selection is announced at once";

    paneltest::ParameterRecorder heard (parameter (p, "chainer_step1"));
    setPlain (p, "chainer_step1", 11.0f);

    EXPECT_EQ (counter.calls, 2) << "without running the message loop";
    EXPECT_EQ (box.getText(), "12");

    vktest::runMessageLoop (20);
    EXPECT_EQ (heard.events(), std::vector<std::string> ({ paneltest::valueEvent (11.0f) }))
        << "the attachment's own setting is not written back";
    EXPECT_EQ (counter.calls, 2);

    setPlain (p, "chainer_step1", 11.0f);
    EXPECT_EQ (counter.calls, 2) << "no notification when nothing changed";
    box.removeListener (&counter);
}

TEST (ComboBoxAttachment, ChangesFromAnotherThreadArriveOnTheMessageThread)
{
    VkkorvixAudioProcessor p;
    juce::ComboBox box;
    fill (box, rootNames);
    VkComboBoxParameterAttachment attachment (*p.parameters, "global_root", box);

    std::thread host ([&] { setPlain (p, "global_root", 9.0f); });
    host.join();

    EXPECT_EQ (box.getText(), "C") << "not touched off the message thread";
    EXPECT_TRUE (vktest::runMessageLoopUntil ([&] { return box.getText() == "A"; }));
}

TEST (ComboBoxAttachment, NothingSelectedWritesNothing)
{
    VkkorvixAudioProcessor p;
    juce::ComboBox box;
    fill (box, rootNames);
    VkComboBoxParameterAttachment attachment (*p.parameters, "global_root", box);
    setPlain (p, "global_root", 4.0f);

    box.setSelectedId (0, juce::sendNotificationSync);
    EXPECT_EQ (plain (p, "global_root"), 4.0f);
}
