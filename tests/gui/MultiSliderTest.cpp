// The multi-slider's drag-across editing over a real processor: which column each routed event
// edits, what the parameters' listeners hear (one gesture held across the drag), and the undo
// step that this gives.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the target
// column taken with < in place of <= (a press on a column's left edge edits the column before);
// the release routed as held; the row deciding "held" from the mouse source (synthetic events
// edit nothing); moves routed as presses; the columns bound with the tree's undo manager (each
// column a step of its own).

#include "PanelTestSupport.h"

#include <VkRezaSeq_MultiSlider.h>

#include <array>

namespace
{
    struct MultiSlider : public paneltest::ProcessorFixture
    {
        MultiSlider()
        {
            row.attachColumns (tree(), "reza_stepbehave");
            row.setSize (100, 80);
            for (int i = 0; i < 5; ++i)
                heard.push_back (std::make_unique<paneltest::ParameterRecorder> (parameter ("reza_stepbehave" + juce::String (i + 1))));
        }

        enum class Kind { down, drag, up, move, enter, exit };

        void send (Kind kind, int x, int y)
        {
            const auto held = kind == Kind::down || kind == Kind::drag;
            const auto e = paneltest::mouseEvent (row, { (float) x, (float) y }, held);
            switch (kind)
            {
                case Kind::down:  row.mouseDown (e); break;
                case Kind::drag:  row.mouseDrag (e); break;
                case Kind::up:    row.mouseUp (e); break;
                case Kind::move:  row.mouseMove (e); break;
                case Kind::enter: row.mouseEnter (e); break;
                case Kind::exit:  row.mouseExit (e); break;
            }
        }

        void clearHeard()
        {
            for (auto& h : heard)
                h->clear();
        }

        VkRezaSeq_MultiSlider row { 5 };
        std::vector<std::unique_ptr<paneltest::ParameterRecorder>> heard;
    };

    using Events = std::vector<std::string>;

    // The column's value for a pointer height in the row: the column (78 high) lays its values
    // out between its own y 9 and 69, and reads the row's y as its own.
    float valueAt (int y) { return juce::jlimit (0.0f, 1.0f, 1.0f - (float) (y - 9) / 60.0f); }
}

TEST_F (MultiSlider, TheColumnUnderThePointerIsHeldInOneGestureAcrossTheDrag)
{
    // Each event: the column it edits, and the column that it releases (-1 for none).
    struct Case { Kind kind; int x; int y; int column; int released; };
    const Case cases[] = {
        { Kind::down, 20, 24, 0, -1 },    // the last pixel of column 0
        { Kind::drag, 21, 54, 1, 0 },     // column 1 starts at 21
        { Kind::drag, 99, 24, 4, 1 },     // right of the last column's start, inside the row
        { Kind::drag, -5, 69, 0, 4 },     // left of the row
        { Kind::drag, 150, 9, 4, 0 },     // right of the row
        { Kind::drag, 59, 44, 3, 4 },
        { Kind::drag, 40, 12, 2, 3 },
        { Kind::drag, 41, 30, 2, -1 },    // the same column: only its value
    };

    int previous = -1;
    int open = 0;   // gestures open on all columns together

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        clearHeard();
        send (c.kind, c.x, c.y);

        for (int i = 0; i < 5; ++i)
        {
            Events expected;

            if (i == c.column)
                expected = c.column == previous ? Events ({ paneltest::valueEvent (valueAt (c.y)) })
                                                : Events ({ "begin", paneltest::valueEvent (valueAt (c.y)) });
            else if (i == c.released)
                expected = { "end" };

            EXPECT_EQ (heard[(size_t) i]->events(), expected) << "column " << i;
        }

        // One gesture is open across the drag.
        for (auto& h : heard)
            open += h->openGestures();
        EXPECT_EQ (open, 1);

        EXPECT_NEAR (row.columns[(size_t) c.column].getValue(), valueAt (c.y), 1e-6);
        EXPECT_EQ (row.mouseX, c.x);
        EXPECT_EQ (row.mouseY, c.y);
        previous = c.column;
    }

    // The release ends the gesture; moves, enters and exits edit nothing and open none.
    clearHeard();
    send (Kind::up, 30, 60);
    EXPECT_EQ (heard[2]->events(), Events ({ "end" }));
    send (Kind::move, 50, 70);
    send (Kind::enter, 10, 20);
    send (Kind::exit, 130, 20);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (heard[(size_t) i]->events().size(), i == 2 ? 1u : 0u) << i;
        open += heard[(size_t) i]->openGestures();
    }
    EXPECT_EQ (open, 0);
}

TEST_F (MultiSlider, OneColumnTakesEveryPress)
{
    VkRezaSeq_MultiSlider single (1);
    single.attachColumns (tree(), "reza_prob");
    single.setSize (100, 80);
    paneltest::ParameterRecorder prob (parameter ("reza_prob1"));

    for (const auto x : { -20, 0, 50, 99, 400 })
    {
        prob.clear();
        single.mouseDown (paneltest::mouseEvent (single, { (float) x, 39.0f }, true));
        single.mouseUp (paneltest::mouseEvent (single, { (float) x, 39.0f }, false));
        EXPECT_EQ (prob.events(), Events ({ "begin", paneltest::valueEvent (0.5f), "end" })) << x;
        EXPECT_NEAR (single.columns[0].getValue(), 0.5, 1e-6) << x;
        single.columns[0].setValue (0.9, juce::sendNotificationSync);
    }
}

// The row's press begins the undo step and the drag keeps it open, also while the pointer
// rests longer than the 50 ms that close a step, and while the parameter tree's own timer
// flushes values: one drag, one undo step. The next drag is a step of its own, however soon.
TEST_F (MultiSlider, OneDragAcrossTheRowIsOneUndoStep)
{
    auto& undo = *processor->undoManager;

    // Edits the user made before, in a step of their own.
    setPlain ("reza_stepbehave4", 0.25f);
    vktest::runMessageLoop (120);

    send (Kind::down, 5, 24);     // column 0: 0.75
    vktest::runMessageLoop (30);
    send (Kind::drag, 6, 54);     // column 0: 0.25
    vktest::runMessageLoop (120);   // resting, past a flush
    send (Kind::drag, 30, 9);     // column 1: 1.0
    vktest::runMessageLoop (30);
    send (Kind::drag, 90, 69);    // column 4: 0.0
    send (Kind::up, 90, 69);
    vktest::runMessageLoop (30);

    send (Kind::down, 50, 9);     // column 2, at once: a drag of its own
    send (Kind::up, 50, 9);
    vktest::runMessageLoop (120);

    processor->undoStep();
    EXPECT_EQ (plain ("reza_stepbehave3"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.25f);

    processor->undoStep();
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave2"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave5"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave4"), 0.25f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return std::abs (row.columns[0].getValue() - 0.5) < 1e-6; }));

    ASSERT_TRUE (undo.canUndo());
    processor->undoStep();
    EXPECT_EQ (plain ("reza_stepbehave4"), 0.5f);
    EXPECT_FALSE (undo.canUndo());
}
