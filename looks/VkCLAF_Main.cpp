/*
 * Supplies the general look of text buttons, alert windows and tooltips. For an alert,
 * createAlertWindow builds the window and its shortcuts, the font and height methods size its
 * contents, and drawAlertBox later paints background, icon, text and sheen in that order. For a
 * tooltip, getTooltipBounds measures and drawTooltip paints, both through makeTooltipLayout, so
 * the measured and painted lines agree. No drawing state is kept between calls.
 */
#include "VkCLAF_Main.h"

VkCLAF_Main::~VkCLAF_Main() = default;

void VkCLAF_Main::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                        bool, bool)
{
    // Hover and press are ignored, so only the toggle state changes the plate.
    const auto id = button.getToggleState() ? juce::TextButton::buttonOnColourId
                                            : juce::TextButton::buttonColourId;

    // The button's own colour, else this look's; never a parent's.
    g.setColour (button.isColourSpecified (id) ? button.findColour (id) : findColour (id));
    g.fillRect (button.getLocalBounds());
}

void VkCLAF_Main::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();

    const juce::Font font ("Robot Medium", static_cast<float> (juce::roundToInt (static_cast<float> (h) * 0.8f)),
                           juce::Font::bold);
    g.setFont (font);

    // Only this look's table, and no dimming when disabled.
    g.setColour (findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                     : juce::TextButton::textColourOffId));

    // For a button of 100 by 30 the font is 24 high, yIndent is 4, cornerSize 15 and fontHeight
    // 14. Each free side is indented by 2 + 15 / 2 = 9, in whole numbers, and a connected side by
    // 2 + 15 / 4 = 5. With both sides free the text gets 82 by 22 pixels.
    const int yIndent = juce::jmin (4, juce::roundToInt (static_cast<float> (h) * 0.3f));
    const int cornerSize = juce::jmin (w, h) / 2;
    const int fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    const int leftIndent  = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft()  ? 4 : 2));
    const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const int textWidth = w - leftIndent - rightIndent;

    // A button too narrow for its indents shows no text; otherwise the text is fitted into a
    // single line.
    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth,
                          juce::jmax (0, h - yIndent * 2), juce::Justification::centred, 1);
}

// The window is created with new and returned as a plain pointer, so whoever receives it must see
// to its deletion. A count other than 1, 2 or 3 adds no buttons.
juce::AlertWindow* VkCLAF_Main::createAlertWindow (const juce::String& title, const juce::String& message,
                                                   const juce::String& button1, const juce::String& button2,
                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                   int numButtons, juce::Component* associatedComponent)
{
    auto* window = new juce::AlertWindow (title, message, iconType, associatedComponent);

    window->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    window->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00000000));

    // Makes a shortcut from the caption's first letter in lower case. An empty caption yields
    // character 0 and so a key press that is not valid.
    const auto firstKey = [] (const juce::String& text)
    {
        return juce::KeyPress (static_cast<int> (juce::CharacterFunctions::toLowerCase (text[0])), 0, 0);
    };

    // The only button answers both Escape and Return, and its result is 0.
    if (numButtons == 1)
    {
        window->addButton (button1, 0, juce::KeyPress (juce::KeyPress::escapeKey),
                           juce::KeyPress (juce::KeyPress::returnKey));
    }
    else if (numButtons == 2 || numButtons == 3)
    {
        const auto key1 = firstKey (button1);
        auto key2 = firstKey (button2);

        // "Save" and "Skip" would both claim the letter s; the second button gives it up, so the
        // key has one meaning.
        if (key2 == key1)
            key2 = juce::KeyPress();

        if (numButtons == 2)
        {
            // The second number is the result the window reports: 0 belongs to the button on
            // Escape, here and with three buttons, so dismissing by key reads as the last choice.
            window->addButton (button1, 1, juce::KeyPress (juce::KeyPress::returnKey), key1);
            window->addButton (button2, 0, juce::KeyPress (juce::KeyPress::escapeKey), key2);
        }
        else
        {
            // With three buttons Return is bound to none of them, and the third answers Escape but
            // not its first letter.
            window->addButton (button1, 1, key1);
            window->addButton (button2, 2, key2);
            window->addButton (button3, 0, juce::KeyPress (juce::KeyPress::escapeKey));
        }
    }

    // Size and button positions stay as the window laid them out.
    return window;
}

void VkCLAF_Main::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    const int w = alert.getWidth();
    const int h = alert.getHeight();

    g.fillAll (alert.findColour (juce::AlertWindow::backgroundColourId));

    int iconSpace = 0;

    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // The icon grows with the box up to a limit: a height of 100 gives 120, and from 110
        // upwards it stays at 130.
        int iconSize = juce::jmin (130, h + 20);

        // Extra components or a third button take up room below the text, so the icon is also tied
        // to the text's height: 40 pixels of text allow at most 90.
        if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
            iconSize = juce::jmin (iconSize, textArea.getHeight() + 50);

        if (iconSize > 0)
            drawAlertIcon (g, alert.getAlertType(), iconSize);

        // The text moves by a fixed 80 whatever the icon's size. An icon of 130 reaches to x 117
        // and can run under the text, which is why the text is drawn after it.
        iconSpace = 80;
    }

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    textLayout.draw (g, juce::Rectangle<int> (textArea.getX() + iconSpace, textArea.getY(),
                                              textArea.getWidth() - iconSpace, textArea.getHeight()).toFloat());

    // Drawn last, so the sheen also lies over the icon and the text.
    drawAlertSheen (g, w, h);
}

// Fills a slanted four-sided area: in a box of 400 by 200 its right edge runs from x 220 at the
// top to x 40 at the bottom.
void VkCLAF_Main::drawAlertSheen (juce::Graphics& g, int w, int h)
{
    // A faint sheen across the left of the box instead of an outline.
    const auto fw = static_cast<float> (w);
    const auto fh = static_cast<float> (h);
    juce::Path sheen;
    sheen.startNewSubPath (0.0f, 0.0f);
    sheen.lineTo (0.55f * fw, 0.0f);
    sheen.lineTo (0.1f * fw, fh);
    sheen.lineTo (0.0f, fh);
    sheen.closeSubPath();
    g.setColour (juce::Colour (0x11ffffff));
    g.fillPath (sheen);
}

// Warning triangle, info or question ellipse in the square whose top-left corner lies at
// -size / 10, with its character cut out.
void VkCLAF_Main::drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, int iconSize)
{
    // Without this test a direct call with NoIcon would reach the else branch below and draw a
    // question mark.
    if (type == juce::MessageBoxIconType::NoIcon)
        return;

    const juce::Rectangle<int> iconRect (iconSize / -10, iconSize / -10, iconSize, iconSize);
    const auto square = iconRect.toFloat();

    juce::Path icon;
    juce::uint32 colour = 0;
    char character = 0;

    if (type == juce::MessageBoxIconType::WarningIcon)
    {
        colour = 0x55ff5555;
        character = '!';
        icon.addTriangle (square.getCentreX(), square.getY(),
                          square.getRight(), square.getBottom(),
                          square.getX(), square.getBottom());
        // Rounded before the character is added, so that only the triangle's corners are softened.
        icon = icon.createPathWithRoundedCorners (5.0f);
    }
    else
    {
        // Every type left over, not just the question type, gets the question mark.
        const bool info = type == juce::MessageBoxIconType::InfoIcon;
        colour = info ? 0x605555ff : 0x40b69900;
        character = info ? 'i' : '?';
        icon.addEllipse (square);
    }

    // An unnamed font: the typeface table gives it the medium weight.
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (juce::Font (square.getHeight() * 0.9f, juce::Font::bold),
                          juce::String::charToString (static_cast<juce::juce_wchar> (static_cast<juce::uint8> (character))),
                          square.getX(), square.getY(), square.getWidth(), square.getHeight(),
                          juce::Justification::centred, false);
    // Appends the character's outline to the same path as the shape; the fill rule set next works
    // only when both are in one path.
    glyphs.createPath (icon);

    // Even-odd filling cuts the character out of its shape.
    icon.setUsingNonZeroWinding (false);
    g.setColour (juce::Colour (colour));
    g.fillPath (icon);
}

int VkCLAF_Main::getAlertBoxWindowFlags()
{
    return juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowHasDropShadow;
}

int VkCLAF_Main::getAlertWindowButtonHeight()
{
    return 28;
}

juce::Font VkCLAF_Main::getAlertWindowTitleFont()
{
    return { "Robot Medium", static_cast<float> (getAlertWindowButtonHeight()) * 0.4f, juce::Font::bold };
}

juce::Font VkCLAF_Main::getAlertWindowMessageFont()
{
    return { "Robot Medium", static_cast<float> (getAlertWindowButtonHeight()) * 0.7f, juce::Font::bold };
}

juce::Font VkCLAF_Main::getAlertWindowFont()
{
    return { "Robot Medium", static_cast<float> (getAlertWindowButtonHeight()) * 0.5f, juce::Font::bold };
}

juce::Rectangle<int> VkCLAF_Main::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                    juce::Rectangle<int> parentArea)
{
    // Only the size is used here, so the colour given has no effect.
    const auto layout = makeTooltipLayout (tipText, juce::Colours::black);

    const int tw = static_cast<int> (layout.getWidth() + 14.0f);
    const int th = static_cast<int> (layout.getHeight() + 6.0f);

    // The tip goes towards the larger part of the area. In an area from 0 to 1000, a tip 100 wide
    // is placed at x 788 for a pointer at 900, and at 124 for a pointer at 100.
    const int x = screenPos.x > parentArea.getCentreX() ? screenPos.x - (tw + 12) : screenPos.x + 24;
    const int y = screenPos.y > parentArea.getCentreY() ? screenPos.y - (th + 6)  : screenPos.y + 6;

    // Shrink to the area first, then keep the whole rectangle inside it.
    const int width  = juce::jlimit (0, juce::jmax (0, parentArea.getWidth()),  tw);
    const int height = juce::jlimit (0, juce::jmax (0, parentArea.getHeight()), th);

    // The inner jmax keeps the upper limit from falling below the lower one, as jlimit requires,
    // even for an area of negative size.
    return { juce::jlimit (parentArea.getX(), juce::jmax (parentArea.getX(), parentArea.getRight() - width), x),
             juce::jlimit (parentArea.getY(), juce::jmax (parentArea.getY(), parentArea.getBottom() - height), y),
             width, height };
}

void VkCLAF_Main::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.fillAll (findColour (juce::TooltipWindow::backgroundColourId));

    // Lays the text out again instead of keeping the measured layout; font and maximum width are
    // the same, so the lines break as they did when measured.
    makeTooltipLayout (text, findColour (juce::TooltipWindow::textColourId))
        .draw (g, juce::Rectangle<float> (static_cast<float> (width), static_cast<float> (height)));
}

juce::TextLayout VkCLAF_Main::makeTooltipLayout (const juce::String& text, juce::Colour colour)
{
    juce::AttributedString s;
    s.setJustification (juce::Justification::centred);
    s.append (text, juce::Font (13.0f, juce::Font::bold), colour);

    juce::TextLayout layout;
    // Lines are at most 400 wide and broken to similar lengths, which avoids a last line of one
    // short word.
    layout.createLayoutWithBalancedLineLengths (s, 400.0f);
    return layout;
}
