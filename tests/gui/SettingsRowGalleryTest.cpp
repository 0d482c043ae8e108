// Writes a PNG of the settings row into <build>/gallery for a person to look at: the row with
// the pattern chainer shown, then with the MIDI key panel shown, over a processor with values
// away from the defaults, and a fresh row. Not compared with anything: the checks are in the
// settings-row tests.

#include "SettingsRowBench.h"

#include <GallerySheet.h>

using namespace settingsrow;

namespace
{
    struct SettingsRowGallery : public Row {};
}

TEST_F (SettingsRowGallery, ChainerThenMidiPanel)
{
    GallerySheet::Sheet sheet (900, 390);
    sheet.caption ("Settings row 880 x 107, defaults", 10, 4);
    settle();
    sheet.place (*row, 10, 20);

    setPlain ("pattern_snapshot", 2.0f);
    setPlain ("chainer_onoff", 1.0f);
    setPlain ("chainer_size", 7.0f);
    setPlain ("chainer_speed", 1.0f);
    for (int i = 1; i <= 16; ++i)
        setPlain ("chainer_step" + juce::String (i), (float) ((i * 5) % 12));
    setPlain ("global_goct", 3.0f);
    setPlain ("global_transp", 19.0f);
    setPlain ("global_swing", 0.25f);
    setPlain ("global_clock", 8.0f);
    setPlain ("global_root", 2.0f);
    setPlain ("global_scale", 1.0f);
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return rootScale().keyboardState.isNoteOn (1, 6); }));
    processor->engine->publishDisplayValues();   // what the engine's timer would publish of the chainer's start

    // As the engine would while the sixth chain step plays.
    processor->engine->chainPositionValue = 5;
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return chainUnit().chainIndex == 5; }));
    settle();

    // The chain strip and the root/scale panel at their sizes in the row, close up.
    GallerySheet::Sheet details (420, 130);
    details.caption ("Chain strip (playing step 6)", 10, 4);
    details.place (chainUnit(), 10, 20);
    details.caption ("Root/scale: D Major", 250, 4);
    details.place (rootScale(), 250, 20);
    EXPECT_TRUE (details.save ("settings_row_details.png"));

    sheet.caption ("Chainer shown: pattern 3, chainer on, Size 8, Every 8step, playing step 6; D Major, +7 cent, 25%, 1/8, octave +1", 10, 134, 880);
    sheet.place (*row, 10, 150);

    frame().keyWindowSelector.indexSlider.setValue (1.0, juce::sendNotification);
    setPlain ("midiinput_input", 1.0f);
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return midiPanel().isVisible(); }));
    settle();

    sheet.caption ("MIDI shown: Midi Note Input on", 10, 264, 880);
    sheet.place (*row, 10, 280);

    EXPECT_TRUE (sheet.save ("settings_row.png"));

    // The two panels of the frame on their own, larger.
    GallerySheet::Sheet panels (420, 340);
    midiPanel().setSize (400, 150);
    panels.caption ("MIDI key panel 400 x 150", 10, 4);
    panels.place (midiPanel(), 10, 20);
    frame().keyWindowSelector.indexSlider.setValue (0.0, juce::sendNotification);
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return chainer().isVisible(); }));
    chainer().setSize (400, 150);
    panels.caption ("Pattern chainer 400 x 150", 10, 174);
    panels.place (chainer(), 10, 190);
    EXPECT_TRUE (panels.save ("settings_row_panels.png"));
}
