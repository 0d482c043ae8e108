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

    // Pieces of a paragraph that a line break may not split: words, and short parentheses with
    // their spaces.
    juce::StringArray unitsOf (const juce::String& paragraph, float width, const VkMessageWrap::Measure& measure)
    {
        auto words = juce::StringArray::fromTokens (paragraph, " ", {});
        words.removeEmptyStrings();

        juce::StringArray units;

        for (int i = 0; i < words.size(); ++i)
        {
            const auto& word = words[i];
            const int open = word.lastIndexOfChar ('(');

            // A parenthesis that opens in this word and closes in a later one.
            if (open >= 0 && word.indexOfChar (open, ')') < 0)
            {
                auto group = word;
                int last = i + 1;

                for (; last < words.size(); ++last)
                {
                    group << " " << words[last];

                    if (words[last].containsChar (')'))
                        break;
                }

                if (last < words.size() && group.length() <= VkMessageWrap::maxKeptTogether && measure (group) <= width)
                {
                    units.add (group);
                    i = last;
                    continue;
                }
            }

            units.add (word);
        }

        return units;
    }

    // The longest head of a word that fits the width (at least one character), ending after a
    // folder separator, else after another separator, when one lies at least a third of the
    // width along.
    int headLength (const juce::String& word, float width, const VkMessageWrap::Measure& measure)
    {
        int fits = 1;

        while (fits < word.length() && measure (word.substring (0, fits + 1)) <= width)
            ++fits;

        for (const auto* separators : { "/\\", "-_.,;:" })
        {
            for (int end = fits; end > 1; --end)
            {
                if (juce::String (separators).containsChar (word[end - 1]))
                {
                    if (measure (word.substring (0, end)) >= width / 3.0f)
                        return end;

                    break;
                }
            }
        }

        return fits;
    }
}

juce::StringArray VkMessageWrap::wrap (const juce::String& text, float width, const Measure& measure)
{
    juce::StringArray lines;

    for (const auto& paragraph : juce::StringArray::fromLines (text))
    {
        juce::String line;

        for (auto unit : unitsOf (paragraph, width, measure))
        {
            if (line.isNotEmpty())
            {
                if (measure (line + " " + unit) <= width)
                {
                    line << " " << unit;
                    continue;
                }

                lines.add (line);
                line.clear();
            }

            // Too wide for any line: broken on lines of its own, the rest starts the next line.
            while (measure (unit) > width && unit.length() > 1)
            {
                const int head = headLength (unit, width, measure);
                lines.add (unit.substring (0, head));
                unit = unit.substring (head);
            }

            line = unit;
        }

        lines.add (line);
    }

    return lines;
}

juce::StringArray VkMessageWrap::wrapBalanced (const juce::String& text, float width, const Measure& measure)
{
    auto lines = wrap (text, width, measure);

    // Narrowed while the number of lines holds, to a quarter of a pixel.
    float lo = 0.0f, hi = width;

    while (hi - lo > 0.25f)
    {
        const float mid = (lo + hi) / 2.0f;

        if (wrap (text, mid, measure).size() <= lines.size())
            hi = mid;
        else
            lo = mid;
    }

    return wrap (text, hi, measure);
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
    gap = edgeGap;
    const auto size = boxSize (room);
    box = room.withSizeKeepingCentre (juce::jmin (size.x, room.getWidth()), juce::jmin (size.y, room.getHeight()));

    auto content = box.reduced (gap);
    layOutButtons (content);
    contentBounds = content;
    layOutContent (content);
}

void VkInWindowDialog::layOutButtons (juce::Rectangle<int>& content)
{
    if (buttons.isEmpty())
        return;

    // In one row, centred at the foot of the box.
    int x = box.getCentreX() - sizeButtons() / 2;
    const auto row = content.removeFromBottom (buttonHeight);
    content.removeFromBottom (gap);

    for (auto* button : buttons)
    {
        button->setTopLeftPosition (x, row.getY());
        x += button->getWidth() + gap;
    }
}

int VkInWindowDialog::sizeButtons (int height)
{
    auto& lf = getLookAndFeel();
    int rowWidth = 0;

    for (auto* button : buttons)
    {
        button->setSize (juce::jmax (80, lf.getTextButtonWidthToFitText (*button, height)), height);
        rowWidth += button->getWidth() + (rowWidth > 0 ? gap : 0);
    }

    return rowWidth;
}

void VkInWindowDialog::paint (juce::Graphics& g)
{
    g.fillAll (veilColour);

    g.setColour (boxBaseColour);
    g.fillRect (box);
    g.setColour (findColour (juce::AlertWindow::backgroundColourId));
    g.fillRect (box);

    paintContent (g, contentBounds);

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

int VkMessageDialog::iconSpace() const noexcept
{
    return icon == juce::MessageBoxIconType::NoIcon ? 0 : messageIconSpace;
}

juce::Point<int> VkMessageDialog::boxSize (juce::Rectangle<int> room)
{
    // Sized as the framework sizes its message boxes, within the window: as wide as balanced
    // lines want, as high as they need. Where the window is too low for that, the gaps narrow
    // first, then the font shrinks until the lines fit.
    const auto fullFont = getLookAndFeel().getAlertWindowMessageFont();
    const int widest = room.getWidth();

    for (float height = fullFont.getHeight();; height = juce::jmax (smallestFontHeight, height * 0.9f))
    {
        font = fullFont.withHeight (height);
        const auto measure = [this] (const juce::String& text) { return font.getStringWidthFloat (text); };
        const int balanced = 300 + 2 * (int) std::sqrt (font.getHeight() * measure (message));

        for (const int tryGap : { (int) edgeGap, compactGap })
        {
            gap = tryGap;
            const auto textWidth = (float) (juce::jmin (balanced, widest) - 2 * gap - iconSpace());
            lines = VkMessageWrap::wrapBalanced (message, juce::jmax (1.0f, textWidth), measure);

            const int h = gap + (int) std::ceil ((float) lines.size() * font.getHeight()) + gap + buttonHeight + gap;

            if (h <= room.getHeight() || (tryGap == compactGap && height <= smallestFontHeight))
            {
                float longest = 0.0f;

                for (const auto& line : lines)
                    longest = juce::jmax (longest, measure (line));

                const int w = juce::jmax (350, (int) std::ceil (longest) + iconSpace() + 2 * gap, sizeButtons() + 2 * gap);
                return { juce::jmin (w, widest), h };
            }
        }
    }
}

void VkMessageDialog::paintContent (juce::Graphics& g, juce::Rectangle<int> content)
{
    if (iconSpace() > 0)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (box);
        g.setOrigin (box.getTopLeft());
        VkCLAF_Main::drawAlertIcon (g, icon, juce::jmin (130, box.getHeight() + 20));
    }

    // Line by line as wrapped: nothing breaks them again.
    auto area = content.withTrimmedLeft (iconSpace()).toFloat();
    const auto justification = icon == juce::MessageBoxIconType::NoIcon ? juce::Justification::centred
                                                                         : juce::Justification::centredLeft;
    g.setFont (font);
    g.setColour (findColour (juce::AlertWindow::textColourId));

    for (const auto& line : lines)
        g.drawText (line, area.removeFromTop (font.getHeight()), justification, false);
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
    const juce::Point<int> size { juce::jmin (room.getWidth(), 720), juce::jmin (room.getHeight(), 520) };

    // Tried in the full layout first: where it shows too few rows of files, the compact one.
    compact = false;
    auto trial = juce::Rectangle<int> (size.x, size.y).reduced (gap);
    trial.removeFromBottom (buttonHeight + gap);
    trial.removeFromTop (buttonHeight);
    browser.compact = false;
    browser.setBounds (trial);

    if (getNumVisibleRows() < minimumRows)
    {
        compact = true;
        gap = compactGap;
    }

    return size;
}

void VkFileDialog::layOutButtons (juce::Rectangle<int>& content)
{
    if (! compact)
    {
        browser.nameRowEndSpace = 0;
        VkInWindowDialog::layOutButtons (content);
        return;
    }

    // At the right end of the name box's row, as high as the browser's rows.
    const int rowWidth = sizeButtons (compactRowHeight);
    int x = content.getRight() - rowWidth;

    for (auto* button : buttons)
    {
        button->setTopLeftPosition (x, content.getBottom() - compactRowHeight);
        x += button->getWidth() + gap;
    }

    browser.nameRowEndSpace = rowWidth + gap;
}

void VkFileDialog::layOutContent (juce::Rectangle<int> content)
{
    content.removeFromTop (compact ? compactTitleHeight : buttonHeight);
    browser.compact = compact;

    // Laid out again even at the same bounds: the layout may have changed.
    if (browser.getBounds() == content)
        browser.resized();
    else
        browser.setBounds (content);
}

void VkFileDialog::paintContent (juce::Graphics& g, juce::Rectangle<int> content)
{
    auto& lf = getLookAndFeel();
    g.setColour (findColour (juce::AlertWindow::textColourId));
    g.setFont (compact ? lf.getAlertWindowFont() : lf.getAlertWindowMessageFont());
    g.drawFittedText (getName(), content.removeFromTop (compact ? compactTitleHeight : buttonHeight),
                      juce::Justification::centredTop, 1);
}

int VkFileDialog::getNumVisibleRows()
{
    if (auto* list = dynamic_cast<juce::ListBox*> (browser.fileList()))
        return list->getNumRowsOnScreen();

    return 0;
}

juce::Component* VkFileDialog::Browser::fileList()
{
    for (auto* child : getChildren())
        if (dynamic_cast<juce::DirectoryContentsDisplayComponent*> (child) != nullptr)
            return child;

    return nullptr;
}

void VkFileDialog::Browser::resized()
{
    juce::FileBrowserComponent::resized();

    if (! compact)
        return;

    // The look's layout leaves wide margins: packed tight, the rows of files get the height.
    juce::ComboBox* pathBox = nullptr;
    juce::TextEditor* nameBox = nullptr;
    juce::Label* nameLabel = nullptr;
    juce::Button* upButton = nullptr;

    for (auto* child : getChildren())
    {
        if (auto* c = dynamic_cast<juce::ComboBox*> (child))    pathBox = c;
        if (auto* t = dynamic_cast<juce::TextEditor*> (child))  nameBox = t;
        if (auto* l = dynamic_cast<juce::Label*> (child))       nameLabel = l;
        if (auto* b = dynamic_cast<juce::Button*> (child))      upButton = b;
    }

    auto area = getLocalBounds();
    auto top = area.removeFromTop (compactRowHeight);

    if (upButton != nullptr)
    {
        upButton->setBounds (top.removeFromRight (compactRowHeight + 8));
        top.removeFromRight (4);
    }

    if (pathBox != nullptr)
        pathBox->setBounds (top);

    auto bottom = area.removeFromBottom (compactRowHeight);
    area.removeFromTop (3);
    area.removeFromBottom (3);

    if (auto* list = fileList())
        list->setBounds (area);

    bottom.removeFromRight (nameRowEndSpace);

    // The name's label sits on the box's left, as wide as its text.
    if (nameLabel != nullptr)
    {
        auto& lf = nameLabel->getLookAndFeel();
        const auto font = lf.getLabelFont (*nameLabel);
        bottom.removeFromLeft (juce::roundToInt (font.getStringWidthFloat (nameLabel->getText()) + 0.5f)
                               + lf.getLabelBorderSize (*nameLabel).getLeftAndRight());
    }

    if (nameBox != nullptr)
        nameBox->setBounds (bottom);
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
