#include "VkPresetCommands.h"

#include "VkMenuItemIds.h"

#include <VkStateXmlReader.h>
#include <VkXmlText.h>

#include <cstring>

namespace
{
    // The processor's text of a folder or file as a file, or juce::File() when it is not an
    // absolute path (the text comes from the settings file or a restored project).
    juce::File fileFromText (const juce::String& text)
    {
        return juce::File::isAbsolutePath (text) ? juce::File (text) : juce::File();
    }
}

VkPresetCommands::VkPresetCommands (VkkorvixAudioProcessor& p, VkMainMenuHandler& handler,
                                    VkUserInteraction& ui)
    : processor (p), menuHandler (handler), interaction (ui)
{
}

VkPresetCommands::~VkPresetCommands()
{
    masterReference.clear();
}

bool VkPresetCommands::handleMenuResult (int itemId)
{
    if (itemId >= 1 && itemId <= menuHandler.presetFiles.size())
    {
        loadPreset (itemId);
        return true;
    }

    switch (itemId)
    {
        case VkMenuItemIds::save:              save(); return true;
        case VkMenuItemIds::saveAs:            savePresetAs(); return true;
        case VkMenuItemIds::initialise:        initialiseAllParameters(); return true;
        case VkMenuItemIds::setPresetFolder:   setPresetFolderLocation(); return true;
        case VkMenuItemIds::openPresetFolder:  openPresetFolder(); return true;
        default:                               return false;
    }
}

bool VkPresetCommands::loadPreset (int itemId)
{
    if (itemId < 1 || itemId > menuHandler.presetFiles.size())
        return false;

    const auto file = fileFromText (menuHandler.presetFiles[itemId - 1]);

    // Removed since the scan (or never a regular file): nothing to load, and no current file.
    if (file == juce::File() || ! VkStateXmlReader::isRegularFile (file))
    {
        processor.setPresetNameAndFile (processor.presetNameValue.toString(), {}, false);
        return false;
    }

    const auto problem = processor.loadPresetFile (file);

    if (problem.isEmpty())
        return true;

    interaction.showMessage (juce::String (loadFailedMessage) + "\n" + file.getFullPathName() + "\n" + problem);
    return false;
}

void VkPresetCommands::stepPreset (bool forward)
{
    auto current = processor.currentPresetFile;

    if (failedStepFile.isNotEmpty() && current.isNotEmpty() && current == failedStepFrom)
        current = failedStepFile;

    failedStepFile.clear();
    failedStepFrom.clear();

    const int itemId = menuHandler.stepPreset (forward, current, processor.presetFolderValue.toString());

    if (itemId < 1 || itemId > menuHandler.presetFiles.size())
        return;

    const auto from = processor.currentPresetFile;

    if (! loadPreset (itemId) && processor.currentPresetFile == from)
    {
        failedStepFile = menuHandler.presetFiles[itemId - 1];
        failedStepFrom = from;
    }
}

void VkPresetCommands::save()
{
    if (dialogOpen)
        return;

    // Only a file this plug-in saved or loaded as a preset, and that is still one: a path
    // restored from a project may name anything on another machine.
    const auto path = processor.currentPresetFile;

    if (! processor.currentPresetFileIsPreset || ! VkkorvixAudioProcessor::isOverwritablePresetFile (path))
    {
        savePresetAs();
        return;
    }

    confirmThenWrite (juce::File (path), false);
}

void VkPresetCommands::savePresetAs()
{
    if (dialogOpen)
        return;

    // The preset folder, made if it is not there yet (the default one is not, on a fresh
    // install), so that a preset saved where the dialog starts is in the menu.
    auto start = fileFromText (processor.lastSaveFolder);

    if (start == juce::File())
    {
        start = fileFromText (processor.presetFolderValue.toString());

        if (start != juce::File())
            start.createDirectory();
    }

    dialogOpen = true;

    interaction.chooseFileToSave (saveAsTitle, start, presetExtension,
                                  [weak = juce::WeakReference<VkPresetCommands> (this)] (const juce::File& chosen)
    {
        auto* self = weak.get();

        if (self == nullptr)
            return;

        self->dialogOpen = false;
        self->saveToChosenFile (chosen);
    });
}

void VkPresetCommands::saveToChosenFile (const juce::File& chosen)
{
    // The chooser has asked about overwriting the very file it gives (with the extension).
    if (chosen != juce::File())
        writePreset (VkUserInteraction::withExtension (chosen, presetExtension), true);
}

void VkPresetCommands::confirmThenWrite (const juce::File& file, bool fromSaveAs)
{
    dialogOpen = true;

    interaction.askOkCancel (juce::String (overwriteQuestion) + "\n" + file.getFullPathName(),
                             [weak = juce::WeakReference<VkPresetCommands> (this), file, fromSaveAs] (bool ok)
    {
        auto* self = weak.get();

        if (self == nullptr)
            return;

        self->dialogOpen = false;

        if (ok)
            self->writePreset (file, fromSaveAs);
    });
}

bool VkPresetCommands::writePreset (const juce::File& file, bool fromSaveAs)
{
    const auto path = file.getFullPathName();

    // The framework's file calls miscount the characters of a path that is not UTF-8: its
    // temporary sibling goes astray, and the file is lost although the write reports success.
    if (! VkXmlText::isValidUtf8 (path.toRawUTF8(), std::strlen (path.toRawUTF8())))
    {
        interaction.showMessage (juce::String (saveFailedMessage) + "\n" + VkXmlText::carriable (path) + "\n" + notUtf8Message);
        return false;
    }

    // The document carries the name and path it is saved under, as the state document writes
    // them; the processor takes them only once the file is written. The name is taken from the
    // path as written: the framework cuts a name that is not UTF-8 at the wrong character.
    const auto writtenPath = VkXmlText::carriable (path);
    const auto name = juce::File (writtenPath).getFileNameWithoutExtension();
    auto xml = processor.createStateXml();
    xml->setAttribute ("presetName", name);
    xml->setAttribute ("lastPresetFolder", writtenPath);

    const bool written = file.getParentDirectory().createDirectory().wasOk()
                         && xml->writeTo (file, juce::XmlElement::TextFormat());

    if (! written)
    {
        interaction.showMessage (juce::String (saveFailedMessage) + "\n" + path);
        return false;
    }

    processor.setPresetNameAndFile (name, path, true);
    menuHandler.forgetPresetScan();

    if (fromSaveAs)
        processor.lastSaveFolder = file.getParentDirectory().getFullPathName();

    return true;
}

void VkPresetCommands::initialiseAllParameters()
{
    // One undo step of its own, so that one undo brings back exactly what was there, the
    // preset name and file included.
    processor.performAsOneStep ([this]
    {
        // The pattern first: the pattern that is left keeps its values in its snapshot, and the
        // values that follow land in pattern 1.
        setDefaultValue (VkParams::patternSnapshot);

        for (int i = 0; i < processor.parameterIds.size(); ++i)
            if (i != VkParams::patternSnapshot)
                setDefaultValue (i);

        processor.setPresetNameAndFile (initialisedName, {}, false);
    });
}

void VkPresetCommands::setDefaultValue (int parameterIndex)
{
    if (auto* parameter = processor.parameters->getParameter (processor.parameterIds[parameterIndex]))
        processor.setParameterNormalised (parameterIndex, parameter->getDefaultValue());
}

void VkPresetCommands::setPresetFolderLocation()
{
    if (dialogOpen)
        return;

    const auto current = fileFromText (processor.presetFolderValue.toString());
    const auto start = current == juce::File() ? juce::File() : current.getParentDirectory();
    dialogOpen = true;

    interaction.chooseFolder (folderDialogTitle, start,
                              [weak = juce::WeakReference<VkPresetCommands> (this)] (const juce::File& chosen)
    {
        auto* self = weak.get();

        if (self == nullptr)
            return;

        self->dialogOpen = false;

        if (chosen == juce::File() || ! chosen.isDirectory())
            return;

        self->processor.presetFolderValue = chosen.getFullPathName();
        self->processor.saveSettings();
    });
}

void VkPresetCommands::openPresetFolder()
{
    const auto text = processor.presetFolderValue.toString();

    if (text.isEmpty())
        return;

    const auto folder = fileFromText (text);

    if (folder == juce::File())
    {
        interaction.showMessage (juce::String (folderNotFoundMessage) + "\n" + text);
        return;
    }

    // Made if it is not there yet, as by "Save as...". A failing opener reports itself.
    if (! folder.createDirectory().wasOk() || ! folder.isDirectory())
    {
        interaction.showMessage (juce::String (folderNotMadeMessage) + "\n" + folder.getFullPathName());
        return;
    }

    interaction.openFolder (folder);
}
