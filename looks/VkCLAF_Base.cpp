/*
 * Supplies the drawing and font choices that the derived looks inherit. A font request is turned
 * into embedded font data by name, so the other looks can ask for a "Robot ..." key without
 * loading anything themselves. Bubbles and shaded shapes check their geometry before they paint,
 * and give up without drawing when it is unusable. The only state is the bubble's working path;
 * the shaded painting is static and keeps nothing between calls.
 */
#include "VkCLAF_Base.h"

#include "VkLookHelpers.h"

#include <VkFontData.h>


namespace
{
    struct EmbeddedFont
    {
        const char* name;
        const char* data;
        int size;
    };

    // Compared in this order. The names are the plug-in's own keys ("Robot ..."), not the
    // fonts' family names.
    const EmbeddedFont fontTable[] = {
        { "Robot Bold",          VkFontData::RobotoBold_ttf,          VkFontData::RobotoBold_ttfSize },
        { "Robot Black",         VkFontData::RobotoBlack_ttf,         VkFontData::RobotoBlack_ttfSize },
        { "Robot Medium",        VkFontData::RobotoMedium_ttf,        VkFontData::RobotoMedium_ttfSize },
        { "Robot Medium Italic", VkFontData::RobotoMediumItalic_ttf,  VkFontData::RobotoMediumItalic_ttfSize },
        { "Robot Regular",       VkFontData::RobotoRegular_ttf,       VkFontData::RobotoRegular_ttfSize },
        { "Robot Bold Italic",   VkFontData::RobotoBoldItalic_ttf,    VkFontData::RobotoBoldItalic_ttfSize },
        { "Gloria",              VkFontData::GloriaHallelujah_400Regular_ttf,
                                 VkFontData::GloriaHallelujah_400Regular_ttfSize },
    };

    // Index 2 is the "Robot Medium" row, so inserting or moving rows above it changes the fallback
    // for every unknown name.
    const EmbeddedFont& fallbackFont() { return fontTable[2]; }
}

VkCLAF_Base::~VkCLAF_Base() = default;

juce::Typeface::Ptr VkCLAF_Base::getTypefaceForFont (const juce::Font& font)
{
    const auto name = font.getTypefaceName();
    const EmbeddedFont* chosen = &fallbackFont();

    for (const auto& entry : fontTable)
    {
        if (name == juce::StringRef (entry.name))
        {
            chosen = &entry;
            break;
        }
    }

    return juce::Typeface::createSystemTypefaceFor (chosen->data, static_cast<size_t> (chosen->size));
}

void VkCLAF_Base::drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble,
                              const juce::Point<float>& tip, const juce::Rectangle<float>& body)
{
    // Cleared before the geometry check, so a rejected bubble leaves no old shape behind.
    bubblePath.clear();

    if (! VkLookHelpers::isDrawable (body) || ! VkLookHelpers::isDrawable (tip.x) || ! VkLookHelpers::isDrawable (tip.y))
        return;

    // Half a pixel is taken off each side so that the outline, 1 pixel wide and centred on the
    // path, stays within the body.
    const juce::Rectangle<float> bodyArea (body.getX() + 0.5f, body.getY() + 0.5f,
                                           juce::jmax (0.0f, body.getWidth() - 1.0f),
                                           juce::jmax (0.0f, body.getHeight() - 1.0f));

    // The path builder draws the arrow only towards a tip that lies inside the maximum area. A
    // rectangle's right and bottom edges do not count as inside, hence the extent of 1 beyond the
    // tip.
    const juce::Rectangle<float> tipArea (tip.x, tip.y, 1.0f, 1.0f);
    const bool bodyHasArea = body.getWidth() > 0.0f && body.getHeight() > 0.0f;
    const auto maximumArea = bodyHasArea ? body.getUnion (tipArea) : tipArea;

    // A body with no extent must not give a negative arrow.
    const auto arrowBase = juce::jmax (0.0f, juce::jmin (15.0f, body.getWidth() * 0.2f,
                                                         body.getHeight() * 0.2f));

    // The arrow's base is a fifth of the shorter side, capped at 15: a body of 60 by 20 gets 4.
    bubblePath.addBubble (bodyArea, maximumArea, tip, 1.0f, arrowBase);

    g.setColour (bubble.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (bubblePath);

    g.setColour (bubble.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (bubblePath, juce::PathStrokeType (1.0f));
}

void VkCLAF_Base::drawLasso (juce::Graphics& g, juce::Component& lasso)
{
    g.fillAll (lasso.findColour (juce::LassoComponent<int>::lassoFillColourId));

    g.setColour (lasso.findColour (juce::LassoComponent<int>::lassoOutlineColourId));
    g.drawRect (lasso.getLocalBounds(), 1);
}

int VkCLAF_Base::getPopupMenuBorderSize()
{
    return 0;
}

juce::Font VkCLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    return { "Robot Medium", static_cast<float> (slider.getHeight()) * 0.25f, juce::Font::bold };
}

void VkCLAF_Base::drawShadedPath (juce::Graphics& g, const juce::Path& path,
                                  const juce::Colour& colour, float height)
{
    // Written as a negated comparison so that a height that is not a number is rejected too.
    if (! (height >= 1.0f) || ! VkLookHelpers::isDrawable (height) || path.isEmpty()
         || ! VkLookHelpers::isDrawable (path.getBounds()))
        return;

    g.setGradientFill (juce::ColourGradient (colour.brighter (0.04f), 0.0f, 0.0f,
                                             colour.darker (0.28f), 0.0f, height, false));

    const auto rounded = path.createPathWithRoundedCorners (2.0f);
    g.fillPath (rounded);

    // Brightness is the largest colour channel from 0 to 1, and it enters the highlight twice, so
    // dark colours get a much fainter one. An opaque colour whose largest channel is 128 gives
    // about 0.4 × 0.25 = 0.1.
    const auto brightness = static_cast<float> (juce::jmax (colour.getRed(), colour.getGreen(), colour.getBlue())) / 255.0f;
    const auto alpha = static_cast<float> (colour.getAlpha()) / 255.0f;

    // The highlight is the outline moved down by 1 and squeezed towards y = 0.
    g.setColour (VkLookHelpers::withAlphaFraction (juce::Colours::white, brightness * (0.4f * alpha) * brightness));
    // The shift is applied before the scaling. At height 20 the factor is 0.92, so y = 0 lands at
    // 0.92 and y = 20 at 19.32.
    g.strokePath (rounded, juce::PathStrokeType (1.0f),
                  juce::AffineTransform::translation (0.0f, 1.0f).scaled (1.0f, (height - 1.6f) / height));

    // Stroked last, so that the dark outline covers the highlight where the two overlap.
    g.setColour (VkLookHelpers::withAlphaFraction (juce::Colours::black, 0.4f * alpha));
    g.strokePath (rounded, juce::PathStrokeType (1.0f));
}
