#pragma once

#include "VkEditorDefaultLook.h"
#include "VkKorvix_GuiMain.h"
#include "VkMainMenuHandler.h"
#include "VkPresetCommands.h"
#include "VkUserInteraction.h"

#include <VkCLAF_StepRecButton.h>
#include <VkWindowSize.h>
#include <VkkorvixAudioProcessor.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <optional>

/** The plug-in's window. It owns the whole panel tree through the top panel, which fills it but
    for a thin margin; a grip in the bottom-right corner resizes it at the fixed ratio 1126:490
    within 40 % and 800 % of that size, and the size is saved to the settings file 500 ms after
    the last change of width. A size that the host or the window system gives the window is
    brought to the nearest allowed one (VkWindowSize) before anything is laid out, so the host
    and the settings file only ever see allowed sizes. Every command button of the panels reports here, and the editor
    dispatches on the button's component ID; the main menu and the preset menu open here, and
    the preset items go to the preset commands.

    No modal loops: menus, message boxes and dialogs are asynchronous, and the host may close
    the window while one is open. The message boxes and dialogs (About among them) are drawn
    inside this window by the user interaction, never as windows or modal components of their
    own, so that the framework's plug-in wrapper can always delete the editor when the host
    asks. Every completion checks that the editor (and the button it resets) still exists; the
    destructor dismisses an open menu before the menu look goes and closes the open dialogs
    without calling back. Message thread only. */
class VkkorvixAudioProcessorEditor : public VkMainMenuHandler,
                                     public juce::AudioProcessorEditor,
                                     public juce::MultiTimer,
                                     public juce::Slider::Listener,
                                     public juce::Button::Listener,
                                     public juce::ComboBox::Listener,
                                     public juce::AsyncUpdater
{
public:
    /** Builds what asks the user and the desktop on behalf of the editor; the editor is the
        owner of the boxes it shows. Tests put their own in. */
    using InteractionFactory = std::function<std::unique_ptr<VkUserInteraction> (juce::Component& owner)>;

    /** With the dialogs drawn in the window and the desktop's opener. */
    explicit VkkorvixAudioProcessorEditor (VkkorvixAudioProcessor& processor);
    VkkorvixAudioProcessorEditor (VkkorvixAudioProcessor& processor, const InteractionFactory& makeInteraction);
    ~VkkorvixAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Timer 0 saves the size once it has stayed for 500 ms; timer 1 is never started. */
    void timerCallback (int timerId) override;

    /** Lays the editor out again ("steprec"). */
    void handleAsyncUpdate() override;

    void sliderValueChanged (juce::Slider*) override {}
    void comboBoxChanged (juce::ComboBox*) override {}

    /** Remembers the window that holds the editor, for the destructor. */
    void parentHierarchyChanged() override;

    /** The command dispatcher: the clicked button's component ID names the command. */
    void buttonClicked (juce::Button* button) override;

    /** Carries out an item of the main menu or the preset menu (also a preset step's result). */
    void handleMenuResult (int itemId);

    void savePresetAs();

    /** The main menu, with the menu look, as the "menu" command shows it. */
    juce::PopupMenu buildMainMenu();

    /** How the main menu opens from a button of an editor of the given size: minimum width
        0.23 × width, item height 0.062 × height (both truncated), at most 16 columns, in a
        window of its own. */
    static juce::PopupMenu::Options mainMenuOptions (int editorWidth, int editorHeight, juce::Component* button);

    /** The text of the About box. */
    static juce::String aboutText();

    /** The size the window opens at for a stored size: the default 900 by 392 when no width
        is stored (0 or less), else the nearest allowed size (VkWindowSize::fromStored). */
    static juce::Point<int> openingSize (int storedWidth, int storedHeight);

    /** How many menus of this editor are open. */
    int getNumOpenMenus() const noexcept { return openMenus; }

    static constexpr int sizeTimerId = 0;
    static constexpr int unusedTimerId = 1;
    static constexpr int sizeSaveDelayMs = 500;
    static constexpr int baseWidth = VkWindowSize::baseWidth;
    static constexpr int baseHeight = VkWindowSize::baseHeight;
    static constexpr float aspectRatio = VkWindowSize::aspectRatio;

    // The grip's limits: 40 % and 800 % of the base size.
    static constexpr int minimumWidth = VkWindowSize::minimumWidth;
    static constexpr int minimumHeight = VkWindowSize::minimumHeight;
    static constexpr int maximumWidth = VkWindowSize::maximumWidth;
    static constexpr int maximumHeight = VkWindowSize::maximumHeight;

    // Declared first, destroyed last: the look is the default while the panels exist.
    std::optional<juce::SharedResourcePointer<VkEditorDefaultLook>> defaultLookAndFeel;

    std::unique_ptr<VkKorvix_GuiMain> guiMain;
    VkCLAF_StepRecButton stepRecLookAndFeel;
    std::unique_ptr<juce::ResizableCornerComponent> resizeCorner;
    juce::ComponentBoundsConstrainer sizeConstrainer;
    VkkorvixAudioProcessor& ownerProcessor;

    std::unique_ptr<VkUserInteraction> interaction;
    std::unique_ptr<VkPresetCommands> presetCommands;

private:
    void showMainMenu (juce::Button& button);
    void showPresetMenu (juce::Button& button);
    void showMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options, juce::Button& button);
    void showAbout();

    // Stand-ins for the engine's display values when there is no engine.
    juce::Value unsharedPlayedStep, unsharedChainPosition;

    int openMenus = 0;

    // The component that holds this editor in the host's window (the framework wrapper's).
    juce::Component::SafePointer<juce::Component> holder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkkorvixAudioProcessorEditor)
};
