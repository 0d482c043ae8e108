#pragma once

// The bench on which looks are tested: a graphics context that records what a look draws,
// pixel helpers, a scoped default look and a message pump for asynchronous windows.

#include <VkCLAF_Base.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace LookBench
{
    // One primitive that reached the context, in the coordinates of the Graphics it was drawn
    // through (transforms passed with the call applied, the context's origin not).
    struct DrawOp
    {
        enum class Kind { rect, path, glyph };

        Kind kind = Kind::rect;
        juce::FillType fill;
        juce::Rectangle<float> bounds;  // rect and path: the filled area
        juce::Path path;                // path: the filled outline (strokes arrive stroked)
        juce::Font font;                // glyph: the font selected when it was drawn
        juce::Point<float> origin;      // glyph: where its baseline starts
        int glyphNumber = -1;           // glyph: its number in the font

        juce::Colour colour() const { return fill.colour; }   // a colour fill keeps its opacity in its alpha
    };

    // Renders into an image like the software renderer and records every fill and glyph.
    class RecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
    {
    public:
        explicit RecordingContext (const juce::Image& image);

        std::vector<DrawOp> ops;

        std::vector<DrawOp> glyphs() const;
        std::vector<DrawOp> fills() const;   // rects and paths

        void saveState() override;
        void restoreState() override;
        void setFill (const juce::FillType& fill) override;
        void setOpacity (float opacity) override;
        void fillRect (const juce::Rectangle<int>& r, bool replaceExistingContents) override;
        void fillRect (const juce::Rectangle<float>& r) override;
        void fillRectList (const juce::RectangleList<float>& list) override;
        void fillPath (const juce::Path& path, const juce::AffineTransform& transform) override;
        void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override;

    private:
        juce::FillType currentFill;
        std::vector<juce::FillType> savedFills;
    };

    // An image with a recording Graphics on it.
    struct Canvas
    {
        Canvas (int width, int height, juce::Colour background = juce::Colours::transparentBlack);

        juce::Image image;
        RecordingContext context;
        juce::Graphics g;
    };

    // Paints the component and its children as the framework would, onto a background.
    juce::Image render (juce::Component& component, juce::Colour background);

    // Every channel within the tolerance.
    ::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance = 1);

    ::testing::AssertionResult imagesEqual (const juce::Image& a, const juce::Image& b);

    // What a user sees, measured on a rendered image.
    // The bounding box of the pixels inside the area (all of the image when it is empty) whose
    // colour differs from the background; empty when there are none.
    juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Colour background,
                                    juce::Rectangle<int> area = {});

    // The covered area of a region of a picture drawn on a transparent image, in pixels: each
    // pixel counts with its alpha (a fully covered pixel counts 1).
    float inkArea (const juce::Image& image, juce::Rectangle<int> region);

    // Points of a path in order (start, line and curve end points).
    std::vector<juce::Point<float>> pathPoints (const juce::Path& path);

    bool hasPointNear (const juce::Path& path, juce::Point<float> point, float tolerance = 0.01f);

    // Runs the message loop until the condition holds or the time is up; returns the condition.
    bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

    // Makes a look the framework's default for a scope, the way the editor does.
    class ScopedDefaultLook
    {
    public:
        explicit ScopedDefaultLook (juce::LookAndFeel& look);
        ~ScopedDefaultLook();

    private:
        juce::LookAndFeel& look;
    };
}

namespace LookBench
{
    // The colours that the editor gives its two main looks: the menu look and the default look.
    void applyEditorMenuColours (juce::LookAndFeel& look);
    void applyEditorDefaultColours (juce::LookAndFeel& look);
}
