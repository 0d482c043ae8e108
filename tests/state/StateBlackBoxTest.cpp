// The host chunk of the built plug-in, as a host stores and restores it: the same bytes back
// from a fresh instance, broken chunks ignored without harm, and what the plug-in reports to the
// host (audioMasterAutomate) while a chunk is restored.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): every value
// reported on a restore, changed or not, the pattern twice (a host that records automation took
// the opening of a session for 58 edits).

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

// A session's chunk restored through effSetChunk, and the plug-in's own message thread given time
// afterwards: the chunk of the state the plug-in is in reports nothing to the host; a chunk with
// edits in two patterns reports each value that changes once, with its new value, and nothing else.
TEST (StateBlackBox, ARestoreReportsToTheHostOnlyTheValuesItChanges)
{
    auto source = vktest::loadPlugin();
    auto host = vktest::loadPlugin();
    ASSERT_NE (source, nullptr);
    ASSERT_NE (host, nullptr);

    const std::pair<int, float> edits[] = { { 30, 2.0f / 11.0f }, { 1, 0.25f }, { 29, 0.5f }, { 30, 6.0f / 11.0f },
                                            { 2, 0.5f }, { 25, 0.3f }, { 54, 0.4f }, { 57, 3.0f / 17.0f } };

    for (const auto& [index, value] : edits)
        source->setParameter (index, value);

    std::this_thread::sleep_for (std::chrono::milliseconds (100));
    const auto session = source->getChunk();

    const auto own = host->getChunk();
    host->clearReceivedEvents();
    host->setChunk (own);
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    EXPECT_TRUE (host->receivedAutomation().empty()) << host->receivedAutomation().size() << " values reported";

    const auto before = parameters (*host);
    host->clearReceivedEvents();
    host->setChunk (session);
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    const auto after = parameters (*host);
    EXPECT_EQ (host->getChunk(), session);

    std::vector<int> times (after.size(), 0);

    for (const auto& automation : host->receivedAutomation())
    {
        ASSERT_TRUE (automation.index >= 0 && automation.index < (int) after.size()) << automation.index;
        ++times[(size_t) automation.index];
        EXPECT_EQ (automation.value, after[(size_t) automation.index]) << automation.index;
    }

    int changed = 0;

    for (size_t i = 0; i < after.size(); ++i)
    {
        changed += before[i] != after[i] ? 1 : 0;
        EXPECT_EQ (times[i], before[i] != after[i] ? 1 : 0) << "parameter " << i;
    }

    EXPECT_EQ (changed, 5);   // the pattern, pattern 7's two values, the swing and the clock
}
