/*
 * Checks how a root and a scale become two lookup tables of twelve entries. intervalMap works on
 * distances above the root and does not change with it; noteMap holds the same rule for pitch
 * classes, turned to the root. The fields are plain inputs, and rebuildNoteMaps has to run after
 * they change for the tables to follow.
 */
#include "ScaleRows.h"
#include "VkScaleNoteTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using vktest::scaleRows;

    // Copies a table into a vector, so that it compares directly with the reference rows.
    std::vector<int> asVector (const VkScaleNoteTables::Table& t)
    {
        return { t.begin(), t.end() };
    }
}

TEST (ScaleTables, StartAsTheIdentityOnRootZeroChromatic)
{
    VkScaleNoteTables tables;
    const std::vector<int> identity { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

    EXPECT_EQ (asVector (tables.noteMap), identity);
    EXPECT_EQ (asVector (tables.intervalMap), identity);
}

TEST (ScaleTables, EveryScaleOnRootZeroAndAShiftedRoot)
{
    // The loop indexes the reference rows by scale number, so both lists must have the same length
    // first.
    ASSERT_EQ (scaleRows.size(), (size_t) VkScaleNoteTables::numScales);

    for (int scale = 0; scale < VkScaleNoteTables::numScales; ++scale)
    {
        const auto& row = scaleRows[(size_t) scale];
        EXPECT_STREQ (VkScaleNoteTables::getScaleName (scale), row.name);

        for (int root : { 0, 7 })
        {
            VkScaleNoteTables tables;
            tables.rootNote = root;
            tables.scaleIndex = scale;
            tables.rebuildNoteMaps();

            EXPECT_EQ (asVector (tables.intervalMap), row.intervals) << row.name;

            // Every pitch class goes where its interval above the root goes, in the key of the
            // root; the root itself stays.
            for (int pc = 0; pc < 12; ++pc)
                EXPECT_EQ (tables.noteMap[(size_t) pc], (root + row.intervals[(size_t) ((pc - root + 12) % 12)]) % 12)
                    << row.name << " root " << root << " pc " << pc;

            EXPECT_EQ (tables.noteMap[(size_t) root], root) << row.name;
        }
    }
}

TEST (ScaleTables, MajorOnCAndOnD)
{
    VkScaleNoteTables tables;
    tables.scaleIndex = 1;
    tables.rebuildNoteMaps();
    EXPECT_EQ (asVector (tables.noteMap), (std::vector<int> { 0, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 11 }));

    tables.rootNote = 2;
    tables.rebuildNoteMaps();
    // In D, pitch class 0 is interval 10, which Major sends to 9, and 2 + 9 = 11. C therefore goes
    // down to B, across the octave boundary.
    EXPECT_EQ (asVector (tables.noteMap), (std::vector<int> { 11, 1, 2, 2, 4, 4, 6, 7, 7, 9, 9, 11 }));
    EXPECT_EQ (asVector (tables.intervalMap), scaleRows[1].intervals);
}

// 12 is a valid root setting, not an error, and has to wrap to C.
TEST (ScaleTables, RootTwelveActsAsRootZero)
{
    for (int scale = 0; scale < VkScaleNoteTables::numScales; ++scale)
    {
        VkScaleNoteTables zero, twelve;
        zero.scaleIndex = twelve.scaleIndex = scale;
        twelve.rootNote = 12;
        zero.rebuildNoteMaps();
        twelve.rebuildNoteMaps();
        EXPECT_EQ (zero.noteMap, twelve.noteMap);
        EXPECT_EQ (zero.intervalMap, twelve.intervalMap);
    }
}

// These rows break the rule of taking the nearest tone below, so the tables cannot be computed
// that way. Double Major sends 1 to 0 although 2 goes to 1, and 8 to 7 although 9 goes to 8.
TEST (ScaleTables, SomeScalesQuantiseUpwardOrBelowAnOccurringTone)
{
    VkScaleNoteTables tables;

    for (int scale : { 4, 5 })   // harmonic and melodic minor
    {
        tables.scaleIndex = scale;
        tables.rebuildNoteMaps();
        EXPECT_EQ (tables.intervalMap[10], 11);
    }

    tables.scaleIndex = 2;   // double major
    tables.rebuildNoteMaps();
    EXPECT_EQ (tables.intervalMap[1], 0);
    EXPECT_EQ (tables.intervalMap[8], 7);
}

// Both values index or shift the tables, so they are limited first: root 4000 becomes 12, scale -7
// becomes 0, and scale 99 becomes 23, the last one.
TEST (ScaleTables, OutOfRangeRootAndScaleAreClampedBeforeIndexing)
{
    VkScaleNoteTables wild, edge;
    wild.rootNote = 4000;
    wild.scaleIndex = -7;
    wild.rebuildNoteMaps();

    edge.rootNote = 12;
    edge.scaleIndex = 0;
    edge.rebuildNoteMaps();
    EXPECT_EQ (wild.noteMap, edge.noteMap);

    wild.rootNote = -5;
    wild.scaleIndex = 99;
    wild.rebuildNoteMaps();
    EXPECT_EQ (asVector (wild.intervalMap), scaleRows[23].intervals);
    EXPECT_EQ (wild.noteMap[0], 0);
}
