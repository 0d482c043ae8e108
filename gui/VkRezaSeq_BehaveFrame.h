#pragma once

#include "VkRezaSeq_MultiSlider.h"

#include <memory>
#include <vector>

/** What the six behaviour frames of the REZA page share: a title over a row of column sliders
    and, in a strip under the row, a fixed caption or a live read-out under each column. The
    frames differ only in their Design. */
class VkRezaSeq_BehaveFrame : public VkKorvix_GuiCommon
{
public:
    struct Design
    {
        juce::String title;
        float titleRight = 0.7f;       // right edge of the title box, a fraction of the width
        juce::StringArray cellTexts;   // one per column, as built
        int readOutScale = 0;          // 0: fixed captions; else each read-out is trunc (value × scale)
        juce::String readOutPrefix;    // a column with id prefix + (i + 1) sets read-out i
        bool anyColumnSetsFirst = false;   // the single read-out follows any column
    };

    ~VkRezaSeq_BehaveFrame() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void sliderValueChanged (juce::Slider* slider) override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;

    bool showsReadOuts() const noexcept { return design.readOutScale > 0; }

    /** The read-out of a column value v: trunc (v × scale) in single precision. */
    juce::String readOutText (double value) const;

    /** Sets every read-out from its column's current value (the page calls it right after
        binding the columns); captions stay. */
    void updateReadOuts();

    const Design design;
    std::unique_ptr<VkRezaSeq_MultiSlider> multiSlider;
    juce::Rectangle<int> sliderArea;
    juce::Rectangle<int> titleArea;
    std::vector<juce::Rectangle<int>> cellAreas;
    juce::StringArray cellTexts;

protected:
    explicit VkRezaSeq_BehaveFrame (Design frameDesign);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkRezaSeq_BehaveFrame)
};
