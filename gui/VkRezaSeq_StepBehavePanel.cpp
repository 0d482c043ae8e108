/*
 * Passes five fixed symbols to the base frame, which builds one column for each and leaves the
 * captions unchanged by slider moves.
 */
#include "VkRezaSeq_StepBehavePanel.h"

VkRezaSeq_StepBehavePanel::VkRezaSeq_StepBehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_StepBehavePanel::~VkRezaSeq_StepBehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_StepBehavePanel::makeDesign()
{
    Design d;
    d.title = "Step Behavior";
    d.titleRight = 0.7f;
    d.cellTexts = { ">", "<", "=", "?", "0" };
    return d;
}
