/*
 * Builds, saves and compares processor states for the state tests. A test fills a processor from a
 * seed, takes its chunk through the host's save call, and after a restore compares parameters and
 * pattern snapshots as plain vectors. Framing a text and taking it out again rely on one layout:
 * eight header bytes, the UTF-8 text and a closing zero byte.
 */
#include "StateTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace statetest
{
    juce::MemoryBlock frame (const juce::String& text)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        // The length leaves out the closing zero byte.
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        // The stream may grow the block beyond what was written; flushing trims it to the exact
        // size before it is returned.
        out.flush();
        return block;
    }

    juce::MemoryBlock chunkOf (VkkorvixAudioProcessor& p)
    {
        juce::MemoryBlock chunk;
        p.getStateInformation (chunk);
        return chunk;
    }

    juce::String textOf (const juce::MemoryBlock& chunk)
    {
        // Header and closing zero take nine bytes, so a 20-byte chunk gives 11 bytes of text and a
        // shorter one than nine gives none.
        if (chunk.getSize() < 9)
            return {};

        return juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 8, (int) chunk.getSize() - 9);
    }

    std::vector<float> parameterValues (VkkorvixAudioProcessor& p)
    {
        std::vector<float> values;

        for (int i = 0; i < VkParams::count; ++i)
            values.push_back (p.getParameterNormalised (i));

        return values;
    }

    std::vector<std::vector<float>> snapshotValues (VkkorvixAudioProcessor& p)
    {
        std::vector<std::vector<float>> values;

        for (int q = 0; q < 12; ++q)
        {
            values.emplace_back();

            for (int k = 0; k < VkParams::rezaCount; ++k)
                values.back().push_back (vktest::snapshotValue (p, q, VkParams::firstRezaIndex + k));
        }

        return values;
    }

    void expectEveryParameterInRange (VkkorvixAudioProcessor& p, const std::string& context)
    {
        for (auto* param : p.getParameters())
        {
            const auto v = param->getValue();
            EXPECT_TRUE (std::isfinite (v) && v >= 0.0f && v <= 1.0f) << context << ": " << param->getName (64) << " = " << v;
        }

        for (const auto& snap : snapshotValues (p))
            for (auto v : snap)
                EXPECT_TRUE (std::isfinite (v) && v >= 0.0f && v <= 1.0f) << context << ": snapshot value " << v;
    }

    void makeDistinctState (VkkorvixAudioProcessor& p, int seed)
    {
        // Adding or reordering draws changes the state that a seed gives.
        juce::Random r (seed);

        // Every pattern gets its own REZA values (pitch 0 tells them apart for certain).
        for (int q = 0; q < 12; ++q)
        {
            vktest::selectPattern (p, q);

            for (int k = 0; k < VkParams::rezaCount; ++k)
                p.setParameterNormalised (VkParams::firstRezaIndex + k, r.nextFloat());

            // Set after the random values, which would otherwise overwrite it. Pitch has whole
            // steps from 0 to 12, so index 5 gets 5/12, which is pitch 5.
            p.setParameterNormalised (VkParams::rezaPitch0, (float) q / 12.0f);
        }

        vktest::selectPattern (p, 5);

        // Edited after the last recall, so the parameters differ from pattern 6's snapshot.
        p.setParameterNormalised (VkParams::rezaProb, 0.5f * r.nextFloat());
        p.setParameterNormalised (VkParams::rezaPitch0 + 3, 1.0f);

        for (int i = VkParams::chainerOnOff; i < VkParams::count; ++i)
            p.setParameterNormalised (i, r.nextFloat());

        p.setParameterNormalised (VkParams::seqType, 1.0f);
        // Quotes, angle brackets and the ampersand need escaping in XML, so a round trip covers
        // that too.
        p.presetNameValue = "Round \"trip\" <" + juce::String (seed) + "> & more";
        p.currentPresetFile = "/tmp/presets/sub folder/state " + juce::String (seed) + ".vkpreset";
        vktest::runMessageLoop (5);
    }
}
