#include "VkRezaSeq_MultiSlider.h"

#include <VkLookMath.h>

VkRezaSeq_MultiSlider::VkRezaSeq_MultiSlider (int columnCount)
    : numColumns (juce::jlimit (1, maxColumns, columnCount))
{
    jassert (columnCount >= 1 && columnCount <= maxColumns);
    columnStarts.insertMultiple (0, 0.0f, numColumns);

    for (int i = 0; i < numColumns; ++i)
    {
        auto& column = columns[(size_t) i];
        addAndMakeVisible (column);
        column.setLookAndFeel (&lafRezaSlider);
        column.setSliderStyle (juce::Slider::LinearVertical);
        column.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
        // Every mouse event over the row reaches the row, which routes it.
        column.setInterceptsMouseClicks (false, false);
        // The look caches the cap colour with its geometry: set before the first paint.
        column.setColour (juce::Slider::thumbColourId, colourAccent.brighter (0.3f));
        column.setColour (juce::Slider::trackColourId, colourAccent.withAlpha ((juce::uint8) 0x33));
        column.setColour (juce::Slider::rotarySliderOutlineColourId, colourAccent.withAlpha ((juce::uint8) 0));
    }

    setOpaque (true);
}

VkRezaSeq_MultiSlider::~VkRezaSeq_MultiSlider()
{
    // The members go in reverse order: the attachments (the last first) before the columns.
    cancelPendingUpdate();
}

void VkRezaSeq_MultiSlider::attachColumns (juce::AudioProcessorValueTreeState& parameters, const juce::String& prefix)
{
    for (int i = 0; i < numColumns; ++i)
    {
        const auto id = prefix + juce::String (i + 1);

        if (auto* parameter = parameters.getParameter (id))
            attachments.add (new juce::SliderParameterAttachment (*parameter, columns[(size_t) i], nullptr));

        columns[(size_t) i].setComponentID (id);
    }
}

void VkRezaSeq_MultiSlider::addColumnListener (juce::Slider::Listener* listener)
{
    for (int i = 0; i < numColumns; ++i)
    {
        columns[(size_t) i].addListener (listener);
        columns[(size_t) i].setComponentID (juce::String (i));
    }
}

void VkRezaSeq_MultiSlider::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
    g.setColour (colourAccent.withAlpha ((juce::uint8) 0x11));
    g.fillPath (backgroundPath);
    g.setColour (colourAccent.withAlpha ((juce::uint8) 0x3a));
    g.strokePath (backgroundPath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered,
                                                        juce::PathStrokeType::butt));
}

void VkRezaSeq_MultiSlider::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    innerArea = { 1, 1, juce::jmax (0, w - 2), juce::jmax (0, h - 2) };

    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (1.0f, 1.0f, (float) innerArea.getWidth(), (float) innerArea.getHeight(), 2.0f);

    // Centred: what the truncation leaves over stays empty at both ends.
    const auto columnWidth = VkLookMath::truncProduct (innerArea.getWidth(), 1.0f / (float) numColumns);
    const auto x0 = VkLookMath::truncProduct (w - numColumns * columnWidth, 0.5f);

    for (int i = 0; i < numColumns; ++i)
    {
        columnAreas[(size_t) i] = { x0 + i * columnWidth, 1, columnWidth, innerArea.getHeight() };
        columnStarts.set (i, w > 0 ? (float) columnAreas[(size_t) i].getX() / (float) w : 0.0f);
        columns[(size_t) i].setBounds (columnAreas[(size_t) i]);
    }
}

void VkRezaSeq_MultiSlider::valueChanged (juce::Value&)
{
    requestAsyncUpdate();
}

void VkRezaSeq_MultiSlider::handleAsyncUpdate() {}

int VkRezaSeq_MultiSlider::columnAt (int x) const
{
    const auto w = getWidth();
    const auto r = w > 0 ? (float) x / (float) w : 0.0f;

    // The last column whose left edge lies at or left of the pointer; outside the row, the
    // first or the last column.
    int target = 0;
    for (int i = 1; i < numColumns; ++i)
    {
        if (columnStarts[i] <= r)
            target = i;
        else
            break;
    }
    return target;
}

void VkRezaSeq_MultiSlider::routeMouseEvent (const juce::MouseEvent& e, bool buttonHeld)
{
    MultiSlider_MouseCover::routeMouseEvent (e, buttonHeld);

    // The column reads the event's position, in the row's coordinates, as its own: only the
    // height matters to a vertical slider, one pixel off for the column's top at y = 1.
    if (buttonHeld)
    {
        const auto target = columnAt (mouseX);

        if (target == heldColumn)
        {
            columns[(size_t) target].mouseDrag (e);
        }
        else
        {
            // The column under the pointer begins its gesture before the column left ends its
            // own: one gesture stays open from the press to the release, and the drag is one
            // undo step (VkUndoSteps).
            const auto left = heldColumn;
            heldColumn = target;
            columns[(size_t) target].mouseDown (e);

            if (left >= 0)
                columns[(size_t) left].mouseUp (e);
        }
    }
    else if (heldColumn >= 0)
    {
        const auto left = heldColumn;
        heldColumn = -1;
        columns[(size_t) left].mouseUp (e);
    }
}
