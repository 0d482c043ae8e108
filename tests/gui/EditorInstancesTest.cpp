// Two editors of two plug-in instances: one default look serves both, and closing either leaves
// the other with the embedded fonts and the message-box colours; the last one to close takes
// the look away.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out):
// one default look per editor; a second editor not installing the shared look again; the look
// not uninstalled before it goes.

#include "EditorTestSupport.h"

#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

using editortest::EditorRig;

TEST (TwoEditors, TheOneLeftOpenKeepsTheMainLook)
{
    for (const bool firstClosesFirst : { true, false })
    {
        SCOPED_TRACE (firstClosesFirst ? "first closed first" : "second closed first");
        const auto* frameworkDefault = &juce::LookAndFeel::getDefaultLookAndFeel();

        EditorRig a, b;
        auto& first = a.open();
        auto& second = b.open();
        auto* look = &(*first.defaultLookAndFeel)->look;
        EXPECT_EQ (&(*second.defaultLookAndFeel)->look, look) << "one look for the process";
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), look);

        auto& closed = firstClosesFirst ? a : b;
        auto& left = firstClosesFirst ? b : a;
        closed.close();

        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), look);

        const juce::Font bold ("Robot Bold", 20.0f, juce::Font::bold);
        EXPECT_EQ (bold.getTypefacePtr()->getName(), "Roboto");
        EXPECT_EQ (bold.getTypefacePtr()->getStyle(), "Bold");

        // A plain text button of the editor is drawn by the main look too.
        juce::TextButton plain ("text");
        left.editor->addAndMakeVisible (plain);
        EXPECT_EQ (&plain.getLookAndFeel(), look);
        EXPECT_EQ (plain.findColour (juce::TextButton::textColourOffId), juce::Colour (0xbbffffff));
        EXPECT_EQ (plain.findColour (juce::TextButton::buttonColourId), juce::Colour (0x0035e3c3));
        left.editor->removeChildComponent (&plain);

        // So is a message box in its window.
        left.editor->addToDesktop (0);
        left.editor->handleMenuResult (VkMenuItemIds::about);
        ASSERT_EQ (left.interaction->messages.size(), 1u);
        VkMessageDialog box (VkkorvixAudioProcessorEditor::aboutText(), juce::MessageBoxIconType::NoIcon, false);
        box.showOver (*left.editor);
        EXPECT_EQ (&box.getLookAndFeel(), look);
        EXPECT_EQ (box.findColour (juce::AlertWindow::backgroundColourId), juce::Colour (0x90006a6c));
        left.editor->removeChildComponent (&box);

        left.close();
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), frameworkDefault) << "the last editor took it away";

        // And with it the faces it resolved: no font name keeps reaching the embedded fonts.
        const juce::Font after ("Robot Bold", 20.0f, juce::Font::bold);
        EXPECT_FALSE (after.getTypefacePtr()->getName() == "Roboto" && after.getTypefacePtr()->getStyle() == "Bold")
            << after.getTypefacePtr()->getName() << " " << after.getTypefacePtr()->getStyle();
    }
}

TEST (TwoEditors, ALookSetInBetweenGivesWayToTheEditorsOne)
{
    EditorRig a, b;
    auto& first = a.open();
    auto* look = &(*first.defaultLookAndFeel)->look;

    juce::LookAndFeel_V4 other;
    juce::LookAndFeel::setDefaultLookAndFeel (&other);
    b.open();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), look);

    a.close();
    b.close();
    EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), look);
    EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), &other);
}
