/*
 * Fills the range-end table once at construction and turns zero-based pattern numbers into
 * one-based child names, 0 giving "snap1".
 */
#include "VkPatternSnapshotHandler.h"

#include "VkParamTable.h"

VkPatternSnapshotHandler::VkPatternSnapshotHandler()
{
    for (int i = 0; i < VkParams::count; ++i)
        paramMax[i] = VkParams::paramMax (i);
}

VkPatternSnapshotHandler::~VkPatternSnapshotHandler() = default;

juce::Identifier VkPatternSnapshotHandler::snapshotChildType (int pattern)
{
    return juce::Identifier ("snap" + juce::String (pattern + 1));
}
