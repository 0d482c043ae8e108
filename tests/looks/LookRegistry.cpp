#include "LookRegistry.h"

#include <VkCLAF_ArrowButton.h>
#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_FlatSlider.h>
#include <VkCLAF_GridButton.h>
#include <VkCLAF_GridButton2.h>
#include <VkCLAF_LfoButton.h>
#include <VkCLAF_LockButton.h>
#include <VkCLAF_LockButton2.h>
#include <VkCLAF_Main.h>
#include <VkCLAF_MenuButton.h>
#include <VkCLAF_ModSourceButton.h>
#include <VkCLAF_StepBehaveButton.h>
#include <VkCLAF_StepButton.h>

namespace
{
    struct SliderDrawing
    {
        bool linear, rotary;
    };

    [[maybe_unused]] constexpr SliderDrawing drawsSliders { true, true };
    [[maybe_unused]] constexpr SliderDrawing drawsLinearSliders { true, false };
    [[maybe_unused]] constexpr SliderDrawing drawsRotarySliders { false, true };

    template <typename Look>
    LookEntry entry (const char* name, SliderDrawing sliders = { false, false })
    {
        return { name, [] { return std::unique_ptr<VkCLAF_Base> (std::make_unique<Look>()); }, sliders.linear, sliders.rotary };
    }
}

const std::vector<LookEntry>& allLooks()
{
    static const std::vector<LookEntry> looks {
        entry<VkCLAF_Base> ("VkCLAF_Base"),
        entry<VkCLAF_Main> ("VkCLAF_Main"),
        entry<VkCLAF_FlatMenu> ("VkCLAF_FlatMenu"),
        entry<VkCLAF_FlatButtonMenu> ("VkCLAF_FlatButtonMenu"),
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
        entry<VkCLAF_FlatSlider> ("VkCLAF_FlatSlider", drawsLinearSliders),
        // A look that draws sliders joins as: entry<VkCLAF_Something> ("VkCLAF_Something", drawsLinearSliders),
        // drawsRotarySliders or drawsSliders (both).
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
