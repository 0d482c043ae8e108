#pragma once

#include "MultiSlider_MouseCover.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** A row of one to eight vertical column sliders, each bound to a parameter, edited by pressing
    anywhere on the row and dragging across it: at every event while the button is held, the
    column under the pointer takes the pointer's height.

    The columns take no clicks; the row forwards each held event to the column under the
    pointer as a press and then releases every column, so each routed event is one complete
    change gesture (begin, value, end) on that column's parameter, and no column stays in a
    drag. With the framework's attachments each gesture is its own undo step. */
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
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> attachments;
    juce::Rectangle<int> innerArea;
    std::array<juce::Rectangle<int>, maxColumns> columnAreas;
    juce::Path backgroundPath;
    juce::Array<float> columnStarts;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_MultiSlider)
};
