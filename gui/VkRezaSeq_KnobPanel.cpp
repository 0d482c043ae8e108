/*
 * Places seven knob units on a stretched hexagon and moves one lit LED between them. One index
 * serves units, unitAreas, vertices and the step number alike, so their order must stay the same.
 * resized() derives the points, the unit boxes and the outline path that paint() strokes. A change
 * of stepValue only queues an update; handleAsyncUpdate() then swaps the LED colours.
 */
#include "VkRezaSeq_KnobPanel.h"

#include <VkLookMath.h>

VkRezaSeq_KnobPanel::VkRezaSeq_KnobPanel()
{
    for (int i = 0; i < numUnits; ++i)
    {
        // setStepLabel() needs a modifiable string and counts from 1: unit 0 passes "1" and shows
        // "0".
        juce::String text (i + 1);
        units[(size_t) i].setStepLabel (text);
        addAndMakeVisible (units[(size_t) i]);
    }

    setOpaque (true);
}

VkRezaSeq_KnobPanel::~VkRezaSeq_KnobPanel()
{
    // Stops a queued update from touching units that are about to be destroyed.
    cancelPendingUpdate();
    stepValue.removeListener (this);
}

void VkRezaSeq_KnobPanel::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (colourAccent.darker (0.1f).withAlpha ((juce::uint8) 0x59));
    g.strokePath (hexagonPath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::mitered,
                                                     juce::PathStrokeType::butt));
}

void VkRezaSeq_KnobPanel::resized()
{
    using VkLookMath::roundProduct;

    const auto w = getWidth();
    const auto h = getHeight();
    localArea = { 0, 0, w, h };

    // At a width of 210 the side is 48, half of it 24 and cx 105, so the centre unit spans x from
    // 81 to 129. Units stay square even when the hexagon is stretched.
    const auto side = VkLookMath::truncProduct (w, 0.23f);
    const auto cx = w / 2;
    const auto cy = h / 2;
    const auto halfSide = side / 2;

    const auto yT = roundProduct (h, 0.15f);
    const auto yU = roundProduct (h, 0.3f);
    const auto yL = roundProduct (h, 0.7f);
    const auto yB = roundProduct (h, 0.85f);
    const auto xL = roundProduct (w, 0.15f);
    const auto xR = roundProduct (w, 0.85f);

    // The hexagon stretches with the panel: width and height scale separately.
    vertices = { { { cx, cy }, { cx, yT }, { xR, yU }, { xR, yL }, { cx, yB }, { xL, yL }, { xL, yU } } };

    for (size_t i = 0; i < (size_t) numUnits; ++i)
        unitAreas[i] = { vertices[i].x - halfSide, vertices[i].y - halfSide, side, side };

    // The vertical diagonal, the outline clockwise from the top, then the other two diagonals.
    const auto v = [this] (int i) { return vertices[(size_t) i].toFloat(); };
    // The path keeps its old segments until cleared, so without this each resize would add another
    // hexagon.
    hexagonPath.clear();
    hexagonPath.startNewSubPath (v (4));
    for (auto i : { 1, 2, 3, 4, 5, 6, 1 })
        hexagonPath.lineTo (v (i));
    hexagonPath.startNewSubPath (v (2));
    hexagonPath.lineTo (v (5));
    hexagonPath.startNewSubPath (v (3));
    hexagonPath.lineTo (v (6));

    // The stroke thickens with the height but stays at least one pixel wide.
    lineThickness = (float) juce::jmax (1, roundProduct (h, 0.011f));

    for (size_t i = 0; i < (size_t) numUnits; ++i)
        units[i].setBounds (unitAreas[i]);
}

void VkRezaSeq_KnobPanel::valueChanged (juce::Value&)
{
    // A disabled panel (or one inside a disabled parent) ignores the engine.
    if (isEnabled())
        requestAsyncUpdate();
}

void VkRezaSeq_KnobPanel::handleAsyncUpdate()
{
    // Text that is not a number reads as 0, and the clamp keeps the index inside units: "9" lights
    // step 6.
    const auto step = juce::jlimit (0, numUnits - 1, stepValue.toString().getIntValue());

    // highlightedStep starts at -1, which no clamped step equals, so the first update always
    // lights an LED.
    if (step == highlightedStep)
        return;

    // Only the two LEDs repaint: a label repaints itself when one of its colours changes.
    if (highlightedStep >= 0)
        units[(size_t) highlightedStep].ledLabel.setColour (juce::Label::backgroundColourId,
                                                            units[(size_t) highlightedStep].ledOffColour);

    units[(size_t) step].ledLabel.setColour (juce::Label::backgroundColourId, units[(size_t) step].ledOnColour);
    highlightedStep = step;
}
