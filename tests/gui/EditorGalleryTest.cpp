// Writes PNGs of the whole editor into <build>/gallery for a person to look at: at 1126 x 490
// over a processor with values away from the defaults (the README's screenshot is this one),
// at the default size as it first opens, and with each kind of dialog open in it. Not compared with anything: the checks are in the
// editor's and the panels' tests.

#include "EditorTestSupport.h"
#include "PanelTestSupport.h"

#include <GallerySheet.h>
#include <VkMenuItemIds.h>

#include <gtest/gtest.h>

namespace
{
    using GallerySheet::savePng;

    using paneltest::setPlain;

    juce::Image snapshot (VkkorvixAudioProcessorEditor& editor)
    {
        // What the panels do on their first updates, and a paint through the framework's path.
        paneltest::pumpUntil ([] { return false; }, 300);
        return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    }
}

TEST (EditorGallery, TheWholeEditorAt1126x490)
{
    editortest::EditorRig rig;
    auto& p = *rig.processor;

    setPlain (p, "seqtype", 4.0f);
    setPlain (p, "pattern_snapshot", 2.0f);

    const float pitches[] = { 0, 3, 7, 10, 12, 5, 2 };

    for (int i = 0; i < 7; ++i)
        setPlain (p, "reza_pitch_step" + juce::String (i), pitches[i]);

    const float moves[] = { 0.8f, 0.35f, 0.15f, 0.5f, 0.25f };

    for (int i = 0; i < 5; ++i)
        setPlain (p, "reza_stepbehave" + juce::String (i + 1), moves[i]);

    for (int i = 0; i < 7; ++i)
        setPlain (p, "reza_step0behave" + juce::String (i + 1), 0.2f + 0.1f * (float) i);

    const float octaves[] = { 0.1f, 0.4f, 1.0f, 0.55f, 0.2f };

    for (int i = 0; i < 5; ++i)
        setPlain (p, "reza_knobrange" + juce::String (i + 1), octaves[i]);

    setPlain (p, "reza_velorange1", 0.45f);
    setPlain (p, "reza_velorange2", 0.9f);
    setPlain (p, "reza_gaterange1", 0.2f);
    setPlain (p, "reza_gaterange2", 0.7f);
    setPlain (p, "reza_prob1", 0.85f);
    setPlain (p, "chainer_onoff", 1.0f);
    setPlain (p, "chainer_size", 7.0f);

    for (int i = 1; i <= 16; ++i)
        setPlain (p, "chainer_step" + juce::String (i), (float) ((i * 5) % 12));

    setPlain (p, "global_goct", 3.0f);
    setPlain (p, "global_transp", 14.0f);
    setPlain (p, "global_swing", 0.2f);
    setPlain (p, "global_clock", 5.0f);
    setPlain (p, "global_root", 9.0f);
    setPlain (p, "global_scale", 2.0f);
    p.presetNameValue = "Hexagon Walk";
    paneltest::pumpUntil ([] { return false; }, 100);

    p.windowWidth = 1126;
    p.windowHeight = 490;
    auto& editor = rig.open();

    // As the engine would while it plays: step 2 of the hexagon, the fourth chain step.
    p.engine->playedStepValue = 2;
    p.engine->chainPositionValue = 3;

    const auto image = snapshot (editor);
    EXPECT_EQ (image.getWidth(), 1126);
    EXPECT_EQ (image.getHeight(), 490);
    EXPECT_TRUE (savePng (image, "editor_1126x490.png"));
}

TEST (EditorGallery, TheEditorAsItFirstOpens)
{
    editortest::EditorRig rig;
    auto& editor = rig.open();
    EXPECT_TRUE (savePng (snapshot (editor), "editor_900x392_defaults.png"));
}

TEST (EditorGallery, TheDialogsInTheWindow)
{
    guitest::TempFolder temp;
    const auto folder = temp.file ("Presets");

    for (const auto* path : { "Presets/Bass/Warm.vkpreset", "Presets/Leads/Hexagon Walk.vkpreset", "Presets/bass.vkpreset",
                              "Presets/Pads/Glass.vkpreset", "Presets/Pads/Wide.vkpreset", "Presets/Seqs/Run.vkpreset" })
        guitest::writeBytes (temp.file (path), "<ZIRUROVUZAVE/>");

    // The launcher's report on a folder with a long path (75 characters), as the desktop's
    // opener program fails on it.
    const juce::String longPath = "/home/someone/.local/share/Audio/Presets/VK-Plugins/VK-Korvix_free/Bass/Sub";
    const auto couldNotOpen = "Could not open\n" + longPath + "\nThe program \"xdg-open\" could not open it (exit status 4).";

    struct Shot { const char* name; std::function<void (VkkorvixAudioProcessorEditor&)> open; };
    const Shot shots[] = {
        { "about", [] (auto& e) { e.handleMenuResult (VkMenuItemIds::about); } },
        { "save_as", [] (auto& e) { e.handleMenuResult (VkMenuItemIds::saveAs); } },
        { "overwrite", [] (auto& e)
          {
              e.handleMenuResult (VkMenuItemIds::saveAs);
              guitest::topDialog<VkFileDialog> (e)->getBrowser().setFileName ("bass.vkpreset");
              guitest::topDialog (e)->answer (true);
          } },
        { "preset_folder", [] (auto& e) { e.handleMenuResult (VkMenuItemIds::setPresetFolder); } },
        { "folder_not_found", [] (auto& e)
          {
              e.ownerProcessor.presetFolderValue = "Presets/moved away";
              e.handleMenuResult (VkMenuItemIds::openPresetFolder);
          } },
        { "could_not_open", [&] (auto& e) { e.interaction->showMessage (couldNotOpen); } },
    };

    // At the default size (the names without a size), and at the smallest size the grip gives.
    for (const auto size : { juce::Point<int> (900, 392), juce::Point<int> (450, 196) })
    {
        for (const auto& shot : shots)
        {
            editortest::EditorRig rig;
            rig.processor->presetFolderValue = folder.getFullPathName();
            rig.processor->windowWidth = size.x;
            rig.processor->windowHeight = size.y;
            auto& editor = rig.openWithWindowDialogs();
            ASSERT_EQ (editor.getBounds().getBottomRight(), size);
            shot.open (editor);
            ASSERT_NE (guitest::topDialog (editor), nullptr) << shot.name;

            const auto file = juce::String ("dialog_") + shot.name
                              + (size.x == 900 ? juce::String() : "_" + juce::String (size.x) + "x" + juce::String (size.y))
                              + ".png";
            EXPECT_TRUE (savePng (snapshot (editor), file));
        }
    }
}
