/*
 * Gives the base frame two live read-outs at scale 100, matched by the IDs reza_gaterange1 and
 * reza_gaterange2; a value of 0.456 shows 45.
 */
#include "VkRezaSeq_GateBehavePanel.h"

VkRezaSeq_GateBehavePanel::VkRezaSeq_GateBehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_GateBehavePanel::~VkRezaSeq_GateBehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_GateBehavePanel::makeDesign()
{
    Design d;
    d.title = "Gate Range";
    d.titleRight = 0.9f;
    d.cellTexts = { "0", "100" };
    d.readOutScale = 100;
    d.readOutPrefix = "reza_gaterange";
    return d;
}
