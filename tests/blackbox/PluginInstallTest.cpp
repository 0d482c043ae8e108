// What scripts/install puts in place: the module, and beside it the documentation pages that
// the main menu's three links open, under the names the links use.

#include "VkTempFolder.h"

#include <VkLinks.h>

#include <gtest/gtest.h>

TEST (PluginInstall, PutsTheLinkedPagesBesideTheModule)
{
    vktest::TempFolder prefix ("vk-install");
    juce::ChildProcess install;

    ASSERT_TRUE (install.start (juce::StringArray { VK_CMAKE_COMMAND, "--install", VK_BUILD_DIR, "--component", "plugin",
                                                    "--prefix", juce::String (prefix.path()) },
                                juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
    const auto output = install.readAllProcessOutput();
    ASSERT_EQ (install.getExitCode(), 0u) << output;

    const juce::File folder (juce::String (prefix.path()));
    const auto module = folder.getChildFile ("VK-Korvix_free.so");
    EXPECT_TRUE (module.existsAsFile());

    // The links look beside the module that holds their code.
    const auto pages = module.getSiblingFile (VkLinks::documentationFolderName);

    for (const auto* page : { VkLinks::webSitePage, VkLinks::manualPage, VkLinks::bugReportPage })
    {
        const auto file = pages.getChildFile (page);
        ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
        EXPECT_TRUE (file.loadFileAsString().contains ("VK-Korvix_free")) << page;
    }
}
