// The multi-slider's drag-across editing over a real processor: which column each routed event
// edits, what the parameters' listeners hear (one complete gesture per held event), and the undo
// steps that this gives.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the target
// column taken with < in place of <= (a press on a column's left edge edits the column before);
// the columns not released after the press (the gesture stays open until the release); the
// release routed as held; the row deciding "held" from the mouse source (synthetic events edit
// nothing); moves routed as presses.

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

TEST_F (MultiSlider, EachHeldEventIsOneGestureOnTheColumnUnderThePointer)
{
    struct Case { Kind kind; int x; int y; int column; };
    const Case cases[] = {
        { Kind::down, 20, 24, 0 },    // the last pixel of column 0
        { Kind::down, 21, 54, 1 },    // column 1 starts at 21
        { Kind::down, 99, 24, 4 },    // right of the last column's start, inside the row
        { Kind::drag, -5, 69, 0 },    // left of the row
        { Kind::drag, 150, 9, 4 },    // right of the row
        { Kind::drag, 59, 44, 3 },
        { Kind::drag, 40, 12, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + ", " + juce::String (c.y));
        clearHeard();
        send (c.kind, c.x, c.y);

        for (int i = 0; i < 5; ++i)
        {
            if (i == c.column)
                EXPECT_EQ (heard[(size_t) i]->events(), Events ({ "begin", paneltest::valueEvent (valueAt (c.y)), "end" }));
            else
                EXPECT_TRUE (heard[(size_t) i]->events().empty()) << "column " << i;
        }
        EXPECT_NEAR (row.columns[(size_t) c.column].getValue(), valueAt (c.y), 1e-6);
        EXPECT_EQ (row.mouseX, c.x);
        EXPECT_EQ (row.mouseY, c.y);
    }

    // The release, moves, enters and exits edit nothing and leave no gesture open.
    clearHeard();
    send (Kind::up, 30, 60);
    send (Kind::move, 50, 70);
    send (Kind::enter, 10, 20);
    send (Kind::exit, 130, 20);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE (heard[(size_t) i]->events().empty()) << i;
        EXPECT_EQ (heard[(size_t) i]->openGestures(), 0) << i;
    }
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
        const auto e = paneltest::mouseEvent (single, { (float) x, 39.0f }, true);
        single.mouseDown (e);
        EXPECT_EQ (prob.events(), Events ({ "begin", paneltest::valueEvent (0.5f), "end" })) << x;
        EXPECT_NEAR (single.columns[0].getValue(), 0.5, 1e-6) << x;
        single.columns[0].setValue (0.9, juce::sendNotificationSync);
    }
}

// The attachments begin an undo transaction at every gesture, and the parameter tree records a
// value when it flushes its parameters (on a timer, every 20 ms while values change, up to
// 500 ms when idle). So each routed event that the tree flushes before the next one is its own
// undo step; events between two flushes share one.
TEST_F (MultiSlider, EachRoutedEventIsItsOwnUndoStepOnceTheTreeHasItsValue)
{
    auto& undo = *processor->undoManager;
    const auto recorded = [this] (const char* id) {
        return paneltest::pumpUntil ([this, id] {
            return (float) (double) tree().getParameterAsValue (id).getValue() == plain (id);
        });
    };
    const auto undoOnce = [&] {
        ASSERT_TRUE (undo.canUndo());
        undo.undo();
        paneltest::pumpPending();
    };

    send (Kind::down, 5, 24);    // column 0: 0.75
    ASSERT_TRUE (recorded ("reza_stepbehave1"));
    send (Kind::drag, 6, 54);    // column 0: 0.25
    ASSERT_TRUE (recorded ("reza_stepbehave1"));
    send (Kind::drag, 30, 9);    // column 1: 1.0
    send (Kind::up, 30, 9);
    ASSERT_TRUE (recorded ("reza_stepbehave2"));

    undoOnce();
    EXPECT_EQ (plain ("reza_stepbehave2"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.25f);
    undoOnce();
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.75f);
    undoOnce();
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.5f);
    EXPECT_TRUE (paneltest::pumpUntil ([&] { return std::abs (row.columns[0].getValue() - 0.5) < 1e-6; }));

    // Two events before the tree catches up: one step.
    send (Kind::down, 5, 24);
    send (Kind::drag, 50, 54);   // column 2
    ASSERT_TRUE (recorded ("reza_stepbehave1"));
    ASSERT_TRUE (recorded ("reza_stepbehave3"));
    undoOnce();
    EXPECT_EQ (plain ("reza_stepbehave1"), 0.5f);
    EXPECT_EQ (plain ("reza_stepbehave3"), 0.5f);
}
