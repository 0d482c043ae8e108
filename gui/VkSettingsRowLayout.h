#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where the children of the settings row's panels go, from the panel's width and height.

    Every panel of the row is laid out proportionally. The arithmetic is kept here, apart from the
    panels, so that each size rule can be checked on its own: products are formed in single
    precision; "nearest" rounds halves to the even neighbour; "trunc" drops the fraction; an
    integer halved is truncated. Sizes never go below 0. */
namespace VkSettingsRowLayout
{
    /** The row: the chainer/MIDI frame on the left 51 %, the global settings on the rest. */
    struct Row
    {
        juce::Rectangle<float> area, frameArea, settingArea;
        juce::Rectangle<int> frameBounds, settingBounds;   // each coordinate to the nearest integer
    };

    Row row (int width, int height);

    /** The global settings panel. */
    struct VariousSetting
    {
        int margin = 0;
        juce::Rectangle<float> area, innerArea;
        std::array<juce::Rectangle<int>, 4> captionAreas;   // "Goct", "Transp", "Swing", "Clock"
        juce::Rectangle<int> goctArea, transpArea, swingArea, rootScaleArea, clockArea;
    };

    VariousSetting variousSetting (int width, int height);

    /** The five octave buttons, touching one another, the group centred. */
    std::array<juce::Rectangle<int>, 5> goctButtons (int width, int height);

    /** The twelve pattern buttons in two rows of six, a small gap between the third and the
        fourth column. */
    std::array<juce::Rectangle<int>, 12> patternButtons (int width, int height);

    /** The chainer/MIDI frame: the outlined selector box on the left, the shown panel beside it. */
    struct Frame
    {
        int margin = 0;
        juce::Rectangle<float> area, frameArea, contentArea;
        juce::Rectangle<int> selectorArea;
        juce::Rectangle<int> contentBounds;   // each coordinate of contentArea to the nearest integer
    };

    Frame frame (int width, int height);

    /** "PTTRN" above "MIDI"; for an odd height the lower button reaches one pixel below. */
    std::array<juce::Rectangle<int>, 2> keyWindowButtons (int width, int height);

    /** The MIDI key panel: its keyboard, the two zones under it, the input switch and its
        caption, and the three caption font heights. */
    struct MidiKeyPanel
    {
        int margin = 0;
        int keyWidth = 2;
        juce::Rectangle<float> frameArea;
        juce::Rectangle<int> keyboardArea, patternZoneArea, transposeZoneArea, buttonArea, inputLabelArea;
        int patternFontHeight = 0, transposeFontHeight = 0, inputFontHeight = 0;
    };

    MidiKeyPanel midiKeyPanel (int width, int height);

    /** The pattern chainer: captions, copy and paste, the pattern selector, the chain strip,
        the power switch and the two menus. */
    struct ChainerPanel
    {
        int margin = 0;
        juce::Rectangle<float> frameArea;
        juce::Rectangle<int> selectorArea, patternCaptionArea, copyArea, pasteArea, chainUnitArea,
                             chainerCaptionArea, powerArea, sizeMenuArea, speedMenuArea;
    };

    ChainerPanel chainerPanel (int width, int height);

    /** The chain strip: sixteen cells centred, each a piece of the position bar, a step number
        and a pattern menu. */
    struct ChainUnit
    {
        int cellWidth = 0;
        juce::Rectangle<int> stripArea;
        std::array<juce::Rectangle<int>, 16> positionCells, labelAreas, menuAreas;
    };

    ChainUnit chainUnit (int width, int height);

    /** The root/scale panel: the one-octave keyboard and the two menus under it, together as
        wide as the keyboard. */
    struct RootScale
    {
        int keyWidth = 1;
        juce::Rectangle<int> keyboardArea, rootMenuArea, scaleMenuArea;
    };

    RootScale rootScale (int width, int height);
}
