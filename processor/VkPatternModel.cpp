#include "VkPatternModel.h"

#include <cmath>
#include <thread>

namespace
{
    constexpr juce::uint32 allValues = (juce::uint32 (1) << VkPatternModel::numValues) - 1;

    int clampPattern (int pattern) noexcept
    {
        return juce::jlimit (0, VkPatternModel::numPatterns - 1, pattern);
    }

    float clampValue (float value) noexcept
    {
        return std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f;
    }
}

VkPatternModel::VkPatternModel (Outputs& o, const Row& initialValues)
    : outputs (o)
{
    for (auto& row : state.rows)
        row = initialValues;

    state.live = initialValues;

    for (std::size_t i = 0; i < queueCapacity; ++i)
        cells[i].sequence.store (i, std::memory_order_relaxed);
}

VkPatternModel::~VkPatternModel() = default;

//==============================================================================
void VkPatternModel::select (int pattern)
{
    submit ({ CommandType::select, (juce::int8) clampPattern (pattern), 0, 0.0f });
}

void VkPatternModel::setValue (int valueIndex, float normalised)
{
    if (juce::isPositiveAndBelow (valueIndex, numValues) && std::isfinite (normalised))
        submit ({ CommandType::value, (juce::int8) valueIndex, 0, normalised });
}

void VkPatternModel::paste (int source, int target)
{
    if (juce::isPositiveAndBelow (source, numPatterns) && juce::isPositiveAndBelow (target, numPatterns))
        submit ({ CommandType::paste, (juce::int8) source, (juce::int8) target, 0.0f });
}

void VkPatternModel::setSetting (int slot, float normalised)
{
    if (juce::isPositiveAndBelow (slot, numSettings) && std::isfinite (normalised))
        submit ({ CommandType::setting, (juce::int8) slot, 0, normalised });
}

void VkPatternModel::markBoundary()
{
    submit ({ CommandType::boundary, 0, 0, 0.0f });
}

void VkPatternModel::submit (const Command& command)
{
    // A full queue means the holder has been stuck for a thousand commands: the command is
    // dropped, and the holder brings the model back in line with the parameters.
    if (! push (command))
        overflowed.store (true);

    if (isHeldByThisThread())
    {
        drain();
        return;
    }

    if (tryAcquire())
        finishAndRelease();
}

//==============================================================================
VkPatternModel::Scope::Scope (VkPatternModel& m, bool wait)
    : model (m)
{
    if (model.isHeldByThisThread())
        return;

    if (wait)
        model.acquireWaiting();
    else if (! model.tryAcquire())
        return;

    acquired = true;
    model.drain();
}

VkPatternModel::Scope::~Scope()
{
    if (acquired)
        model.finishAndRelease();
}

bool VkPatternModel::isHeldByThisThread() const noexcept
{
    return owner.load() == juce::Thread::getCurrentThreadId();
}

bool VkPatternModel::tryAcquire() noexcept
{
    bool expected = false;

    if (! locked.compare_exchange_strong (expected, true))
        return false;

    owner.store (juce::Thread::getCurrentThreadId());
    return true;
}

void VkPatternModel::acquireWaiting() noexcept
{
    // Holders carry out commands and copy a few hundred numbers; the message thread holds the
    // model a little longer while it tells the parameter tree. Either is short.
    while (! tryAcquire())
        std::this_thread::yield();
}

void VkPatternModel::finishAndRelease()
{
    for (;;)
    {
        drain();
        outputs.beforeRelease();

        if (hasReadyCommand() || overflowed.load())
            continue;

        owner.store (nullptr);
        locked.store (false);

        // A command left after the last look, by a thread that then found the model taken, is
        // seen here (both sides use sequentially consistent operations); whoever gets the model
        // now carries it out.
        if (! (hasReadyCommand() || overflowed.load()) || ! tryAcquire())
            return;
    }
}

void VkPatternModel::drain() noexcept
{
    Command command;

    while (pop (command))
        execute (command);

    if (overflowed.exchange (false))
        resynchronise();
}

//==============================================================================
bool VkPatternModel::push (const Command& command) noexcept
{
    auto position = enqueuePosition.load (std::memory_order_relaxed);

    for (;;)
    {
        auto& cell = cells[position % queueCapacity];
        const auto sequence = cell.sequence.load (std::memory_order_acquire);
        const auto difference = (std::ptrdiff_t) sequence - (std::ptrdiff_t) position;

        if (difference == 0)
        {
            if (enqueuePosition.compare_exchange_weak (position, position + 1, std::memory_order_relaxed))
            {
                cell.command = command;
                cell.sequence.store (position + 1);   // sequentially consistent: see finishAndRelease
                return true;
            }
        }
        else if (difference < 0)
        {
            return false;
        }
        else
        {
            position = enqueuePosition.load (std::memory_order_relaxed);
        }
    }
}

bool VkPatternModel::pop (Command& command) noexcept
{
    // Only the holder pops, so there is one reader at a time.
    const auto position = dequeuePosition.load (std::memory_order_relaxed);
    auto& cell = cells[position % queueCapacity];

    if (cell.sequence.load (std::memory_order_acquire) != position + 1)
        return false;   // empty, or a writer has claimed the cell but not filled it yet

    command = cell.command;
    dequeuePosition.store (position + 1, std::memory_order_relaxed);
    cell.sequence.store (position + queueCapacity, std::memory_order_release);
    return true;
}

bool VkPatternModel::hasReadyCommand() const noexcept
{
    const auto position = dequeuePosition.load();
    return cells[position % queueCapacity].sequence.load() == position + 1;
}

//==============================================================================
void VkPatternModel::execute (const Command& command) noexcept
{
    switch (command.type)
    {
        case CommandType::select:   doSelect (command.a); break;
        case CommandType::value:    doSetValue (command.a, command.value); break;
        case CommandType::paste:    doPaste (command.a, command.b); break;
        case CommandType::setting:  state.settings[(std::size_t) command.a] = clampValue (command.value); break;
        case CommandType::boundary: doMarkBoundary(); break;
        default:                    break;
    }
}

void VkPatternModel::doSelect (int pattern) noexcept
{
    pattern = clampPattern (pattern);

    if (pattern == state.current)
        return;

    const int left = state.current;
    state.rows[(std::size_t) left] = state.live;
    state.current = pattern;
    showLive (state.rows[(std::size_t) pattern]);

    writeRecords (left, state.rows[(std::size_t) left]);
    writeRecords (pattern, state.live);
    ++revision;
}

void VkPatternModel::doSetValue (int valueIndex, float normalised) noexcept
{
    // The parameter usually holds the value already; if a recall came in between, the change
    // (given after it) wins and the parameter shows it again, silently: then it is announced.
    const auto k = (std::size_t) valueIndex;
    const auto shownBefore = outputs.parameterValue (valueIndex);
    state.live[k] = outputs.showValue (valueIndex, clampValue (normalised));
    outputs.writeRecord (state.current, valueIndex, state.live[k]);

    if (state.live[k] != shownBefore)
        toAnnounce.fetch_or (juce::uint32 (1) << valueIndex);
}

void VkPatternModel::doPaste (int source, int target) noexcept
{
    const auto values = source == state.current ? state.live : state.rows[(std::size_t) source];
    state.rows[(std::size_t) target] = values;

    if (target == state.current)
        showLive (values);

    writeRecords (target, target == state.current ? state.live : values);
    ++revision;
}

void VkPatternModel::doMarkBoundary() noexcept
{
    // A copy into storage made beforehand: the holder may be the audio thread.
    if (numBoundaries < maxBoundaries)
        boundaries[(std::size_t) numBoundaries++] = state;
}

void VkPatternModel::install (const State& newState) noexcept
{
    for (int p = 0; p < numPatterns; ++p)
        for (int k = 0; k < numValues; ++k)
            state.rows[(std::size_t) p][(std::size_t) k] = clampValue (newState.rows[(std::size_t) p][(std::size_t) k]);

    state.current = clampPattern (newState.current);

    Row live;

    for (int k = 0; k < numValues; ++k)
        live[(std::size_t) k] = clampValue (newState.live[(std::size_t) k]);

    showLive (live);

    for (int s = 0; s < numSettings; ++s)
        state.settings[(std::size_t) s] = clampValue (newState.settings[(std::size_t) s]);

    for (int p = 0; p < numPatterns; ++p)
        writeRecords (p, p == state.current ? state.live : state.rows[(std::size_t) p]);

    ++revision;
}

void VkPatternModel::resynchronise() noexcept
{
    // Commands were lost. Select what the parameter selects, then take over what the
    // parameters show: host edits may be lost, but no pattern takes another's values.
    doSelect (outputs.selectedPattern());

    Row shown;

    for (int k = 0; k < numValues; ++k)
        shown[(std::size_t) k] = outputs.parameterValue (k);

    state.live = shown;

    for (int s = 0; s < numSettings; ++s)
        state.settings[(std::size_t) s] = clampValue (outputs.settingValue (s));

    writeRecords (state.current, state.live);
    ++revision;
}

void VkPatternModel::showLive (const Row& values) noexcept
{
    for (int k = 0; k < numValues; ++k)
        state.live[(std::size_t) k] = outputs.showValue (k, values[(std::size_t) k]);

    toAnnounce.fetch_or (allValues);
}

void VkPatternModel::writeRecords (int pattern, const Row& values) noexcept
{
    for (int k = 0; k < numValues; ++k)
        outputs.writeRecord (pattern, k, values[(std::size_t) k]);
}
