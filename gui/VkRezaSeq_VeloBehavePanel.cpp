/*
 * Gives the base frame two live read-outs at scale 127, matched by the IDs reza_velorange1 and
 * reza_velorange2; 0.25 shows 31.
 */
#include "VkRezaSeq_VeloBehavePanel.h"

VkRezaSeq_VeloBehavePanel::VkRezaSeq_VeloBehavePanel() : VkRezaSeq_BehaveFrame (makeDesign()) {}

VkRezaSeq_VeloBehavePanel::~VkRezaSeq_VeloBehavePanel() = default;

VkRezaSeq_BehaveFrame::Design VkRezaSeq_VeloBehavePanel::makeDesign()
{
    Design d;
    d.title = "Velo Range";
    d.titleRight = 0.9f;
    d.cellTexts = { "0", "127" };
    d.readOutScale = 127;
    d.readOutPrefix = "reza_velorange";
    return d;
}
