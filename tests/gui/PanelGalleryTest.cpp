// Writes the REZA page over a processor with values away from their defaults into
// <build>/gallery, for a person to look at: reza_page.png at 1000 × 300 as the editor draws it,
// and reza_page_2x.png, the same page on a sheet at twice the size. Not compared with anything.

#include "PanelTestSupport.h"

#include <GallerySheet.h>
#include <LookBench.h>
#include <VkCLAF_Main.h>
#include <VkKorvix_SeqPanel_Main.h>

TEST (PanelGallery, RezaPage)
{
    VkCLAF_Main look;
    LookBench::ScopedDefaultLook installed (look);
    VkkorvixAudioProcessor processor;

    const auto set = [&processor] (const juce::String& id, float value)
    {
        auto* p = processor.parameters->getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    };

    const float pitches[] = { 0, 4, 7, 12, 2, 9, 5 };
    for (int i = 0; i < 7; ++i)
        set ("reza_pitch_step" + juce::String (i), pitches[i]);

    const float stepBehave[] = { 0.9f, 0.2f, 0.05f, 0.6f, 0.35f };
    for (int i = 0; i < 5; ++i)
        set ("reza_stepbehave" + juce::String (i + 1), stepBehave[i]);

    const float step0Behave[] = { 0.0f, 1.0f, 0.8f, 0.55f, 0.3f, 0.7f, 0.15f };
    for (int i = 0; i < 7; ++i)
        set ("reza_step0behave" + juce::String (i + 1), step0Behave[i]);

    const float octaves[] = { 0.1f, 0.4f, 1.0f, 0.5f, 0.0f };
    for (int i = 0; i < 5; ++i)
        set ("reza_knobrange" + juce::String (i + 1), octaves[i]);

    set ("reza_velorange1", 0.35f);
    set ("reza_velorange2", 0.9f);
    set ("reza_gaterange1", 0.2f);
    set ("reza_gaterange2", 0.75f);
    set ("reza_prob1", 0.8f);
    set ("global_root", 2.0f);    // D
    set ("global_scale", 1.0f);   // major
    paneltest::pumpPending();

    // Standing in for the engine's played step, which the engine would set back to its own.
    juce::Value played (juce::var (0));
    VkKorvix_SeqPanel_Main container (*processor.parameters, nullptr, played, processor.scaleNotesValue);
    auto& page = *container.seqPage;
    played = 3;
    container.setSize (1002, 302);   // the page gets all but a 1-pixel border: 1000 × 300
    ASSERT_TRUE (paneltest::pumpUntil ([&] { return page.knobPanel.highlightedStep == 3; }));
    ASSERT_EQ (page.getBounds(), juce::Rectangle<int> (1, 1, 1000, 300));
    paneltest::pumpPending();

    for (auto& unit : page.knobPanel.units)
        std::cout << "step " << unit.ledLabel.getText() << ": pitch " << unit.knob.getValue() << " shows \""
                  << unit.noteLabel.getText() << "\"" << std::endl;
    std::cout << "scale notes " << processor.scaleNotesValue.toString() << std::endl;

    juce::Image image (juce::Image::ARGB, 1000, 300, true);
    {
        juce::Graphics g (image);
        page.paintEntireComponent (g, true);
    }

    // The sheet at twice the size, and the page as the editor draws it.
    GallerySheet::Sheet sheet (1000, 300);
    sheet.place (page, 0, 0);
    EXPECT_TRUE (sheet.save ("reza_page_2x.png"));

    const auto file = juce::File (VK_GALLERY_DIR).getChildFile ("reza_page.png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    std::cout << "gallery: " << file.getFullPathName() << std::endl;
}
