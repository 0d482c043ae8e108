/*
 * Passes seven fixed captions, hence seven columns, to the base frame; readOutScale stays 0, so no
 * column listener is registered.
 */
#include "VkRezaSeq_Step0BehavePanel.h"

VkRezaSeq_Step0BehavePanel::VkRezaSeq_Step0BehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_Step0BehavePanel::~VkRezaSeq_Step0BehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_Step0BehavePanel::makeDesign()
{
    Design d;
    d.title = "Step \"0\" Behavior";
    d.titleRight = 0.7f;
    d.cellTexts = { "0", "1", "2", "3", "4", "5", "6" };
    return d;
}
