/*
 * Defines the defaulted constructor and destructor of the sequencer pages' base.
 */
#include "VkKorvix_SeqPanel_Base.h"

VkKorvix_SeqPanel_Base::VkKorvix_SeqPanel_Base() = default;
VkKorvix_SeqPanel_Base::~VkKorvix_SeqPanel_Base() = default;
