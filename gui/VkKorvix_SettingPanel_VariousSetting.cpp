/*
 * Assembles the global controls, binds them to their parameters and draws the cut-cornered frame
 * around them. The constructor styles and fills the controls before the transpose, swing and clock
 * attachments are made, and after that values pass between control and parameter without further
 * code here. resized copies the areas from the shared row layout, rebuilds the three paths that
 * paint draws and moves the controls into place.
 */
#include "VkKorvix_SettingPanel_VariousSetting.h"

#include "VkSettingsRowLayout.h"

VkKorvix_SettingPanel_VariousSetting::VkKorvix_SettingPanel_VariousSetting (juce::AudioProcessorValueTreeState& parameters,
                                                                            juce::Value scaleNotesSource)
{
    // The cast picks the overload of withAlpha that counts from 0 to 255; the float one expects 0
    // to 1. So 0xcc is 204 of 255, or 80 % opaque.
    const auto sandAlpha = [this] (int alpha) { return colourSand.withAlpha ((juce::uint8) alpha); };

    const char* captions[] = { "Goct", "Transp", "Swing", "Clock" };

    // Label, caption and area are matched by index alone, here and in resized, so a change of
    // order has to be made in all three.
    for (size_t i = 0; i < captionLabels.size(); ++i)
    {
        addAndMakeVisible (captionLabels[i]);
        setUpCaption (captionLabels[i], colourSand, captions[i]);
    }

    // The number-box look picks the text by the slider's name: "transp" as cents around 12,
    // "swing" as a percentage. Range and step come from the attachments.
    for (auto* box : { &transpSlider, &swingSlider })
    {
        addAndMakeVisible (*box);
        box->setLookAndFeel (&lafNumbBoxSlider);
        box->setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        box->setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        // Angles in radians, clockwise from the top: 1.3 pi to 2.7 pi, a sweep of 252 degrees.
        box->setRotaryParameters (4.0840704f, 8.4823008f, false);
        box->setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
        box->setName (box == &transpSlider ? "transp" : "swing");
        box->setColour (juce::Slider::backgroundColourId, colourBackground);
        box->setColour (juce::Slider::textBoxOutlineColourId, sandAlpha (0xcc));
        box->setColour (juce::Slider::textBoxTextColourId, colourSand);
    }

    // The swing reaches the engine once per drag, on release.
    swingSlider.setChangeNotificationOnlyOnRelease (true);

    addAndMakeVisible (goctButton);
    goctButton.attachIndex (parameters, "global_goct");

    rootScalePanel = std::make_unique<VkRootScalePanel> (scaleNotesSource);
    addAndMakeVisible (*rootScalePanel);
    // Only the parameter's ID is passed; the panel itself has to match it to the root or the scale
    // menu.
    rootScalePanel->attachMenu (parameters, "global_root");
    rootScalePanel->attachMenu (parameters, "global_scale");

    addAndMakeVisible (clockMenu);
    clockMenu.setName ("Clock Menu");
    setUpFlatMenuBox (clockMenu, colourSand);
    setDropDownColours (lafFlatMenu, colourSand);

    // In order of rising note length; the item index is the parameter's value.
    const juce::StringArray clocks { "1/32T", "1/64D", "1/32", "1/16T", "1/32D", "1/16", "1/8T", "1/16D", "1/8",
                                     "1/4T", "1/8D", "1/4", "1/2T", "1/4D", "1/2", "1/1T", "1/2D", "1/1" };
    // A combo box keeps ID 0 for "nothing selected", so item IDs are the index plus one: "1/32T"
    // has index 0 and ID 1, "1/16" has index 5 and ID 6.
    for (int i = 0; i < clocks.size(); ++i)
        clockMenu.addItem (clocks[i], i + 1);

    transpAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, "global_transp", transpSlider);
    swingAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, "global_swing", swingSlider);
    // Attached after the items are added, since an index can only be selected once its item
    // exists.
    clockAttachment = std::make_unique<VkComboBoxParameterAttachment> (parameters, "global_clock", clockMenu);

    setOpaque (true);
}

VkKorvix_SettingPanel_VariousSetting::~VkKorvix_SettingPanel_VariousSetting() = default;

void VkKorvix_SettingPanel_VariousSetting::paint (juce::Graphics& g)
{
    g.fillAll (colourPanel);
    g.setColour (colourBackground);
    g.fillPath (backgroundPath);

    g.setColour (colourSand.withAlpha ((juce::uint8) 0xcc));
    g.strokePath (outlinePath.createPathWithRoundedCorners (1.0f),
                  juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    // The triangle goes into the cut corner; the strip between it and the cut keeps the panel
    // colour. At 500 by 100 the cut runs from (477.5, 100) to (500, 82) and the triangle from
    // (489, 100) to (500, 91.8).
    g.setColour (colourBackground);
    g.fillPath (cornerPath);
}

void VkKorvix_SettingPanel_VariousSetting::resized()
{
    const auto layout = VkSettingsRowLayout::variousSetting (getWidth(), getHeight());
    area = layout.area;
    innerArea = layout.innerArea;
    captionAreas = layout.captionAreas;
    goctArea = layout.goctArea;
    transpArea = layout.transpArea;
    swingArea = layout.swingArea;
    rootScaleArea = layout.rootScaleArea;
    clockArea = layout.clockArea;

    const auto w = area.getWidth(), h = area.getHeight();
    // The margin is read from the left edge and used for the top as well, so the outline fits the
    // inner area only while the layout keeps the two equal.
    const auto m = innerArea.getX(), iw = innerArea.getWidth(), ih = innerArea.getHeight();

    // The area with its bottom-right corner cut, the frame inside it with the same cut, and the
    // small triangle in the cut.
    backgroundPath.clear();
    backgroundPath.startNewSubPath (0.0f, h);
    backgroundPath.lineTo (0.955f * w, h);
    backgroundPath.lineTo (w, 0.82f * h);
    backgroundPath.lineTo (w, 0.0f);
    backgroundPath.lineTo (0.0f, 0.0f);
    backgroundPath.closeSubPath();

    // The cut's two points are fractions of the inner size measured from 0, not from the margin.
    outlinePath.clear();
    outlinePath.startNewSubPath (m, m + ih);
    // With a margin of 5 and an inner size of 490 by 90, the cut runs from (475.3, 95) to (495,
    // 80.1).
    outlinePath.lineTo (0.97f * iw, m + ih);
    outlinePath.lineTo (m + iw, 0.89f * ih);
    outlinePath.lineTo (m + iw, m);
    outlinePath.lineTo (m, m);
    outlinePath.closeSubPath();

    cornerPath.clear();
    cornerPath.startNewSubPath (0.978f * w, h);
    cornerPath.lineTo (w, h);
    cornerPath.lineTo (w, 0.918f * h);
    cornerPath.closeSubPath();

    for (size_t i = 0; i < captionLabels.size(); ++i)
        captionLabels[i].setBounds (captionAreas[i]);

    goctButton.setBounds (goctArea);
    transpSlider.setBounds (transpArea);
    swingSlider.setBounds (swingArea);

    if (rootScalePanel != nullptr)
        rootScalePanel->setBounds (rootScaleArea);

    clockMenu.setBounds (clockArea);
}
