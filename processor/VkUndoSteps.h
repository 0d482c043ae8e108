#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <functional>

/** Where the steps of the undo history begin and end: the one place of the rule.

    Parameter changes that follow one another within 50 ms form one step. A step closes 50 ms
    after its last change, but never while a control of the editor holds a gesture open (a knob,
    number box or multi-slider drag): a drag is one step however long the pointer rests. A
    gesture's start begins a step of its own (the step open before it closes), unless another
    gesture is open already: a multi-slider drag hands its gesture from column to column, the
    next column's starting before the last one's ends, and the whole drag is one step however
    fast its events come.

    This class only decides; the parameter layer closes the step (VkParamBase: the whole state
    at the end of the step becomes an undo action), on the message thread. A step is closed in
    one of three ways:
    - by the next change, when it comes 50 ms or more after the last one (noteChange says so);
    - by the start of a gesture (gestureChanged says so);
    - by the message thread's poll, once the last change is 50 ms old (closeIfDue). So the poll
      must run while a step is open (isOpen), and the close is exact to one poll interval.

    Changes are noted on any thread; gestures on the message thread only. */
class VkUndoSteps
{
public:
    static constexpr double groupMs = 50.0;

    /** The clock, in milliseconds, read on any thread; the framework's high-resolution counter
        unless set. Tests set their own before any parameter changes. */
    explicit VkUndoSteps (const std::function<double()>& clock);

    /** Any thread: a change now. True when a step is open, its last change is 50 ms old or
        older and no gesture is open: the step closes before this change is recorded. */
    bool noteChange() noexcept;

    /** Message thread: true once when the open step's last change is 50 ms old and no gesture is
        open; the step counts as closed from then. */
    bool closeIfDue() noexcept;

    /** Milliseconds until the open step is due to close (0 when it is due), or -1 while no step
        is open or a gesture holds it: when the poll must come back. */
    double msUntilDue() const noexcept;

    /** No step open (after the constructor's initial values). */
    void reset() noexcept             { lastChangeMs = -1.0; }

    /** Whether a change has come since the step last closed. */
    bool isOpen() const noexcept      { return lastChangeMs.load() >= 0.0; }

    /** Message thread: a control began or ended a gesture on the parameter of this index. True
        when the open step closes here: a gesture starts while no other one is open. */
    bool gestureChanged (int parameterIndex, bool starting) noexcept;

    /** Message thread: the controls went away (an editor closed mid-drag never ends its
        gesture). */
    void endAllGestures() noexcept;

private:
    double now() const;

    const std::function<double()>& clock;
    std::atomic<double> lastChangeMs { -1.0 };
    std::array<bool, 64> gestures {};            // message thread only
    std::atomic<bool> gestureOpen { false };

    JUCE_DECLARE_NON_COPYABLE (VkUndoSteps)
};
