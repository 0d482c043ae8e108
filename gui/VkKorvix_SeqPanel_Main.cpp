/*
 * Hosts the sequencer page, passes it the scale notes and shows it through an asynchronous update.
 * The constructor schedules the first update, so the page is enabled and laid out once the message
 * loop runs.
 */
#include "VkKorvix_SeqPanel_Main.h"

VkKorvix_SeqPanel_Main::VkKorvix_SeqPanel_Main (juce::AudioProcessorValueTreeState& parameters,
                                                juce::Button::Listener* commandListener,
                                                juce::Value playedStep, juce::Value scaleNotesSource)
{
    scaleNotes.referTo (scaleNotesSource);
    scaleNotes.addListener (this);

    seqPage = std::make_unique<VkKorvix_SeqPanel_RezaSeq> (parameters, commandListener, playedStep);
    addAndMakeVisible (*seqPage);
    // The listener hears only later changes, so the current text is handed over here.
    seqPage->setNoteMap (scaleNotes.toString());

    triggerAsyncUpdate();
    setOpaque (true);
}

VkKorvix_SeqPanel_Main::~VkKorvix_SeqPanel_Main()
{
    // No update or value change may arrive once the page is gone.
    cancelPendingUpdate();
    scaleNotes.removeListener (this);
    seqPage.reset();
}

void VkKorvix_SeqPanel_Main::paint (juce::Graphics& g)
{
    g.fillAll (colourBackground);
}

void VkKorvix_SeqPanel_Main::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    area = { 0, 0, w, h };
    pageArea = { 1, 1, juce::jmax (0, w - 2), juce::jmax (0, h - 2) };

    if (seqPage != nullptr && seqPage->isEnabled())
        seqPage->setBounds (pageArea);
}

void VkKorvix_SeqPanel_Main::valueChanged (juce::Value&)
{
    if (seqPage != nullptr)
        seqPage->setNoteMap (scaleNotes.toString());
}

void VkKorvix_SeqPanel_Main::handleAsyncUpdate()
{
    if (seqPage == nullptr)
        return;

    seqPage->setEnabled (true);
    seqPage->setVisible (true);
    // Enabling the page does not resize this container, so the layout is run by hand.
    resized();
}
