// libFuzzer over setStateInformation: each input goes in as the host's raw bytes and, inside a
// valid frame, as the document text. Whatever it holds, the processor must not crash and every
// parameter and snapshot value must stay finite and within 0..1. Then the host's round trip:
// what the processor saves, a second one restores and saves as the same bytes, with the same
// values; the same again with the input's bytes as the preset name and file.

#include "VkkorvixAudioProcessor.h"
#include "VkStateXmlReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
    // Both live until the process ends: libFuzzer leaves through exit(), and the framework's
    // shutdown would then run after the statics it relies on are gone.
    juce::ScopedJuceInitialiser_GUI* juceInit = nullptr;
    VkkorvixAudioProcessor* processor = nullptr;
    VkkorvixAudioProcessor* restored = nullptr;   // a restore replaces all a chunk carries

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
    juce::MemoryBlock chunkOf (VkkorvixAudioProcessor& p)
    {
        juce::MemoryBlock chunk;
        p.getStateInformation (chunk);
        return chunk;
    }

    std::vector<float> valuesOf (VkkorvixAudioProcessor& p)
    {
        std::vector<float> values;

        for (auto* param : p.getParameters())
            values.push_back (param->getValue());

        for (int q = 0; q < VkPatternSnapshotHandler::numPatterns; ++q)
        {
            const auto child = p.rezaSnapshotTree.getChild (q);

            for (int k = 0; k < child.getNumProperties(); ++k)
                values.push_back ((float) (double) child[child.getPropertyName (k)]);
        }

        return values;
    }

    // What the processor saves now, restored into the other one: the same bytes and values.
    void checkRoundTrip()
    {
        const auto chunk = chunkOf (*processor);
        restored->setStateInformation (chunk.getData(), (int) chunk.getSize());

        if (chunkOf (*restored) != chunk || valuesOf (*restored) != valuesOf (*processor))
            std::abort();
    }

}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The processor writes its settings file under the home folder the test gives it.
    juceInit = new juce::ScopedJuceInitialiser_GUI();
    processor = new VkkorvixAudioProcessor();
    restored = new VkkorvixAudioProcessor();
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

    // The input's bytes as a preset name and file, as a file name may bring them.
    const auto* text = reinterpret_cast<const char*> (data);
    const auto* end = text + ::strnlen (text, size);
    const auto* middle = text + (end - text) / 2;

    // (The framework reads the first byte even of an empty range.)
    const auto held = [] (const char* from, const char* to)
    {
        return to > from ? juce::String (juce::CharPointer_UTF8 (from), juce::CharPointer_UTF8 (to)) : juce::String();
    };

    const auto name = held (text, middle), file = held (middle, end);
    processor->setPresetNameAndFile (name, file, false);

    // A save and a restore cost a hundred times what a refused input does: the round trip runs
    // when the input brought a state of its own, and now and then. (The reader's fuzz target
    // checks the writer's rule on every input.)
    const auto document = VkStateXmlReader::fromUtf8 (data, size);
    static int inputs = 0;

    if ((document.succeeded() && document.root->getTagName().equalsIgnoreCase ("ZIRUROVUZAVE")) || ++inputs % 64 == 0)
        checkRoundTrip();

    // The undo histories would otherwise grow with every input.
    processor->undoManager->clearUndoHistory();
    restored->undoManager->clearUndoHistory();
    return 0;
}
