#pragma once

// Collects the engine's clock firings with their sample positions counted from the start of
// the transport, in the reference model's form.

#include "ClockReference.h"

#include "VkKorvix_MainEngine.h"

#include <cstdint>
#include <vector>

namespace vkref
{
    struct FiringRecorder : VkStepFiringObserver
    {
        void stepFired (const VkStepFiring& f) noexcept override
        {
            firings.push_back ({ blockStart + f.sample, f.stepIndex, f.stepPosition });
        }

        std::int64_t blockStart = 0;
        std::vector<Firing> firings;
    };
}
