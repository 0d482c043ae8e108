// The pattern snapshots' source of truth on its own, with outputs that only record: commands
// from threads that find it taken never wait, and are carried out once each, in order, by the
// holder; an overflowing queue brings the model back in line with the parameters. Run under
// ThreadSanitizer too, which also sees any two threads inside the model at once.

#include "VkPatternModel.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
    using Row = VkPatternModel::Row;

    struct RecordingOutputs : VkPatternModel::Outputs
    {
        RecordingOutputs()
        {
            for (auto& history : shown)
                history.reserve (40000);
        }

        float showValue (int valueIndex, float normalised) noexcept override
        {
            parameters[(size_t) valueIndex] = normalised;
            shown[(size_t) valueIndex].push_back (normalised);
            ++shownCount[(size_t) valueIndex];
            return normalised;
        }

        void writeRecord (int pattern, int valueIndex, float normalised) noexcept override
        {
            records[(size_t) pattern][(size_t) valueIndex] = normalised;
        }

        int selectedPattern() const noexcept override                   { return selected; }
        float parameterValue (int valueIndex) const noexcept override   { return parameters[(size_t) valueIndex]; }
        float settingValue (int slot) const noexcept override           { return settings[(size_t) slot]; }

        Row parameters {};
        VkPatternModel::Settings settings {};
        VkPatternModel::Rows records {};
        std::array<std::vector<float>, VkPatternModel::numValues> shown;
        std::array<std::atomic<int>, VkPatternModel::numValues> shownCount {};
        int selected = 0;
    };

    Row filled (float value)
    {
        Row row;
        row.fill (value);
        return row;
    }
}

TEST (PatternModel, CommandsLeftWhileItIsHeldWaitForNothingAndFollowInOrder)
{
    RecordingOutputs out;
    VkPatternModel model (out, filled (0.5f));

    {
        const VkPatternModel::Scope hold (model, true);

        // The other thread finds the model taken: it leaves its commands and returns (the join
        // below would hang if it waited).
        std::thread host ([&]
        {
            model.setValue (0, 0.25f);   // pattern 0's value
            model.select (3);
            model.setValue (0, 0.75f);   // pattern 3's value
            model.paste (3, 7);
            model.select (0);
        });

        host.join();
        EXPECT_EQ (model.getState().current, 0);
        EXPECT_EQ (model.getState().live[0], 0.5f);
    }

    const VkPatternModel::Scope hold (model, true);
    const auto& state = model.getState();

    EXPECT_EQ (state.current, 0);
    EXPECT_EQ (state.live[0], 0.25f);
    EXPECT_EQ (state.rows[3][0], 0.75f);
    EXPECT_EQ (state.rows[7][0], 0.75f);
    EXPECT_EQ (state.rows[7][1], 0.5f);
    EXPECT_EQ (out.parameters[0], 0.25f);
    EXPECT_EQ (out.records[0][0], 0.25f);
    EXPECT_EQ (out.records[3][0], 0.75f);
    EXPECT_EQ (out.records[7][0], 0.75f);
}

// A restore held here, and another thread's marks of step ends around its select and a setting:
// each mark keeps the model as it stands once every command given before it is carried out,
// the restore included, and nothing given after it.
TEST (PatternModel, AMarkKeepsTheModelAfterTheCommandsBeforeItAndInstallReplacesEverything)
{
    RecordingOutputs out;
    VkPatternModel model (out, filled (0.5f));

    VkPatternModel::State restored;

    for (int p = 0; p < VkPatternModel::numPatterns; ++p)
        restored.rows[(size_t) p] = filled ((float) p / 16.0f);

    restored.live = filled (0.9f);
    restored.current = 2;
    restored.settings[3] = 0.75f;

    model.setValue (3, 0.25f);

    {
        const VkPatternModel::Scope hold (model, true);
        EXPECT_EQ (model.getNumBoundaries(), 0);

        std::thread host ([&] { model.markBoundary(); model.select (4); model.setSetting (1, 0.5f); model.markBoundary(); });
        host.join();
        model.install (restored);
        EXPECT_EQ (model.getState().current, 2);
        EXPECT_EQ (model.getNumBoundaries(), 0);
    }

    const VkPatternModel::Scope hold (model, true);
    ASSERT_EQ (model.getNumBoundaries(), 2);

    const auto& first = model.getBoundary (0);
    EXPECT_EQ (first.current, 2);
    EXPECT_EQ (first.live, filled (0.9f));
    EXPECT_EQ (first.settings[3], 0.75f);
    EXPECT_EQ (first.settings[1], 0.0f);

    const auto& second = model.getBoundary (1);
    EXPECT_EQ (second.current, 4);
    EXPECT_EQ (second.rows[2], filled (0.9f));   // the restored values, stored when left
    EXPECT_EQ (second.live, filled (4.0f / 16.0f));
    EXPECT_EQ (second.settings[1], 0.5f);
    EXPECT_EQ (second, model.getState());

    // Kept until cleared; marks beyond the storage are dropped.
    for (int i = 0; i < VkPatternModel::maxBoundaries + 3; ++i)
        model.markBoundary();

    EXPECT_EQ (model.getNumBoundaries(), VkPatternModel::maxBoundaries);
    model.clearBoundaries();
    EXPECT_EQ (model.getNumBoundaries(), 0);
}

TEST (PatternModel, AnOverflowingQueueBringsTheModelBackInLineWithTheParameters)
{
    RecordingOutputs out;
    VkPatternModel model (out, filled (0.5f));

    {
        const VkPatternModel::Scope hold (model, true);

        std::thread host ([&]
        {
            for (int i = 0; i < (int) VkPatternModel::queueCapacity + 100; ++i)
                model.setValue (1, 0.25f);

            model.select (6);   // lost: the queue is full
        });

        host.join();
        out.selected = 6;
    }

    const VkPatternModel::Scope hold (model, true);
    EXPECT_EQ (model.getState().current, 6);
    EXPECT_EQ (model.getState().rows[0][1], 0.25f);    // stored when left, with the values carried out
    EXPECT_EQ (model.getState().live, out.parameters);
    EXPECT_EQ (model.getState().live, filled (0.5f));   // pattern 6 recalled, no other pattern's values

    for (int p = 1; p < VkPatternModel::numPatterns; ++p)
        EXPECT_EQ (model.getState().rows[(size_t) p], filled (0.5f)) << p;
}

// Four threads give values while a fifth keeps taking the model: every value is carried out
// once, and each thread's in the order it gave them. Each thread keeps fewer than a quarter of
// the queue's capacity waiting, so that nothing is lost to an overflow.
TEST (PatternModel, ManyThreadsCommandsAreCarriedOutOnceEachInOrder)
{
    RecordingOutputs out;
    VkPatternModel model (out, filled (0.0f));
    constexpr int producers = 4, perProducer = 20000;
    std::atomic<bool> stop { false };

    std::thread holder ([&]
    {
        while (! stop.load())
        {
            const VkPatternModel::Scope hold (model, true);
            std::this_thread::yield();
        }
    });

    std::vector<std::thread> threads;
    // A command that is lost is never shown: its producer would wait for it for ever.
    std::array<int, producers> stalledAt {};

    for (int t = 0; t < producers; ++t)
        threads.emplace_back ([&model, &out, &stalledAt, t]
        {
            constexpr int inFlight = (int) VkPatternModel::queueCapacity / producers - 16;

            for (int i = 1; i <= perProducer; ++i)
            {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);

                while (i - out.shownCount[(size_t) t].load() > inFlight)
                {
                    if (std::chrono::steady_clock::now() > deadline)
                    {
                        stalledAt[(size_t) t] = i;
                        return;
                    }

                    std::this_thread::yield();
                }

                model.setValue (t, (float) i / perProducer);
            }
        });

    for (auto& t : threads)
        t.join();

    stop.store (true);
    holder.join();

    for (int t = 0; t < producers; ++t)
        ASSERT_EQ (stalledAt[(size_t) t], 0) << "thread " << t << " waited 5 s before value " << stalledAt[(size_t) t]
                                             << ": " << out.shownCount[(size_t) t].load() << " shown, a command was lost";

    const VkPatternModel::Scope hold (model, true);

    for (int t = 0; t < producers; ++t)
    {
        const auto& history = out.shown[(size_t) t];
        ASSERT_EQ ((int) history.size(), perProducer) << t;

        for (int i = 0; i < perProducer; ++i)
            ASSERT_EQ (history[(size_t) i], (float) (i + 1) / perProducer) << t << " " << i;

        EXPECT_EQ (model.getState().live[(size_t) t], 1.0f);
    }
}

// A value the parameter does not show already (a recall came between the parameter's change and
// its command) is shown silently, so it is announced like a recall; one the parameter shows is
// not.
TEST (PatternModel, AValueThatTheParameterDoesNotShowIsAnnounced)
{
    RecordingOutputs out;
    VkPatternModel model (out, filled (0.5f));

    {
        const VkPatternModel::Scope hold (model, true);
        model.select (3);
        model.takeValuesToAnnounce();

        std::thread host ([&] { model.setValue (1, 0.25f); model.setValue (2, 0.5f); });
        host.join();
    }

    const VkPatternModel::Scope hold (model, true);
    EXPECT_EQ (out.parameters[1], 0.25f);
    EXPECT_EQ (model.takeValuesToAnnounce(), juce::uint32 (1) << 1);
}
