// The REZA page over a real processor: its 29 bindings both ways, the read-outs, the note
// names, the played-step LED, the "R"/"C" commands, and the looks and colours of its controls.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the pitch
// knobs bound 1-based; two row prefixes swapped; the read-outs set before the columns were bound
// (they show 0); the read-out rounded in place of truncated (0.5 × 127
// reads 64); the velo frame's read-outs following any column; the note name from the pitch
// without the map; the map parsed without its missing pairs reading as 0 → 0; the played step
// not clamped above (the test aborts); the released LED set back to the initial colour; the
// disabled panel still following; the container not forwarding a new scale-notes text; "rnd_"
// and "rst_" swapped; a column wearing the knob look; a knob's own change not renaming its note.

#include "PanelTestSupport.h"

#include <VkKorvix_SeqPanel_Main.h>
#include <VkKorvix_SeqPanel_SeqModeButton.h>

#include <array>
#include <set>

namespace
{
    struct RezaPage : public paneltest::ProcessorFixture
    {
        std::unique_ptr<VkKorvix_SeqPanel_RezaSeq> makePage (juce::Button::Listener* listener = nullptr)
        {
            auto page = std::make_unique<VkKorvix_SeqPanel_RezaSeq> (tree(), listener, processor->engine->playedStepValue);
            page->setSize (1000, 300);
            return page;
        }
    };

    // The 22 column parameters with the frame and column that show each.
    struct ColumnBinding { juce::String id; size_t frame; int column; };

    std::vector<ColumnBinding> columnBindings()
    {
        const std::pair<const char*, int> rows[] = { { "reza_stepbehave", 5 }, { "reza_step0behave", 7 },
                                                     { "reza_knobrange", 5 }, { "reza_velorange", 2 },
                                                     { "reza_gaterange", 2 }, { "reza_prob", 1 } };
        std::vector<ColumnBinding> bindings;
        for (size_t f = 0; f < std::size (rows); ++f)
            for (int i = 0; i < rows[f].second; ++i)
                bindings.push_back ({ rows[f].first + juce::String (i + 1), f, i });
        return bindings;
    }

    // Records the command buttons it hears and does what the editor does with them.
    struct CommandDispatch : public juce::Button::Listener
    {
        explicit CommandDispatch (VkkorvixAudioProcessor& p) : processor (p) {}

        void buttonClicked (juce::Button* button) override
        {
            const auto id = button->getComponentID();
            heard.add (id);
            if (id == "rnd_reza_pitch")
                processor.randomiseOrResetPitch (0);
            else if (id == "rst_reza_pitch")
                processor.randomiseOrResetPitch (1);
        }

        VkkorvixAudioProcessor& processor;
        juce::StringArray heard;
    };

    juce::uint32 ledColour (const VkRezaSeq_KnobPanel& panel, int unit)
    {
        return panel.units[(size_t) unit].ledLabel.findColour (juce::Label::backgroundColourId).getARGB();
    }

    constexpr juce::uint32 ledOn = 0xff57c7ce, ledReleased = 0x4a25b7c0, ledNeverLit = 0x4c25b7c0;
}

TEST_F (RezaPage, KnobsFollowTheirPitchParametersBothWays)
{
    auto page = makePage();
    auto& units = page->knobPanel.units;

    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE (i);
        const auto id = "reza_pitch_step" + juce::String (i);
        EXPECT_EQ (units[(size_t) i].knob.getRange(), juce::Range<double> (0.0, 12.0));

        setPlain (id, (float) (i + 3));
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return units[(size_t) i].knob.getValue() == i + 3; }));

        setPlainFromOtherThread (id, (float) (11 - i));
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return units[(size_t) i].knob.getValue() == 11 - i; }));

        units[(size_t) i].knob.setValue (i == 5 ? 12 : 5, juce::sendNotificationSync);
        EXPECT_EQ (plain (id), i == 5 ? 12.0f : 5.0f);
    }

    // Each knob moved only its own parameter.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (plain ("reza_pitch_step" + juce::String (i)), i == 5 ? 12.0f : 5.0f) << i;
}

TEST_F (RezaPage, ColumnsFollowTheirParametersBothWays)
{
    auto page = makePage();
    const auto frames = page->frames();
    const auto bindings = columnBindings();
    ASSERT_EQ (bindings.size(), 22u);

    for (size_t k = 0; k < bindings.size(); ++k)
    {
        const auto& b = bindings[k];
        SCOPED_TRACE (b.id);
        auto& column = frames[b.frame]->multiSlider->columns[(size_t) b.column];
        EXPECT_EQ (column.getComponentID(), b.id);

        setPlainFromOtherThread (b.id, 0.04f * (float) (k + 1));
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return std::abs (column.getValue() - 0.04 * (double) (k + 1)) < 1e-6; }));

        setPlain (b.id, 0.9f);
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return std::abs (column.getValue() - 0.9) < 1e-6; }));

        column.setValue (0.01 * (double) (k + 1), juce::sendNotificationSync);
        EXPECT_NEAR (plain (b.id), 0.01f * (float) (k + 1), 1e-6f);
    }

    for (size_t k = 0; k < bindings.size(); ++k)
        EXPECT_NEAR (plain (bindings[k].id), 0.01f * (float) (k + 1), 1e-6f) << bindings[k].id;
}

TEST_F (RezaPage, ReadOutsAreRightFromConstructionOnAndCaptionsStay)
{
    setPlain ("reza_velorange1", 0.5f);
    setPlain ("reza_velorange2", 1.0f);
    setPlain ("reza_gaterange1", 0.5f);
    setPlain ("reza_gaterange2", 0.257f);
    setPlain ("reza_prob1", 0.0f);

    auto page = makePage();
    EXPECT_EQ (page->veloRangePanel.cellTexts, juce::StringArray ({ "63", "127" }));
    EXPECT_EQ (page->gateRangePanel.cellTexts, juce::StringArray ({ "50", "25" }));
    EXPECT_EQ (page->probPanel.cellTexts, juce::StringArray ({ "0" }));

    // Later changes, one column at a time, from the host's thread.
    struct Change { const char* id; float value; VkRezaSeq_BehaveFrame* frame; juce::StringArray texts; };
    const Change changes[] = {
        { "reza_velorange2", 0.999f, &page->veloRangePanel, { "63", "126" } },
        { "reza_velorange1", 0.0f, &page->veloRangePanel, { "0", "126" } },
        { "reza_gaterange2", 1.0f, &page->gateRangePanel, { "50", "100" } },
        { "reza_prob1", 0.333f, &page->probPanel, { "33" } },
    };
    for (const auto& c : changes)
    {
        SCOPED_TRACE (c.id);
        setPlainFromOtherThread (c.id, c.value);
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return c.frame->cellTexts == c.texts; }));
    }

    setPlain ("reza_stepbehave1", 0.1f);
    setPlain ("reza_knobrange5", 0.7f);
    paneltest::pumpPending();
    EXPECT_EQ (page->stepBehavePanel.cellTexts, juce::StringArray ({ ">", "<", "=", "?", "0" }));
    EXPECT_EQ (page->step0BehavePanel.cellTexts, juce::StringArray ({ "0", "1", "2", "3", "4", "5", "6" }));
    EXPECT_EQ (page->knobRangePanel.cellTexts, juce::StringArray ({ "-2", "-1", "0", "+1", "+2" }));
    EXPECT_EQ (page->stepBehavePanel.design.title, "Step Behavior");
    EXPECT_EQ (page->step0BehavePanel.design.title, "Step \"0\" Behavior");
}

TEST_F (RezaPage, NoteNamesFollowTheScaleNotesText)
{
    CommandDispatch none (*processor);
    VkKorvix_SeqPanel_Main container (tree(), &none, processor->engine->playedStepValue, processor->scaleNotesValue);
    auto& units = container.seqPage->knobPanel.units;
    const auto names = [&units] {
        juce::StringArray shown;
        for (auto& u : units)
            shown.add (u.noteLabel.getText());
        return shown;
    };

    // The units' first update, from the scale text, is delivered first: every name below must
    // come from a change of the knob itself.
    paneltest::pumpPending();

    // Chromatic: every knob names its own pitch class.
    const float pitches[] = { 0, 1, 3, 12, 6, 11, 4 };
    for (int i = 0; i < 7; ++i)
        setPlain ("reza_pitch_step" + juce::String (i), pitches[i]);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return names() == juce::StringArray ({ "C", "C#", "D#", "C", "F#", "B", "E" }); }))
        << names().joinIntoString (" ");

    // A text that pairs 0 with 0, 1 with 0 and 3 with 2, reaching the units through the container.
    processor->scaleNotesValue = "0_0_1_0_2_2_3_2_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11";
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return names() == juce::StringArray ({ "C", "C", "D", "C", "F#", "B", "E" }); }))
        << names().joinIntoString (" ");

    // The processor's own text for C major.
    setPlain ("global_scale", 1.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return names() == juce::StringArray ({ "C", "C", "D", "C", "F", "B", "E" }); }))
        << names().joinIntoString (" ");

    // A drag of a knob, once the scale's own update is through: 8 is G in C major.
    paneltest::pumpPending();
    units[4].knob.setValue (8.0, juce::sendNotificationSync);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return units[4].noteLabel.getText() == "G"; })) << units[4].noteLabel.getText();
    EXPECT_EQ (plain ("reza_pitch_step4"), 8.0f);

    // A text with a single pair: 5 goes to 7, each missing pair reads as 0 → 0, the rest stays.
    auto& unit = units[6];
    unit.parseNoteMap ("0_11_1_9_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11");
    ASSERT_EQ (unit.noteMap[0], 11);
    unit.parseNoteMap ("5_7");
    EXPECT_EQ (unit.noteMap[5], 7);
    EXPECT_EQ (unit.noteMap[0], 0);
    EXPECT_EQ (unit.noteMap[1], 9);
    paneltest::pumpPending();
    setPlain ("reza_pitch_step6", 5.0f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return unit.noteLabel.getText() == "G"; })) << unit.noteLabel.getText();
}

TEST_F (RezaPage, TheLedShowsThePlayedStep)
{
    // A value standing in for the engine's, which publishes its own last step over whatever
    // a test writes there; the engine's road is played through in the test below.
    juce::Value played (juce::var (0));
    VkKorvix_SeqPanel_RezaSeq owner (tree(), nullptr, played);
    auto* page = &owner;
    auto& panel = page->knobPanel;

    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (ledColour (panel, i), ledNeverLit) << i;
        EXPECT_EQ (panel.units[(size_t) i].ledLabel.getText(), juce::String (i));
    }

    struct Case { juce::var value; int lit; };
    const Case cases[] = { { 3, 3 }, { -1, 0 }, { 9, 6 }, { 7, 6 }, { "abc", 0 }, { "5x", 5 }, { -40, 0 } };
    std::array<bool, 7> everLit {};

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value.toString());
        played = c.value;
        EXPECT_TRUE (paneltest::pumpUntil ([&] { return ledColour (panel, c.lit) == ledOn; }));
        everLit[(size_t) c.lit] = true;
        EXPECT_EQ (panel.highlightedStep, c.lit);

        for (int i = 0; i < 7; ++i)
        {
            if (i != c.lit)
            {
                EXPECT_EQ (ledColour (panel, i), everLit[(size_t) i] ? ledReleased : ledNeverLit) << i;
            }
        }
    }

    // Disabled, the panel ignores the engine.
    page->setEnabled (false);
    played = 2;
    paneltest::pumpPending();
    paneltest::pumpPending();
    EXPECT_EQ (panel.highlightedStep, 0);
    EXPECT_EQ (ledColour (panel, 2), ledNeverLit);
}

TEST (RezaPagePlaying, TheLedFollowsTheEnginesPlayedStep)
{
    vktest::Rig rig;
    auto& processor = *rig.processor;
    VkKorvix_SeqPanel_RezaSeq page (*processor.parameters, nullptr, processor.engine->playedStepValue);
    page.setSize (1000, 300);

    // Every node may follow: the step behaviours' weights are all equal by default. The LED
    // lights from the first step that differs from the value's initial 0.
    std::set<int> seen;
    for (int block = 0; block < 400 && seen.size() < 3; ++block)
    {
        rig.block();
        const auto step = processor.engine->getPublishedPlayedStep();
        if (step == 0 && seen.empty())
            continue;

        ASSERT_TRUE (paneltest::pumpUntil ([&] { return page.knobPanel.highlightedStep == juce::jlimit (0, 6, step); }))
            << "block " << block << ", step " << step;
        EXPECT_EQ (ledColour (page.knobPanel, page.knobPanel.highlightedStep), ledOn);
        seen.insert (step);
    }
    EXPECT_GE (seen.size(), 3u);
}

TEST_F (RezaPage, RandomiseAndResetReachTheCommandDispatch)
{
    CommandDispatch editor (*processor);
    auto page = makePage (&editor);
    auto& pair = page->rndRstButtons;
    EXPECT_EQ (pair.rndButton.getButtonText(), "R");
    EXPECT_EQ (pair.rstButton.getButtonText(), "C");
    EXPECT_FALSE (pair.rndButton.getClickingTogglesState());

    const auto pitches = [this] {
        std::vector<float> values;
        for (int i = 0; i < 7; ++i)
            values.push_back (plain ("reza_pitch_step" + juce::String (i)));
        return values;
    };

    pair.rndButton.triggerClick();
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return editor.heard.size() == 1; }));
    EXPECT_EQ (editor.heard[0], "rnd_reza_pitch");
    const auto randomised = pitches();
    EXPECT_NE (randomised, std::vector<float> (7, 0.0f));   // all seven 0 by chance: 13^-7
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return page->knobPanel.units[6].knob.getValue() == (double) randomised[6]; }));

    pair.rstButton.triggerClick();
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return editor.heard.size() == 2; }));
    EXPECT_EQ (editor.heard[1], "rst_reza_pitch");
    EXPECT_EQ (pitches(), std::vector<float> (7, 0.0f));
    EXPECT_FALSE (pair.rndButton.getToggleState());
}

TEST_F (RezaPage, EveryControlWearsItsPanelsLookAndColours)
{
    auto page = makePage();
    const auto argb = [] (juce::Component& c, int id) { return c.findColour (id).getARGB(); };
    int checked = 0;

    for (auto& unit : page->knobPanel.units)
    {
        EXPECT_EQ (&unit.knob.getLookAndFeel(), &unit.lafRezaKnob);
        EXPECT_EQ (&unit.ledLabel.getLookAndFeel(), &unit.lafCircleLed);
        EXPECT_EQ (&unit.noteLabel.getLookAndFeel(), &unit.lafNoteDispLabel2);
        EXPECT_EQ (argb (unit.knob, juce::Slider::rotarySliderFillColourId), 0xff38bdc5u);
        EXPECT_EQ (argb (unit.knob, juce::Slider::rotarySliderOutlineColourId), 0x0025b7c0u);
        EXPECT_EQ (argb (unit.ledLabel, juce::Label::textColourId), 0xff6dcfd5u);
        EXPECT_EQ (argb (unit.noteLabel, juce::Label::textColourId), 0xd925b7c0u);
        EXPECT_EQ (argb (unit.noteLabel, juce::Label::backgroundColourId), 0x0025b7c0u);
        EXPECT_EQ (unit.knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_NEAR (unit.knob.getRotaryParameters().startAngleRadians, 4.0840704f, 1e-5f);
        EXPECT_NEAR (unit.knob.getRotaryParameters().endAngleRadians, 8.4823008f, 1e-5f);
        EXPECT_FALSE (unit.knob.getRotaryParameters().stopAtEnd);
        bool clicks = true, childClicks = true;
        unit.noteLabel.getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks || childClicks);
        unit.ledLabel.getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks || childClicks);
        checked += 3;
    }

    for (auto* frame : page->frames())
        for (int i = 0; i < frame->multiSlider->numColumns; ++i)
        {
            auto& column = frame->multiSlider->columns[(size_t) i];
            EXPECT_EQ (&column.getLookAndFeel(), &frame->multiSlider->lafRezaSlider);
            EXPECT_EQ (argb (column, juce::Slider::thumbColourId), 0xff57c7ceu);
            EXPECT_EQ (argb (column, juce::Slider::trackColourId), 0x3325b7c0u);
            EXPECT_EQ (argb (column, juce::Slider::rotarySliderOutlineColourId), 0x0025b7c0u);
            EXPECT_EQ (column.getSliderStyle(), juce::Slider::LinearVertical);
            ++checked;
        }

    auto& pair = page->rndRstButtons;
    for (auto* button : { &pair.rndButton, &pair.rstButton })
    {
        EXPECT_EQ (&button->getLookAndFeel(), &pair.lafRndRstButton);
        EXPECT_EQ (argb (*button, juce::TextButton::buttonOnColourId), 0xff25b7c0u);
        EXPECT_EQ (argb (*button, juce::TextButton::buttonColourId), 0x2825b7c0u);
        EXPECT_EQ (argb (*button, juce::TextButton::textColourOnId), 0xff0a0a0au);
        EXPECT_EQ (argb (*button, juce::TextButton::textColourOffId), 0xb325b7c0u);
        ++checked;
    }

    // Every component of the page that is no panel is one of the controls above.
    int controls = 0;
    for (auto* c : paneltest::descendants (*page))
        if (dynamic_cast<VkKorvix_GuiCommon*> (c) == nullptr && c->getParentComponent() != nullptr
            && dynamic_cast<VkKorvix_GuiCommon*> (c->getParentComponent()) != nullptr)
            ++controls;
    EXPECT_EQ (checked, 7 * 3 + 22 + 2);
    EXPECT_EQ (controls, checked);
}

// Every panel of these parts is a panel base, and so owns the 42 looks.
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkKorvix_SeqPanel_Main>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkKorvix_SeqPanel_SeqModeButton>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkKorvix_SeqPanel_RndRstButton>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkKorvix_SeqPanel_RezaSeq>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkRezaSeq_KnobPanel>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkRezaSeq_KnobUnit>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkRezaSeq_MultiSlider>);
static_assert (std::is_base_of_v<VkKorvix_GuiCommon, VkRezaSeq_BehaveFrame>);
