#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Root of every look of the plug-in. Keeps the framework's dark scheme, resolves typeface
// names to the embedded fonts, draws value bubbles and the lasso, gives pop-up menus no
// border, and offers the shaded-path painting that several button looks share.
class VkCLAF_Base : public juce::LookAndFeel_V4
{
public:
    VkCLAF_Base() = default;
    ~VkCLAF_Base() override;

    // Exact, case-sensitive match of the font's typeface name against the table; anything
    // else gets Roboto Medium. Style flags and height play no part. Each call makes a new
    // typeface; keeping them is the framework cache's business.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble,
                     const juce::Point<float>& tip, const juce::Rectangle<float>& body) override;

    void drawLasso (juce::Graphics& g, juce::Component& lasso) override;

    int getPopupMenuBorderSize() override;

    juce::Font getSliderPopupFont (juce::Slider& slider) override;

    // Fills the path (corners rounded by 2) with a vertical gradient from y = 0 to y = height,
    // then strokes a white highlight squeezed towards y = 0 and a black outline. Draws
    // nothing for an empty path, a height below 1 (callers skip empty bodies anyway; the
    // highlight's squeeze divides by the height), or geometry that is not finite or beyond
    // ±1e6 pixels.
    static void drawShadedPath (juce::Graphics& g, const juce::Path& path,
                                const juce::Colour& colour, float height);

private:
    // Working path of drawBubble; rebuilt on every call, kept only to reuse its storage.
    juce::Path bubblePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_Base)
};
