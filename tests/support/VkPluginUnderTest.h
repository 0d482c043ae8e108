#pragma once

// The built plug-in, loaded through the project's own VST 2 host, for the black-box tests.
// The test target defines VK_PLUGIN_PATH.

#include "VkVstHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vktest
{
    /** A fresh instance with the transport at 120 bpm, prepared; null (and a failure) when the
        module does not load. */
    inline std::unique_ptr<VkVstHost> loadPlugin (int blockSize = 512, double sampleRate = 44100.0)
    {
        auto host = std::make_unique<VkVstHost>();
        std::string error;

        if (! host->load (VK_PLUGIN_PATH, error))
        {
            ADD_FAILURE() << error;
            return nullptr;
        }

        host->setTempo (120.0);
        host->prepare (sampleRate, blockSize);
        return host;
    }
}
