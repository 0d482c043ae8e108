#pragma once

// What the settings-row tests share: the whole row built over a real processor as the top panel
// builds it (the engine's chain-position value, the processor's scale-notes value, a recorder in
// place of the editor's command dispatch), under the editor's default look, at 880 × 107.

#include "PanelTestSupport.h"

#include <ButtonBench.h>
#include <LookBench.h>
#include <VkCLAF_Main.h>
#include <VkKorvix_SettingPanel_Main.h>

#include <memory>
#include <vector>

namespace settingsrow
{
    /** Stands in for the editor's command dispatch: records the component ID of each click. */
    struct CommandRecorder : public juce::Button::Listener
    {
        void buttonClicked (juce::Button* button) override { ids.push_back (button->getComponentID()); }
        std::vector<juce::String> ids;
    };

    using paneltest::litButtons;
    using paneltest::Lit;

    struct Row : public paneltest::ProcessorFixture
    {
        Row()
        {
            row = std::make_unique<VkKorvix_SettingPanel_Main> (tree(), &commands, processor->engine->chainPositionValue,
                                                                processor->scaleNotesValue);
            row->setBounds (0, 0, 880, 107);
            settle();
        }

        ~Row() override { row.reset(); }

        /** Delivers what is pending, twice: an update may post another. */
        static void settle()
        {
            paneltest::pumpPending();
            paneltest::pumpPending();
        }

        VkKorvix_SettingPanel_PatternChainnerMidiKey& frame()   { return *row->chainerMidiFrame; }
        VkKorvix_SettingPanel_VariousSetting& settings()        { return *row->variousSetting; }
        VkPatternChainnerPanel& chainer()                       { return *frame().chainerPanel; }
        VkPatternChainnerUnit& chainUnit()                      { return chainer().chainUnit; }
        VkKorvix_SettingPanel_PatternButton& patterns()         { return *chainer().patternSelector; }
        VkMidiKeyCtrlPanel& midiPanel()                         { return *frame().midiKeyPanel; }
        VkRootScalePanel& rootScale()                           { return *settings().rootScalePanel; }

        /** Clicks "PTTRN" (0) or "MIDI" (1) and waits until the frame shows that panel. */
        void showPage (int index)
        {
            paneltest::click (frame().keyWindowSelector.buttons[(size_t) index]);
            ASSERT_TRUE (paneltest::pumpUntil ([&] { return (index == 0 ? chainer().isVisible() : midiPanel().isVisible()); }));
        }

        VkCLAF_Main defaultLook;
        LookBench::ScopedDefaultLook installed { defaultLook };
        CommandRecorder commands;
        std::unique_ptr<VkKorvix_SettingPanel_Main> row;
    };
}
