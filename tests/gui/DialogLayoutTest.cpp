// The dialogs in the window at every size the editor may have: the rules that break a message
// into lines (counted in characters, so that the cases read as they are), the messages in the
// box with the real font at the smallest and the default size, and the file choosers' rows of
// files there.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): a short
// parenthesis broken inside; a long word left whole past the edge; a path broken after a dash
// where a folder separator lay near enough; the balancing that adds a line; the message's
// lines drawn wider than its box in a small window; the file chooser's list squeezed under four
// rows at 450 x 196; the compact layout kept when the window grows again.

#include "EditorTestSupport.h"

#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

namespace
{
    using guitest::topDialog;

    float characters (const juce::String& text) { return (float) text.length(); }

    struct WrapCase
    {
        const char* what;
        const char* text;
        float width;
        std::vector<const char*> lines;
    };

    // Lines joined by "|", so that a difference reads plainly.
    std::string joined (const juce::StringArray& lines)
    {
        return lines.joinIntoString ("|").toStdString();
    }

    std::string joined (const std::vector<const char*>& lines)
    {
        juce::StringArray result;

        for (const auto* line : lines)
            result.add (line);

        return joined (result);
    }

    // The launcher's report on a 75-character path, as the desktop's opener fails on it.
    const juce::String longPath = "/home/someone/.local/share/Audio/Presets/VK-Plugins/VK-Korvix_free/Bass/Sub";
    const juce::String couldNotOpen = "Could not open\n" + longPath
                                      + "\nThe program \"xdg-open\" could not open it (exit status 4).";
}

TEST (MessageWrap, BreaksLinesByTheRules)
{
    ASSERT_EQ (longPath.length(), 75);

    const WrapCase cases[] = {
        { "a short parenthesis stays together", "could not open it (exit status 4).", 24,
          { "could not open it", "(exit status 4)." } },
        { "one that cannot fit a line is broken", "(exit status 4).", 12, { "(exit status", "4)." } },
        { "a long parenthesis is broken like any words", "read it (see the manual for all details) now", 30,
          { "read it (see the manual for", "all details) now" } },
        { "a parenthesis of one word", "x (a) y", 3, { "x", "(a)", "y" } },
        { "a path after folder separators", "Could not open\n/home/someone/.local/share/Audio", 16,
          { "Could not open", "/home/someone/", ".local/share/", "Audio" } },
        { "a folder separator before a dash", "VK-Korvix_free/Leads/Sub-folder", 20, { "VK-Korvix_free/", "Leads/Sub-folder" } },
        { "another separator when no folder one", "VK-Korvix_free_and_more", 16, { "VK-Korvix_free_", "and_more" } },
        { "a separator too early: where the line ends", "/abcdefghijklmnop", 10, { "/abcdefghi", "jklmnop" } },
        { "no separator: where the line ends", "abcdefghijklmnopqrstuvwxyz", 10, { "abcdefghij", "klmnopqrst", "uvwxyz" } },
        { "a long word starts a line of its own", "open /abcdefghijkl", 10, { "open", "/abcdefghi", "jkl" } },
        { "a word as wide as the line", "abcde fgh", 5, { "abcde", "fgh" } },
        { "narrower than a character: one a line", "ab cd", 0.5f, { "a", "b", "c", "d" } },
        { "paragraphs and an empty one", "a\n\nb", 10, { "a", "", "b" } },
        { "runs of spaces", "a   b", 10, { "a b" } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (joined (VkMessageWrap::wrap (c.text, c.width, characters)), joined (c.lines)) << c.what;
}

TEST (MessageWrap, BalancedLinesKeepTheirNumber)
{
    const WrapCase cases[] = {
        { "even lines", "one two three four five six", 24, { "one two three", "four five six" } },
        { "the trademark line", "VST is a trademark of Steinberg Media Technologies GmbH.", 40,
          { "VST is a trademark of Steinberg", "Media Technologies GmbH." } },
        { "a path kept whole when it fits", "Could not open\n/home/someone/.local/share/Audio", 40,
          { "Could not open", "/home/someone/.local/share/Audio" } },
        { "a parenthesis still together", "The program could not open it (exit status 4).", 40,
          { "The program could not", "open it (exit status 4)." } },
    };

    for (const auto& c : cases)
    {
        const auto lines = VkMessageWrap::wrapBalanced (c.text, c.width, characters);
        EXPECT_EQ (joined (lines), joined (c.lines)) << c.what;
        EXPECT_EQ (lines.size(), VkMessageWrap::wrap (c.text, c.width, characters).size()) << c.what;
    }
}

TEST (DialogLayout, MessagesLieInsideTheirBoxAtTheSmallestAndTheDefaultSize)
{
    struct Message { const char* what; juce::String text; };
    const Message messages[] = {
        { "could not open", couldNotOpen },
        { "about", VkkorvixAudioProcessorEditor::aboutText() },
        { "overwrite", "Overwrite existing file?\n" + longPath + ".vkpreset" },
        { "folder not found", "Preset folder not found\nPresets/moved away" },
    };

    for (const auto size : { juce::Point<int> (450, 196), juce::Point<int> (900, 392) })
    {
        for (const auto& m : messages)
        {
            SCOPED_TRACE (juce::String (m.what) + " at " + size.toString());
            editortest::EditorRig rig;
            rig.processor->windowWidth = size.x;
            rig.processor->windowHeight = size.y;
            auto& editor = rig.openWithWindowDialogs();

            // The question through the editor's interaction, as "Save" asks it.
            if (juce::String (m.what) == "overwrite")
                editor.interaction->askOkCancel (m.text, [] (bool) {});
            else
                editor.interaction->showMessage (m.text);

            auto* box = topDialog<VkMessageDialog> (editor);
            ASSERT_NE (box, nullptr);
            EXPECT_TRUE (editor.getLocalBounds().contains (box->getBox()));

            // Every line within the text's part of the box, all of them above the buttons.
            const auto content = box->getContentArea();
            const int textLeft = juce::String (m.what) == "overwrite" ? content.getX() + 80 : content.getX();
            EXPECT_TRUE (box->getBox().contains (content));
            EXPECT_LE ((float) box->getLines().size() * box->getTextFont().getHeight(), (float) content.getHeight() + 0.5f);

            for (const auto& line : box->getLines())
                EXPECT_LE (box->getTextFont().getStringWidthFloat (line), (float) (content.getRight() - textLeft)) << line;

            for (auto* button : guitest::buttonsOf (*box))
            {
                EXPECT_TRUE (box->getBox().contains (button->getBounds())) << button->getButtonText();
                EXPECT_GE (button->getY(), content.getBottom());
            }

            // Nothing lost or added but the breaks, and the status in one piece.
            const auto joined = box->getLines().joinIntoString ("");
            EXPECT_EQ (joined.removeCharacters (" \n"), m.text.removeCharacters (" \n"));

            if (m.text.contains ("(exit status 4)."))
            {
                bool together = false;

                for (const auto& line : box->getLines())
                    together = together || line.contains ("(exit status 4).");

                EXPECT_TRUE (together) << box->getLines().joinIntoString ("|");
            }
        }
    }
}

TEST (DialogLayout, TheFileChoosersShowFourRowsOfFilesAtTheSmallestSize)
{
    guitest::TempFolder temp;
    const auto folder = temp.file ("Presets");

    for (int i = 0; i < 8; ++i)
        guitest::writeBytes (temp.file ("Presets/Bass/Preset " + juce::String (i) + ".vkpreset"), "<ZIRUROVUZAVE/>");

    struct Chooser { const char* what; int item; };

    for (const auto& chooser : { Chooser { "save as", VkMenuItemIds::saveAs }, Chooser { "preset folder", VkMenuItemIds::setPresetFolder } })
    {
        SCOPED_TRACE (chooser.what);
        editortest::EditorRig rig;
        rig.processor->presetFolderValue = folder.getFullPathName();
        rig.processor->windowWidth = 450;
        rig.processor->windowHeight = 196;
        auto& editor = rig.openWithWindowDialogs();
        editor.handleMenuResult (chooser.item);

        auto* dialog = topDialog<VkFileDialog> (editor);
        ASSERT_NE (dialog, nullptr);

        const auto expectUsable = [&] (int minimumRows)
        {
            EXPECT_GE (dialog->getNumVisibleRows(), minimumRows);

            // The browser's parts and the buttons inside the box, none over another.
            std::vector<juce::Rectangle<int>> parts;

            for (auto* part : dialog->getBrowser().getChildren())
                if (part->isVisible() && dynamic_cast<juce::Label*> (part) == nullptr)
                    parts.push_back (dialog->getLocalArea (&dialog->getBrowser(), part->getBounds()));

            for (auto* button : guitest::buttonsOf (*dialog))
                parts.push_back (button->getBounds());

            for (size_t i = 0; i < parts.size(); ++i)
            {
                EXPECT_TRUE (dialog->getBox().contains (parts[i])) << parts[i].toString();

                for (size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE (parts[i].intersects (parts[j])) << parts[i].toString() << " and " << parts[j].toString();
            }
        };

        EXPECT_TRUE (dialog->isCompact());
        expectUsable (VkFileDialog::minimumRows);

        // Larger again: the full layout, with room for more.
        editor.setSize (900, 392);
        EXPECT_FALSE (dialog->isCompact());
        expectUsable (VkFileDialog::minimumRows + 2);

        editor.setSize (450, 196);
        EXPECT_TRUE (dialog->isCompact());
        expectUsable (VkFileDialog::minimumRows);
    }
}
