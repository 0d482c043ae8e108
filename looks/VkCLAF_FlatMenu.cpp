/*
 * Draws flat pop-up menus, the menu bar and combo boxes. Measuring and drawing an item are
 * separate calls that cap the font by the same ratio of 1.2, so a change to one must be matched in
 * the other. An item is laid out by cutting strips off one rectangle, icon column first, then the
 * submenu arrow and a gap, and the text gets what is left. The order of those cuts is therefore
 * the layout.
 */
#include "VkCLAF_FlatMenu.h"

#include "VkLookHelpers.h"

#include <cmath>

namespace
{
    // The item text may be up to this fraction of the inner item height.
    constexpr float itemHeightPerFontHeight = 1.2f;
}

VkCLAF_FlatMenu::~VkCLAF_FlatMenu() = default;

void VkCLAF_FlatMenu::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                         bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                         bool hasSubMenu, const juce::String& text,
                                         const juce::String& shortcutKeyText,
                                         const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Cuts away the part above the line so that it sits in the middle: a separator 11 high
        // loses 5 rows and draws on the sixth. The limit keeps the cut within the area.
        r.removeFromTop (juce::jlimit (0, r.getHeight(),
                                       juce::roundToInt (static_cast<float> (r.getHeight()) * 0.5f - 0.5f)));

        g.setColour (VkLookHelpers::withAlphaFraction (findColour (juce::PopupMenu::textColourId), 0.3f));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    const auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);

    auto r = area.reduced (1);

    // A disabled item is never shown as highlighted. The colour set in either branch stays current
    // for the tick, the arrow and the texts below, and highlighting overrides a colour passed by
    // the caller.
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);

        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (colour.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // The side padding is a twentieth of the full width, at most 5: an item 60 wide gets 3 on each
    // side.
    r.reduce (juce::jmax (0, juce::jmin (5, area.getWidth() / 20)), 0);

    auto font = getPopupMenuFont();
    // An item 26 high has 24 left inside its margin, so the limit is 20 and a font of 25 shrinks
    // to 20.
    const auto limit = static_cast<float> (r.getHeight()) / itemHeightPerFontHeight;

    if (font.getHeight() > limit)
        font.setHeight (limit);

    g.setFont (font);

    // The column is cut even when there is neither icon nor tick, which keeps the texts of all
    // items aligned.
    const auto iconArea = r.removeFromLeft (juce::jmax (0, juce::roundToInt (limit))).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea,
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked && ! iconArea.isEmpty())
    {
        // A fifth is taken off each side, so a column 20 wide leaves 12 for the tick. The checks
        // for emptiness avoid scaling the shape to no size.
        const auto tickArea = iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f);

        if (! tickArea.isEmpty())
        {
            const auto tick = getTickShape (1.0f);
            g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, true));
        }
    }

    if (hasSubMenu)
    {
        // Sized from the menu font before any shrinking. An ascent of 15 gives 9: a strip 9 wide
        // is cut off, and the arrow's point lies 5.4 to the right of its left edge.
        const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
        const auto x = static_cast<float> (r.removeFromRight (juce::jmax (0, static_cast<int> (arrowH))).getX());
        const auto cy = static_cast<float> (r.getY() + r.getHeight() / 2);

        juce::Path arrow;
        arrow.startNewSubPath (x, cy - arrowH * 0.5f);
        arrow.lineTo (x + arrowH * 0.6f, cy);
        arrow.lineTo (x, cy + arrowH * 0.5f);

        g.strokePath (arrow, juce::PathStrokeType (2.0f));
    }

    r.removeFromRight (3);
    // Limited to one line, so a long text is squeezed or shortened rather than wrapped.
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Works on a copy of the item's font, already capped above, so 20 becomes 15. The shortcut
        // shares the text's rectangle but is aligned to its right end.
        auto shortcutFont = font;
        shortcutFont.setHeight (shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);

        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

void VkCLAF_FlatMenu::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                 int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        // A standard height of 30 gives a separator of 3; without a standard height it is 10.
        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight / 10 : 10;
        return;
    }

    auto font = getPopupMenuFont();

    // The cap uses the full item height, while drawing uses the height inside the margin, so the
    // measured text is never narrower than the drawn one for this reason.
    if (standardMenuItemHeight > 0
         && font.getHeight() > static_cast<float> (standardMenuItemHeight) / itemHeightPerFontHeight)
        font.setHeight (static_cast<float> (standardMenuItemHeight) / itemHeightPerFontHeight);

    idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight
                                             : juce::roundToInt (font.getHeight() * 1.3f);
    // Two item heights are added for the icon column, the arrow and the padding. A text 80.3 wide
    // in an item 24 high asks for 81 + 48 = 129.
    idealWidth = static_cast<int> (std::ceil (font.getStringWidthFloat (text))) + idealHeight * 2;
}

void VkCLAF_FlatMenu::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool,
                                             juce::MenuBarComponent& menuBar)
{
    const auto colour = VkLookHelpers::withAlphaFraction (menuBar.findColour (juce::TextButton::buttonColourId), 0.4f);

    juce::Rectangle<int> r (juce::jmax (0, width), juce::jmax (0, height));

    g.setColour (colour.contrasting (0.15f));
    // The two border rows are cut off first, so the gradient fills only what lies between them,
    // though its colours are spread over the full height.
    g.fillRect (r.removeFromTop (1));
    g.fillRect (r.removeFromBottom (1));

    g.setGradientFill (juce::ColourGradient::vertical (colour, 0.0f, colour.darker (0.2f),
                                                       static_cast<float> (juce::jmax (0, height))));
    g.fillRect (r);
}

void VkCLAF_FlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                    int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box)
{
    const juce::Rectangle<float> boxArea (0.0f, 0.0f, static_cast<float> (width), static_cast<float> (height));

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (boxArea, 1.0f);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (boxArea, 1.0f);

    const auto bx = static_cast<float> (buttonX);
    const auto by = static_cast<float> (buttonY);
    const auto bw = static_cast<float> (buttonW);
    const auto bh = static_cast<float> (buttonH);

    juce::Path arrows;
    // The triangles mirror each other about the middle of the button area. For an area of 20 by 20
    // at (80, 0) the upper one has its tip at (90, 5) and its base at y = 9, the lower one its
    // base at y = 11 and its tip at y = 15.
    arrows.addTriangle (bx + 0.5f * bw, by + 0.25f * bh,
                        bx + 0.7f * bw, by + 0.45f * bh,
                        bx + 0.3f * bw, by + 0.45f * bh);
    arrows.addTriangle (bx + 0.5f * bw, by + 0.75f * bh,
                        bx + 0.7f * bw, by + 0.55f * bh,
                        bx + 0.3f * bw, by + 0.55f * bh);

    g.setColour (box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (box.isEnabled() ? 0.68f : 0.3f));
    g.fillPath (arrows);
}

juce::Font VkCLAF_FlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    // A box 25 high gets a font of 20.
    return { "Robot Bold", static_cast<float> (juce::roundToInt (0.8f * static_cast<float> (box.getHeight()))),
             juce::Font::bold };
}

void VkCLAF_FlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const int w = box.getWidth();
    const int h = box.getHeight();

    // The label stops short of the arrows: in a box 100 wide it is 72 wide and ends at 73.
    label.setBounds (1, 1,
                     w - juce::roundToInt (0.28f * static_cast<float> (w)),
                     h - juce::roundToInt (0.03f * static_cast<float> (h)));
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
    // Lets a long entry be squeezed down to a tenth of its width before it is cut short.
    label.setMinimumHorizontalScale (0.1f);
}
