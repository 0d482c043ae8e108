#include "VkInWindowDialogs.h"

#include <VkCLAF_Main.h>

#include <cmath>

namespace
{
    // The panels show through, dimmed, so the box reads as the window's own; the box itself is
    // the message boxes' colour over the editor's background.
    const juce::Colour veilColour (0xa0000000);
    const juce::Colour boxBaseColour (0xff111111);
    const int messageIconSpace = 80;
}

//==============================================================================
VkInWindowDialog::VkInWindowDialog()
{
    setWantsKeyboardFocus (true);
    setInterceptsMouseClicks (true, true);
}

VkInWindowDialog::~VkInWindowDialog() = default;

void VkInWindowDialog::showOver (juce::Component& parent)
{
    parent.addAndMakeVisible (this);
    setBounds (parent.getLocalBounds());
    toFront (false);
    takeFocus();
}

void VkInWindowDialog::answer (bool accepted)
{
    // Later, from the message loop: the owner may delete the dialog in its answer, which must not
    // happen inside a handler of the button or the key that gave it.
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<VkInWindowDialog> (this), accepted]
    {
        if (safeThis == nullptr || safeThis->onAnswer == nullptr)
            return;

        const auto handler = safeThis->onAnswer;
        handler (accepted);
    });
}

void VkInWindowDialog::takeFocus()
{
    // A window that is not on the screen has no focus to give.
    if (isShowing())
        grabKeyboardFocus();
}

juce::TextButton& VkInWindowDialog::addButton (const juce::String& text, bool accepting)
{
    auto* button = buttons.add (new juce::TextButton (text));

    // As the message boxes have them: Return stays with the dialog after a click.
    button->setMouseClickGrabsKeyboardFocus (false);
    button->onClick = [this, accepting] { answer (accepting); };
    addAndMakeVisible (button);

    if (accepting)
        acceptingButton = button;

    return *button;
}

void VkInWindowDialog::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void VkInWindowDialog::resized()
{
    const auto bounds = getLocalBounds();
    const auto room = bounds.reduced (juce::jmax (4, bounds.getWidth() / 40), juce::jmax (4, bounds.getHeight() / 40));
    const auto size = boxSize (room);
    box = room.withSizeKeepingCentre (juce::jmin (size.x, room.getWidth()), juce::jmin (size.y, room.getHeight()));

    // The buttons in one row, centred at the foot of the box.
    int x = box.getCentreX() - sizeButtons() / 2;
    const int y = box.getBottom() - edgeGap - buttonHeight;

    for (auto* button : buttons)
    {
        button->setTopLeftPosition (x, y);
        x += button->getWidth() + edgeGap;
    }

    layOutContent (contentArea());
}

int VkInWindowDialog::sizeButtons()
{
    auto& lf = getLookAndFeel();
    int rowWidth = 0;

    for (auto* button : buttons)
    {
        button->setSize (juce::jmax (80, lf.getTextButtonWidthToFitText (*button, buttonHeight)), buttonHeight);
        rowWidth += button->getWidth() + (rowWidth > 0 ? edgeGap : 0);
    }

    return rowWidth;
}

juce::Rectangle<int> VkInWindowDialog::contentArea() const
{
    auto area = box.reduced (edgeGap);
    area.removeFromBottom (buttons.isEmpty() ? 0 : buttonHeight + edgeGap);
    return area;
}

void VkInWindowDialog::paint (juce::Graphics& g)
{
    g.fillAll (veilColour);

    g.setColour (boxBaseColour);
    g.fillRect (box);
    g.setColour (findColour (juce::AlertWindow::backgroundColourId));
    g.fillRect (box);

    paintContent (g, contentArea());

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (box);
    g.setOrigin (box.getTopLeft());
    VkCLAF_Main::drawAlertSheen (g, box.getWidth(), box.getHeight());
}

bool VkInWindowDialog::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
        if (acceptingButton != nullptr && acceptingButton->isEnabled())
            answer (true);

        return true;
    }

    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        answer (false);
        return true;
    }

    return false;
}

//==============================================================================
VkMessageDialog::VkMessageDialog (const juce::String& text, juce::MessageBoxIconType iconType, bool withCancel)
    : message (text), icon (iconType)
{
    addButton ("OK", true);

    if (withCancel)
        addButton ("Cancel", false);

    setTitle (message);
}

void VkMessageDialog::makeLayout (float width)
{
    auto& lf = getLookAndFeel();

    juce::AttributedString text;
    text.append (message, lf.getAlertWindowMessageFont());
    text.setColour (findColour (juce::AlertWindow::textColourId));
    text.setJustification (icon == juce::MessageBoxIconType::NoIcon ? juce::Justification::centredTop
                                                                      : juce::Justification::topLeft);
    layout.createLayoutWithBalancedLineLengths (text, juce::jmax (1.0f, width));
}

juce::Point<int> VkMessageDialog::boxSize (juce::Rectangle<int> room)
{
    // Sized as the framework sizes its message boxes, within the window.
    const auto font = getLookAndFeel().getAlertWindowMessageFont();
    const int iconSpace = icon == juce::MessageBoxIconType::NoIcon ? 0 : messageIconSpace;
    const auto longest = (float) font.getStringWidth (message);
    const int balanced = 300 + 2 * (int) std::sqrt (font.getHeight() * longest);
    const int widest = room.getWidth();

    makeLayout ((float) (juce::jmin (balanced, widest) - 2 * edgeGap - iconSpace));

    const int w = juce::jmax (350, (int) std::ceil (layout.getWidth()) + iconSpace + 2 * edgeGap, sizeButtons() + 2 * edgeGap);
    const int h = edgeGap + (int) std::ceil (layout.getHeight()) + edgeGap + buttonHeight + edgeGap;
    return { juce::jmin (w, widest), h };
}

void VkMessageDialog::layOutContent (juce::Rectangle<int> content)
{
    const int iconSpace = icon == juce::MessageBoxIconType::NoIcon ? 0 : messageIconSpace;
    makeLayout ((float) (content.getWidth() - iconSpace));
}

void VkMessageDialog::paintContent (juce::Graphics& g, juce::Rectangle<int> content)
{
    const int iconSpace = icon == juce::MessageBoxIconType::NoIcon ? 0 : messageIconSpace;

    if (iconSpace > 0)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (box);
        g.setOrigin (box.getTopLeft());
        VkCLAF_Main::drawAlertIcon (g, icon, juce::jmin (130, box.getHeight() + 20));
    }

    layout.draw (g, content.withTrimmedLeft (iconSpace).toFloat());
}

//==============================================================================
namespace
{
    // The folder to start in: the start itself, or its nearest folder that exists (the user's
    // home when there is none).
    juce::File existingStart (const juce::File& start)
    {
        for (auto f = start; f != juce::File(); f = f.getParentDirectory())
        {
            if (f.exists())
                return f;

            if (f.getParentDirectory() == f)
                break;
        }

        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }
}

VkFileDialog::VkFileDialog (const juce::String& title, int browserFlags, const juce::File& start,
                            const juce::String& pattern)
    : filter ((browserFlags & juce::FileBrowserComponent::canSelectFiles) != 0
                  ? (pattern.isEmpty() ? juce::String ("*") : pattern) : juce::String(),
              (browserFlags & juce::FileBrowserComponent::canSelectDirectories) != 0 ? "*" : "",
              {}),
      browser (browserFlags, existingStart (start), &filter, nullptr)
{
    setName (title);
    setTitle (title);

    addAndMakeVisible (browser);
    browser.addListener (this);

    addButton (browser.getActionVerb(), true);
    addButton ("Cancel", false);

    // Dark fields on the box's colour, chosen items in the pop-up menus' highlight.
    const juce::Colour field (0x66000000), text (0xddffffff), highlight (0xcc698a83);
    browser.setColour (juce::FileBrowserComponent::currentPathBoxBackgroundColourId, field);
    browser.setColour (juce::FileBrowserComponent::currentPathBoxTextColourId, text);
    browser.setColour (juce::FileBrowserComponent::currentPathBoxArrowColourId, text);
    browser.setColour (juce::FileBrowserComponent::filenameBoxBackgroundColourId, field);
    browser.setColour (juce::FileBrowserComponent::filenameBoxTextColourId, text);

    for (auto* child : browser.getChildren())
    {
        child->setColour (juce::ListBox::backgroundColourId, field);
        child->setColour (juce::ListBox::outlineColourId, juce::Colour (0x33ffffff));
        child->setColour (juce::DirectoryContentsDisplayComponent::highlightColourId, highlight);
        child->setColour (juce::DirectoryContentsDisplayComponent::textColourId, text);
        child->setColour (juce::DirectoryContentsDisplayComponent::highlightedTextColourId, text);
        child->setColour (juce::TextEditor::outlineColourId, juce::Colour (0x33ffffff));
        child->setColour (juce::TextEditor::focusedOutlineColourId, highlight);
        child->setColour (juce::ComboBox::outlineColourId, juce::Colour (0x33ffffff));
        child->setColour (juce::Label::textColourId, text);
    }

    // The name box keeps Return but hands Escape on. Return in a save chooser accepts what the
    // box names, "Sub/Name" too (the browser would only go into "Sub" and wait for another
    // Return); a folder it leaves to the browser, which goes into it.
    if (auto* names = nameBox())
    {
        names->onEscapeKey = [this] { answer (false); };

        if (browser.isSaveMode())
            names->onReturnKey = [this, browsersOwn = names->onReturnKey]
            {
                if (browser.currentFileIsValid())
                    answer (true);
                else if (browsersOwn != nullptr)
                    browsersOwn();
            };
    }

    // The box beside the name says what the name is of.
    if ((browserFlags & juce::FileBrowserComponent::canSelectFiles) == 0)
        for (auto* child : browser.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getAttachedComponent() == nameBox())
                label->setText ("folder:", juce::dontSendNotification);

    selectionChanged();
}

VkFileDialog::~VkFileDialog()
{
    browser.removeListener (this);

    // The folder box's list is a menu window of its own: it goes with the dialog.
    for (auto* child : browser.getChildren())
        if (auto* combo = dynamic_cast<juce::ComboBox*> (child); combo != nullptr && combo->isPopupActive())
            combo->hidePopup();
}

juce::TextEditor* VkFileDialog::nameBox()
{
    for (auto* child : browser.getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
            return editor;

    return nullptr;
}

juce::File VkFileDialog::getChosenFile() const
{
    return browser.getSelectedFile (0);
}

void VkFileDialog::takeFocus()
{
    auto* names = nameBox();

    if (browser.isSaveMode() && names != nullptr && names->isShowing())
        names->grabKeyboardFocus();
    else
        VkInWindowDialog::takeFocus();
}

juce::Point<int> VkFileDialog::boxSize (juce::Rectangle<int> room)
{
    return { juce::jmin (room.getWidth(), 720), juce::jmin (room.getHeight(), 520) };
}

void VkFileDialog::layOutContent (juce::Rectangle<int> content)
{
    content.removeFromTop (buttonHeight);
    browser.setBounds (content);
}

void VkFileDialog::paintContent (juce::Graphics& g, juce::Rectangle<int> content)
{
    g.setColour (findColour (juce::AlertWindow::textColourId));
    g.setFont (getLookAndFeel().getAlertWindowMessageFont());
    g.drawFittedText (getName(), content.removeFromTop (buttonHeight), juce::Justification::centredTop, 1);
}

void VkFileDialog::selectionChanged()
{
    if (acceptingButton != nullptr)
        acceptingButton->setEnabled (browser.currentFileIsValid());
}

void VkFileDialog::fileDoubleClicked (const juce::File&)
{
    selectionChanged();

    if (browser.currentFileIsValid())
        answer (true);
}
