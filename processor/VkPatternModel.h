#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstddef>

/** The twelve REZA pattern snapshots, the values of the pattern being played and the other
    parameters' values, in one place: the one source of truth that the REZA parameters, the
    unit's twelve pattern records, the snapshot tree the editor sees, the saved state and the
    undo history all follow.

    Every change is a small command (select a pattern, a value of the current pattern, another
    parameter's value, a paste, a mark where an undo step ends). Commands are carried out one at
    a time, in the order they were given, by whichever thread holds the model. A thread that
    finds the model free takes it and carries out its own command and any that wait; a thread
    that finds it taken leaves its command in a lock-free queue and returns at once, and the
    holder carries the command out before it lets go. So a host's audio thread never waits and
    never allocates here, and a pattern change always stores the values of the pattern actually
    left and recalls into the pattern actually selected, however the threads interleave.

    Carrying out a command touches only the model, the parameters' values (set silently, as
    atomics) and the unit's records (atomics); it calls into nothing that could block (a mark
    for the undo history copies the state into storage kept for it). Telling the parameters'
    listeners about values set silently is left to the owner, which does it while it holds the
    model (takeValuesToAnnounce).

    The snapshots are stored when a pattern is left: `rows` holds every pattern's values as they
    were when it was last left (or restored), `live` the current pattern's values as its
    parameters show them. */
class VkPatternModel
{
public:
    static constexpr int numPatterns = 12;
    static constexpr int numValues = 29;   // the REZA parameters, in table order

    static constexpr int numSettings = 28;   // the parameters outside the snapshots, but the pattern

    /** Normalised values of one pattern. */
    using Row = std::array<float, numValues>;
    using Rows = std::array<Row, numPatterns>;

    /** Normalised values of the other parameters, in slots that the owner assigns. */
    using Settings = std::array<float, numSettings>;

    /** One consistent picture of the patterns and the parameters. */
    struct State
    {
        Rows rows {};           // the stored snapshots
        Row live {};            // the current pattern's values, as its parameters show them
        int current = 0;        // the current pattern, 0..11
        Settings settings {};   // the other parameters, as their last changes gave them

        bool operator== (const State& other) const noexcept
        {
            return current == other.current && live == other.live && rows == other.rows && settings == other.settings;
        }

        bool operator!= (const State& other) const noexcept   { return ! operator== (other); }
    };

    /** Where the model's changes show. showValue and writeRecord are called by the thread that
        holds the model, which may be the audio thread: they must neither block nor allocate. */
    class Outputs
    {
    public:
        virtual ~Outputs() = default;

        /** Sets the parameter of value index k to a normalised value without telling anybody;
            returns the normalised value the parameter took (stepped ones round). */
        virtual float showValue (int valueIndex, float normalised) noexcept = 0;

        /** Writes a normalised value into the unit's record of a pattern. */
        virtual void writeRecord (int pattern, int valueIndex, float normalised) noexcept = 0;

        /** The pattern the "pattern_snapshot" parameter selects, and a REZA parameter's value:
            what the model resynchronises from after its queue overflowed. */
        virtual int selectedPattern() const noexcept = 0;
        virtual float parameterValue (int valueIndex) const noexcept = 0;
        virtual float settingValue (int slot) const noexcept = 0;

        /** Called by the holder before it lets go of the model, after it carried out commands;
            commands given meanwhile on the same thread are carried out at once. */
        virtual void beforeRelease() {}
    };

    /** Starts with every pattern at the given values, pattern 0 current, the settings at 0. */
    VkPatternModel (Outputs& outputs, const Row& initialValues);
    ~VkPatternModel();

    // Commands, from any thread. They never wait and never allocate; they are carried out at
    // once when the model is free or held by the calling thread, else by the holder.

    /** Stores the current values into the current pattern's snapshot and recalls `pattern`'s
        snapshot into the values (nothing when it is already current). */
    void select (int pattern);

    /** A new normalised value of the current pattern's value index k. */
    void setValue (int valueIndex, float normalised);

    /** Copies pattern source's values into pattern target (recalling them when target is
        current). */
    void paste (int source, int target);

    /** A new normalised value of the setting in this slot (0..numSettings - 1). */
    void setSetting (int slot, float normalised);

    /** An undo step ends here: the model as it stands once every command given before this one
        has been carried out is kept for the undo history (boundary). */
    void markBoundary();

    /** Holds the model for a scope: carries out waiting commands on entry, and before it lets
        go. With `wait` false it only tries, and does nothing when another thread holds the
        model. Nested scopes on a thread that holds the model do nothing. Waiting is for threads
        that may wait (never the audio thread), and never while holding a lock the holder may
        need. */
    class Scope
    {
    public:
        Scope (VkPatternModel& model, bool wait);
        ~Scope();

        /** Whether this scope took the model (not an outer scope of this thread). */
        bool acquiredHere() const noexcept   { return acquired; }

    private:
        VkPatternModel& model;
        bool acquired = false;

        JUCE_DECLARE_NON_COPYABLE (Scope)
    };

    // While the calling thread holds the model:

    /** The model as it stands. */
    const State& getState() const noexcept          { return state; }

    /** Replaces everything (a restore, an undo). Values outside 0..1 are clamped. */
    void install (const State& newState) noexcept;

    /** The pictures kept at step ends (markBoundary) since they were last cleared, oldest
        first. At most maxBoundaries are kept: a mark that finds them all taken is dropped, and
        its step then joins the next one. */
    static constexpr int maxBoundaries = 8;
    int getNumBoundaries() const noexcept                 { return numBoundaries; }
    const State& getBoundary (int index) const noexcept   { return boundaries[(std::size_t) index]; }
    void clearBoundaries() noexcept                       { numBoundaries = 0; }

    /** The value indices (bit k for index k) shown silently since the last call. */
    juce::uint32 takeValuesToAnnounce() noexcept    { return toAnnounce.exchange (0); }

    /** Changes whenever the snapshots or the current pattern change. */
    juce::uint32 getRevision() const noexcept       { return revision; }

    /** Whether the calling thread holds the model. */
    bool isHeldByThisThread() const noexcept;

    /** Capacity of the queue of commands left for the holder. */
    static constexpr std::size_t queueCapacity = 1024;

private:
    enum class CommandType : juce::uint8 { select, value, paste, setting, boundary };

    struct Command
    {
        CommandType type = CommandType::value;
        juce::int8 a = 0;
        juce::int8 b = 0;
        float value = 0.0f;
    };

    // A bounded lock-free queue for many producers (after Dmitry Vyukov's): every cell carries a
    // sequence number that says whether it is free for the writer or ready for the reader.
    struct Cell
    {
        std::atomic<std::size_t> sequence { 0 };
        Command command;
    };

    void submit (const Command& command);
    bool push (const Command& command) noexcept;
    bool pop (Command& command) noexcept;
    bool hasReadyCommand() const noexcept;

    bool tryAcquire() noexcept;
    void acquireWaiting() noexcept;
    void finishAndRelease();
    void drain() noexcept;
    void resynchronise() noexcept;

    void execute (const Command& command) noexcept;
    void doSelect (int pattern) noexcept;
    void doSetValue (int valueIndex, float normalised) noexcept;
    void doPaste (int source, int target) noexcept;
    void doMarkBoundary() noexcept;
    void writeRecords (int pattern, const Row& values) noexcept;
    void showLive (const Row& values) noexcept;

    Outputs& outputs;
    State state;
    juce::uint32 revision = 0;
    std::atomic<juce::uint32> toAnnounce { 0 };
    std::array<State, maxBoundaries> boundaries {};   // the holder's
    int numBoundaries = 0;                             // the holder's

    std::atomic<bool> locked { false };
    std::atomic<juce::Thread::ThreadID> owner { nullptr };
    std::atomic<bool> overflowed { false };

    std::array<Cell, queueCapacity> cells;
    std::atomic<std::size_t> enqueuePosition { 0 };
    std::atomic<std::size_t> dequeuePosition { 0 };

    JUCE_DECLARE_NON_COPYABLE (VkPatternModel)
};
