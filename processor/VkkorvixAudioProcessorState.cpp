// The state document: the host's chunk and the preset files share one XML document.

#include "VkkorvixAudioProcessor.h"

#include "VkStateValueSanitiser.h"
#include "VkStateXmlReader.h"

namespace
{
    const char* const stateTag = "ZIRUROVUZAVE";
    const char* const snapshotTag = "snapshot_reza";
    constexpr juce::uint32 frameMagic = 0x21324356;   // "VC2!"

    // A full snapshot tree from a document's "snapshot_reza" element: for each of the twelve
    // patterns the 29 REZA values as finite numbers in 0..1, 0 where the document has none.
    juce::ValueTree snapshotTreeFrom (const juce::XmlElement& element)
    {
        juce::ValueTree tree (snapshotTag);

        for (int p = 0; p < VkPatternSnapshotHandler::numPatterns; ++p)
        {
            const auto type = VkPatternSnapshotHandler::snapshotChildType (p);
            const auto* source = element.getChildByName (type);
            juce::ValueTree child (type);

            for (int k = 0; k < VkParams::rezaCount; ++k)
            {
                const auto* id = VkParams::rows()[(size_t) (VkParams::firstRezaIndex + k)].id;
                const float value = source != nullptr ? VkStateValueSanitiser::normalisedAttribute (*source, id) : 0.0f;
                child.setProperty (id, (double) value, nullptr);
            }

            tree.appendChild (child, nullptr);
        }

        return tree;
    }
}

void VkkorvixAudioProcessor::writeStateXml (juce::XmlElement& xml)
{
    const auto [presetName, presetFile] = presetNameAndFileForSaving();
    xml.setAttribute ("pluginVersion", 1);
    xml.setAttribute ("presetName", presetName);
    xml.setAttribute ("lastPresetFolder", presetFile);

    for (int i = 0; i < parameterIds.size(); ++i)
        xml.setAttribute (parameterIds[i], (double) getParameterNormalised (i));

    const juce::ScopedLock sl (snapshotLock);

    if (rezaSnapshotTree.isValid())
        xml.addChildElement (rezaSnapshotTree.createXml().release());
}

std::unique_ptr<juce::XmlElement> VkkorvixAudioProcessor::createStateXml()
{
    auto xml = std::make_unique<juce::XmlElement> (stateTag);
    writeStateXml (*xml);
    return xml;
}

void VkkorvixAudioProcessor::readStateXml (const juce::XmlElement* xml)
{
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateTag))
        return;

    // One restore at a time, and none mixed with the message thread's deferred pattern work.
    const juce::ScopedLock rl (restoreLock);

    // The path comes from outside: the editor may overwrite it only if it names a preset file.
    const auto presetFile = xml->getStringAttribute ("lastPresetFolder");
    setPresetNameAndFile (xml->getStringAttribute ("presetName"), presetFile, isOverwritablePresetFile (presetFile));

    ++restoresInFlight;
    ++snapshotGeneration;

    // The pattern first, so the values that follow are filed under the document's pattern.
    setParameterNormalised (VkParams::patternSnapshot,
                            VkStateValueSanitiser::normalisedAttribute (*xml, parameterIds[VkParams::patternSnapshot]));

    for (int i = 0; i < parameterIds.size(); ++i)
        if (i != VkParams::patternSnapshot)
            setParameterNormalised (i, VkStateValueSanitiser::normalisedAttribute (*xml, parameterIds[i]));

    const auto* snapshots = xml->getChildByName (snapshotTag);
    installSnapshotTree (snapshots != nullptr ? snapshotTreeFrom (*snapshots) : createDefaultSnapshotTree(),
                         patternFromPlain (getParameterPlain (VkParams::patternSnapshot)));

    --restoresInFlight;

    // Every pattern record of the unit follows the restored snapshots, so a chain plays as saved.
    syncUnitRecords();
}

bool VkkorvixAudioProcessor::isOverwritablePresetFile (const juce::String& path)
{
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path))
        return false;

    const juce::File file (path);
    return file.hasFileExtension ("vkpreset") && VkStateXmlReader::isRegularFile (file);
}

juce::String VkkorvixAudioProcessor::loadPresetFile (const juce::File& file)
{
    auto result = VkStateXmlReader::fromFile (file);

    if (! result.succeeded())
        return result.error;

    if (! result.root->getTagName().equalsIgnoreCase (stateTag))
        return file.getFullPathName() + " is not a preset of VK-Korvix_free";

    readStateXml (result.root.get());

    // Set after the restore, which took the path the document carried.
    setPresetNameAndFile (result.root->getStringAttribute ("presetName"), file.getFullPathName(), isOverwritablePresetFile (file.getFullPathName()));
    return {};
}

void VkkorvixAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto text = createStateXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    destData.reset();

    {
        juce::MemoryOutputStream out (destData, false);
        out.writeInt ((int) frameMagic);
        out.writeInt (0);
        out.writeString (text);   // UTF-8 with its terminating zero byte
    }

    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (destData.getSize() - 9));
    destData.copyFrom (&length, 4, 4);
}

void VkkorvixAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < 9)
        return;

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != frameMagic)
        return;

    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length <= 0)
        return;

    const auto result = VkStateXmlReader::fromUtf8 (bytes + 8, (size_t) juce::jmin (sizeInBytes - 8, length));

    if (result.succeeded())
        readStateXml (result.root.get());
}
