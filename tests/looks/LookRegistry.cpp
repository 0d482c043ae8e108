#include "LookRegistry.h"

#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_ModDepthKnob.h>
#include <VkCLAF_OctSlider.h>
#include <VkCLAF_OnOffNumbBox.h>
#include <VkCLAF_StepLed.h>
#include <VkCLAF_StepLed2.h>
#include <VkCLAF_StepLedLabel.h>
#include <VkCLAF_TextLabel.h>
#include <VkCLAF_VeloSlider.h>
#include <VkCLAF_VerticalSlider.h>
#include <VkKorvix_CLAF_Knob1.h>
#include <VkKorvix_CLAF_Knob2.h>
#include <VkKorvix_CLAF_NoteDispLabel.h>

namespace
{
    [[maybe_unused]] constexpr bool drawsSliders = true;

    template <typename Look>
    LookEntry entry (const char* name, bool slidersDrawnByTheLook = false)
    {
        return { name, [] { return std::unique_ptr<VkCLAF_Base> (std::make_unique<Look>()); }, slidersDrawnByTheLook };
    }
}

const std::vector<LookEntry>& allLooks()
{
    static const std::vector<LookEntry> looks {
        entry<VkCLAF_Base> ("VkCLAF_Base"),
        entry<VkCLAF_Main> ("VkCLAF_Main"),
        entry<VkCLAF_FlatMenu> ("VkCLAF_FlatMenu"),
        entry<VkCLAF_FlatButtonMenu> ("VkCLAF_FlatButtonMenu"),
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
        // (drawsRotarySliders, or drawsSliders for both kinds).
    };
    return looks;
}

std::vector<std::string> allLookNames()
{
    std::vector<std::string> names;
    for (const auto& look : allLooks())
        names.push_back (look.name);
    return names;
}
