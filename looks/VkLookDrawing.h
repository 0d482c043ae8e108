#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <tuple>

// Drawing routines that several looks share. Each look stays a thin class: it picks its areas,
// factors and colours and hands the drawing to these. All of them take whole-pixel sizes as
// ints and are safe for any size (0, negative, huge): what would be empty draws nothing.
// Whole-pixel products go through VkLookMath (single precision, saturating).
namespace VkLookDrawing
{
    //==============================================================================
    // Caches

    // The key of a look's cached geometry: every input the geometry is built from (the full
    // size, never the width alone, and the connected edges, the rectangle or angles passed
    // in, ...). Colours are not cached: read them at every paint.
    //
    //     GeometryCache<int, int, int> cache;          // width, height, connected edges
    //     if (cache.needsRebuild (w, h, edges)) { ...rebuild the paths and areas... }
    template <typename... Inputs>
    class GeometryCache
    {
    public:
        // True when nothing was built yet or any input differs from the last build's;
        // remembers the inputs. (A NaN input never equals itself, so it rebuilds each time.)
        bool needsRebuild (const Inputs&... inputs)
        {
            auto current = std::make_tuple (inputs...);

            if (built && current == last)
                return false;

            last = current;
            built = true;
            return true;
        }

    private:
        std::tuple<Inputs...> last {};
        bool built = false;
    };

    //==============================================================================
    // Areas of a button or label of width × height, sizes clamped at 0

    // (1, 1, w − 2, h − 2): the bounds less one pixel on every side (frames, inset boxes,
    // the inner area that scales the menu-button arrows).
    juce::Rectangle<int> innerArea (int width, int height) noexcept;

    // (2, 1, w − 4, h − 2): the text box of the flat, push, mode, shaded-menu, MIDI-mute,
    // flat-menu and step buttons.
    juce::Rectangle<int> buttonTextArea (int width, int height) noexcept;

    //==============================================================================
    // Slider layout

    // The thumb radius that the slider looks' value positions are laid out with:
    // min (7, height / 2, width / 2) + 2 of the slider's size, halves in integer division
    // (9 for every slider of at least 14 × 14). JUCE 7's LookAndFeel_V4 gives min (12, width / 2)
    // for a vertical slider instead (10 for a 20-px column), which moves every position by a
    // pixel; a slider look returns this from getSliderThumbRadius.
    int classicSliderThumbRadius (int width, int height) noexcept;

    //==============================================================================
    // Button bodies

    // The body outline of the flat and shaded buttons: a rounded rectangle at (0.5, 0.5) of
    // (w − 1) × (h − 1), corner size `cornerSize` in both directions; a corner stays square
    // where either of the two edges that meet there is connected (juce::Button's
    // ConnectedOnLeft/Right/Top/Bottom flags). Empty when w − 1 or h − 1 is 0 or less.
    juce::Path bodyPath (int width, int height, int connectedEdgeFlags, float cornerSize = 4.0f);

    // juce::Colour::contrasting (amount) with the overlay's alpha made by
    // VkLookHelpers::alphaByte (0.1 gives 25), as the looks were designed.
    juce::Colour contrasting (juce::Colour colour, float amount) noexcept;

    // Colour of the flat plate (flat, push, step, step-behaviour and LFO buttons): saturation
    // × 1.3 while the button or a child has the keyboard focus, alpha × 0.5 while it is
    // disabled (itself or a parent), then contrasting by 0.2 while down, else by 0.1 while
    // over. `base` is the colour the framework passes (or the one the look picks).
    juce::Colour flatFillColour (juce::Colour base, const juce::Button& button,
                                 bool isMouseOverButton, bool isButtonDown);

    // Colour of the shaded body (shaded menu, undo/redo, MIDI mute): as the flat fill but
    // saturation × 0.9 without focus and alpha × 0.9 while enabled.
    juce::Colour shadedBodyColour (juce::Colour base, const juce::Button& button,
                                   bool isMouseOverButton, bool isButtonDown);

    // The flat plate: bodyPath of the button (corner 4, its connected edges) filled in
    // flatFillColour, no outline. Nothing at all (not even a colour change) when the body is
    // empty.
    void drawFlatBody (juce::Graphics& g, const juce::Button& button, juce::Colour base,
                       bool isMouseOverButton, bool isButtonDown);

    // The shaded body of the menu-bar buttons: bodyPath (corner 4) shaded by
    // VkCLAF_Base::drawShadedPath with the height h − 1. Keep one per look, rebuilt from the
    // look's GeometryCache:
    //
    //     if (cache.needsRebuild (w, h, edges)) body.rebuild (w, h, edges);
    //     body.draw (g, button, backgroundColour, isMouseOverButton, isButtonDown);
    class ShadedBody
    {
    public:
        void rebuild (int width, int height, int connectedEdgeFlags);

        // Shades the body in shadedBodyColour (base, ...); nothing when the body is lower
        // than 1 pixel or empty.
        void draw (juce::Graphics& g, const juce::Button& button, juce::Colour base,
                   bool isMouseOverButton, bool isButtonDown) const;

        const juce::Path& getPath() const noexcept { return path; }
        int getShadeHeight() const noexcept { return shadeHeight; }

    private:
        juce::Path path;
        int shadeHeight = 0;
    };

    //==============================================================================
    // Arrows

    enum class Arrow { none, left, right };

    // Left for the text exactly "<", right for exactly ">", none for anything else ("<<",
    // " <", "" ...).
    Arrow arrowFor (const juce::String& buttonText) noexcept;

    // The menu-button triangle scaled by a box of width × height whose corner is taken at
    // the origin (the box's own position is not added):
    //   left:  (0.3w, 0.5h), (0.7w, 0.25h), (0.7w, 0.75h);
    //   right: (0.7w, 0.5h), (0.3w, 0.25h), (0.3w, 0.75h);  none: an empty path.
    juce::Path arrowTriangle (Arrow arrow, float width, float height);

    //==============================================================================
    // Text

    // The fonts of the looks: a typeface name of the base's table ("Robot Bold", "Robot
    // Medium", ...), a whole-pixel height and the bold flag.
    juce::Font boldFont (const juce::String& typeface, int height);

    // `text` on one line, fitted into `area` (squeezed horizontally down to
    // minimumHorizontalScale before the framework shortens it). A text with line feeds is
    // laid out line by line by the framework. Nothing for an empty text or area.
    void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                         const juce::Font& font,
                         juce::Justification justification = juce::Justification::centred,
                         float minimumHorizontalScale = 0.3f);

    // The usual button text: drawFittedLine, centred, 0.3, in boldFont (typeface,
    // trunc(heightFactor × area height)) (single precision).
    void drawScaledText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                         const juce::String& typeface, float heightFactor);

    // textColourOnId when `useOnColour`, unchanged; otherwise textColourOffId, brightened by
    // 0.7 while the pointer is over the button itself (children not counted). Flat, push,
    // arrow, mode, LFO and modulation-source buttons.
    juce::Colour brightenedOffTextColour (const juce::Button& button, bool useOnColour);

    // textColourOnId when `useOnColour`, unchanged; otherwise textColourOffId with its alpha
    // set to 1 while `pointerOver`, else to `restingAlpha` (VkLookHelpers::alphaByte: 0.9
    // gives 230, 0.95 gives 243). Shaded-menu, MIDI-mute and flat-menu buttons.
    juce::Colour dimmedOffTextColour (const juce::Button& button, bool useOnColour,
                                      bool pointerOver, float restingAlpha);

    //==============================================================================
    // Brackets (stroke them with strokeMitred)

    // "[ ]" along both side edges of width × height: (arm, 0) → (0, 0) → (0, h) → (arm, h)
    // and (w − arm, 0) → (w, 0) → (w, h) → (w − arm, h); two open sub-paths.
    juce::Path sideBrackets (float width, float height, float arm);

    // Four corner marks on the edges of width × height, each leg `arm` long, in the order
    // top left (0, arm) → (0, 0) → (arm, 0), bottom left, top right, bottom right; four open
    // sub-paths.
    juce::Path cornerBrackets (float width, float height, float arm);

    // Strokes an open outline with mitred joints and butt ends, untransformed (half of a
    // stroke on an edge falls outside the control and is clipped). Nothing for a thickness
    // that is not positive and finite.
    void strokeMitred (juce::Graphics& g, const juce::Path& path, float thickness);

    //==============================================================================
    // Sliders and knobs

    // The value a slider holds, whatever its style: juce::Slider::getValue refuses two-value
    // sliders (an assertion), which the slider looks draw like any other.
    double sliderValue (juce::Slider& slider);

    // The outline of an arc around `centre` (angles in radians clockwise from 12 o'clock, as
    // juce::Path::addCentredArc) stroked `thickness` thick with curved joints and rounded ends,
    // ready to be filled. Empty for a radius or thickness that is not positive, any input that
    // is not finite, or geometry beyond the drawable range. An arc of more than two turns is
    // cut to two: it covers the whole ring either way, and the framework steps along an arc in
    // fixed increments (a huge angle would never finish).
    juce::Path strokedArc (juce::Point<float> centre, float radius, float fromRadians, float toRadians,
                           float thickness);
}
