#pragma once

#include "VkKorvix_SeqPanel_Base.h"
#include "VkKorvix_SeqPanel_RndRstButton.h"
#include "VkRezaSeq_GateBehavePanel.h"
#include "VkRezaSeq_KnobPanel.h"
#include "VkRezaSeq_KnobRangeBehavePanel.h"
#include "VkRezaSeq_ProbBehavePanel.h"
#include "VkRezaSeq_Step0BehavePanel.h"
#include "VkRezaSeq_StepBehavePanel.h"
#include "VkRezaSeq_VeloBehavePanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The REZA page: six behaviour frames in an outlined area on the left, the hexagon of seven
    pitch knobs on the right with the "R"/"C" pair at its lower right. Binds every control to its
    REZA parameter (29 in all), hands the engine's played step to the knob panel and the
    scale-notes text to the knob units. */
class VkKorvix_SeqPanel_RezaSeq : public VkKorvix_SeqPanel_Base
{
public:
    /** parameters: the processor's tree; commandListener: the editor, told of "R" and "C";
        playedStep: shares the engine's played-step value. */
    VkKorvix_SeqPanel_RezaSeq (juce::AudioProcessorValueTreeState& parameters,
                               juce::Button::Listener* commandListener, juce::Value playedStep);
    ~VkKorvix_SeqPanel_RezaSeq() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void computeLayout() override;

    /** Hands the scale-notes text to the seven knob units. */
    void setNoteMap (const juce::String& text);

    /** The six frames in the order they are built, bound and laid out. */
    std::array<VkRezaSeq_BehaveFrame*, 6> frames();

    VkRezaSeq_KnobPanel knobPanel;
    VkRezaSeq_StepBehavePanel stepBehavePanel;
    VkRezaSeq_Step0BehavePanel step0BehavePanel;
    VkRezaSeq_KnobRangeBehavePanel knobRangePanel;
    VkRezaSeq_VeloBehavePanel veloRangePanel;
    VkRezaSeq_GateBehavePanel gateRangePanel;
    VkRezaSeq_ProbBehavePanel probPanel;
    VkKorvix_SeqPanel_RndRstButton rndRstButtons;

    juce::Rectangle<int> leftArea;
    juce::Rectangle<int> knobPanelArea;
    juce::Rectangle<int> stepBehaveArea;
    juce::Rectangle<int> step0BehaveArea;
    juce::Rectangle<int> knobRangeArea;
    juce::Rectangle<int> veloRangeArea;
    juce::Rectangle<int> gateRangeArea;
    juce::Rectangle<int> probArea;
    juce::Rectangle<int> rndRstArea;

    static constexpr const char* pitchIdPrefix = "reza_pitch_step";   // + 0 to 6
    static constexpr const char* rndRstTarget = "reza_pitch";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkKorvix_SeqPanel_RezaSeq)
};
