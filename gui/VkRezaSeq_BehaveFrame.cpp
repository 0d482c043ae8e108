/*
 * Lays out and paints a title, a slider row and a strip of cells, all sized from the Design that a
 * subclass passes in. With a readOutScale above 0 the frame listens to the row's columns: a slider
 * change rewrites the cell text at once and queues one asynchronous repaint. With a scale of 0 it
 * registers no listener, and the cells keep their built-in captions.
 */
#include "VkRezaSeq_BehaveFrame.h"

#include <VkLookMath.h>

// The initialisers read design, not the moved-from frameDesign; this works because design is
// declared before cellAreas and cellTexts.
VkRezaSeq_BehaveFrame::VkRezaSeq_BehaveFrame (Design frameDesign)
    : design (std::move (frameDesign)),
      cellAreas ((size_t) design.cellTexts.size()),
      cellTexts (design.cellTexts)
{
    // The number of captions sets the number of columns, so a design without read-outs needs no
    // separate count.
    multiSlider = std::make_unique<VkRezaSeq_MultiSlider> (cellTexts.size());
    addAndMakeVisible (*multiSlider);

    if (showsReadOuts())
        multiSlider->addColumnListener (this);

    setOpaque (true);
}

VkRezaSeq_BehaveFrame::~VkRezaSeq_BehaveFrame()
{
    // A repaint still queued must not reach a half-destroyed frame.
    cancelPendingUpdate();
}

juce::String VkRezaSeq_BehaveFrame::readOutText (double value) const
{
    // Truncates rather than rounds: 0.5 at scale 127 gives 63.5 and shows 63. A product that
    // yields no integer shows 0.
    return juce::String (VkLookMath::truncToInt ((float) value * (float) design.readOutScale).value_or (0));
}

void VkRezaSeq_BehaveFrame::updateReadOuts()
{
    if (! showsReadOuts())
        return;

    // A cell with no column of its own reads as 0.
    for (int i = 0; i < cellTexts.size(); ++i)
        cellTexts.set (i, readOutText (i < multiSlider->numColumns ? multiSlider->columns[(size_t) i].getValue() : 0.0));

    repaint();
}

void VkRezaSeq_BehaveFrame::sliderValueChanged (juce::Slider* slider)
{
    if (! showsReadOuts())
        return;

    const auto value = slider->getValue();

    // A single read-out takes the value whichever column moved, so the component ID is not
    // compared.
    if (design.anyColumnSetsFirst)
    {
        cellTexts.set (0, readOutText (value));
    }
    else
    {
        // While the page binds a column, the column still carries its listener-time ID ("0",
        // "1"): that first value sets nothing, and the page sets the read-outs afterwards.
        for (int i = 0; i < cellTexts.size(); ++i)
            if (slider->getComponentID() == design.readOutPrefix + juce::String (i + 1))
                cellTexts.set (i, readOutText (value));
    }

    // The texts are already set; changes that arrive before the update runs share one repaint.
    requestAsyncUpdate();
}

void VkRezaSeq_BehaveFrame::valueChanged (juce::Value&)
{
    requestAsyncUpdate();
}

void VkRezaSeq_BehaveFrame::handleAsyncUpdate()
{
    if (showsReadOuts())
        repaint();
}

void VkRezaSeq_BehaveFrame::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // At a height of 100 the title strip is 11 high, the row 78 and the cell strip the last 11.
    // The floor of 1 keeps the strip present in a tiny frame.
    const auto t = juce::jmax (1, VkLookMath::roundProduct (h, 0.11f));
    sliderArea = { 1, t, juce::jmax (0, w - 2), juce::jmax (0, h - 2 * t) };
    multiSlider->setBounds (sliderArea);

    const auto titleLeft = VkLookMath::roundProduct (w, 0.03f);
    const auto titleRight = VkLookMath::roundProduct (w, design.titleRight);
    titleArea = { titleLeft, 0, juce::jmax (0, titleRight - titleLeft), t };

    // The cells stand side by side, centred under the row.
    const auto n = cellTexts.size();
    // For a width of 200 the row is 198 wide; seven cells get 28 pixels each, and the 4 left over
    // put x0 at 2.
    const auto cellWidth = VkLookMath::truncProduct (sliderArea.getWidth(), 1.0f / (float) n);
    const auto x0 = VkLookMath::truncProduct (w - n * cellWidth, 0.5f);
    // Capping y at h keeps the cell height h - y from going negative.
    const auto y = juce::jmin (t + sliderArea.getHeight(), h);

    for (int i = 0; i < n; ++i)
        cellAreas[(size_t) i] = { x0 + i * cellWidth, y, cellWidth, h - y };
}

void VkRezaSeq_BehaveFrame::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);

    g.setColour (colourAccent.brighter (0.15f).withAlpha ((juce::uint8) 0xcc));
    g.setFont (juce::Font ("Robot Bold", (float) VkLookMath::truncProduct (titleArea.getHeight(), 0.7f),
                           juce::Font::bold));
    g.drawFittedText (design.title, titleArea, juce::Justification::topLeft, 1, 0.3f);

    for (int i = 0; i < cellTexts.size(); ++i)
        g.drawFittedText (cellTexts[i], cellAreas[(size_t) i],
                          juce::Justification::horizontallyCentred | juce::Justification::bottom, 1, 0.3f);
}
