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
};

const std::vector<LookEntry>& allLooks();

std::vector<std::string> allLookNames();
