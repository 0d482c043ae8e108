// libFuzzer over setStateInformation: each input goes in as the host's raw bytes and, inside a
// valid frame, as the document text. Whatever it holds, the processor must not crash and every
// parameter and snapshot value must stay finite and within 0..1.

#include "VkkorvixAudioProcessor.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
    // Both live until the process ends: libFuzzer leaves through exit(), and the framework's
    // shutdown would then run after the statics it relies on are gone.
    juce::ScopedJuceInitialiser_GUI* juceInit = nullptr;
    VkkorvixAudioProcessor* processor = nullptr;

    void check()
    {
        for (auto* param : processor->getParameters())
        {
            const auto v = param->getValue();

            if (! (std::isfinite (v) && v >= 0.0f && v <= 1.0f))
                std::abort();
        }

        for (int q = 0; q < VkPatternSnapshotHandler::numPatterns; ++q)
        {
            const auto child = processor->rezaSnapshotTree.getChild (q);

            for (int k = 0; k < child.getNumProperties(); ++k)
            {
                const auto v = (double) child[child.getPropertyName (k)];

                if (! (std::isfinite (v) && v >= 0.0 && v <= 1.0))
                    std::abort();
            }
        }
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The processor writes its settings file under the home folder the test gives it.
    juceInit = new juce::ScopedJuceInitialiser_GUI();
    processor = new VkkorvixAudioProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) 1 << 20)
        return 0;

    processor->setStateInformation (data, (int) size);

    juce::MemoryBlock chunk;
    {
        juce::MemoryOutputStream out (chunk, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) size);
        out.write (data, size);
        out.writeByte (0);
    }

    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    check();

    // The undo history would otherwise grow with every input.
    processor->undoManager->clearUndoHistory();
    return 0;
}
