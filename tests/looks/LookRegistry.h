#pragma once

#include <VkCLAF_Base.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every look of the plug-in, for the checks that apply to all of them (the robustness sweep,
// the pop-up menu border). A new look joins by one line in LookRegistry.cpp.
struct LookEntry
{
    std::string name;
    std::function<std::unique_ptr<VkCLAF_Base>()> make;

    // Whether the look draws linear or rotary sliders itself. Only such looks get NaN slider
    // positions in the sweep: the framework's own slider drawing, which the other looks
    // inherit, overflows integers on a NaN position (a fault of the framework, not of a look).
    bool drawsSliders = false;
};

const std::vector<LookEntry>& allLooks();

std::vector<std::string> allLookNames();
