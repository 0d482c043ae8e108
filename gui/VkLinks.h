#pragma once

#include <juce_core/juce_core.h>

// The addresses behind the main menu's three links, kept in this one place. The product has no
// web site of its own, so they open the documentation pages installed beside the plug-in module
// (docs/VK-Korvix_free-docs in the sources): <folder of the module>/VK-Korvix_free-docs/<page>.
namespace VkLinks
{
    constexpr const char* documentationFolderName = "VK-Korvix_free-docs";

    constexpr const char* webSitePage = "index.html";              // "Visit VK-Plugins"
    constexpr const char* manualPage = "manual.html";              // "Go to Manual Page"
    constexpr const char* bugReportPage = "reporting-faults.html"; // "Bug Report"

    // The documentation folder beside the module that holds this code (the plug-in's .so).
    juce::File documentationFolder();

    // A file URL of a page in the documentation folder.
    juce::URL pageUrl (const char* page);
}
