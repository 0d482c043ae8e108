// Layouts of the REZA page and its parts, from the worked examples, and the panels painted and
// laid out at every size down to 0 × 0 (the address configuration checks them).
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): the page's kx
// with the margin added; the frames' left offset taken from the width; the probability frame
// without its right edge; the hexagon's top vertex from the width; the unit's note label inset
// by k on one side only; the multi-slider's column width from 0.142857f in place of 1/7 (seven
// columns of 13); the frames' cells from the full width; every frame's title box with the
// read-out frames' 0.9; the pair's gap rounded (a width of 70); the container's page area
// without its max (0, ...).

#include "PanelTestSupport.h"

#include <LookBench.h>
#include <VkCLAF_Main.h>
#include <VkKorvix_SeqPanel_Main.h>
#include <VkKorvix_SeqPanel_SeqModeButton.h>

using Rect = juce::Rectangle<int>;

namespace
{
    // The rectangles a panel computed (the framework clamps component sizes; these it does not).
    std::vector<Rect> computedAreas (juce::Component& c)
    {
        std::vector<Rect> areas;
        const auto add = [&areas] (const auto& list) { areas.insert (areas.end(), std::begin (list), std::end (list)); };

        if (auto* page = dynamic_cast<VkKorvix_SeqPanel_RezaSeq*> (&c))
            add (std::vector<Rect> { page->pageBounds, page->seqArea, page->leftArea, page->knobPanelArea,
                                     page->stepBehaveArea, page->step0BehaveArea, page->knobRangeArea,
                                     page->veloRangeArea, page->gateRangeArea, page->probArea, page->rndRstArea });
        if (auto* container = dynamic_cast<VkKorvix_SeqPanel_Main*> (&c))
            add (std::vector<Rect> { container->area, container->pageArea });
        if (auto* panel = dynamic_cast<VkRezaSeq_KnobPanel*> (&c))
            add (panel->unitAreas);
        if (auto* unit = dynamic_cast<VkRezaSeq_KnobUnit*> (&c))
            add (std::vector<Rect> { unit->localArea, unit->knobArea, unit->noteLabelArea, unit->ledArea });
        if (auto* frame = dynamic_cast<VkRezaSeq_BehaveFrame*> (&c))
        {
            add (frame->cellAreas);
            add (std::vector<Rect> { frame->sliderArea, frame->titleArea });
        }
        if (auto* row = dynamic_cast<VkRezaSeq_MultiSlider*> (&c))
        {
            add (std::vector<Rect> (row->columnAreas.begin(), row->columnAreas.begin() + row->numColumns));
            areas.push_back (row->innerArea);
        }
        if (auto* pair = dynamic_cast<VkKorvix_SeqPanel_RndRstButton*> (&c))
            add (std::vector<Rect> { pair->area, pair->rndArea, pair->rstArea });

        return areas;
    }

    struct PageLayout : public paneltest::ProcessorFixture
    {
        juce::TextButton::Listener* noListener = nullptr;
    };
}

TEST_F (PageLayout, RezaPageFromTheWorkedExamples)
{
    struct Case
    {
        int w, h;
        Rect seq, left, knobs;
        int frameY, frameH;
        std::vector<std::pair<int, int>> frames;   // x, width
        Rect rndRst;
    };
    const Case cases[] = {
        { 1000, 300, { 743, 5, 252, 290 }, { 5, 5, 733, 290 }, { 749, 11, 240, 278 }, 26, 248,
          { { 14, 146 }, { 167, 205 }, { 379, 146 }, { 532, 73 }, { 612, 73 }, { 692, 35 } }, { 950, 258, 37, 22 } },
        { 880, 330, { 654, 4, 222, 322 }, { 4, 4, 646, 322 }, { 661, 11, 208, 308 }, 27, 276,
          { { 14, 129 }, { 149, 180 }, { 335, 129 }, { 470, 64 }, { 540, 64 }, { 610, 31 } }, { 836, 284, 33, 25 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.w);
        VkKorvix_SeqPanel_RezaSeq page (tree(), noListener, processor->engine->playedStepValue);
        page.setSize (c.w, c.h);

        EXPECT_EQ (page.pageBounds, Rect (0, 0, c.w, c.h));
        EXPECT_EQ (page.seqArea, c.seq);
        EXPECT_EQ (page.leftArea, c.left);
        EXPECT_EQ (page.knobPanelArea, c.knobs);
        EXPECT_EQ (page.knobPanel.getBounds(), c.knobs);
        EXPECT_EQ (page.rndRstArea, c.rndRst);
        EXPECT_EQ (page.rndRstButtons.getBounds(), c.rndRst);

        const auto frames = page.frames();
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ (frames[i]->getBounds(), Rect (c.frames[i].first, c.frameY, c.frames[i].second, c.frameH)) << i;
    }
}

TEST (KnobPanelLayout, HexagonOf240By278)
{
    VkRezaSeq_KnobPanel panel;
    panel.setSize (240, 278);

    const juce::Point<int> vertices[] = { { 120, 139 }, { 120, 42 }, { 204, 83 }, { 204, 195 },
                                          { 120, 236 }, { 36, 195 }, { 36, 83 } };
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ (panel.vertices[i], vertices[i]) << i;
        EXPECT_EQ (panel.units[i].getBounds(), Rect (vertices[i].x - 27, vertices[i].y - 27, 55, 55)) << i;
    }
    EXPECT_EQ (panel.units[0].getBounds(), Rect (93, 112, 55, 55));
    EXPECT_EQ (panel.units[1].getBounds(), Rect (93, 15, 55, 55));
    EXPECT_EQ (panel.units[6].getBounds(), Rect (9, 56, 55, 55));
    EXPECT_EQ (panel.lineThickness, 3.0f);

    // The vertical diagonal, the outline from the top clockwise and back, then two diagonals.
    const auto points = LookBench::pathPoints (panel.hexagonPath);
    const int order[] = { 4, 1, 2, 3, 4, 5, 6, 1, 2, 5, 3, 6 };
    ASSERT_EQ (points.size(), std::size (order));
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ (points[i], vertices[order[i]].toFloat()) << i;
}

TEST (KnobUnitLayout, UnitAreas)
{
    struct Case { int w, h; Rect knob, note; };
    const Case cases[] = {
        { 55, 55, { 3, 3, 49, 49 }, { 19, 19, 17, 17 } },
        // Very narrow: m and k stay 1 and the areas shrink to nothing without going negative.
        { 3, 3, { 1, 1, 1, 1 }, { 2, 2, 0, 0 } },
        { 0, 0, { 1, 1, 0, 0 }, { 2, 2, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.w);
        VkRezaSeq_KnobUnit unit;
        unit.setSize (c.w + 7, c.h + 7);   // a size it did not have, so that it lays out
        unit.setSize (c.w, c.h);
        EXPECT_EQ (unit.ledArea, Rect (0, 0, c.w, c.h));
        EXPECT_EQ (unit.ledLabel.getBounds(), Rect (0, 0, c.w, c.h));
        EXPECT_EQ (unit.knob.getBounds(), c.knob);
        EXPECT_EQ (unit.noteLabel.getBounds(), c.note);
    }
}

TEST (MultiSliderLayout, ColumnsOfARow100By80)
{
    struct Case { int n; int width; std::vector<int> xs; };
    const Case cases[] = {
        { 5, 19, { 2, 21, 40, 59, 78 } },
        { 7, 14, { 1, 15, 29, 43, 57, 71, 85 } },
        { 2, 49, { 1, 50 } },
        { 1, 98, { 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.n);
        VkRezaSeq_MultiSlider row (c.n);
        row.setSize (100, 80);
        EXPECT_EQ (row.innerArea, Rect (1, 1, 98, 78));

        for (int i = 0; i < c.n; ++i)
        {
            EXPECT_EQ (row.columns[(size_t) i].getBounds(), Rect (c.xs[(size_t) i], 1, c.width, 78)) << i;
            EXPECT_FLOAT_EQ (row.columnStarts[i], (float) c.xs[(size_t) i] / 100.0f) << i;
        }
        for (int i = c.n; i < VkRezaSeq_MultiSlider::maxColumns; ++i)
        {
            EXPECT_FALSE (row.columns[(size_t) i].isVisible()) << i;
            EXPECT_EQ (row.columns[(size_t) i].getParentComponent(), nullptr) << i;
        }
    }

    // Two pixels or less: no inner width and columns of width 0.
    VkRezaSeq_MultiSlider narrow (5);
    narrow.setSize (2, 80);
    EXPECT_EQ (narrow.innerArea, Rect (1, 1, 0, 78));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (narrow.columns[(size_t) i].getWidth(), 0);
}

TEST (BehaveFrameLayout, FramesOf100By100AndHeight1)
{
    struct Case
    {
        std::unique_ptr<VkRezaSeq_BehaveFrame> frame;
        Rect title;
        int cellWidth;
        std::vector<int> cellXs;
    };
    std::vector<Case> cases;
    cases.push_back ({ std::make_unique<VkRezaSeq_StepBehavePanel>(), { 3, 0, 67, 11 }, 19, { 2, 21, 40, 59, 78 } });
    cases.push_back ({ std::make_unique<VkRezaSeq_Step0BehavePanel>(), { 3, 0, 67, 11 }, 14, { 1, 15, 29, 43, 57, 71, 85 } });
    cases.push_back ({ std::make_unique<VkRezaSeq_KnobRangeBehavePanel>(), { 3, 0, 67, 11 }, 19, { 2, 21, 40, 59, 78 } });
    cases.push_back ({ std::make_unique<VkRezaSeq_VeloBehavePanel>(), { 3, 0, 87, 11 }, 49, { 1, 50 } });
    cases.push_back ({ std::make_unique<VkRezaSeq_GateBehavePanel>(), { 3, 0, 87, 11 }, 49, { 1, 50 } });
    cases.push_back ({ std::make_unique<VkRezaSeq_ProbBehavePanel>(), { 3, 0, 87, 11 }, 98, { 1 } });

    for (auto& c : cases)
    {
        auto& frame = *c.frame;
        SCOPED_TRACE (frame.design.title);
        frame.setSize (100, 100);

        EXPECT_EQ (frame.sliderArea, Rect (1, 11, 98, 78));
        EXPECT_EQ (frame.multiSlider->getBounds(), frame.sliderArea);
        EXPECT_EQ (frame.titleArea, c.title);
        ASSERT_EQ (frame.cellAreas.size(), c.cellXs.size());
        for (size_t i = 0; i < c.cellXs.size(); ++i)
            EXPECT_EQ (frame.cellAreas[i], Rect (c.cellXs[i], 89, c.cellWidth, 11)) << i;

        frame.setSize (100, 1);
        EXPECT_EQ (frame.sliderArea, Rect (1, 1, 98, 0));
        for (const auto& cell : frame.cellAreas)
        {
            EXPECT_EQ (cell.getY(), 1);
            EXPECT_EQ (cell.getHeight(), 0);
        }
    }
}

TEST (RndRstLayout, PairAreas)
{
    struct Case { int w, h; Rect r, c; };
    const Case cases[] = {
        { 60, 20, { 0, 0, 28, 20 }, { 31, 0, 29, 20 } },
        { 70, 20, { 0, 0, 33, 20 }, { 36, 0, 34, 20 } },   // a gap of 3.5 truncated
        { 1, 20, { 0, 0, 0, 20 }, { 1, 0, 0, 20 } },
        { 0, 0, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.w);
        VkKorvix_SeqPanel_RndRstButton pair;
        pair.setSize (c.w + 7, c.h + 7);
        pair.setSize (c.w, c.h);
        EXPECT_EQ (pair.rndButton.getBounds(), c.r);
        EXPECT_EQ (pair.rstButton.getBounds(), c.c);
    }
}

TEST_F (PageLayout, ContainerGivesThePageItsAreaLessOnePixel)
{
    VkKorvix_SeqPanel_Main container (tree(), noListener, processor->engine->playedStepValue, processor->scaleNotesValue);

    struct Case { int w, h; Rect page; };
    const Case cases[] = { { 1000, 302, { 1, 1, 998, 300 } }, { 1, 1, { 1, 1, 0, 0 } }, { 0, 5, { 1, 1, 0, 3 } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.w);
        container.setSize (c.w, c.h);
        paneltest::pumpPending();
        EXPECT_EQ (container.seqPage->getBounds(), c.page);
        EXPECT_TRUE (container.seqPage->isVisible());
        EXPECT_TRUE (container.seqPage->isEnabled());
    }
}

// Every panel of the page painted and laid out at sizes from nothing to large: no negative
// size anywhere, nothing out of range for the sanitizers.
TEST_F (PageLayout, PaintsAndLaysOutAtEverySizeDownToNothing)
{
    VkCLAF_Main look;
    LookBench::ScopedDefaultLook installed (look);
    VkKorvix_SeqPanel_Main container (tree(), noListener, processor->engine->playedStepValue, processor->scaleNotesValue);
    VkKorvix_SeqPanel_SeqModeButton modeSelector;
    paneltest::pumpPending();

    const std::pair<int, int> sizes[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 1 }, { 10, 10 }, { 1, 300 },
                                          { 1000, 1 }, { 40, 17 }, { 1002, 302 }, { 3000, 900 } };

    for (const auto& [w, h] : sizes)
    {
        SCOPED_TRACE (juce::String (w) + " x " + juce::String (h));
        container.setSize (w, h);
        juce::ignoreUnused (LookBench::render (container, juce::Colours::black));
        modeSelector.setSize (w, h);
        juce::ignoreUnused (LookBench::render (modeSelector, juce::Colours::black));
        for (const auto& area : modeSelector.buttonAreas)
            EXPECT_GE (area.getWidth(), 0);

        auto all = paneltest::descendants (container);
        all.push_back (&container);

        for (auto* c : all)
        {
            auto& comp = *c;
            for (const auto& area : computedAreas (comp))
            {
                EXPECT_GE (area.getWidth(), 0) << typeid (comp).name() << " " << area.toString();
                EXPECT_GE (area.getHeight(), 0) << typeid (comp).name() << " " << area.toString();
            }
        }
    }
}
