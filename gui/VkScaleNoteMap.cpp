/*
 * Holds one target per pitch class, filled by parse and read back singly or as a set of keys.
 * Targets are stored without a range check, so litKeys filters them before using them as bit
 * positions.
 */
#include "VkScaleNoteMap.h"

#include "VkDisplayText.h"

VkScaleNoteMap::VkScaleNoteMap()
{
    for (size_t i = 0; i < targets.size(); ++i)
        targets[i] = (int) i;
}

void VkScaleNoteMap::parse (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, "_", "\"");

    // StringArray answers an empty text for an index it does not hold: a missing token reads 0.
    for (int pair = 0; pair < 12; ++pair)
    {
        const int pitchClass = VkDisplayText::leadingInteger (tokens[2 * pair]);
        const int target = VkDisplayText::leadingInteger (tokens[2 * pair + 1]);

        if (pitchClass >= 0 && pitchClass < 12)
            targets[(size_t) pitchClass] = target;
    }
}

int VkScaleNoteMap::targetOf (int pitchClass) const
{
    return juce::isPositiveAndBelow (pitchClass, 12) ? targets[(size_t) pitchClass] : 0;
}

std::bitset<12> VkScaleNoteMap::litKeys() const
{
    // Classes that share a target light one key: targets 0, 0, 2, 2 set bits 0 and 2.
    std::bitset<12> lit;

    for (const int target : targets)
        if (target >= 0 && target < 12)
            lit.set ((size_t) target);

    return lit;
}
