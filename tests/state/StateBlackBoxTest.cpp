// The host chunk of the built plug-in, as a host stores and restores it: the same bytes back
// from a fresh instance, and broken chunks ignored without harm.

#include "VkPluginUnderTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace
{
    std::vector<float> parameters (VkVstHost& host)
    {
        std::vector<float> values;

        for (int i = 0; i < host.numParameters(); ++i)
            values.push_back (host.getParameter (i));

        return values;
    }
}

TEST (StateBlackBox, ChunkOfARestoredInstanceIsTheSameBytes)
{
    auto original = vktest::loadPlugin();
    ASSERT_NE (original, nullptr);

    // Distinct values in four patterns, then global settings.
    for (int q = 0; q < 4; ++q)
    {
        original->setParameter (30, (float) q / 11.0f);

        for (int k = 1; k <= 29; ++k)
            original->setParameter (k, std::fmod (0.137f * (float) (k + 7 * q), 1.0f));
    }

    for (int i = 31; i < original->numParameters(); ++i)
        original->setParameter (i, std::fmod (0.291f * (float) i, 1.0f));

    // Pattern changes from the host thread are carried out by the plug-in's message thread.
    std::this_thread::sleep_for (std::chrono::milliseconds (100));
    const auto chunk = original->getChunk();
    ASSERT_GT (chunk.size(), 9u);
    EXPECT_EQ (std::memcmp (chunk.data(), "VC2!", 4), 0);

    auto restored = vktest::loadPlugin();
    ASSERT_NE (restored, nullptr);
    restored->setChunk (chunk);
    std::this_thread::sleep_for (std::chrono::milliseconds (100));

    EXPECT_EQ (parameters (*restored), parameters (*original));
    EXPECT_EQ (restored->getChunk(), chunk);
}

TEST (StateBlackBox, BrokenChunksChangeNothing)
{
    auto host = vktest::loadPlugin();
    ASSERT_NE (host, nullptr);
    host->setParameter (1, 0.5f);
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    const auto before = host->getChunk();

    std::vector<char> truncated (before.begin(), before.begin() + (long) before.size() / 2);
    std::vector<char> badMagic (before);
    badMagic[0] = 'X';
    const char doctypeBytes[] = "VC2!\x50\0\0\0<!DOCTYPE ZIRUROVUZAVE SYSTEM \"/dev/zero\"><ZIRUROVUZAVE presetName=\"x\"/>";
    const std::string doctype (doctypeBytes, sizeof (doctypeBytes));   // with its zero bytes

    for (const auto& broken : { std::vector<char> (before.begin(), before.begin() + 8), truncated, badMagic,
                                std::vector<char> (doctype.begin(), doctype.end()) })
    {
        host->setChunk (broken);
        EXPECT_EQ (host->getChunk(), before);
    }

    // And it still plays.
    host->clearReceivedEvents();
    for (int i = 0; i < 50; ++i)
        host->processBlock (512);
    EXPECT_FALSE (host->receivedNotes().empty());
}
