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

    // Which sliders the look draws itself: linear ones, rotary ones or both. Only those get NaN
    // slider values and positions in the sweep: the framework's own slider drawing, which the
    // other looks and the look's other kind inherit, overflows integers on a NaN position (a
    // fault of the framework, not of a look).
    bool drawsLinearSliders = false;
    bool drawsRotarySliders = false;
};

const std::vector<LookEntry>& allLooks();

std::vector<std::string> allLookNames();
