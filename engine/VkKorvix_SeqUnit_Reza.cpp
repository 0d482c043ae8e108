/*
 * Turns each clock firing into a move of a node on a walk over a centre (0) and six corners
 * (1..6), and plays the node's pitch as a note. Edits land in atomic pattern records, and a firing
 * copies the record into a plain play copy that also holds the walk's own state. The step call has
 * to come once per block, fired or not, because it also times the gate ends. It ends the old note
 * before it starts a new one, and hands the reached node back through the step position.
 */
#include "VkKorvix_SeqUnit_Reza.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
    // The position in this table is the value index used throughout: 0..6 pitches, 7..11 corner
    // weights, 12..18 centre weights, 19..23 octave weights, 24..28 ranges and probability.
    // defaultStored, storedForm and copyValues rely on the same order, so a reordering has to
    // reach all of them.
    constexpr const char* valueIds[VkKorvix_SeqUnit_Reza::numValues] = {
        "reza_pitch_step0", "reza_pitch_step1", "reza_pitch_step2", "reza_pitch_step3",
        "reza_pitch_step4", "reza_pitch_step5", "reza_pitch_step6",
        "reza_stepbehave1", "reza_stepbehave2", "reza_stepbehave3", "reza_stepbehave4", "reza_stepbehave5",
        "reza_step0behave1", "reza_step0behave2", "reza_step0behave3", "reza_step0behave4",
        "reza_step0behave5", "reza_step0behave6", "reza_step0behave7",
        "reza_knobrange1", "reza_knobrange2", "reza_knobrange3", "reza_knobrange4", "reza_knobrange5",
        "reza_velorange1", "reza_velorange2", "reza_gaterange1", "reza_gaterange2", "reza_prob1"
    };

    constexpr float minStoredGate = 0.01f;
    constexpr float maxStoredGate = 0.999999f;
    constexpr float minPlayedGate = 0.01f;
    constexpr float maxPlayedGate = 0.995f;

    int clampPattern (int index) noexcept
    {
        return juce::jlimit (0, VkKorvix_SeqUnit_Reza::numPatterns - 1, index);
    }

    int weightOf (float value) noexcept
    {
        // Truncates rather than rounds: 0.505 becomes 50 and 0.999 becomes 99.
        return juce::jlimit (0, 100, (int) (value * 100.0f));
    }

    int positiveMod (int value, int divisor) noexcept
    {
        // C++ gives the remainder the sign of the dividend, so -3 % 12 is -3 and becomes 9 here.
        // The divisor must be positive.
        const int r = value % divisor;
        return r < 0 ? r + divisor : r;
    }

    // A value drawn evenly between two range ends; no draw when they are equal.
    float drawBetween (float a, float b, juce::Random& random) noexcept
    {
        if (a == b)
            return a;

        // The ends may be set in either order: 0.8 and 0.2 draw from 0.2 upwards.
        const float lo = juce::jmin (a, b);
        const float hi = juce::jmax (a, b);
        return lo + (hi - lo) * random.nextFloat();
    }

    // Stored form of a record value: pitches 0..12 and weights 0..100 as whole numbers.
    constexpr float defaultStored[VkKorvix_SeqUnit_Reza::numValues] = {
        0, 0, 0, 0, 0, 0, 0,
        50, 50, 50, 50, 50,
        50, 50, 50, 50, 50, 50, 50,
        0, 0, 100, 0, 0,
        0.0f, 1.0f, 0.0f, 1.0f, 1.0f
    };
}

VkKorvix_SeqUnit_Reza::VkKorvix_SeqUnit_Reza()
{
    initPatterns();
    updateStepRate();
}

VkKorvix_SeqUnit_Reza::VkKorvix_SeqUnit_Reza (VkEngineShared& engineShared)
    : shared (&engineShared)
{
    initPatterns();
    updateStepRate();
}

VkKorvix_SeqUnit_Reza::~VkKorvix_SeqUnit_Reza() = default;

void VkKorvix_SeqUnit_Reza::initPatterns()
{
    weightScratch.fill (0);

    for (auto& p : patterns)
        for (int i = 0; i < numValues; ++i)
            p[(std::size_t) i].store (defaultStored[i]);

    // Fills the play copies at once, so a pattern read before its first firing already has its
    // defaults.
    for (int i = 0; i < numPatterns; ++i)
        copyValues (playPatterns[(std::size_t) i], patterns[(std::size_t) i]);

    pendingNoteOffs.clear();

    paramIndexById.clear();

    for (int i = 0; i < numValues; ++i)
        paramIndexById.set (valueIds[i], i);
}

int VkKorvix_SeqUnit_Reza::valueIndexOf (const juce::String& id) const
{
    // The map's [] gives 0 for a missing key, which would pass for the first pitch; hence the test
    // beforehand.
    if (! paramIndexById.contains (id))
        return -1;

    return paramIndexById[id];
}

void VkKorvix_SeqUnit_Reza::setParameterById (const juce::String& id, float value)
{
    setPatternParameterById (shared->sharedPatternIndex.load(), id, value);
}

void VkKorvix_SeqUnit_Reza::setPatternParameterById (int patternIndex, const juce::String& id, float value)
{
    // An unknown id arrives as -1 and is dropped by setPatternValue.
    setPatternValue (patternIndex, valueIndexOf (id), value);
}

void VkKorvix_SeqUnit_Reza::setPatternValue (int patternIndex, int valueIndex, float value) noexcept
{
    // NaN and infinity must stop here: storedForm casts to int, which is undefined for them.
    if (! std::isfinite (value) || ! juce::isPositiveAndBelow (valueIndex, numValues))
        return;

    // Each value is atomic by itself, not the record as a whole, so a firing during a bulk edit
    // may play a mix of old and new values.
    patterns[(std::size_t) clampPattern (patternIndex)][(std::size_t) valueIndex].store (storedForm (valueIndex, value));
}

float VkKorvix_SeqUnit_Reza::storedForm (int valueIndex, float value) noexcept
{
    if (valueIndex < 7)
        return (float) juce::jlimit (0, 12, (int) value);

    if (valueIndex < 24)
        return (float) weightOf (value);

    if (valueIndex < 26 || valueIndex == 28)
        return juce::jlimit (0.0f, 1.0f, value);

    return juce::jlimit (minStoredGate, maxStoredGate, value);
}

// Leaves the node, the drawn gate and the play flag of dest alone, so an edit in mid-pattern
// neither restarts the walk nor alters the sounding note's gate.
void VkKorvix_SeqUnit_Reza::copyValues (RezaPattern& dest, const StoredValues& src) noexcept
{
    auto whole = [&src] (std::size_t i) { return (int) src[i].load(); };

    for (std::size_t i = 0; i < 7; ++i)
        dest.pitches[i] = whole (i);

    for (std::size_t i = 0; i < 5; ++i)
        dest.stepBehave[i] = whole (7 + i);

    for (std::size_t i = 0; i < 7; ++i)
        dest.step0Behave[i] = whole (12 + i);

    for (std::size_t i = 0; i < 5; ++i)
        dest.knobRange[i] = whole (19 + i);

    dest.veloRange1 = src[24].load();
    dest.veloRange2 = src[25].load();
    dest.gateRange1 = src[26].load();
    dest.gateRange2 = src[27].load();
    dest.probability = src[28].load();
}

RezaPattern VkKorvix_SeqUnit_Reza::getPattern (int patternIndex) const
{
    const auto index = (std::size_t) clampPattern (patternIndex);
    // Starts from the play copy for the walk's state, then overlays the stored values, which may
    // be newer than the last firing.
    RezaPattern result = playPatterns[index];
    copyValues (result, patterns[index]);
    return result;
}

void VkKorvix_SeqUnit_Reza::refreshPlayCopy (int patternIndex) noexcept
{
    const auto index = (std::size_t) clampPattern (patternIndex);
    copyValues (playPatterns[index], patterns[index]);
}

// Set 0 holds a corner's behaviours, 1 the targets from the centre, 2 the octaves. Returns how
// many weights were written; entries of dest past that count keep their old content, and an
// unknown set writes nothing.
int VkKorvix_SeqUnit_Reza::copyWeights (int weightSet, int patternIndex, std::array<int, maxWeights>& dest)
{
    if (weightSet < 0 || weightSet > 2)
        return 0;

    refreshPlayCopy (patternIndex);
    const auto& p = playPatterns[(std::size_t) clampPattern (patternIndex)];

    auto copyAll = [&dest] (const auto& weights)
    {
        for (std::size_t i = 0; i < weights.size(); ++i)
            dest[i] = weights[i];

        return (int) weights.size();
    };

    if (weightSet == 0)
        return copyAll (p.stepBehave);

    if (weightSet == 1)
        return copyAll (p.step0Behave);

    return copyAll (p.knobRange);
}

// Node -1 means the walk has not begun, and its first move lands on the centre. The index is used
// unclamped, so callers clamp it first.
int VkKorvix_SeqUnit_Reza::moveNode (int patternIndex, bool patternChangeRule)
{
    auto& p = playPatterns[(std::size_t) patternIndex];
    int next = 0;

    // Only the played pattern may use this rule. If the shadowed one did too, the two would
    // overwrite lastPattern in turn and both would fall back to the centre at every firing.
    if (patternChangeRule && patternIndex != lastPattern)
    {
        lastPattern = patternIndex;
        p.node = -1;
        next = 0;
    }
    else if (p.node < 0 || p.node >= RezaPattern::numNodes)
    {
        next = 0;
    }
    else if (p.node == 0)
    {
        chooseWeighted (next, 1, patternIndex);
    }
    else
    {
        int behaviour = 0;
        chooseWeighted (behaviour, 0, patternIndex);

        switch (behaviour)
        {
            // Corners wrap within 1..6: 3 goes to 4, and 6 goes to 1.
            case 0:  next = p.node % 6 + 1; break;              // clockwise
            case 1:  next = p.node == 1 ? 6 : p.node - 1; break; // counter-clockwise
            case 2:  next = p.node; break;                       // stay
            case 3:  next = random.nextInt (6) + 1; break;       // random corner
            default: next = 0; break;                            // centre
        }
    }

    // The node moves even when the step stays silent. A probability of 0 never plays, since no
    // draw is below 0; 1 plays without using up a draw.
    if (p.probability == 1.0f)
        p.playStep = true;
    else
        p.playStep = p.probability > random.nextFloat();

    p.node = next;
    return next;
}

// Ends the oldest pending note. The queue must not be empty.
void VkKorvix_SeqUnit_Reza::sendFrontNoteOff (juce::MidiBuffer& out, int sampleOffset, VkHeldNoteQueue& held)
{
    const auto off = pendingNoteOffs.front();
    pendingNoteOffs.pop();
    sendNoteOff (out, off.note, off.channel, sampleOffset, held);
}

void VkKorvix_SeqUnit_Reza::processStep (juce::MidiBuffer& out,
                                         const juce::AudioBuffer<float>& modBuffer,
                                         const VkModRouting& modRouting,
                                         int& stepPosition,
                                         int firedSample,
                                         bool fired,
                                         int chainPattern,
                                         int channel,
                                         bool playing,
                                         VkHeldNoteQueue& held,
                                         const VkScaleNoteTables& scaleTables,
                                         int blockLength)
{
    if (! playing)
    {
        while (! pendingNoteOffs.isEmpty())
            sendFrontNoteOff (out, 0, held);

        stepPosition = 0;

        // The walk is reset once, on the first stopped block; lastPattern -1 matches no pattern,
        // so the next start begins at the centre.
        if (wasPlaying)
        {
            wasPlaying = false;
            lastPattern = -1;

            for (auto& p : playPatterns)
                p.node = -1;
        }

        return;
    }

    wasPlaying = true;
    blockLength = juce::jmax (1, blockLength);
    firedSample = juce::jlimit (0, blockLength - 1, firedSample);

    const int current = clampPattern (shared->sharedPatternIndex.load());
    const int played = chainPattern >= 0 ? clampPattern (chainPattern) : current;
    // While the chain plays another pattern, the current one walks along silently, and its node is
    // the one reported.
    const bool shadowing = chainPattern >= 0 && played != current;
    const double rate = stepRate.load();

    int newNode = 0;
    int shadowNode = 0;

    if (fired)
    {
        refreshPlayCopy (played);

        if (shadowing)
            refreshPlayCopy (current);

        // Catch up with the steps the cycle has had, so a start in mid-cycle lands where a
        // start at the cycle's beginning would have got to.
        if (retriggerPending.exchange (false))
        {
            // Position 35 is step 3 of its cycle: three moves here, then the regular one below
            // makes the fourth.
            const int catchUp = positiveMod (stepPosition, 16);

            for (int k = 0; k < catchUp; ++k)
                moveNode (played, true);
        }

        newNode = moveNode (played, true);

        if (shadowing)
            shadowNode = moveNode (current, false);
    }

    // Gate end of the sounding note.
    auto& playedPattern = playPatterns[(std::size_t) played];
    const double oldPhase = gatePhase;
    gatePhase = oldPhase + (double) blockLength * rate;

    // The phase is tested as it stands at the block's end, then the exact sample is worked out.
    // With phase 0.25, gate 0.5 and rate 1/1024, a block of 512 reaches 0.75 and the note ends at
    // sample 256.
    if (gatePhase >= (double) playedPattern.gate && ! pendingNoteOffs.isEmpty())
    {
        int offset = 0;

        // Fails when the gate had already passed before this block, as with a note fired late in
        // the previous one; the note then ends at sample 0.
        if ((double) playedPattern.gate > oldPhase && rate > 0.0)
        {
            const double samples = std::floor (((double) playedPattern.gate - oldPhase) / rate);
            offset = (int) juce::jmin (samples, (double) (blockLength - 1));
        }

        // Only the newest note owns the current gate; older ones end at the block's start.
        while (pendingNoteOffs.size() > 1)
            sendFrontNoteOff (out, 0, held);

        sendFrontNoteOff (out, offset, held);
    }

    if (fired && playedPattern.playStep)
    {
        if (pendingNoteOffs.size() >= 2)
            sendFrontNoteOff (out, 0, held);

        int octaveChoice = 0;
        chooseWeighted (octaveChoice, 2, played);
        // Choices 0..4 give -24, -12, 0, 12 and 24 semitones.
        const int octave = octaveChoice * 12 - 24;
        const int pitch = playedPattern.pitches[(std::size_t) juce::jlimit (0, RezaPattern::numNodes - 1, newNode)];
        const float baseVelocity = drawBetween (playedPattern.veloRange1, playedPattern.veloRange2, random);
        // Kept in the play copy because later blocks compare the phase with it until the next note
        // is drawn.
        playedPattern.gate = juce::jlimit (minPlayedGate, maxPlayedGate,
                                           drawBetween (playedPattern.gateRange1, playedPattern.gateRange2, random));

        int pitchOffset = 0;
        float velocityOffset = 0.0f;

        if (std::find (modRouting.begin(), modRouting.end(), 1) != modRouting.end())
            readModDest1 (modBuffer, modRouting, pitchOffset, firedSample);

        if (std::find (modRouting.begin(), modRouting.end(), 2) != modRouting.end())
            readModDest2 (modBuffer, modRouting, velocityOffset, firedSample);

        const int rootNote = juce::jlimit (0, 12, scaleTables.rootNote);
        // The root is taken off so that the interval map is read relative to it, and added back
        // afterwards. Pitch 4 with root 2 gives 50, class 2; if the map holds 2 there, the note is
        // 48 + 2 + 2 = 52 before octave and transpose.
        const int p = pitch + pitchOffset + 48 - rootNote;
        // Modulation can push p below 0; this keeps the map index within 0..11.
        const int pitchClass = positiveMod (p, 12);
        const int q = scaleTables.intervalMap[(std::size_t) pitchClass];
        const int note = juce::jlimit (0, 127, octave + (p - pitchClass) + positiveMod (q, 12) + rootNote
                                                 + shared->sharedTranspose.load() + shared->sharedOctaveOffset.load());
        // The floor stays above 0 because MIDI reads a note-on with velocity 0 as a note-off.
        const float velocity = juce::jlimit (0.01f, 1.0f, baseVelocity + velocityOffset);

        sendNoteOn (out, note, channel, firedSample, held, velocity);

        // When the queue refuses the note, the oldest is ended to make room, so the new note still
        // gets its note-off.
        if (! pendingNoteOffs.push ({ note, channel }))
        {
            sendFrontNoteOff (out, firedSample, held);
            pendingNoteOffs.push ({ note, channel });
        }

        // Counts only the samples from the firing to the block's end: fired at 500 of 512, the
        // phase starts at 12 steps of the rate.
        gatePhase = (double) (blockLength - firedSample) * rate;
    }

    // Without a firing the caller's value stays as it was.
    if (fired)
        stepPosition = shadowing ? shadowNode : newNode;
}
