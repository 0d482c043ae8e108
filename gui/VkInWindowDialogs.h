#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** How a message's text breaks into lines of at most a width. Each line of the text (between
    its "\n") is a paragraph, broken at spaces, where a short parenthesis ("(exit status 4).",
    at most maxKeptTogether characters with what sticks to it) stays together when it fits on a
    line. A word wider than the width (a long path) goes to a line of its own and is broken
    there: after a folder separator ("/", "\\"), else after another one ("-", "_", ".", ",",
    ";", ":"), when one lies at least a third of the width along, else after the last character
    that fits. An empty paragraph is an empty line; runs of spaces count as one. */
struct VkMessageWrap
{
    /** The width of a piece of text (in a font, or counted in characters by a test). */
    using Measure = std::function<float (const juce::String&)>;

    static constexpr int maxKeptTogether = 24;

    /** Each line filled as far as it goes. */
    static juce::StringArray wrap (const juce::String& text, float width, const Measure& measure);

    /** As few lines as wrap gives, made as even as they go by the narrowest width that keeps
        their number (the framework's message boxes balance theirs). */
    static juce::StringArray wrapBalanced (const juce::String& text, float width, const Measure& measure);
};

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

    /** The box in the dialog's coordinates, and the area of its content (without the buttons). */
    juce::Rectangle<int> getBox() const noexcept { return box; }
    juce::Rectangle<int> getContentArea() const noexcept { return contentBounds; }

protected:
    VkInWindowDialog();

    /** Adds a button to the row at the foot of the box: the accepting one (at most one), or
        one that cancels. */
    juce::TextButton& addButton (const juce::String& text, bool accepting);

    juce::TextButton* acceptingButton = nullptr;

    // Left to right in their row.
    juce::OwnedArray<juce::TextButton> buttons;

    /** Sizes the buttons to their texts at a height; the width of their row. */
    int sizeButtons (int height = buttonHeight);

    /** The box's size in the room the window leaves (the window less a margin). It may set gap
        for a compact layout in a small window. */
    virtual juce::Point<int> boxSize (juce::Rectangle<int> room) = 0;

    /** Places the buttons, taking the room they need off the content (the box less the gap):
        by default a row centred at the foot of the box. */
    virtual void layOutButtons (juce::Rectangle<int>& content);

    /** Places the content in the box, above the row of buttons. */
    virtual void layOutContent (juce::Rectangle<int> content) = 0;

    /** Draws the content that is not a component, in the box's coordinates. */
    virtual void paintContent (juce::Graphics&, juce::Rectangle<int> content) { juce::ignoreUnused (content); }

    juce::Rectangle<int> box;

    /** Between the box's edges, its content and its buttons. */
    int gap = edgeGap;

private:
    juce::Rectangle<int> contentBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkInWindowDialog)
};

/** A message with "OK", or a question with "OK" and "Cancel": text as the message boxes set it
    (centred, balanced lines; VkMessageWrap keeps it inside the box) beside a faint icon of its
    type. In a small window the gaps narrow and, when the text still does not fit, its font
    shrinks. */
class VkMessageDialog : public VkInWindowDialog
{
public:
    VkMessageDialog (const juce::String& message, juce::MessageBoxIconType icon, bool withCancel);

    const juce::String& getMessage() const noexcept { return message; }

    /** The message's lines as the box shows them, and their font. */
    const juce::StringArray& getLines() const noexcept { return lines; }
    const juce::Font& getTextFont() const noexcept { return font; }

    static constexpr int compactGap = 8;
    static constexpr float smallestFontHeight = 11.0f;

protected:
    juce::Point<int> boxSize (juce::Rectangle<int> room) override;
    void layOutContent (juce::Rectangle<int>) override {}
    void paintContent (juce::Graphics& g, juce::Rectangle<int> content) override;

private:
    int iconSpace() const noexcept;

    const juce::String message;
    const juce::MessageBoxIconType icon;
    juce::StringArray lines;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkMessageDialog)
};

/** A file or folder chooser in the window, on the framework's file browser: its title above,
    "Cancel" and the browser's own verb ("Save", "Open", "Choose") below. The accepting button
    is enabled while the browser's current file is valid; a double click on a file, or Return
    in the name box, accepts. Whether an existing file may be overwritten is the owner's to ask.

    In a window too low for minimumRows rows of files in that layout, the chooser goes compact:
    narrow gaps, a small title, the buttons beside the name box and the browser's rows packed
    tight. */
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

    /** How many whole rows of files the list shows. */
    int getNumVisibleRows();

    bool isCompact() const noexcept { return compact; }

    static constexpr int minimumRows = 4;
    static constexpr int compactGap = 6;
    static constexpr int compactTitleHeight = 20;
    static constexpr int compactRowHeight = 22;

protected:
    juce::Point<int> boxSize (juce::Rectangle<int> room) override;
    void layOutButtons (juce::Rectangle<int>& content) override;
    void layOutContent (juce::Rectangle<int> content) override;
    void paintContent (juce::Graphics& g, juce::Rectangle<int> content) override;

private:
    void selectionChanged() override;
    void fileClicked (const juce::File&, const juce::MouseEvent&) override {}
    void fileDoubleClicked (const juce::File&) override;
    void browserRootChanged (const juce::File&) override {}

    juce::TextEditor* nameBox();

    /** The framework's browser, which lays its parts out tight when told to. */
    class Browser : public juce::FileBrowserComponent
    {
    public:
        using juce::FileBrowserComponent::FileBrowserComponent;

        void resized() override;

        bool compact = false;

        /** Kept free at the right end of the name box's row (for the dialog's buttons). */
        int nameRowEndSpace = 0;

        juce::Component* fileList();
    };

    juce::WildcardFileFilter filter;
    Browser browser;
    bool compact = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkFileDialog)
};
