/*
 * Provides the working parts that step units share: the step rate, note output, step order,
 * modulation sums and weighted random choice. The setters store an input and recompute the rate,
 * which lives in atomics because several threads take part. A derived unit supplies its behaviour
 * through processStep, initPatterns and copyWeights, whose versions here do nothing;
 * chooseWeighted calls copyWeights to obtain its weights.
 */
#include "VkSeqUnitBase.h"

#include "VkClockTable.h"

#include <cmath>
#include <cstddef>

namespace
{
    // Remainder that is never negative, so a step table is never indexed below 0.
    int positiveMod (int value, int divisor) noexcept
    {
        // The language gives a remainder the sign of the dividend: -1 % 4 is -1, which the next
        // line lifts to 3. The divisor must not be 0.
        const int r = value % divisor;
        return r < 0 ? r + divisor : r;
    }

    int midiChannelBits (int channel) noexcept
    {
        // Channels 1 to 16 become the low four bits 0 to 15 of the status byte; anything outside
        // is clamped so it cannot spill into the message type.
        return juce::jlimit (0, 15, channel - 1);
    }

    float routedSum (const juce::AudioBuffer<float>& modBuffer, const VkModRouting& modRouting,
                     int destination, int sampleIndex) noexcept
    {
        float sum = 0.0f;

        if (sampleIndex < 0 || sampleIndex >= modBuffer.getNumSamples())
            return sum;

        // Routing entry k names the destination of buffer channel k, so several channels can add
        // up on one destination. Entries without a matching channel are skipped.
        for (int k = 0; k < (int) modRouting.size(); ++k)
            if (modRouting[(std::size_t) k] == destination && k < modBuffer.getNumChannels())
                sum += modBuffer.getSample (k, sampleIndex);

        return sum;
    }

    int scaledModInt (float sum, int range) noexcept
    {
        if (sum < -1.0f)
            return -range;

        // The cast drops the fraction toward zero: 0.5 with range 15 gives 7, and -0.5 gives -7.
        // Full range is reached only at a sum of 1 or -1 and beyond.
        return (int) (juce::jmin (sum, 1.0f) * (float) range);
    }
}

VkSeqUnitBase::VkSeqUnitBase()
{
    // Slot n - 1 holds the order for n steps. For n = 4 the first table is 0 1 2 3 2 1, and the
    // repeating one is 0 1 2 3 3 2 1 0, playing both ends twice.
    for (int n = 1; n <= 16; ++n)
    {
        auto& pingPong = pingPongTables[(std::size_t) n - 1];
        auto& pingPongRepeat = pingPongRepeatTables[(std::size_t) n - 1];

        if (n == 1)
        {
            pingPong.add (0);
            pingPongRepeat.add (0);
            continue;
        }

        for (int i = 0; i < n; ++i)             pingPong.add (i);
        for (int i = n - 2; i >= 1; --i)        pingPong.add (i);
        for (int i = 0; i < n; ++i)             pingPongRepeat.add (i);
        for (int i = n - 1; i >= 0; --i)        pingPongRepeat.add (i);
    }

    random.setSeedRandomly();
    // Gives stepRate a value from the default inputs before any setter is called.
    updateStepRate();
}

VkSeqUnitBase::~VkSeqUnitBase() = default;

void VkSeqUnitBase::setSampleRate (double newSampleRate)
{
    // A bad rate falls back to 44100, whereas setTempo ignores a bad value and keeps the old one.
    if (! std::isfinite (newSampleRate) || newSampleRate <= 0.0)
        newSampleRate = 44100.0;

    sampleRate.store (newSampleRate);
    invSampleRate.store (1.0 / newSampleRate);
    // The count must rise after the input is stored. Raised earlier, it could let another thread's
    // updateStepRate read the old input with the new count and keep an outdated rate.
    ++rateGeneration;
    updateStepRate();
}

void VkSeqUnitBase::setTempo (double newTempo)
{
    if (! std::isfinite (newTempo) || newTempo <= 0.0)
        return;

    tempo.store (newTempo);
    ++rateGeneration;
    updateStepRate();
}

void VkSeqUnitBase::setClockIndex (int index)
{
    clockIndex.store (juce::jlimit (0, VkClock::numRows - 1, index));
    ++rateGeneration;
    updateStepRate();
}

void VkSeqUnitBase::processStep (juce::MidiBuffer&, const juce::AudioBuffer<float>&, const VkModRouting&,
                                 int&, int, bool, int, int, bool, VkHeldNoteQueue&, const VkScaleNoteTables&, int)
{
}

void VkSeqUnitBase::initPatterns() {}

void VkSeqUnitBase::updateStepRate()
{
    // The inputs change on two threads (tempo on the audio thread, clock index on the parameter
    // thread). Recompute until no input changed meanwhile, so the last store always matches the
    // latest inputs.
    for (;;)
    {
        // Read before the inputs, so that a change arriving during the calculation shows up as a
        // different count below and causes another pass.
        const unsigned generation = rateGeneration.load();
        const double rate = VkClock::stepRate (tempo.load(), sampleRate.load(), clockIndex.load());
        stepRate.store (rate);

        if (rateGeneration.load() == generation)
            break;
    }
}

void VkSeqUnitBase::sendNoteOn (juce::MidiBuffer& out, int note, int channel, int sampleOffset,
                                VkHeldNoteQueue& held, float velocity)
{
    // The note keeps its low seven bits, so 130 would be sent as 2, while velocity is scaled from
    // 0..1 and clamped: 0.5 becomes 64.
    const juce::uint8 bytes[] = { (juce::uint8) (0x90 | midiChannelBits (channel)),
                                  (juce::uint8) (note & 0x7f),
                                  (juce::uint8) juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f)) };
    out.addEvent (bytes, 3, sampleOffset);
    held.push ({ note, channel });
}

void VkSeqUnitBase::sendNoteOff (juce::MidiBuffer& out, int note, int channel, int sampleOffset,
                                 VkHeldNoteQueue& held)
{
    const juce::uint8 bytes[] = { (juce::uint8) (0x80 | midiChannelBits (channel)),
                                  (juce::uint8) (note & 0x7f),
                                  0 };
    out.addEvent (bytes, 3, sampleOffset);
    // The pop is not matched against the note, so callers must release notes in the order in which
    // the queue gives them up.
    held.pop();
}

// On entry position is a running count; on return it is the chosen step, so a caller that needs
// the count must keep it separately. An unknown mode leaves position untouched.
void VkSeqUnitBase::nextStepIndex (int& position, int mode, int firstStep, int stepCount, int& walkPosition)
{
    stepCount = juce::jlimit (1, 16, stepCount);

    int j = 0;

    switch (mode)
    {
        // One step would make the divisor 0, hence the lower limit of 1.
        case 2:  j = positiveMod (position, juce::jmax (2 * stepCount - 2, 1)); break;
        case 3:  j = positiveMod (position, 2 * stepCount); break;
        default: j = positiveMod (position, stepCount); break;
    }

    random.setSeedRandomly();

    int result = 0;

    switch (mode)
    {
        case 0:  result = firstStep + j; break;
        // Counts down from the last step: first step 0, four steps and position 1 give 2.
        case 1:  result = firstStep + stepCount - 1 - j; break;
        case 2:  result = firstStep + pingPongTables[(std::size_t) stepCount - 1][j]; break;
        // With one step j can be 1 although the table has a single entry; juce::Array returns 0
        // for an index past its end, so the result is still firstStep.
        case 3:  result = firstStep + pingPongRepeatTables[(std::size_t) stepCount - 1][j]; break;
        case 4:  result = firstStep + random.nextInt (stepCount); break;
        case 5:  randomWalkStep (result, firstStep, stepCount, walkPosition); break;
        default: return;
    }

    // Steps wrap within 16: first step 14 with j = 3 gives 17, which becomes 1.
    if (result >= 16)
        result &= 15;

    position = result;
}

void VkSeqUnitBase::randomWalkStep (int& step, int firstStep, int stepCount, int& walkPosition)
{
    auto stepAt = [firstStep] (int i) { return positiveMod (firstStep + i, 16); };

    const int d = random.nextInt (2);

    // A walkPosition of -1 marks a walk not yet begun; the first call then plays firstStep itself.
    if (walkPosition == -1)
    {
        walkPosition = 0;
        step = firstStep;
        return;
    }

    const int np = d == 1 ? walkPosition + 1 : walkPosition - 1;

    // At either end the walk turns back instead of staying put; with a single step there is no
    // neighbour, so it remains on firstStep.
    if (np < 0)
    {
        if (stepCount < 2)  { walkPosition = 0; step = firstStep; }
        else                { walkPosition = 1; step = stepAt (1); }
    }
    else if (np >= stepCount)
    {
        // This also catches a step count that shrank: from position 10 with four steps left, the
        // walk lands on 2.
        if (stepCount < 2)  { walkPosition = 0; step = firstStep; }
        else                { walkPosition = stepCount - 2; step = stepAt (stepCount - 2); }
    }
    else
    {
        walkPosition = np;
        step = stepAt (np);
    }
}

void VkSeqUnitBase::readModDest1 (const juce::AudioBuffer<float>& b, const VkModRouting& r, int& result, int i)
{
    result = scaledModInt (routedSum (b, r, 1, i), 12);
}

void VkSeqUnitBase::readModDest2 (const juce::AudioBuffer<float>& b, const VkModRouting& r, float& result, int i)
{
    // Several sources can add up past the limit: 0.8 and 0.7 sum to 1.5, which is cut to 1.
    result = juce::jlimit (-1.0f, 1.0f, routedSum (b, r, 2, i));
}

void VkSeqUnitBase::readModDest3 (const juce::AudioBuffer<float>& b, const VkModRouting& r, float& result, int i)
{
    result = juce::jlimit (-1.0f, 1.0f, routedSum (b, r, 3, i));
}

void VkSeqUnitBase::readModDest6 (const juce::AudioBuffer<float>& b, const VkModRouting& r, int& result, int i)
{
    result = scaledModInt (routedSum (b, r, 6, i), 15);
}

void VkSeqUnitBase::readModDest4 (const juce::AudioBuffer<float>& b, const VkModRouting& r, int& result, int i)
{
    result = scaledModInt (routedSum (b, r, 4, i), 15);
}

void VkSeqUnitBase::readModDest5 (const juce::AudioBuffer<float>& b, const VkModRouting& r, int& result, int i)
{
    result = scaledModInt (routedSum (b, r, 5, i), 15);
}

void VkSeqUnitBase::requestRetrigger (float value)
{
    // This call can only raise the flag; zero or a negative value does not clear it.
    if (value > 0.0f && ! retriggerPending.load())
        retriggerPending.store (true);
}

void VkSeqUnitBase::chooseWeighted (int& result, int weightSet, int patternIndex)
{
    random.setSeedRandomly();

    // The scratch array is a member overwritten by each call, and the returned count must not
    // exceed its size.
    const int count = copyWeights (weightSet, patternIndex, weightScratch);

    if (count <= 0)
    {
        result = 0;
        return;
    }

    int sum = 0;

    for (int i = 0; i < count; ++i)
        sum += weightScratch[(std::size_t) i];

    // When the weights add up to nothing, each entry gets an equal chance.
    if (sum <= 0)
    {
        result = random.nextInt (count);
        return;
    }

    const int r = random.nextInt (sum);
    int runningTotal = 0;

    // Picks the first entry whose running total exceeds r. Weights 1, 0, 3 sum to 4: r = 0 picks
    // entry 0, r = 1 to 3 picks entry 2, and the zero weight is never picked.
    for (int i = 0; i < count; ++i)
    {
        runningTotal += weightScratch[(std::size_t) i];

        if (r < runningTotal)
        {
            result = i;
            return;
        }
    }

    result = count - 1;
}

const juce::Array<int>& VkSeqUnitBase::getPingPongTable (int n) const
{
    // Clamping n keeps the index within the sixteen tables; the reference returned lives as long
    // as the unit.
    return pingPongTables[(std::size_t) juce::jlimit (1, 16, n) - 1];
}

const juce::Array<int>& VkSeqUnitBase::getPingPongRepeatTable (int n) const
{
    return pingPongRepeatTables[(std::size_t) juce::jlimit (1, 16, n) - 1];
}

int VkSeqUnitBase::copyWeights (int, int, std::array<int, maxWeights>&)
{
    // A count of 0 makes chooseWeighted return entry 0.
    return 0;
}
