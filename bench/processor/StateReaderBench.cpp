// The cost of reading a document from outside: the plug-in's own state beside the hostile
// documents under the size cap that once held the reading thread for half a minute, through
// the reader alone and through the host chunk (setStateInformation).

#include "VkHostileXml.h"
#include "VkStateXmlReader.h"
#include "VkkorvixAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
    enum Document { ownState, distinctAttributes, emptyChildren };

    std::string documentText (Document which)
    {
        if (which == distinctAttributes)
            return vktest::documentWithDistinctAttributes (230000);

        if (which == emptyChildren)
            return vktest::documentWithEmptyChildren (200000);

        VkkorvixAudioProcessor p;
        return p.createStateXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString();
    }

    void label (benchmark::State& state, const std::string& text)
    {
        const char* names[] = { "own state", "230,000 distinct attribute names", "200,000 empty children" };
        state.SetLabel (std::string (names[state.range (0)]) + ", " + std::to_string (text.size() / 1024) + " KB");
    }

    void BM_ReadDocument (benchmark::State& state)
    {
        const auto text = documentText ((Document) state.range (0));

        for (auto _ : state)
            benchmark::DoNotOptimize (VkStateXmlReader::fromUtf8 (text.data(), text.size()));

        label (state, text);
    }

    void BM_SetStateInformation (benchmark::State& state)
    {
        const auto text = documentText ((Document) state.range (0));
        juce::MemoryBlock chunk ("VC2!....", 8);
        chunk.append (text.data(), text.size() + 1);
        const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) text.size());
        chunk.copyFrom (&length, 4, 4);

        VkkorvixAudioProcessor processor;

        for (auto _ : state)
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

        label (state, text);
    }
}

BENCHMARK (BM_ReadDocument)->DenseRange (ownState, emptyChildren)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SetStateInformation)->DenseRange (ownState, emptyChildren)->Unit (benchmark::kMillisecond);
