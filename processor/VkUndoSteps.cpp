/*
 * The state is one atomic time of the last change, negative while no step is open, and a flag
 * summing up the gestures. Closing swaps -1 into that time, so a change racing with it is not
 * lost.
 */
#include "VkUndoSteps.h"

#include <algorithm>

VkUndoSteps::VkUndoSteps (const std::function<double()>& c) : clock (c) {}

double VkUndoSteps::now() const
{
    return clock != nullptr ? clock() : juce::Time::getMillisecondCounterHiRes();
}

bool VkUndoSteps::noteChange() noexcept
{
    const auto t = now();
    const auto last = lastChangeMs.exchange (t);
    // Last change at 100 ms: one at 149 joins the step, one at 150 closes it.
    return last >= 0.0 && t - last >= groupMs && ! gestureOpen.load();
}

bool VkUndoSteps::closeIfDue() noexcept
{
    if (gestureOpen.load())
        return false;

    auto last = lastChangeMs.load();

    if (last < 0.0 || now() - last < groupMs)
        return false;

    // A change that lands meanwhile keeps the step open for another 50 ms.
    return lastChangeMs.compare_exchange_strong (last, -1.0);
}

double VkUndoSteps::msUntilDue() const noexcept
{
    const auto last = lastChangeMs.load();

    if (last < 0.0 || gestureOpen.load())
        return -1.0;

    // Never negative when overdue, since -1 means there is nothing to wait for.
    return std::max (0.0, last + groupMs - now());
}

bool VkUndoSteps::gestureChanged (int parameterIndex, bool starting) noexcept
{
    if (! juce::isPositiveAndBelow (parameterIndex, (int) gestures.size()))
        return false;

    // The gesture of a drag that is open already carries its step on.
    const bool closes = starting && ! gestureOpen.load() && lastChangeMs.exchange (-1.0) >= 0.0;

    gestures[(size_t) parameterIndex] = starting;
    // Recomputed from every slot, as another parameter's gesture may outlast this one.
    gestureOpen = std::any_of (gestures.begin(), gestures.end(), [] (bool open) { return open; });
    return closes;
}

void VkUndoSteps::endAllGestures() noexcept
{
    // lastChangeMs stays, so an open step can still close by time.
    gestures.fill (false);
    gestureOpen = false;
}
