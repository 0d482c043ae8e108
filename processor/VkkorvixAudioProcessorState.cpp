// The state document: the host's chunk and the preset files share one XML document.

#include "VkkorvixAudioProcessor.h"

#include "VkStateValueSanitiser.h"
#include "VkStateXmlReader.h"
#include "VkXmlText.h"

namespace
{
    const char* const stateTag = "ZIRUROVUZAVE";
    constexpr juce::uint32 frameMagic = 0x21324356;   // "VC2!"

    // The twelve snapshots of a document's "snapshot_reza" element: for each pattern the 29
    // REZA values as finite numbers in 0..1, 0 where the document has none.
    VkPatternModel::Rows snapshotRowsFrom (const juce::XmlElement& element)
    {
        VkPatternModel::Rows rows {};

        for (int p = 0; p < VkPatternSnapshotHandler::numPatterns; ++p)
        {
            const auto* source = element.getChildByName (VkPatternSnapshotHandler::snapshotChildType (p));

            for (int k = 0; k < VkParams::rezaCount; ++k)
            {
                const auto* id = VkParams::rows()[(size_t) (VkParams::firstRezaIndex + k)].id;
                rows[(size_t) p][(size_t) k] = source != nullptr ? VkStateValueSanitiser::normalisedAttribute (*source, id) : 0.0f;
            }
        }

        return rows;
    }
}

void VkkorvixAudioProcessor::writeStateXml (juce::XmlElement& xml)
{
    const auto [presetName, presetFile] = presetNameAndFileForSaving();

    // One picture of the patterns, with every pattern change given before the save carried out
    // (also one a host made on this thread a moment ago).
    const auto patterns = readPatternState();

    xml.setAttribute ("pluginVersion", 1);
    // Both may come from a file name, which on Linux may hold any bytes.
    xml.setAttribute ("presetName", VkXmlText::carriable (presetName));
    xml.setAttribute ("lastPresetFolder", VkXmlText::carriable (presetFile));

    for (int i = 0; i < parameterIds.size(); ++i)
    {
        const int rezaIndex = i - VkParams::firstRezaIndex;
        auto* param = parameterObjects[(size_t) i];
        float value = getParameterNormalised (i);

        if (juce::isPositiveAndBelow (rezaIndex, VkParams::rezaCount))
            value = patterns.live[(size_t) rezaIndex];
        else if (i == VkParams::patternSnapshot && param != nullptr)
            value = param->convertTo0to1 ((float) patterns.current);

        xml.setAttribute (parameterIds[i], (double) value);
    }

    xml.addChildElement (snapshotTreeFrom (patterns.rows).createXml().release());
}

std::unique_ptr<juce::XmlElement> VkkorvixAudioProcessor::createStateXml()
{
    auto xml = std::make_unique<juce::XmlElement> (stateTag);
    writeStateXml (*xml);
    return xml;
}

void VkkorvixAudioProcessor::readStateXml (const juce::XmlElement* xml)
{
    if (xml != nullptr)
        applyStateXml (*xml, false);
}

void VkkorvixAudioProcessor::applyStateXml (const juce::XmlElement& xml, bool hostRestore)
{
    if (! xml.getTagName().equalsIgnoreCase (stateTag))
        return;

    // One restore at a time, in order with every pattern command: while it runs, commands from
    // other threads wait in the model's queue and are carried out after it.
    const VkPatternModel::Scope hold (patternModel, true);

    // An edit: the step open before ends first when it is due (a host's restore clears it all).
    if (! hostRestore)
        noteParameterChange();

    // The path comes from outside: the editor may overwrite it only if it names a preset file.
    const auto presetFile = xml.getStringAttribute ("lastPresetFolder");
    const PresetInfo preset { xml.getStringAttribute ("presetName"), presetFile, isOverwritablePresetFile (presetFile) };
    assignPresetNameAndFile (preset.name, preset.file, preset.fileIsPreset);

    auto attribute = [&xml, this] (int index)
    {
        return VkStateValueSanitiser::normalisedAttribute (xml, parameterIds[index]);
    };

    // The whole state at once: every pattern record of the unit plays the document at once,
    // and the parameters follow, each told only when its value changes.
    VkPatternModel::State restored;
    const auto* snapshots = xml.getChildByName (snapshotTreeType);

    if (snapshots != nullptr)
        restored.rows = snapshotRowsFrom (*snapshots);
    else
        restored.rows.fill (defaultSnapshotRow());

    for (int k = 0; k < VkParams::rezaCount; ++k)
        restored.live[(size_t) k] = attribute (VkParams::firstRezaIndex + k);

    if (auto* patternParam = parameterObjects[(size_t) VkParams::patternSnapshot])
        restored.current = patternFromPlain (patternParam->convertFrom0to1 (attribute (VkParams::patternSnapshot)));

    for (int slot = 0; slot < VkPatternModel::numSettings; ++slot)
        restored.settings[(size_t) slot] = snapped (settingIndex (slot), attribute (settingIndex (slot)));

    installParameters (restored);

    if (hostRestore)
        restoreIsBaseline ({ patternModel.getState(), preset });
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
        return "The file is not a preset of VK-Korvix_free.";

    performAsOneStep ([&]
    {
        readStateXml (result.root.get());

        // Set after the document, which carried a path of its own.
        assignPresetNameAndFile (result.root->getStringAttribute ("presetName"), file.getFullPathName(),
                                 isOverwritablePresetFile (file.getFullPathName()));
    });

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

    if (result.succeeded() && result.root != nullptr)
        applyStateXml (*result.root, true);
}
