#include "LookRegistry.h"

#include <VkCLAF_FlatButtonMenu.h>
#include <VkCLAF_FlatMenu.h>
#include <VkCLAF_Main.h>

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
        // A look that draws sliders joins as: entry<VkCLAF_Something> ("VkCLAF_Something", drawsSliders),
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
