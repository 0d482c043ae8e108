#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <bitset>

/** Which pitch class each of the twelve pitch classes is quantised to, as the processor's
    scale-notes text says ("0_0_1_0_2_2_..._11_11": pairs of class and target joined by "_").
    The root/scale panel lights the targets on its one-octave keyboard. */
class VkScaleNoteMap
{
public:
    /** Every class maps to itself. */
    VkScaleNoteMap();

    /** Takes the pairs of a scale-notes text in order: pair i (0 to 11) is tokens 2i and 2i + 1,
        each read as the integer it begins with (a missing token or one without leading digits
        reads 0). A pair whose class is 0 to 11 sets that class's target; other classes are never
        shown and are dropped. So a short text sets class 0 to 0 for each missing pair and keeps
        the earlier targets of the classes it does not name. A quoted stretch stays one token. */
    void parse (const juce::String& text);

    /** The target of a pitch class 0 to 11 (any int: the text is not trusted). */
    int targetOf (int pitchClass) const;

    /** The keys of the one-octave keyboard to light: the targets that lie in 0 to 11. */
    std::bitset<12> litKeys() const;

private:
    std::array<int, 12> targets {};
};
