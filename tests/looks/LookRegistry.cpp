/*
 * Turns a list of look classes into runtime data, so that one test loop can build and try the
 * looks one after another. entry<Look>() wraps a class in a factory that hands it out as a
 * VkCLAF_Base, allLooks() keeps the resulting entries in one table, and allLookNames() copies the
 * names out of it. No look is created until a caller runs an entry's make, and that caller owns
 * the result. The slider flag is set by hand in each row and must agree with what the class draws,
 * because nothing here derives or checks it.
 */
#include "LookRegistry.h"

#include <VkCLAF_ArrowButton.h>
#include <VkCLAF_CircleLed.h>
#include <VkCLAF_CtrlSlider.h>
#include <VkCLAF_DarkSeqStepButton.h>
#include <VkCLAF_FlatButton.h>
#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_FlatPushButton.h>
#include <VkCLAF_FlatSlider.h>
#include <VkCLAF_GridButton.h>
#include <VkCLAF_GridButton2.h>
#include <VkCLAF_LfoButton.h>
#include <VkCLAF_LockButton.h>
#include <VkCLAF_LockButton2.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_MenuButton.h>
#include <VkCLAF_MenuButton2.h>
#include <VkCLAF_MidiMuteLearnButton.h>
#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_ModSourceButton.h>
#include <VkCLAF_NoteDispLabel2.h>
#include <VkCLAF_NumbBoxSlider.h>
#include <VkCLAF_OctSlider.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkCLAF_OutlinedParamLabel.h>
#include <VkCLAF_PowerButton.h>
#include <VkCLAF_RezaKnob.h>
#include <VkCLAF_RezaSlider.h>
#include <VkCLAF_RndRstButton.h>
#include <VkCLAF_StepBehaveButton.h>
#include <VkCLAF_StepButton.h>
#include <VkCLAF_StepLed.h>
#include <VkCLAF_StepLed2.h>
#include <VkCLAF_StepLedLabel.h>
#include <VkCLAF_StepNumbLabel.h>
#include <VkCLAF_StepRecButton.h>
#include <VkCLAF_TextLabel.h>
#include <VkCLAF_UndoRedoButton.h>
#include <VkCLAF_VeloSlider.h>
#include <VkCLAF_VerticalSlider.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>
#include <VkKorvix_CLAF_NoteDispLabel.h>
#include <VkKorvix_CLAF_SeqModeButton.h>

namespace
{
    // Lets a row of the table say what its second argument means, where a bare true would not. The
    // attribute prevents an unused-variable warning should no row use the name.
    [[maybe_unused]] constexpr bool drawsSliders = true;

    // The concrete type is needed only to create the object; afterwards callers work through the
    // base. Look must therefore derive from VkCLAF_Base and have a default constructor, or its row
    // does not compile.
    template <typename Look>
    LookEntry entry (const char* name, bool slidersDrawnByTheLook = false)
    {
        // The lambda captures nothing, so entries copy freely and each call of make builds a
        // separate look, with no state left over from an earlier check.
        return { name, [] { return std::unique_ptr<VkCLAF_Base> (std::make_unique<Look>()); }, slidersDrawnByTheLook };
    }
}

const std::vector<LookEntry>& allLooks()
{
    // Built on the first call rather than at program start, so code that runs during static
    // initialisation, such as the set-up of parameterised tests, can already use it. The reference
    // returned stays valid until the program's static objects are destroyed.
    static const std::vector<LookEntry> looks {
        entry<VkCLAF_Base> ("VkCLAF_Base"),
        entry<VkCLAF_Main> ("VkCLAF_Main"),
        entry<VkCLAF_FlatMenu> ("VkCLAF_FlatMenu"),
        entry<VkCLAF_FlatButtonMenu> ("VkCLAF_FlatButtonMenu"),
        entry<VkCLAF_FlatButton> ("VkCLAF_FlatButton"),
        entry<VkCLAF_DarkSeqStepButton> ("VkCLAF_DarkSeqStepButton"),
        entry<VkCLAF_FlatPushButton> ("VkCLAF_FlatPushButton"),
        entry<VkKorvix_CLAF_SeqModeButton> ("VkKorvix_CLAF_SeqModeButton"),
        entry<VkCLAF_MenuButton2> ("VkCLAF_MenuButton2"),
        entry<VkCLAF_UndoRedoButton> ("VkCLAF_UndoRedoButton"),
        entry<VkCLAF_MidiMuteLearnButton> ("VkCLAF_MidiMuteLearnButton"),
        entry<VkCLAF_StepRecButton> ("VkCLAF_StepRecButton"),
        entry<VkCLAF_PowerButton> ("VkCLAF_PowerButton"),
        entry<VkCLAF_RndRstButton> ("VkCLAF_RndRstButton"),
        entry<VkCLAF_CtrlSlider> ("VkCLAF_CtrlSlider", drawsSliders),
        entry<VkCLAF_RezaSlider> ("VkCLAF_RezaSlider", drawsSliders),
        entry<VkCLAF_RezaKnob> ("VkCLAF_RezaKnob", drawsSliders),
        entry<VkCLAF_NumbBoxSlider> ("VkCLAF_NumbBoxSlider", drawsSliders),
        entry<VkCLAF_CircleLed> ("VkCLAF_CircleLed"),
        entry<VkCLAF_NoteDispLabel2> ("VkCLAF_NoteDispLabel2"),
        entry<VkCLAF_OutlinedParamLabel> ("VkCLAF_OutlinedParamLabel"),
        entry<VkCLAF_StepNumbLabel> ("VkCLAF_StepNumbLabel"),
        entry<VkCLAF_ArrowButton> ("VkCLAF_ArrowButton"),
        entry<VkCLAF_GridButton> ("VkCLAF_GridButton"),
        entry<VkCLAF_GridButton2> ("VkCLAF_GridButton2"),
        entry<VkCLAF_MenuButton> ("VkCLAF_MenuButton"),
        entry<VkCLAF_LfoButton> ("VkCLAF_LfoButton"),
        entry<VkCLAF_LockButton> ("VkCLAF_LockButton"),
        entry<VkCLAF_LockButton2> ("VkCLAF_LockButton2"),
        entry<VkCLAF_ModSourceButton> ("VkCLAF_ModSourceButton"),
        entry<VkCLAF_StepBehaveButton> ("VkCLAF_StepBehaveButton"),
        entry<VkCLAF_StepButton> ("VkCLAF_StepButton"),
        entry<VkCLAF_FlatSlider> ("VkCLAF_FlatSlider", drawsSliders),
        entry<VkCLAF_OctSlider> ("VkCLAF_OctSlider", drawsSliders),
        entry<VkCLAF_VeloSlider> ("VkCLAF_VeloSlider", drawsSliders),
        entry<VkCLAF_VerticalSlider> ("VkCLAF_VerticalSlider", drawsSliders),
        entry<VkCLAF_OnOffNumbBox> ("VkCLAF_OnOffNumbBox", drawsSliders),
        entry<VkCLAF_ModDepthKnob> ("VkCLAF_ModDepthKnob", drawsSliders),
        entry<VkKorvix_CLAF_Knob1> ("VkKorvix_CLAF_Knob1", drawsSliders),
        entry<VkKorvix_CLAF_Knob2> ("VkKorvix_CLAF_Knob2", drawsSliders),
        entry<VkCLAF_StepLed> ("VkCLAF_StepLed"),
        entry<VkCLAF_StepLed2> ("VkCLAF_StepLed2"),
        entry<VkCLAF_StepLedLabel> ("VkCLAF_StepLedLabel"),
        entry<VkCLAF_TextLabel> ("VkCLAF_TextLabel"),
        entry<VkKorvix_CLAF_NoteDispLabel> ("VkKorvix_CLAF_NoteDispLabel"),
        // A look that draws sliders joins as: entry<VkCLAF_Something> ("VkCLAF_Something", drawsSliders),
    };
    return looks;
}

std::vector<std::string> allLookNames()
{
    std::vector<std::string> names;
    // Keeps the table's order, so the name at index i belongs to allLooks()[i].
    for (const auto& look : allLooks())
        names.push_back (look.name);
    return names;
}
