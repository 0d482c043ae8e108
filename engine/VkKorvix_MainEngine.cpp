/*
 * Turns the host's transport into a sixteen-step clock and lets the REZA unit play notes on it.
 * Parameter changes land in atomics or in the unit; generateBlock picks them up on the audio
 * thread, takes tempo and position from the play head, and has runClock find the samples where
 * steps fire. The firing, chain pattern and scale tables then go to rezaUnit.processStep, which
 * shares the queue of held notes with the engine so that stop, restart and mute can end them. Step
 * and chain position return to the display through atomics and a dirty flag. Buffers are sized in
 * prepareToPlay, before blocks run.
 */
#include "VkKorvix_MainEngine.h"

#include "VkClockTable.h"
#include "VkParamTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
    // Phases within this distance of a cycle end count as lying on it, and a swing wait within
    // it of its goal as complete: the clock then agrees with exact arithmetic where a boundary
    // falls exactly on a sample (integer-length cycles, swing waits of whole samples).
    constexpr double boundaryTolerance = 1.0e-11;

    // A phase of exactly 1.0 maps to step 15.
    constexpr double stepScale = 15.9999;

    // Differences between the reported and the expected host position up to this many quarter
    // notes are rounding of the host's position (jitter); larger ones are a relocation.
    constexpr double relocationTolerance = 0.02;

    constexpr int displayIntervalMs = 20;
    // Starting size of the modulation buffer and of the announced block; prepareToPlay only grows
    // from here.
    constexpr int minMaxBlock = 512;

    constexpr int chainerSpeedSteps[] = { 4, 8, 16, 32, 48, 64 };

    int clampedInt (float value, int lo, int hi) noexcept
    {
        // Limited while still a float, because converting a float outside int's range is
        // undefined. The cast then truncates: 11.9 becomes 11. NaN has to be kept out by the
        // caller.
        return (int) juce::jlimit ((float) lo, (float) hi, value);
    }

    // The % operator keeps the sign of its left side: -1 % 16 is -1, which becomes 15 here.
    int positiveMod (int value, int divisor) noexcept
    {
        const int r = value % divisor;
        return r < 0 ? r + divisor : r;
    }

    // Cycle x 16 + step index of a block-local phase u (> 0). A phase is in (0, 1] within its
    // cycle: it wraps only once it is strictly beyond the cycle's end.
    std::int64_t absoluteStep (double u) noexcept
    {
        // Ceil minus one puts an exact end into the cycle it closes: u = 1.0 gives cycle 0, p =
        // 1.0 and step 15, while u = 1.25 gives cycle 1. A u below the tolerance belongs to cycle
        // -1, so the result can be -1.
        const double cycle = std::ceil (u - boundaryTolerance) - 1.0;
        const double p = u - cycle;
        const int s = juce::jlimit (0, 15, (int) std::floor (p * stepScale));
        return (std::int64_t) cycle * 16 + s;
    }

    // The phase at which the step after absolute step a begins.
    double nextBoundary (std::int64_t a) noexcept
    {
        // Division rounding down, for negative steps too: a = -1 gives cycle -1 and s = 15. Plain
        // division would give cycle 0 and s = -1.
        const std::int64_t cycle = a >= 0 ? a / 16 : -((-a + 15) / 16);
        const int s = (int) (a - cycle * 16);

        if (s < 15)
            return (double) cycle + (double) (s + 1) / stepScale;

        // The last step reaches to the cycle's end plus the same tolerance absoluteStep uses; the
        // two must agree or nextChange would look for the change in the wrong place.
        return (double) cycle + 1.0 + boundaryTolerance;
    }

    void writeNoteOff (juce::MidiBuffer& midi, int note, int channel, int sample) noexcept
    {
        // Channels count from 1 in the engine and from 0 in the status byte, so channel 1 gives
        // 0x80.
        const juce::uint8 bytes[] = { (juce::uint8) (0x80 | juce::jlimit (0, 15, channel - 1)),
                                      (juce::uint8) (note & 0x7f),
                                      0 };
        midi.addEvent (bytes, 3, sample);
    }
}

// The clock of one block: the rates and the start phase the block runs with.
struct VkKorvix_MainEngine::BlockClock
{
    double startPhase = 0.0;   // fractional cycle position at the block's start
    double cycleRate = 0.0;
    double stepRate = 0.0;

    double phaseAt (int sample) const noexcept
    {
        // The phase at the end of the sample, hence the + 1. With a cycle of 96000 samples started
        // at phase 0, sample 95999 reaches exactly 1.0 and is still step 15; sample 96000 opens
        // the next cycle.
        return startPhase + (double) (sample + 1) * cycleRate;
    }

    // The first sample after `from` whose step differs from absolute step a, or numSamples.
    int nextChange (int from, std::int64_t a, int numSamples) const noexcept
    {
        // Solves phaseAt for the boundary, in samples. The result is compared as a double before
        // the cast below, since at slow rates it can be too large for an int.
        const double target = (nextBoundary (a) - startPhase) / cycleRate;
        int j = numSamples;

        if (target < (double) numSamples)
            j = juce::jmax (from + 1, (int) std::ceil (target) - 1);

        // Rounding can put the estimate a sample off, so it is checked against absoluteStep
        // itself: back while the sample before has already changed, then forward while the step is
        // the same. The result stays above `from`, so runClock's loop moves on.
        while (j > from + 1 && absoluteStep (phaseAt (j - 1)) != a)
            --j;

        while (j < numSamples && absoluteStep (phaseAt (j)) == a)
            ++j;

        return j;
    }
};

void VkKorvix_MainEngine::reserveMidiBuffer (juce::MidiBuffer& midi)
{
    // Makes room ahead of time so that adding events during a block need not allocate; call it
    // outside the audio thread.
    midi.ensureSize ((std::size_t) maxMidiBytesPerBlock);
}

VkKorvix_MainEngine::VkKorvix_MainEngine()
    : playedStepValue (juce::var (0)),
      chainPositionValue (juce::var (0))
{
    for (auto& step : chainSteps)
        step.store (0);

    recomputeRates();
    // Has to run before initialise, which hands sampleRate to the clock and the unit.
    resetSampleRate();
    initialise();

    // A JUCE timer needs the message manager. Where there is none the engine still generates, but
    // the display values move only when publishDisplayValues is called.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        startTimer (displayIntervalMs);
}

VkKorvix_MainEngine::~VkKorvix_MainEngine()
{
    stopTimer();
}

void VkKorvix_MainEngine::resetSampleRate()
{
    // The base class reports 0 until it has been given a rate, hence the fallback.
    const double baseRate = getSampleRate();
    sampleRate = baseRate > 0.0 ? baseRate : 44100.0;
    blockSize = minMaxBlock;
    heldNotes.clear();
}

void VkKorvix_MainEngine::initialise()
{
    scaleTables = std::make_unique<VkScaleNoteTables>();
    modBuffer.setSize (4, minMaxBlock);
    modBuffer.clear();
    setClockSampleRate (sampleRate);
    playedStepValue = 0;
    modRouting = { 0, 0, 0, 0 };
}

void VkKorvix_MainEngine::setClockSampleRate (double newRate)
{
    // Rates are divided by this value, so zero, negative and non-finite input is replaced.
    clockSampleRate.store (std::isfinite (newRate) && newRate > 0.0 ? newRate : 44100.0);
    recomputeRates();
    rezaUnit.setSampleRate (clockSampleRate.load());
}

void VkKorvix_MainEngine::recomputeRates() noexcept
{
    // Callers store their new input before coming here. A loop already running on the other thread
    // then sees the count move and goes round again with that input.
    ++rateGeneration;

    // The tempo changes on the audio thread and the clock index on the parameter thread;
    // recompute until no input changed meanwhile, so the last store matches the latest inputs.
    for (;;)
    {
        const unsigned generation = rateGeneration.load();
        const double t = juce::jlimit (VkClock::minTempo, VkClock::maxTempo, clockTempo.load());
        const double rate = clockSampleRate.load();
        const double steps = VkClock::stepRate (t, rate, clockIndex.load());

        // At 48 kHz, 120 bpm and clock 1/16 this gives 24000 samples per beat, 1/6000 step per
        // sample and 1/96000 cycle per sample.
        samplesPerBeat.store (rate * 60.0 / t);
        stepRate.store (steps);
        cycleRate.store (steps * 0.0625);

        if (rateGeneration.load() == generation)
            break;
    }
}

void VkKorvix_MainEngine::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    if (newSampleRate != sampleRate)
    {
        sampleRate = newSampleRate;
        setClockSampleRate (newSampleRate);
    }

    if (maximumExpectedSamplesPerBlock > blockSize)
    {
        // The buffer is capped while blockSize takes the full announced figure, so the two can
        // differ.
        const int bufferSamples = juce::jmin (maximumExpectedSamplesPerBlock, maxModBufferSamples);

        if (bufferSamples > modBuffer.getNumSamples())
        {
            modBuffer.setSize (4, bufferSamples);
            // A resized buffer's contents are undefined until cleared.
            modBuffer.clear();
        }

        blockSize = maximumExpectedSamplesPerBlock;
    }

    setPlayConfigDetails (2, 2, sampleRate, maximumExpectedSamplesPerBlock);
}

void VkKorvix_MainEngine::reset() {}

void VkKorvix_MainEngine::setParameterById (const juce::String& id, float value)
{
    setParameterByIndex (VkParams::indexOf (id), value);
}

void VkKorvix_MainEngine::setParameterByIndex (int index, float value) noexcept
{
    // Limiting does not stop a NaN, and casting one to int is undefined.
    if (! std::isfinite (value))
        return;

    if (index >= VkParams::firstRezaIndex && index < VkParams::firstRezaIndex + VkParams::rezaCount)
    {
        // Goes to the pattern selected at this moment, so patternSnapshot must be set before the
        // values meant for that pattern.
        rezaUnit.setPatternValue (shared.sharedPatternIndex.load(), index - VkParams::firstRezaIndex, value);
        return;
    }

    if (index >= VkParams::chainerStep1 && index < VkParams::chainerStep1 + 16)
    {
        chainSteps[(std::size_t) (index - VkParams::chainerStep1)].store (clampedInt (value, 0, 11));
        return;
    }

    switch (index)
    {
        case VkParams::seqType:
        {
            const int type = clampedInt (value, 0, 4);

            // Held notes belong to the audio thread, so a change of type only raises a flag;
            // generateBlock ends the notes when the next step fires.
            if (seqType.exchange (type) != type)
                noteOffPending.store (true);

            break;
        }

        case VkParams::patternSnapshot:
            shared.sharedPatternIndex.store (clampedInt (value, 0, 11));
            break;

        case VkParams::globalOct:
            // Six settings, an octave apart: 0 gives -24, 2 gives 0 and 5 gives +36 semitones.
            shared.sharedOctaveOffset.store (clampedInt (value, 0, 5) * 12 - 24);
            break;

        case VkParams::globalTranspose:
            shared.sharedTranspose.store (clampedInt (value, 0, 24) - 12);
            break;

        case VkParams::globalSwing:
        {
            const double v = juce::jlimit (0.0, 1.0, (double) value);
            // Swing in steps, with finer control at the low end: 0.5 gives 0.2 and 1.0 gives 0.8.
            // Staying below 1 lets a delayed step start before the next one is due.
            swing.store (v * v * 0.8);
            break;
        }

        case VkParams::globalRoot:
            root.store (clampedInt (value, 0, 12));
            break;

        case VkParams::globalScale:
            scale.store (clampedInt (value, 0, VkScaleNoteTables::numScales - 1));
            break;

        case VkParams::chainerOnOff:
            chainerOn.store (value > 0.0f);

            if (value <= 0.0f)
            {
                publishChainPosition (0);
                // No slot has index -1, so the first block after switching on publishes its
                // position even if that is slot 0.
                lastChainIndex.store (-1);
            }

            break;

        case VkParams::chainerSize:
            chainerSize.store (clampedInt (value, 0, 15) + 1);
            break;

        case VkParams::chainerSpeed:
            // The number of fired steps a chain slot lasts; setting 1 gives 8.
            chainSpeedSteps.store (chainerSpeedSteps[clampedInt (value, 0, 2)]);
            break;

        case VkParams::midiMute:
            midiMute.store (value > 0.0f);
            break;

        case VkParams::globalClock:
        {
            const int clock = clampedInt (value, 0, VkClock::numRows - 1);
            // Stored before recomputeRates, which reads it. The cycle count restarts because it
            // was counted in the old division.
            clockIndex.store (clock);
            recomputeRates();
            cycleCount.store (0);
            rezaUnit.setClockIndex (clock);
            break;
        }

        default:
            break;
    }
}

void VkKorvix_MainEngine::setPatternParameterById (int patternIndex, const juce::String& id, float value)
{
    // Writes to the pattern named by the caller, whichever one is selected, unlike
    // setParameterByIndex.
    rezaUnit.setPatternParameterById (patternIndex, id, value);
}

void VkKorvix_MainEngine::setPatternValue (int patternIndex, int valueIndex, float value) noexcept
{
    rezaUnit.setPatternValue (patternIndex, valueIndex, value);
}

int VkKorvix_MainEngine::getChainStep (int index) const noexcept
{
    return chainSteps[(std::size_t) juce::jlimit (0, 15, index)].load();
}

void VkKorvix_MainEngine::publishChainPosition (int index) noexcept
{
    // The value is stored before the flag is raised, and publishDisplayValues lowers the flag
    // before it reads. A value arriving in between raises the flag again and is shown at the next
    // pass.
    publishedChainPosition.store (index);
    displayDirty.store (true);
}

void VkKorvix_MainEngine::publishPlayedStep (int step) noexcept
{
    publishedPlayedStep.store (step);
    displayDirty.store (true);
}

void VkKorvix_MainEngine::publishDisplayValues()
{
    if (! displayDirty.exchange (false))
        return;

    // A juce::Value notifies its listeners only when the number differs from what it holds.
    playedStepValue = publishedPlayedStep.load();
    chainPositionValue = publishedChainPosition.load();
}

void VkKorvix_MainEngine::leaveDisplayToOwner()
{
    // From here on the owner has to call publishDisplayValues itself.
    stopTimer();
}

void VkKorvix_MainEngine::timerCallback()
{
    publishDisplayValues();
}

void VkKorvix_MainEngine::flushHeldNotes (juce::MidiBuffer& midi) noexcept
{
    while (! heldNotes.isEmpty())
    {
        // A copy, because pop gives the front slot up for reuse.
        const auto note = heldNotes.front();
        writeNoteOff (midi, note.note, note.channel, 0);
        heldNotes.pop();
    }
}

void VkKorvix_MainEngine::dropNoteOns (juce::MidiBuffer& midi) noexcept
{
    int count = 0;

    for (const auto meta : midi)
    {
        // A note-on with velocity 0 is a note-off by the MIDI standard and is kept: 90 3C 64 goes,
        // 90 3C 00 and 80 3C 00 stay.
        const bool noteOn = meta.numBytes == 3 && (meta.data[0] & 0xf0) == 0x90 && meta.data[2] != 0;

        // Messages longer than three bytes do not fit a kept entry and are dropped too, as is
        // whatever comes after the fixed store is full; this avoids allocating on the audio
        // thread.
        if (noteOn || meta.numBytes > 3 || count == (int) keptEvents.size())
            continue;

        auto& e = keptEvents[(std::size_t) count++];
        e.sample = meta.samplePosition;
        e.size = meta.numBytes;

        for (int b = 0; b < meta.numBytes; ++b)
            e.bytes[b] = meta.data[b];
    }

    midi.clear();

    for (int i = 0; i < count; ++i)
    {
        const auto& e = keptEvents[(std::size_t) i];
        midi.addEvent (e.bytes, e.size, e.sample);
    }
}

void VkKorvix_MainEngine::generateBlock (juce::AudioBuffer<float>&, juce::MidiBuffer& midi, int numSamples)
{
    midi.clear();

    if (numSamples < 1)
        return;

    // 1. A block larger than announced grows nothing: the modulation buffer was sized outside
    //    the audio thread, and the unit reads it only where it has samples.
    if (numSamples > blockSize)
        blockSize = numSamples;

    // 3. Tempo.
    juce::Optional<juce::AudioPlayHead::PositionInfo> info;

    if (auto* head = getPlayHead())
        info = head->getPosition();

    if (info.hasValue())
    {
        // A missing, non-finite or non-positive tempo leaves the last good one in force, and the
        // rates are recomputed only on a real change.
        if (const auto bpm = info->getBpm(); bpm.hasValue() && std::isfinite (*bpm) && *bpm > 0.0 && *bpm != tempo)
        {
            tempo = *bpm;
            clockTempo.store (*bpm);
            recomputeRates();
            rezaUnit.setTempo (*bpm);
        }
    }

    // 4. Play state.
    bool playing = false;
    bool fired = false;
    int firedSample = 0;
    int stepPosition = 0;

    const auto ppq = info.hasValue() ? info->getPpqPosition() : juce::Optional<double>();

    if (! info.hasValue() || ! info->getIsPlaying() || ! ppq.hasValue() || ! std::isfinite (*ppq))
    {
        // A missing or unusable position counts as a stop. The flags wait for the next start:
        // restart the clock, check the start sync again and end old notes at the first step fired.
        restartPending = true;
        syncPending = true;
        noteOffPending.store (true);
        clockRan = false;
    }
    else if (*ppq >= 0.0)
    {
        const double position = *ppq;
        playing = true;
        bool discontinuous = false;

        // 4a. Restart.
        if (restartPending)
        {
            restartPending = false;
            phase = 0.0;
            // With -1 the first step fires whatever its index and does not count as a wrap into a
            // new cycle.
            lastStepIndex = -1;
            cycleCount.store (0);
            chainPosition = 0;
            chainCounter = -1;
            swingAccumulator = 0.0;
            clockRan = false;
            discontinuous = true;
        }

        // 4b. Start sync.
        if (startSync.load())
        {
            const double f = position - std::floor (position);

            if (syncPending)
            {
                syncPending = false;
                // A start within the first 0.3 of a beat plays at once. Position 4.2 starts
                // immediately; 4.6 stays silent until a block begins within the first tenth of a
                // beat, such as at 5.05.
                synced = f < 0.3;
                playing = synced;
            }
            else if (! synced)
            {
                synced = f < 0.1;
                playing = synced;
            }
        }

        if (playing)
        {
            const int index = clockIndex.load();
            const double hostSamplesPerBeat = clockSampleRate.load() * 60.0 / tempo;

            // A new clock division: the old step index belongs to another grid.
            if (index != ratesClockIndex)
            {
                if (ratesClockIndex >= 0)
                {
                    cycleCount.store (0);
                    swingAccumulator = 0.0;
                    discontinuous = true;
                }

                ratesClockIndex = index;
            }

            // 4c. Jump back, or any other relocation of the host.
            if (clockRan)
            {
                if (position < expectedPosition - relocationTolerance)
                {
                    // Going back restarts the cycle count, while the forward jump below keeps it.
                    // Both drop the swing wait, which belonged to the step that was left.
                    cycleCount.store (0);
                    swingAccumulator = 0.0;
                    discontinuous = true;
                }
                else if (position > expectedPosition + relocationTolerance)
                {
                    swingAccumulator = 0.0;
                    discontinuous = true;
                }
            }
            else if (lastPosition > position)
            {
                cycleCount.store (0);
                swingAccumulator = 0.0;
                discontinuous = true;
            }

            // 4d. Phase from the host.
            const auto& row = VkClock::row (index);
            // Position in cycles since the song's start, taken afresh from the host each block so
            // that rounding never builds up. At clock 1/16, beat 5 gives 5 / 4 = 1.25, a phase of
            // 0.25.
            const double x = position * row.factor / (4.0 * row.bars);
            phase = std::isfinite (x) ? x - std::floor (x) : 0.0;

            // 4e.
            lastPosition = position;
            wasPlaying = true;
            // Two stopped blocks use this up: the first takes it to 1, the second sends the
            // note-offs for all 128 notes.
            stopCountdown = 2;

            // 4f. Chain counter realignment.
            chainCounter = lastStepIndex % juce::jmax (1, chainSpeedSteps.load());

            // 4g.
            runClock (numSamples, discontinuous, fired, firedSample, stepPosition);

            // Where the host should be at the next block, for the relocation test: 512 samples at
            // 24000 per beat add about 0.0213.
            expectedPosition = position + (double) numSamples / hostSamplesPerBeat;
            clockRan = true;
        }
        else
        {
            clockRan = false;
        }
    }
    else
    {
        // A position before zero plays nothing, yet raises no restart flags; the stop handling
        // below still applies.
        clockRan = false;
    }

    // 5. Chain.
    int chainPattern = -1;
    // chainPosition only counts up while the clock runs; the remainder wraps it. With size 4,
    // position 6 is slot 2.
    const int chainIndex = playing ? positiveMod (chainPosition, juce::jlimit (1, 16, chainerSize.load())) : 0;

    if (chainerOn.load())
    {
        chainPattern = juce::jlimit (0, 11, chainSteps[(std::size_t) chainIndex].load());

        if (chainIndex != lastChainIndex.load())
        {
            lastChainIndex.store (chainIndex);
            publishChainPosition (chainIndex);
        }
    }

    // 6. Note restart after a stop or a change of sequencer type.
    if (fired && noteOffPending.exchange (false))
    {
        // `fired` is tested first, so the request survives blocks without a step. The old notes
        // are ended before the unit writes this block's new ones.
        rezaUnit.requestRetrigger (1.0f);
        flushHeldNotes (midi);
    }

    // 7. Scale.
    const int blockRoot = root.load(), blockScale = scale.load();

    // The maps are rebuilt only on a change, and before the unit reads them.
    if (scaleTables->rootNote != blockRoot || scaleTables->scaleIndex != blockScale)
    {
        scaleTables->rootNote = blockRoot;
        scaleTables->scaleIndex = blockScale;
        scaleTables->rebuildNoteMaps();
    }

    // 8. The unit.
    rezaUnit.processStep (midi, modBuffer, modRouting, stepPosition, firedSample, fired, chainPattern,
                          1, playing, heldNotes, *scaleTables, numSamples);

    // 9. Played step.
    if (fired)
        publishPlayedStep (stepPosition);

    // 10. Stop.
    if (! playing)
    {
        publishPlayedStep (stepPosition);
        flushHeldNotes (midi);

        if (wasPlaying)
        {
            const int before = stopCountdown--;

            if (before <= 1)
            {
                wasPlaying = false;

                // Covers notes on channel 1 that are not in the queue of held notes.
                for (int note = 0; note < 128; ++note)
                    writeNoteOff (midi, note, 1, 0);
            }
        }
    }

    // 11. Mute: the block's note-ons go, its note-offs stay, and every held note is ended.
    if (midiMute.load())
    {
        // Filtering comes first, so the note-offs added by the flush cannot fall victim to the
        // limit on kept events. A note whose note-on was just dropped also leaves the queue here.
        dropNoteOns (midi);
        flushHeldNotes (midi);
    }
}

void VkKorvix_MainEngine::runClock (int numSamples, bool discontinuous, bool& fired, int& firedSample,
                                    int& stepPosition) noexcept
{
    BlockClock clock;
    clock.startPhase = phase;

    {
        // Worked out from this block's own tempo and clock index, since the shared rates may be
        // changed by the parameter thread while the block runs.
        const int index = ratesClockIndex;
        const double t = juce::jlimit (VkClock::minTempo, VkClock::maxTempo, tempo);
        clock.stepRate = VkClock::stepRate (t, clockSampleRate.load(), index);
        clock.cycleRate = clock.stepRate * 0.0625;
    }

    const double swingSteps = swing.load();
    const int speedSteps = juce::jmax (1, chainSpeedSteps.load());
    auto* observer = firingObserver.load();

    auto fire = [&] (int sample, int s)
    {
        // Only a continuous run of the clock can wrap into a new cycle.
        if (! discontinuous && lastStepIndex >= 0 && s < lastStepIndex)
            cycleCount.fetch_add (1);

        // Once one step has fired, the rest of the block is continuous again and may count cycles.
        discontinuous = false;
        lastStepIndex = s;
        // A running step number across cycles: step 5 of cycle 2 gives 37. A later firing in the
        // block overwrites these results, while the observer is told of each one.
        stepPosition = cycleCount.load() * 16 + s;
        fired = true;
        firedSample = sample;

        if (++chainCounter >= speedSteps)
        {
            chainCounter = 0;
            ++chainPosition;
        }

        if (observer != nullptr)
            observer->stepFired ({ sample, s, stepPosition });
    };

    int i = 0;

    // Works through stretches of samples that share one step, not sample by sample, so the cost
    // follows the number of steps.
    while (i < numSamples)
    {
        const std::int64_t a = absoluteStep (clock.phaseAt (i));
        const int j = clock.nextChange (i, a, numSamples);
        // The low four bits give the step for negative numbers too: -1 gives 15.
        const int s = (int) (a & 15);

        if (s == lastStepIndex)
        {
            // Already taken over.
        }
        else if (! discontinuous && lastStepIndex >= 0 && s == ((lastStepIndex + 15) & 15))
        {
            // The host reported a position a little behind the one it had reached: the step
            // before the last one fired is not played again.
        }
        else if ((s & 1) == 0)
        {
            fire (i, s);
        }
        else
        {
            // Odd steps wait for the swing: the first sample at which the accumulated wait
            // reaches it plays the step.
            const double goal = swingSteps - boundaryTolerance;
            const int available = j - i;
            // With no swing the goal is below zero, the search is skipped and the step plays on
            // its first sample.
            int waited = 1;

            if (swingAccumulator + clock.stepRate < goal)
            {
                const double estimate = std::ceil ((goal - swingAccumulator) / clock.stepRate);
                // Limited as a double before the cast; available + 1 stands for not within this
                // stretch. At 6000 samples per step a swing of 0.2 needs 1200 samples. The two
                // loops below correct the estimate for rounding.
                waited = estimate > (double) available + 1.0 ? available + 1 : juce::jmax (1, (int) estimate);

                while (waited > 1 && swingAccumulator + (double) (waited - 1) * clock.stepRate >= goal)
                    --waited;

                while (waited <= available && swingAccumulator + (double) waited * clock.stepRate < goal)
                    ++waited;
            }

            if (waited <= available)
            {
                // Emptied so that the next odd step waits its full time.
                swingAccumulator = 0.0;
                fire (i + waited - 1, s);
            }
            else
            {
                // The wait carries over into the next block: of 1200 samples starting at a block's
                // edge, two blocks of 512 cover 1024, and the step plays at sample 175 of the
                // third.
                swingAccumulator += (double) available * clock.stepRate;
                fired = false;
            }
        }

        i = j;
    }

    const double endPhase = clock.phaseAt (numSamples - 1);
    // Brings the phase back into (0, 1]: 1.25 becomes 0.25, while an end at exactly 1.0 stays 1.0,
    // as in absoluteStep.
    phase = endPhase - (std::ceil (endPhase - boundaryTolerance) - 1.0);
}
