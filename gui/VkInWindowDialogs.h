#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A dialog drawn inside the editor's own window: a veil over the whole window that takes the
    clicks meant for the panels beneath, and a box in its middle drawn like the editor's message
    boxes (the default look's message-box colours, fonts and text buttons).

    It has no window of its own and never enters the framework's modal state, so a host that
    closes the editor's window takes it along at once, and nothing is left on the desktop.

    Return answers as the accepting button would (when it is enabled), Escape as cancelling.
    Every answer is reported asynchronously through onAnswer, never from inside a click or a key
    of the dialog's own, and never once the dialog is gone; the dialog stays open until its owner
    deletes it. Message thread only. */
class VkInWindowDialog : public juce::Component
{
public:
    ~VkInWindowDialog() override;

    /** Told true for the accepting button or Return, false for cancelling or Escape. */
    std::function<void (bool accepted)> onAnswer;

    /** Lays the dialog over the whole of the parent, above its other children, and gives it the
        keyboard focus. */
    void showOver (juce::Component& parent);

    /** Answers as a button would. */
    void answer (bool accepted);

    /** Where the keyboard focus goes when the dialog shows or becomes the top one again. */
    virtual void takeFocus();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override;
    bool keyPressed (const juce::KeyPress& key) override;

    static constexpr int buttonHeight = 28;
    static constexpr int edgeGap = 16;

protected:
    VkInWindowDialog();

    /** Adds a button to the row at the foot of the box: the accepting one (at most one), or
        one that cancels. */
    juce::TextButton& addButton (const juce::String& text, bool accepting);

    juce::TextButton* acceptingButton = nullptr;

    // Left to right in their row.
    juce::OwnedArray<juce::TextButton> buttons;

    /** Sizes the buttons to their texts; the width of their row. */
    int sizeButtons();

    /** The box's size in the room the window leaves (the window less a margin). */
    virtual juce::Point<int> boxSize (juce::Rectangle<int> room) = 0;

    /** Places the content in the box, above the row of buttons. */
    virtual void layOutContent (juce::Rectangle<int> content) = 0;

    /** Draws the content that is not a component, in the box's coordinates. */
    virtual void paintContent (juce::Graphics&, juce::Rectangle<int> content) { juce::ignoreUnused (content); }

    juce::Rectangle<int> box;

private:
    juce::Rectangle<int> contentArea() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkInWindowDialog)
};

/** A message with "OK", or a question with "OK" and "Cancel": text as the message boxes set it
    (centred, balanced lines) beside a faint icon of its type. */
class VkMessageDialog : public VkInWindowDialog
{
public:
    VkMessageDialog (const juce::String& message, juce::MessageBoxIconType icon, bool withCancel);

    const juce::String& getMessage() const noexcept { return message; }

protected:
    juce::Point<int> boxSize (juce::Rectangle<int> room) override;
    void layOutContent (juce::Rectangle<int> content) override;
    void paintContent (juce::Graphics& g, juce::Rectangle<int> content) override;

private:
    void makeLayout (float width);

    const juce::String message;
    const juce::MessageBoxIconType icon;
    juce::TextLayout layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkMessageDialog)
};

/** A file or folder chooser in the window, on the framework's file browser: its title above,
    "Cancel" and the browser's own verb ("Save", "Open", "Choose") below. The accepting button
    is enabled while the browser's current file is valid; a double click on a file, or Return
    in the name box, accepts. Whether an existing file may be overwritten is the owner's to ask. */
class VkFileDialog : public VkInWindowDialog,
                     private juce::FileBrowserListener
{
public:
    /** browserFlags: the file browser's. start: a folder or file to start at; a missing one starts at
        its nearest existing folder. pattern: the files shown, e.g. "*.vkpreset". */
    VkFileDialog (const juce::String& title, int browserFlags, const juce::File& start, const juce::String& pattern);
    ~VkFileDialog() override;

    juce::FileBrowserComponent& getBrowser() noexcept { return browser; }

    /** The file or folder the browser holds now. */
    juce::File getChosenFile() const;

    void takeFocus() override;

protected:
    juce::Point<int> boxSize (juce::Rectangle<int> room) override;
    void layOutContent (juce::Rectangle<int> content) override;
    void paintContent (juce::Graphics& g, juce::Rectangle<int> content) override;

private:
    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override;
    void browserRootChanged (const juce::File&) override {}

    juce::TextEditor* nameBox();

    juce::WildcardFileFilter filter;
    juce::FileBrowserComponent browser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkFileDialog)
};
