/*
 * Passes five fixed captions to the base frame; with readOutScale left at 0, the frame never
 * rewrites them from the columns.
 */
#include "VkRezaSeq_KnobRangeBehavePanel.h"

VkRezaSeq_KnobRangeBehavePanel::VkRezaSeq_KnobRangeBehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_KnobRangeBehavePanel::~VkRezaSeq_KnobRangeBehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_KnobRangeBehavePanel::makeDesign()
{
    Design d;
    d.title = "Step Octave";
    d.titleRight = 0.7f;
    d.cellTexts = { "-2", "-1", "0", "+1", "+2" };
    return d;
}
