#include "VkkorvixAudioProcessorEditor.h"

#include "VkJuceUserInteraction.h"
#include "VkMenuItemIds.h"

#include <VkLookMath.h>

namespace
{
    std::unique_ptr<VkUserInteraction> makeJuceInteraction (juce::Component& owner)
    {
        return std::make_unique<VkJuceUserInteraction> (owner);
    }
}

VkkorvixAudioProcessorEditor::VkkorvixAudioProcessorEditor (VkkorvixAudioProcessor& p)
    : VkkorvixAudioProcessorEditor (p, makeJuceInteraction)
{
}

VkkorvixAudioProcessorEditor::VkkorvixAudioProcessorEditor (VkkorvixAudioProcessor& p,
                                                            const InteractionFactory& makeInteraction)
    : juce::AudioProcessorEditor (p),
      defaultLookAndFeel (std::in_place),
      ownerProcessor (p)
{
    // Another editor's look may be the default already (the same one, shared); anything else
    // that took its place gives way, so the panels below resolve their fonts through it.
    (*defaultLookAndFeel)->install();

    auto& playedStep = p.engine != nullptr ? p.engine->playedStepValue : unsharedPlayedStep;
    auto& chainPosition = p.engine != nullptr ? p.engine->chainPositionValue : unsharedChainPosition;

    guiMain = std::make_unique<VkKorvix_GuiMain> (*p.parameters, this, playedStep, chainPosition,
                                                  p.scaleNotesValue, p.presetNameValue);
    addAndMakeVisible (*guiMain);

    // Added after the top panel, so it lies above it.
    resizeCorner = std::make_unique<juce::ResizableCornerComponent> (this, &sizeConstrainer);
    addAndMakeVisible (*resizeCorner);

    sizeConstrainer.setSizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    sizeConstrainer.setFixedAspectRatio ((double) aspectRatio);

    interaction = makeInteraction (*this);
    presetCommands = std::make_unique<VkPresetCommands> (p, *this, *interaction);

    setLinkOpener ([safeThis = juce::Component::SafePointer<juce::Component> (this),
                    ui = interaction.get()] (const juce::URL& url)
    {
        if (safeThis != nullptr)
            ui->openUrl (url);
    });

    // Set last: the layout needs the top panel and the grip.
    const auto size = openingSize (p.windowWidth, p.windowHeight);
    setSize (size.x, size.y);

    // The layout started the timer that saves the size: opening the window writes nothing.
    stopTimer (sizeTimerId);
    stopTimer (unusedTimerId);

    ownerProcessor.editorOpened();
}

VkkorvixAudioProcessorEditor::~VkkorvixAudioProcessorEditor()
{
    // The framework's VST 2 wrapper deletes the editor from inside the window that holds it.
    // That window keeps the host's thread as the message thread while it exists, and lets go of
    // it before it takes itself off the screen; when the host closes the plug-in with the window
    // still open (effClose without effEditClose), the wrapper's own message thread then runs
    // again and paints into the window that the host's thread is destroying. Taken off the
    // screen here, the window goes while this thread is still the message thread.
    if (ownerProcessor.wrapperType == juce::AudioProcessor::wrapperType_VST && holder != nullptr
        && holder->isOnDesktop())
        holder->removeFromDesktop();

    cancelPendingUpdate();

    // A drag cut short by the closing never ends its gesture; the undo steps must close again.
    ownerProcessor.undoSteps.endAllGestures();
    ownerProcessor.editorClosed();

    // The host may close the window within 500 ms of the user's last resize: saved now, not lost.
    if (isTimerRunning (sizeTimerId))
        timerCallback (sizeTimerId);

    stopTimer (sizeTimerId);
    stopTimer (unusedTimerId);

    // A menu window holds on to the menu look; its completion finds the editor gone.
    if (openMenus > 0)
        juce::PopupMenu::dismissAllActiveMenus();

    // A press on a combo box starts the framework's drag auto-repeat, a timer that stops itself
    // 300 ms later; a host that closes the plug-in meanwhile would tear the framework down
    // with that timer running.
    juce::Desktop::getInstance().beginDragAutoRepeat (0);

    // The dialogs open in the window go now, unanswered, with the interaction that owns them.
    presetCommands.reset();
    interaction.reset();

    // The panel tree before the looks it uses, and the default look uninstalled before it goes
    // (when this was the last editor).
    resizeCorner.reset();
    guiMain.reset();
    defaultLookAndFeel.reset();
}

void VkkorvixAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
}

void VkkorvixAudioProcessorEditor::resized()
{
    // The framework's plug-in wrapper hands the editor whatever size the host or the window
    // system gives its window, and then tells the host the editor's size: brought to the
    // nearest allowed size here, that is the one the host is told and the timer saves. The
    // nested call lays out at the allowed size.
    if (const auto allowed = VkWindowSize::nearestAllowed (getWidth(), getHeight());
        allowed.width != getWidth() || allowed.height != getHeight())
    {
        setSize (allowed.width, allowed.height);
        return;
    }

    const int w = getWidth();
    const int h = getHeight();
    const int mx = juce::jmax (2, VkLookMath::roundProduct (w, 0.0022f));
    const int my = juce::jmax (2, VkLookMath::roundProduct (h, 0.0088f));

    if (guiMain != nullptr)
        guiMain->setBounds (mx, my, juce::jmax (0, w - 2 * mx), juce::jmax (0, h - 2 * my));

    const int c = VkLookMath::roundProduct (w, 0.0223f);

    if (resizeCorner != nullptr)
        resizeCorner->setBounds (w - c, h - c, c, c);

    // Every resize restarts it: the size is saved once it has stayed for a while.
    startTimer (sizeTimerId, sizeSaveDelayMs);
}

void VkkorvixAudioProcessorEditor::timerCallback (int timerId)
{
    if (timerId != sizeTimerId)
        return;

    stopTimer (sizeTimerId);

    // Only the width is compared: an allowed size has one height for each width.
    if (getWidth() != ownerProcessor.windowWidth)
    {
        ownerProcessor.windowWidth = getWidth();
        ownerProcessor.windowHeight = getHeight();
        ownerProcessor.saveSettings();
    }
}

void VkkorvixAudioProcessorEditor::handleAsyncUpdate()
{
    resized();
}

juce::Point<int> VkkorvixAudioProcessorEditor::openingSize (int storedWidth, int storedHeight)
{
    if (storedWidth <= 0)
        return { PluginSettingState::defaultWindowWidth, PluginSettingState::defaultWindowHeight };

    // The stored size is data from outside: one the grip could never give opens at the
    // nearest one it could.
    const auto size = VkWindowSize::fromStored (storedWidth, storedHeight);
    return { size.width, size.height };
}

void VkkorvixAudioProcessorEditor::parentHierarchyChanged()
{
    // The wrapper takes the editor out of its window just before deleting it: the last parent
    // is kept.
    if (auto* parent = getParentComponent())
        holder = parent;
}

void VkkorvixAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;

    const auto command = button->getComponentID();

    // Through the processor: the history first takes the changes it has not recorded yet.
    if (command == "undo")
    {
        ownerProcessor.undoStep();
    }
    else if (command == "redo")
    {
        ownerProcessor.redoStep();
    }
    else if (command == "menu")
    {
        showMainMenu (*button);
    }
    else if (command == "preset")
    {
        showPresetMenu (*button);
    }
    else if (command == "preset_left" || command == "preset_right")
    {
        presetCommands->stepPreset (command == "preset_right");
    }
    else if (command == "rnd_reza_pitch" || command == "rst_reza_pitch")
    {
        ownerProcessor.randomiseOrResetPitch (command == "rnd_reza_pitch" ? 0 : 1);
    }
    else if (command == "copy_pattern" || command == "paste_pattern")
    {
        ownerProcessor.copyOrPastePattern (command == "copy_pattern" ? 0 : 1);
    }
    else if (command == "steprec")
    {
        cancelPendingUpdate();
        triggerAsyncUpdate();
    }
}

juce::PopupMenu VkkorvixAudioProcessorEditor::buildMainMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);

    menu.addItem (VkMenuItemIds::save, "Save");
    menu.addItem (VkMenuItemIds::saveAs, "Save as...");
    menu.addSeparator();
    menu.addItem (VkMenuItemIds::initialise, "Initialize All Param Values");
    menu.addSeparator();
    menu.addItem (VkMenuItemIds::setPresetFolder, "Set Preset Folder Location");
    menu.addItem (VkMenuItemIds::openPresetFolder, "Open Preset Folder");
    menu.addSeparator();
    menu.addItem (VkMenuItemIds::resetWindowSize, "Reset Window Size");
    menu.addSeparator();
    menu.addItem (VkMenuItemIds::visitWebSite, "Visit VK-Plugins");
    menu.addItem (VkMenuItemIds::manualPage, "Go to Manual Page");
    menu.addItem (VkMenuItemIds::bugReport, "Bug Report");
    menu.addSeparator();
    menu.addItem (VkMenuItemIds::about, "About");
    return menu;
}

juce::PopupMenu::Options VkkorvixAudioProcessorEditor::mainMenuOptions (int editorWidth, int editorHeight,
                                                                        juce::Component* button)
{
    return juce::PopupMenu::Options()
               .withMinimumWidth (VkLookMath::truncProduct (editorWidth, 0.23f))
               .withMaximumNumColumns (16)
               .withStandardItemHeight (VkLookMath::truncProduct (editorHeight, 0.062f))
               .withTargetComponent (button);
}

void VkkorvixAudioProcessorEditor::showMainMenu (juce::Button& button)
{
    button.setState (juce::Button::buttonNormal);
    showMenu (buildMainMenu(), mainMenuOptions (getWidth(), getHeight(), &button), button);
}

void VkkorvixAudioProcessorEditor::showPresetMenu (juce::Button& button)
{
    // Reset here too: a menu that is not shown never calls back.
    button.setState (juce::Button::buttonNormal);

    const auto folder = ownerProcessor.presetFolderValue.toString();

    if (folder.isEmpty())
        return;

    auto menu = buildPresetMenu (folder);

    // The framework shows no window for an empty menu.
    if (menu.getNumItems() == 0)
        return;

    showMenu (std::move (menu), presetMenuOptions (getWidth(), getHeight(), &button), button);
}

void VkkorvixAudioProcessorEditor::showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                                             juce::Button& button)
{
    ++openMenus;

    menu.showMenuAsync (options, [safeThis = juce::Component::SafePointer<VkkorvixAudioProcessorEditor> (this),
                                  safeButton = juce::Component::SafePointer<juce::Button> (&button)] (int result)
    {
        // The host may have closed the window while the menu was open.
        if (safeThis == nullptr)
            return;

        --safeThis->openMenus;

        if (result > 0)
            safeThis->handleMenuResult (result);

        if (safeButton != nullptr)
            safeButton->setState (juce::Button::buttonNormal);
    });
}

void VkkorvixAudioProcessorEditor::handleMenuResult (int itemId)
{
    if (itemId <= 0 || presetCommands->handleMenuResult (itemId) || clickLinkOf (itemId))
        return;

    if (itemId == VkMenuItemIds::about)
        showAbout();
    else if (itemId == VkMenuItemIds::resetWindowSize)
        setSize (PluginSettingState::defaultWindowWidth, PluginSettingState::defaultWindowHeight);
}

void VkkorvixAudioProcessorEditor::savePresetAs()
{
    presetCommands->savePresetAs();
}

juce::String VkkorvixAudioProcessorEditor::aboutText()
{
    return juce::String ("VK-Korvix_free ") + VK_VERSION_STRING + "\n"
           "MIDI step sequencer\n"
           "(c) 2026 VK-Plugins\n"
           "\n"
           "VST is a trademark of Steinberg Media Technologies GmbH.";
}

void VkkorvixAudioProcessorEditor::showAbout()
{
    interaction->showMessage (aboutText());
}
