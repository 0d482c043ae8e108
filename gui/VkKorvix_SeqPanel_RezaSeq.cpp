/*
 * Connects the REZA page's controls to the parameter tree and lays them out. The constructor binds
 * the pitch knobs, the played step and six frames of columns. setNoteMap passes the scale-notes
 * text to the knob units. On a resize, computeLayout fills the rectangles first; resized then
 * gives them to the children, and paint outlines two of them.
 */
#include "VkKorvix_SeqPanel_RezaSeq.h"

#include <VkLookMath.h>

VkKorvix_SeqPanel_RezaSeq::VkKorvix_SeqPanel_RezaSeq (juce::AudioProcessorValueTreeState& parameters,
                                                      juce::Button::Listener* commandListener,
                                                      juce::Value playedStep)
{
    addAndMakeVisible (knobPanel);

    // The pitch ids count from 0, the same number as the step the unit shows.
    for (int i = 0; i < VkRezaSeq_KnobPanel::numUnits; ++i)
    {
        auto& unit = knobPanel.units[(size_t) i];
        // The old attachment goes before the new one is made. Assignment alone would build the new
        // one first and leave two on the knob for a moment.
        unit.knobAttachment.reset();
        unit.knobAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
            parameters, pitchIdPrefix + juce::String (i), unit.knob);
    }

    // The parameter is a copy but shares its source with the caller's value, so the link holds
    // after the constructor returns.
    knobPanel.stepValue.referTo (playedStep);
    knobPanel.stepValue.addListener (&knobPanel);

    // The row ids count from 1. The read-outs show the bound values at once, also a 0.
    const char* prefixes[] = { "reza_stepbehave", "reza_step0behave", "reza_knobrange",
                               "reza_velorange", "reza_gaterange", "reza_prob" };
    const auto all = frames();
    for (size_t i = 0; i < all.size(); ++i)
    {
        addAndMakeVisible (*all[i]);
        // The index alone pairs a prefix with its frame, so prefixes and frames() must keep the
        // same order.
        all[i]->multiSlider->attachColumns (parameters, prefixes[i]);
        all[i]->updateReadOuts();
    }

    // Over the knob panel's lower-right corner.
    addAndMakeVisible (rndRstButtons);
    rndRstButtons.setTarget (rndRstTarget, commandListener);

    setOpaque (true);
}

VkKorvix_SeqPanel_RezaSeq::~VkKorvix_SeqPanel_RezaSeq() = default;

std::array<VkRezaSeq_BehaveFrame*, 6> VkKorvix_SeqPanel_RezaSeq::frames()
{
    return { &stepBehavePanel, &step0BehavePanel, &knobRangePanel, &veloRangePanel, &gateRangePanel, &probPanel };
}

void VkKorvix_SeqPanel_RezaSeq::setNoteMap (const juce::String& text)
{
    for (auto& unit : knobPanel.units)
        unit.parseNoteMap (text);
}

void VkKorvix_SeqPanel_RezaSeq::paint (juce::Graphics& g)
{
    // The page is opaque and has to cover its whole area itself; the rounded outlines below do
    // not.
    g.fillAll (colourBackground);
    g.setColour (colourAccent.withAlpha ((juce::uint8) 0xd4));
    g.drawRoundedRectangle (seqArea.toFloat(), 4.0f, 1.0f);
    g.drawRoundedRectangle (leftArea.toFloat(), 4.0f, 1.0f);
}

void VkKorvix_SeqPanel_RezaSeq::resized()
{
    computeLayout();

    knobPanel.setBounds (knobPanelArea);
    stepBehavePanel.setBounds (stepBehaveArea);
    step0BehavePanel.setBounds (step0BehaveArea);
    knobRangePanel.setBounds (knobRangeArea);
    veloRangePanel.setBounds (veloRangeArea);
    gateRangePanel.setBounds (gateRangeArea);
    probPanel.setBounds (probArea);
    rndRstButtons.setBounds (rndRstArea);
}

void VkKorvix_SeqPanel_RezaSeq::computeLayout()
{
    using VkLookMath::roundProduct;
    using VkLookMath::truncProduct;

    const auto w = getWidth();
    const auto h = getHeight();
    pageBounds = { 0, 0, w, h };

    const auto m = juce::jmax (1, roundProduct (w, 0.005f));
    const auto aw = juce::jmax (0, w - 2 * m);
    const auto ah = juce::jmax (0, h - 2 * m);
    const auto right = m + aw;

    // kx is measured from the page's left edge without the margin: the hexagon's area is
    // m + trunc (0.25 × aw) wide.
    const auto kx = juce::jmin (aw - truncProduct (aw, 0.25f), right);
    // At 1000 by 400: m is 5, aw 990 and right 995, so kx is 990 - 247 = 743 and the area is 252
    // wide.
    seqArea = { kx, m, right - kx, ah };
    // The width leaves a gap of m before kx: 743 - 10 = 733, from x 5 to 738.
    leftArea = { juce::jmin (m, kx - m), m, juce::jmax (0, kx - 2 * m), ah };
    const auto lw = leftArea.getWidth();

    const auto b = roundProduct (h, 0.02f);
    knobPanelArea = { kx + b, m + b, juce::jmax (0, seqArea.getWidth() - 2 * b), juce::jmax (0, ah - 2 * b) };

    // The frames side by side; the left offset is a fraction of the height.
    const auto gap = juce::jmax (1, roundProduct (w, 0.007f));
    const auto leftOffset = roundProduct (h, 0.03f);
    const auto v = roundProduct (h, 0.07f);
    const auto y = m + v;
    const auto rowHeight = juce::jmax (0, ah - 2 * v);
    const auto w20 = truncProduct (lw, 0.2f);
    const auto w28 = truncProduct (lw, 0.28f);
    const auto w10 = truncProduct (lw, 0.1f);

    // Each frame starts one gap after the previous one ends. At 1000 by 400, with a gap of 7 and
    // an offset of 12, the starts are 17, 170, 382, 535, 615 and 695.
    const auto x1 = leftArea.getX() + leftOffset;
    const auto x2 = x1 + w20 + gap;
    const auto x3 = x2 + w28 + gap;
    const auto x4 = x3 + w20 + gap;
    const auto x5 = x4 + w10 + gap;
    const auto x6 = x5 + w10 + gap;
    const auto probRight = truncProduct (lw, 0.993f);

    stepBehaveArea = { x1, y, w20, rowHeight };
    step0BehaveArea = { x2, y, w28, rowHeight };
    knobRangeArea = { x3, y, w20, rowHeight };
    veloRangeArea = { x4, y, w10, rowHeight };
    gateRangeArea = { x5, y, w10, rowHeight };
    // The last frame takes what is left up to probRight, here 727 - 695 = 32. On a tall, narrow
    // page the height-based offset can push x6 past that edge; the width is then 0.
    probArea = { juce::jmin (x6, probRight), y, juce::jmax (0, probRight - x6), rowHeight };

    // The position follows the page and the size follows seqArea. At 1000 by 400 this is 37 by 30
    // at (950, 344), inside the knob panel's area, which ends at (987, 387).
    rndRstArea = { roundProduct (w, 0.95f), roundProduct (h, 0.861f),
                   truncProduct (seqArea.getWidth(), 0.15f), truncProduct (seqArea.getHeight(), 0.079f) };
}
