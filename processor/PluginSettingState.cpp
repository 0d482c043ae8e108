#include "PluginSettingState.h"

#include "VkStateValueSanitiser.h"
#include "VkStateXmlReader.h"
#include "VkWindowSize.h"
#include "VkXmlText.h"

namespace
{
const char* const settingsTag = "ZIRUROVUZAVE";
const juce::Identifier presetLocationAttribute ("presetLocation");
const juce::Identifier windowWidthAttribute ("window_width");
const juce::Identifier windowHeightAttribute ("window_height");

/** A stored size as the editor will take it: the number's leading digits, but only when the
    text is a finite number in a sane range (so the integer conversion cannot overflow). */
std::optional<int> storedPixels (const juce::XmlElement& xml, const juce::Identifier& name)
{
    const auto value = VkStateValueSanitiser::finiteAttribute (xml, name);

    if (! value.has_value() || *value < 0.0 || *value > 1.0e9)
        return std::nullopt;

    return xml.getStringAttribute (name).getIntValue();
}
} // namespace

PluginSettingState::PluginSettingState()
    : presetNameValue (juce::var ("Preset")),
      presetFolderValue (juce::var (juce::String())),
      scaleNotesValue (juce::var (juce::String()))
{
    publishScaleNotes();
}

PluginSettingState::~PluginSettingState() = default;

juce::File PluginSettingState::settingsFolderLocation()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
             .getChildFile ("Application Support")
             .getChildFile ("VK-Plugins");
}

juce::File PluginSettingState::settingsFileLocation()
{
    return settingsFolderLocation().getChildFile ("VK-Korvix_free.settings");
}

juce::File PluginSettingState::userDataFolder()
{
   #if JUCE_LINUX || JUCE_BSD
    // The XDG base directories: a relative $XDG_DATA_HOME is invalid and ignored.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    if (dataHome.startsWithChar ('/'))
        return juce::File (dataHome);

    return juce::File ("~/.local/share");
   #else
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
   #endif
}

juce::File PluginSettingState::defaultPresetFolder()
{
    // On Linux the framework's common data folder is /opt, which a user cannot write to, so the
    // default would never receive a preset; the user's own data folder takes its place.
    return userDataFolder().getChildFile ("Audio/Presets/VK-Plugins/VK-Korvix_free");
}

juce::File PluginSettingState::settingsFile()
{
    const auto folder = settingsFolderLocation();

    if (! folder.exists())
        folder.createDirectory();

    const auto file = settingsFileLocation();

    if (file.exists())
        return file;

    juce::XmlElement xml (settingsTag);
    xml.setAttribute (presetLocationAttribute, VkXmlText::carriable (defaultPresetFolder().getFullPathName()));
    xml.setAttribute (windowWidthAttribute, defaultWindowWidth);
    xml.setAttribute (windowHeightAttribute, defaultWindowHeight);
    writeSettingsXml (xml, file);   // a failure is not retried; the next save tries again

    presetFolderValue = defaultPresetFolder().getFullPathName();
    return file;
}

std::unique_ptr<juce::XmlElement> PluginSettingState::readSettingsXml (const juce::File& file, bool& fileIsBroken) const
{
    fileIsBroken = false;

    if (! file.exists())
        return {};

    // An empty file holds nothing to lose: read it as a file without attributes.
    if (file.existsAsFile() && file.getSize() == 0)
        return std::make_unique<juce::XmlElement> (settingsTag);

    auto result = VkStateXmlReader::fromFile (file);

    if (! result.succeeded())
    {
        fileIsBroken = true;
        return {};
    }

    return std::move (result.root);
}

bool PluginSettingState::writeSettingsXml (const juce::XmlElement& xml, const juce::File& file)
{
    // The framework writes a temporary sibling and renames it over the target, so readers
    // never see a half-written file.
    return xml.writeTo (file, juce::XmlElement::TextFormat());
}

void PluginSettingState::saveSettings()
{
    const auto folder = settingsFolderLocation();

    if (! folder.exists())
        folder.createDirectory();

    const auto file = settingsFileLocation();
    bool fileIsBroken = false;
    auto xml = readSettingsXml (file, fileIsBroken);

    // What we cannot read may hold what someone wants to keep; leave it as it is.
    if (fileIsBroken)
        return;

    // A file deleted meanwhile is recreated from the values in memory, so the preset folder
    // the user chose survives.
    if (xml == nullptr)
        xml = std::make_unique<juce::XmlElement> (settingsTag);

    // A folder's path may hold any bytes.
    xml->setAttribute (presetLocationAttribute, VkXmlText::carriable (presetFolderValue.toString()));
    xml->setAttribute (windowWidthAttribute, windowWidth);
    xml->setAttribute (windowHeightAttribute, windowHeight);
    writeSettingsXml (*xml, file);
}

void PluginSettingState::loadSettings()
{
    const auto file = settingsFile();
    bool fileIsBroken = false;
    const auto xml = readSettingsXml (file, fileIsBroken);

    if (xml == nullptr)
    {
        // Unreadable or missing: behave as for a file without attributes, but write nothing.
        presetFolderValue = juce::String();
        return;
    }

    presetFolderValue = xml->getStringAttribute (presetLocationAttribute);

    const auto storedWidth = storedPixels (*xml, windowWidthAttribute);
    const auto storedHeight = storedPixels (*xml, windowHeightAttribute);

    if (! storedWidth.has_value() || *storedWidth <= 0)
    {
        // No width to go by: the default size, written into the file at once.
        windowWidth = defaultWindowWidth;
        windowHeight = defaultWindowHeight;
        xml->setAttribute (windowWidthAttribute, defaultWindowWidth);
        xml->setAttribute (windowHeightAttribute, defaultWindowHeight);
        writeSettingsXml (*xml, file);
        return;
    }

    // The width in memory already: nothing is taken, the height included.
    if (*storedWidth == windowWidth)
        return;

    // Someone else's size (an older version's, a hand-edited one) may lie off the ratio or
    // outside the limits: the window opens at the nearest allowed size, and that is what the
    // file holds from now on.
    const auto size = VkWindowSize::fromStored (*storedWidth, storedHeight.value_or (0));
    windowWidth = size.width;
    windowHeight = size.height;
    saveSettings();
}

juce::String PluginSettingState::scaleNotesText (const VkScaleNoteTables& tables)
{
    juce::String text;

    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
    {
        if (text.isNotEmpty())
            text << "_";

        text << pitchClass << "_" << tables.noteMap[pitchClass];
    }

    return text;
}

void PluginSettingState::publishScaleNotes()
{
    scaleNotesValue = scaleNotesText (scaleTables);
}
