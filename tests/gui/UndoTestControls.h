#pragma once

// The controls of an open editor that the undo tests drive, found once: the pattern selector,
// the pitch knobs, the settings row and the multi-slider rows (by their first column's id).

#include "PanelTestSupport.h"

#include <VkKorvix_SettingPanel_PatternButton.h>
#include <VkKorvix_SettingPanel_VariousSetting.h>
#include <VkRezaSeq_KnobPanel.h>
#include <VkRezaSeq_MultiSlider.h>
#include <VkkorvixAudioProcessorEditor.h>

#include <map>
#include <stdexcept>

namespace undotest
{
    struct EditorControls
    {
        explicit EditorControls (VkkorvixAudioProcessorEditor& e) : editor (e)
        {
            editor.setVisible (true);

            for (auto* c : paneltest::descendants (editor))
            {
                if (auto* s = dynamic_cast<VkKorvix_SettingPanel_PatternButton*> (c))
                    selector = s;
                else if (auto* k = dynamic_cast<VkRezaSeq_KnobPanel*> (c))
                    knobs = k;
                else if (auto* v = dynamic_cast<VkKorvix_SettingPanel_VariousSetting*> (c))
                    settings = v;
                else if (auto* m = dynamic_cast<VkRezaSeq_MultiSlider*> (c))
                    rows[m->columns[0].getComponentID()] = m;
            }
        }

        juce::Button& button (const juce::String& id)
        {
            for (auto* c : paneltest::descendants (editor))
                if (auto* b = dynamic_cast<juce::Button*> (c); b != nullptr && b->getComponentID() == id)
                    return *b;

            throw std::runtime_error ("no button " + id.toStdString());
        }

        // The click is posted, and the pattern selector sets its slider with a posted update:
        // both have come through, and reached the processor, before this returns.
        void press (juce::Button& b)
        {
            b.triggerClick();
            paneltest::pumpPending();
            paneltest::pumpPending();
        }

        VkkorvixAudioProcessorEditor& editor;
        VkKorvix_SettingPanel_PatternButton* selector = nullptr;
        VkRezaSeq_KnobPanel* knobs = nullptr;
        VkKorvix_SettingPanel_VariousSetting* settings = nullptr;
        std::map<juce::String, VkRezaSeq_MultiSlider*> rows;
    };
}
