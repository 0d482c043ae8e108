/*
 * Sets up one column and one read-out at scale 100; anyColumnSetsFirst routes changes to cell 0
 * without an ID match, and 0.256 shows 25.
 */
#include "VkRezaSeq_ProbBehavePanel.h"

VkRezaSeq_ProbBehavePanel::VkRezaSeq_ProbBehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_ProbBehavePanel::~VkRezaSeq_ProbBehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_ProbBehavePanel::makeDesign()
{
    Design d;
    d.title = "Prob";
    d.titleRight = 0.9f;
    d.cellTexts = { "100" };
    d.readOutScale = 100;
    d.readOutPrefix = "reza_prob";
    d.anyColumnSetsFirst = true;
    return d;
}
