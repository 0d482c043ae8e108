#pragma once

#include "MultiSlider_MouseCover.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** A row of one to eight vertical column sliders, each bound to a parameter, edited by pressing
    anywhere on the row and dragging across it: at every event while the button is held, the
    column under the pointer takes the pointer's height.

    The columns take no clicks; the row routes the held events. The column under the pointer is
    held in a drag (one change gesture on its parameter) while the pointer stays over it; when
    the pointer moves to another column, that one takes over the gesture, and the release ends
    it: from the press to the release one gesture is open. The press's gesture begins an undo
    step and the next columns' gestures carry it on, so one drag across the row or up a column
    is one undo step (the step stays open while a gesture is, see VkUndoSteps). */
class VkRezaSeq_MultiSlider : public MultiSlider_MouseCover
{
public:
    static constexpr int maxColumns = 8;

    /** columnCount: 1 to 8 (clamped). */
    explicit VkRezaSeq_MultiSlider (int columnCount);
    ~VkRezaSeq_MultiSlider() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;
    void routeMouseEvent (const juce::MouseEvent& e, bool buttonHeld) override;

    /** Binds column i to the parameter prefix + (i + 1), then gives the column that id as its
        component ID (after the attachment's first value update). */
    void attachColumns (juce::AudioProcessorValueTreeState& parameters, const juce::String& prefix);

    /** Registers a listener on every column and names the columns "0", "1", ... until
        attachColumns renames them. */
    void addColumnListener (juce::Slider::Listener* listener);

    /** The column a held event at this x (row coordinates) edits. */
    int columnAt (int x) const;

    const int numColumns;
    std::array<juce::Slider, maxColumns> columns;
    juce::OwnedArray<juce::SliderParameterAttachment> attachments;
    juce::Rectangle<int> innerArea;
    std::array<juce::Rectangle<int>, maxColumns> columnAreas;
    juce::Path backgroundPath;
    juce::Array<float> columnStarts;

private:
    int heldColumn = -1;     // the column in a drag, -1 while the button is up

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_MultiSlider)
};
