// Numbers read from the display values (the chain position, the scale-notes text): the strict
// whole-number reading, the lenient leading-integer reading, and which keys the root/scale
// keyboard lights.
//
// Faults these tests were seen to catch (each put in on purpose, then taken out): a chain
// position of 16 taken as a cell; digits accumulated with wrap-around instead of saturation;
// a pitch class outside the octave folded into it; targets outside the octave folded into it.

#include <VkDisplayText.h>
#include <VkScaleNoteMap.h>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace
{
    juce::String joinedPairs (const std::array<int, 12>& targets)
    {
        juce::StringArray parts;
        for (int i = 0; i < 12; ++i)
        {
            parts.add (juce::String (i));
            parts.add (juce::String (targets[(size_t) i]));
        }
        return parts.joinIntoString ("_");
    }

    std::bitset<12> keys (std::initializer_list<int> list)
    {
        std::bitset<12> b;
        for (int k : list)
            b.set ((size_t) k);
        return b;
    }
}

TEST (DisplayText, WholeNumberAcceptsOnlyAWholeNumber)
{
    struct Case { const char* text; std::optional<int> expected; };

    for (const auto& c : { Case { "7", 7 }, Case { " -1 ", -1 }, Case { "+3", 3 }, Case { "0", 0 }, Case { "15", 15 },
                           Case { "2147483647", std::numeric_limits<int>::max() },
                           Case { "-2147483648", std::numeric_limits<int>::min() },
                           Case { "", std::nullopt }, Case { " ", std::nullopt }, Case { "-", std::nullopt },
                           Case { "3a", std::nullopt }, Case { "2.5", std::nullopt }, Case { "0x10", std::nullopt },
                           Case { "1 2", std::nullopt }, Case { "abc", std::nullopt },
                           Case { "2147483648", std::nullopt }, Case { "99999999999999999999", std::nullopt } })
        EXPECT_EQ (VkDisplayText::wholeNumber (c.text), c.expected) << '"' << c.text << '"';
}

TEST (DisplayText, LeadingIntegerReadsTheStartAndSaturates)
{
    struct Case { const char* text; int expected; };

    for (const auto& c : { Case { "12_4", 12 }, Case { "  8", 8 }, Case { "-5z", -5 }, Case { "x", 0 }, Case { "", 0 },
                           Case { "\"3", 0 }, Case { "99999999999999999999", std::numeric_limits<int>::max() },
                           Case { "-99999999999999999999", std::numeric_limits<int>::min() } })
        EXPECT_EQ (VkDisplayText::leadingInteger (c.text), c.expected) << '"' << c.text << '"';
}

TEST (DisplayText, ChainCellOnlyForTheSixteenCells)
{
    struct Case { const char* text; std::optional<int> expected; };

    for (const auto& c : { Case { "0", 0 }, Case { "5", 5 }, Case { "15", 15 }, Case { "16", std::nullopt },
                           Case { "-1", std::nullopt }, Case { "3 steps", std::nullopt }, Case { "", std::nullopt },
                           Case { "4294967296", std::nullopt } })
        EXPECT_EQ (VkDisplayText::chainCell (c.text), c.expected) << '"' << c.text << '"';
}

TEST (ScaleNoteMap, LitKeysFollowTheText)
{
    VkScaleNoteMap map;
    EXPECT_EQ (map.litKeys().count(), 12u) << "every class maps to itself before any text";

    map.parse ("0_0_1_1_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11");   // Chromatic on C
    EXPECT_EQ (map.litKeys().count(), 12u);

    map.parse ("0_0_1_0_2_2_3_2_4_4_5_5_6_5_7_7_8_7_9_9_10_9_11_11");     // Major on C: the white keys
    EXPECT_EQ (map.litKeys(), keys ({ 0, 2, 4, 5, 7, 9, 11 }));
    EXPECT_EQ (map.targetOf (1), 0);
    EXPECT_EQ (map.targetOf (6), 5);

    map.parse (joinedPairs ({ 2, 2, 2, 4, 4, 7, 7, 7, 9, 9, 11, 11 }));    // Major pentatonic on D
    EXPECT_EQ (map.litKeys(), keys ({ 2, 4, 7, 9, 11 }));
}

TEST (ScaleNoteMap, AShortTextSetsClassZeroForEachMissingPairAndKeepsTheRest)
{
    VkScaleNoteMap map;
    map.parse ("3_5");

    EXPECT_EQ (map.targetOf (3), 5);
    EXPECT_EQ (map.targetOf (0), 0);
    for (int i : { 1, 2, 4, 11 })
        EXPECT_EQ (map.targetOf (i), i) << i;
    EXPECT_EQ (map.litKeys(), keys ({ 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11 }));

    map.parse ("");   // twelve missing pairs: class 0 to 0 only
    EXPECT_EQ (map.targetOf (3), 5);
}

TEST (ScaleNoteMap, TargetsOutsideTheOctaveLightNothingAndForeignClassesAreDropped)
{
    VkScaleNoteMap map;
    map.parse (joinedPairs ({ 12, 127, 128, -1, 99, 2147483647, 12, 12, 12, 12, 12, 12 }));
    EXPECT_TRUE (map.litKeys().none());

    map.parse ("0_0_1_1_2_2_3_3_4_4_5_5_6_6_7_7_8_8_9_9_10_10_11_11");
    map.parse ("12_3_-1_4_200_5_99999999999999_6_x_7_y_8_13_0_14_0_15_0_16_0_17_0_18_0");
    EXPECT_EQ (map.targetOf (0), 8) << "the tokens \"x\" and \"y\" read as class 0";
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ (map.targetOf (i), i) << i;
    EXPECT_EQ (map.targetOf (12), 0);
    EXPECT_EQ (map.targetOf (-1), 0);
}
