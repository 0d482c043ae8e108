/*
 * Sets up five radio buttons in one row with the last one lit, and places them over a rounded
 * ground. The constructor fills a style and passes it to the inherited selector set-up; on a
 * resize layoutButtons writes the inherited buttonAreas first and placeButtons follows.
 */
#include "VkKorvix_SeqPanel_SeqModeButton.h"

#include <VkLookMath.h>

VkKorvix_SeqPanel_SeqModeButton::VkKorvix_SeqPanel_SeqModeButton()
{
    VkRadioSelectorStyle style;
    // The list position is the button's index, so "REZA" has to stay at rezaIndex, 4.
    style.texts = { "----", "----", "----", "----", "REZA" };
    style.clickTexts = { "", "", "", "", "REZA" };
    style.radioGroup = radioGroup;
    style.buttonLook = &lafSeqModeButton;
    style.colours = { colourAccent.withAlpha ((juce::uint8) 0x7f), colourAccent.withAlpha ((juce::uint8) 0x00),
                      colourAccent.brighter (0.15f), juce::Colour (0xff363636) };
    style.takesClicks = false;
    style.sliderName = "Seq Type";
    // "REZA" lit while the index stays 0: the top panel's copy of it changes nothing.
    style.litAtStart = rezaIndex;
    setUpSelector (style);
}

VkKorvix_SeqPanel_SeqModeButton::~VkKorvix_SeqPanel_SeqModeButton()
{
    // A queued update must not fire once destruction has begun.
    cancelPendingUpdate();
}

void VkKorvix_SeqPanel_SeqModeButton::paint (juce::Graphics& g)
{
    g.fillAll (colourPanel);
    g.setColour (colourBackground);
    g.fillRoundedRectangle (area.toFloat(), 4.0f);
}

void VkKorvix_SeqPanel_SeqModeButton::resized()
{
    layoutButtons();

    placeButtons();
}

void VkKorvix_SeqPanel_SeqModeButton::layoutButtons()
{
    const auto w = getWidth();
    const auto h = getHeight();
    area = { 0, 0, w, h };

    // 0.19999, not 0.2: at a width of 500 the buttons are 49 wide, not 50.
    const auto m = juce::jmax (1, VkLookMath::roundProduct (w, 0.05f));
    const auto bw = juce::jmax (0, VkLookMath::truncProduct (w, 0.19999f) - 2 * m);
    const auto bh = juce::jmax (0, h);

    const int centres[count] = { VkLookMath::truncProduct (w, 0.1f), VkLookMath::truncProduct (w, 0.3f), w / 2,
                                 VkLookMath::truncProduct (w, 0.7f), VkLookMath::truncProduct (w, 0.9f) };

    // The width is halved in integers to centre each button on its point: at 500 wide, bw is 49
    // and the first button starts at x = 50 - 24 = 26.
    for (int i = 0; i < count; ++i)
        buttonAreas[(size_t) i] = { centres[i] - bw / 2, 0, bw, bh };
}
