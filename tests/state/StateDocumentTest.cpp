// The state document and the host chunk: layout, determinism, the round trip into a fresh
// instance, and the restore rules (pattern first, missing values are 0, the tag's case).

#include "StateTestSupport.h"

#include <gtest/gtest.h>

using namespace statetest;

// Checks how processor state is written to XML, framed as a host chunk and read back. A document
// reaches a processor either directly, through createStateXml and readStateXml, or as framed text
// through getStateInformation and setStateInformation. The restore tests prepare a source or an
// edited document, apply it to another processor and compare parameters, snapshots, name and file.
// Comparing chunks byte for byte works as a final check because saving is deterministic, which is
// tested by itself. Processors are local to their test, so no state passes from one test to the
// next.
TEST (StateDocument, AttributesAndChildInTheirOrder)
{
    VkkorvixAudioProcessor p;
    const auto xml = p.createStateXml();

    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "ZIRUROVUZAVE");
    // Three texts come before the parameters, so parameter i is attribute 3 + i.
    ASSERT_EQ (xml->getNumAttributes(), 3 + VkParams::count);
    EXPECT_EQ (xml->getAttributeName (0), "pluginVersion");
    EXPECT_EQ (xml->getAttributeValue (0), "1");
    EXPECT_EQ (xml->getAttributeName (1), "presetName");
    EXPECT_EQ (xml->getAttributeValue (1), "Preset");
    EXPECT_EQ (xml->getAttributeName (2), "lastPresetFolder");
    EXPECT_EQ (xml->getAttributeValue (2), "");

    for (int i = 0; i < VkParams::count; ++i)
    {
        EXPECT_EQ (xml->getAttributeName (3 + i), VkParams::rows()[(size_t) i].id) << i;
        // The comparison is exact: the written text needs enough digits to give back the same
        // float.
        EXPECT_EQ (xml->getAttributeValue (3 + i).getFloatValue(), p.getParameterNormalised (i)) << i;
    }

    ASSERT_EQ (xml->getNumChildElements(), 1);
    const auto* snapshots = xml->getChildElement (0);
    EXPECT_EQ (snapshots->getTagName(), "snapshot_reza");
    ASSERT_EQ (snapshots->getNumChildElements(), 12);

    // Patterns count from 0 but their tags from 1: pattern 0 is "snap1", pattern 11 is "snap12".
    for (int q = 0; q < 12; ++q)
    {
        const auto* snap = snapshots->getChildElement (q);
        EXPECT_EQ (snap->getTagName(), "snap" + juce::String (q + 1));
        ASSERT_EQ (snap->getNumAttributes(), VkParams::rezaCount);

        for (int k = 0; k < VkParams::rezaCount; ++k)
            EXPECT_EQ (snap->getAttributeName (k), VkParams::rows()[(size_t) (VkParams::firstRezaIndex + k)].id);
    }
}

// The element starts with two stale attributes in an order the writer would not choose, which
// shows whether values are overwritten or appended.
TEST (StateDocument, WritingIntoAnElementReplacesItsValuesInPlace)
{
    VkkorvixAudioProcessor p;
    juce::XmlElement xml ("ZIRUROVUZAVE");
    xml.setAttribute ("reza_prob1", "stale");
    xml.setAttribute ("presetName", "stale");
    p.writeStateXml (xml);

    // Setting an existing attribute keeps its position, so reza_prob1 stays first although a new
    // document begins with pluginVersion.
    EXPECT_EQ (xml.getAttributeName (0), "reza_prob1");
    EXPECT_EQ (xml.getStringAttribute ("reza_prob1").getFloatValue(), 1.0f);
    EXPECT_EQ (xml.getStringAttribute ("presetName"), "Preset");
    // The count is that of a new document: the two stale names were reused, not added a second
    // time.
    EXPECT_EQ (xml.getNumAttributes(), 3 + VkParams::count);
}

TEST (StateChunk, FrameHoldsOneLineOfXmlWithoutDeclaration)
{
    VkkorvixAudioProcessor p;
    p.presetNameValue = "A\nB";   // a line break inside a value must not break the line
    const auto chunk = chunkOf (p);
    const auto* bytes = static_cast<const unsigned char*> (chunk.getData());

    // The frame takes 9 bytes besides the text: 4 for the magic, 4 for the length and 1 for the
    // closing zero.
    ASSERT_GT (chunk.getSize(), 9u);
    EXPECT_EQ (std::string ((const char*) bytes, 4), "VC2!");
    // The length is little-endian and counts the text alone, without header or closing zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    const auto text = textOf (chunk);
    EXPECT_TRUE (text.startsWith ("<ZIRUROVUZAVE pluginVersion=\"1\" presetName=\"A&#10;B\" lastPresetFolder=\"\" seqtype=")) << text;
    EXPECT_TRUE (text.endsWith ("</snapshot_reza></ZIRUROVUZAVE>")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n\t"));
    // The length is in UTF-8 bytes, not characters; the two differ as soon as a name holds a
    // non-ASCII character.
    EXPECT_EQ ((size_t) text.getNumBytesAsUTF8(), chunk.getSize() - 9);
    EXPECT_EQ (text, p.createStateXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()));
}

// Covers two new instances, two instances brought to the same state separately, and one instance
// saved twice, so a save must not alter what the next save writes.
TEST (StateChunk, SameStateGivesTheSameBytes)
{
    VkkorvixAudioProcessor a, b;
    EXPECT_EQ (chunkOf (a), chunkOf (b));

    makeDistinctState (a, 7);
    makeDistinctState (b, 7);
    const auto first = chunkOf (a);
    EXPECT_EQ (first, chunkOf (a));
    EXPECT_EQ (first, chunkOf (b));
}

// Every parameter, the name, the path and twelve distinct snapshots come back, and the chunk of
// the restored instance is byte for byte the chunk it was restored from.
TEST (StateChunk, RoundTripIntoAFreshInstance)
{
    for (int seed : { 1, 2, 3 })
    {
        VkkorvixAudioProcessor source;
        makeDistinctState (source, seed);
        const auto chunk = chunkOf (source);

        VkkorvixAudioProcessor target;
        target.setStateInformation (chunk.getData(), (int) chunk.getSize());
        // Lets work that the restore left to the message thread run before anything is compared.
        vktest::runMessageLoop (5);

        EXPECT_EQ (parameterValues (target), parameterValues (source)) << seed;
        EXPECT_EQ (target.presetNameValue.toString(), source.presetNameValue.toString());
        EXPECT_EQ (target.currentPresetFile, source.currentPresetFile);
        EXPECT_EQ (target.currentPattern, 5);
        EXPECT_EQ (snapshotValues (target), snapshotValues (source)) << seed;

        // The snapshots are distinct, so a mix-up of patterns would show.
        const auto snaps = snapshotValues (target);
        // Compares neighbouring patterns, enough to notice a tree shifted by one or filled with a
        // single snapshot.
        for (int q = 1; q < 12; ++q)
            EXPECT_NE (snaps[(size_t) q], snaps[(size_t) q - 1]);

        EXPECT_EQ (chunkOf (target), chunk) << seed;

        // Restoring the same chunk again changes nothing either.
        target.setStateInformation (chunk.getData(), (int) chunk.getSize());
        vktest::runMessageLoop (5);
        EXPECT_EQ (chunkOf (target), chunk) << seed;
    }
}

// The document's REZA attributes win over the snapshot that the former tree held for the
// document's pattern, and the document's tree replaces the former one.
TEST (StateRestore, PatternSixSelectedWithTheDocumentsValuesAndTree)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 4);
    auto xml = source.createStateXml();
    // Guards the setup: 5/11 is pattern index 5, the sixth, and the expectations below depend on
    // it.
    ASSERT_EQ (xml->getStringAttribute ("pattern_snapshot").getFloatValue(), 5.0f / 11.0f);
    // 9/12 reads back as pitch 9. Since no snapshot holds it, finding 9 afterwards proves that the
    // attribute was applied after any recall of pattern 5.
    xml->setAttribute ("reza_pitch_step0", 9.0 / 12.0);   // differs from every snapshot

    VkkorvixAudioProcessor target;
    makeDistinctState (target, 5);
    // Moves the target away from pattern 5, so the restore has to make a real pattern change, the
    // case in which a recall could overwrite the document's values.
    target.setParameterNormalised (VkParams::patternSnapshot, 0.0f);
    ASSERT_EQ (target.currentPattern, 0);

    target.readStateXml (xml.get());

    EXPECT_EQ (target.currentPattern, 5);
    EXPECT_EQ (target.engine->getPatternIndex(), 5);
    EXPECT_EQ (target.getParameterPlain (VkParams::rezaPitch0), 9.0f);

    // Starts at 1 because value 0 is the pitch edited in the document, which the source does not
    // have.
    for (int k = 1; k < VkParams::rezaCount; ++k)
        EXPECT_EQ (target.getParameterNormalised (VkParams::firstRezaIndex + k),
                   source.getParameterNormalised (VkParams::firstRezaIndex + k)) << k;

    // The edited pitch must stay out of the tree: snapshot 5 still holds the source's value, not
    // 9/12.
    EXPECT_EQ (snapshotValues (target), snapshotValues (source));
}

TEST (StateRestore, MissingAttributesSetZeroAndEmptyTexts)
{
    VkkorvixAudioProcessor p;
    auto xml = p.createStateXml();
    xml->removeAttribute ("reza_prob1");
    xml->removeAttribute ("global_clock");
    xml->removeAttribute ("presetName");
    xml->removeAttribute ("lastPresetFolder");
    // Gives the path a value to lose; it is empty in a new instance, so the check below would pass
    // without a restore.
    p.currentPresetFile = "/somewhere/else.vkpreset";

    // Both values must start above zero, otherwise finding zero after the restore would prove
    // nothing.
    ASSERT_EQ (p.getParameterNormalised (VkParams::rezaProb), 1.0f);
    ASSERT_GT (p.getParameterNormalised (VkParams::globalClock), 0.0f);

    p.readStateXml (xml.get());

    EXPECT_EQ (p.getParameterNormalised (VkParams::rezaProb), 0.0f);
    EXPECT_EQ (p.getParameterNormalised (VkParams::globalClock), 0.0f);
    EXPECT_EQ (p.presetNameValue.toString(), "");
    EXPECT_EQ (p.currentPresetFile, "");
}

// Which roots are taken: the tag in any case; nothing else.
TEST (StateRestore, RootTagComparedWithoutCaseForeignRootsIgnored)
{
    struct Case { const char* tag; bool applies; };

    // "ZIRUROVUZAVE2" shows that a matching beginning is not enough; the whole tag has to agree.
    for (const auto& c : { Case { "zirurovuzave", true }, Case { "ZiRuRoVuZaVe", true },
                           Case { "ZIRUROVUZAVE2", false }, Case { "OTHER", false } })
    {
        VkkorvixAudioProcessor p;
        juce::XmlElement xml (c.tag);
        xml.setAttribute ("presetName", "Taken");
        xml.setAttribute ("reza_pitch_step0", 0.5);

        const auto chunk = frame (xml.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()));
        p.setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_EQ (p.presetNameValue.toString() == "Taken", c.applies) << c.tag;
        // 0.5 of the 12 pitch steps is 6, while an ignored document leaves the initial 0.
        EXPECT_EQ (p.getParameterPlain (VkParams::rezaPitch0), c.applies ? 6.0f : 0.0f) << c.tag;
        // A taken document without the snapshot tree brings the default snapshots.
        EXPECT_EQ (p.rezaSnapshotTree.getNumChildren(), 12) << c.tag;
    }
}

// Frames the host may hand over: what is taken and what leaves the state alone.
TEST (StateChunk, BrokenFramesAreIgnoredAndAShortLengthReadsWhatIsThere)
{
    VkkorvixAudioProcessor source;
    source.presetNameValue = "From chunk";
    const auto good = chunkOf (source);
    const auto* bytes = static_cast<const char*> (good.getData());
    const auto size = good.getSize();

    // Copies the first keep bytes of the good chunk and overwrites bytes 4 to 7 with the given
    // length, so the stated length and the real size can disagree.
    auto withLength = [&] (juce::uint32 length, size_t keep)
    {
        juce::MemoryBlock b (bytes, keep);
        const auto le = juce::ByteOrder::swapIfBigEndian (length);
        b.copyFrom (&le, 4, 4);
        return b;
    };

    struct Case { const char* name; juce::MemoryBlock chunk; bool applies; };
    // A length beyond the data is cut to what is present, so the outcome depends on the text:
    // complete it is taken, halved it no longer parses. A length that is too short cuts the text
    // in the same way, even though the rest follows in the block.
    const Case cases[] = {
        { "intact", good, true },
        { "eight bytes", juce::MemoryBlock (bytes, 8), false },
        { "bad magic", [&] { auto b = good; static_cast<char*> (b.getData())[0] = 'W'; return b; }(), false },
        { "length 0", withLength (0, size), false },
        { "negative length", withLength (0x80000000u, size), false },
        { "length past the end, whole text present", withLength ((juce::uint32) size * 2, size), true },
        { "length past the end, text cut off", withLength ((juce::uint32) size, size / 2), false },
        { "length cuts the text", withLength ((juce::uint32) (size - 9) / 2, size), false },
    };

    for (const auto& c : cases)
    {
        VkkorvixAudioProcessor p;
        // Pitch 4 differs from the source's 0, so a refused chunk shows as 4 and an applied one as
        // 0.
        p.setParameterNormalised (VkParams::rezaPitch0, 4.0f / 12.0f);
        p.setStateInformation (c.chunk.getData(), (int) c.chunk.getSize());

        EXPECT_EQ (p.presetNameValue.toString(), c.applies ? "From chunk" : "Preset") << c.name;
        EXPECT_EQ (p.getParameterPlain (VkParams::rezaPitch0), c.applies ? 0.0f : 4.0f) << c.name;
    }
}

// A restore made on a host thread: the name and the file reach the message thread's values,
// and a save on the host thread in between already carries them.
TEST (StateRestore, OnAHostThreadNameAndFileFollow)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 9);
    const auto chunk = chunkOf (source);

    VkkorvixAudioProcessor target;
    juce::MemoryBlock savedOnHostThread;

    // Restore and save follow each other directly on the host thread, while this thread waits in
    // join and handles no messages. The save therefore cannot rely on the message thread having
    // taken over the name and file.
    std::thread host ([&]
    {
        target.setStateInformation (chunk.getData(), (int) chunk.getSize());
        target.getStateInformation (savedOnHostThread);
    });
    host.join();

    EXPECT_EQ (savedOnHostThread, chunk);
    // The file arrives once the message loop runs, so the test waits for it; the name has to be
    // there by then too.
    EXPECT_TRUE (vktest::runMessageLoopUntil ([&] { return target.currentPresetFile == source.currentPresetFile; }));
    EXPECT_EQ (target.presetNameValue.toString(), source.presetNameValue.toString());
    EXPECT_EQ (chunkOf (target), chunk);
}
