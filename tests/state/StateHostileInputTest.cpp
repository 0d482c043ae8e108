// Documents from outside: hostile values and hostile documents, through the host chunk and
// through the editor's preset loading. Each is ignored or clamped; every parameter ends in range.

#include "StateTestSupport.h"
#include "VkTempFolder.h"

#include <gtest/gtest.h>

#include <expat.h>

using namespace statetest;

namespace
{
    juce::String documentWithValue (const juce::String& value)
    {
        VkkorvixAudioProcessor p;
        auto xml = p.createStateXml();

        for (int i = 0; i < VkParams::count; ++i)
            xml->setAttribute (VkParams::rows()[(size_t) i].id, value);

        auto* snap = xml->getChildByName ("snapshot_reza")->getChildElement (3);
        for (int k = 0; k < snap->getNumAttributes(); ++k)
            snap->setAttribute (snap->getAttributeName (k), value);

        return xml->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
    }

    struct ValueCase
    {
        const char* text;
        float expected;   // normalised value every parameter takes
    };

    const ValueCase valueCases[] = {
        { "nan", 0.0f }, { "NaN", 0.0f }, { "inf", 0.0f }, { "-inf", 0.0f }, { "1e999", 0.0f },
        { "-1e30", 0.0f }, { "1e30", 1.0f }, { "1e300", 1.0f }, { "-0.5", 0.0f }, { "2", 1.0f },
        { "0x10", 0.0f }, { "", 0.0f }, { "0.5abc", 0.0f }, { " 0.5 ", 0.5f },
    };
}

TEST (HostileValues, AreClampedOrCountAsMissingThroughChunkAndDocument)
{
    for (const auto& c : valueCases)
    {
        const auto text = documentWithValue (c.text);

        for (int route = 0; route < 2; ++route)
        {
            const auto context = std::string (c.text) + (route == 0 ? " (chunk)" : " (document)");
            VkkorvixAudioProcessor p;

            if (route == 0)
            {
                const auto chunk = frame (text);
                p.setStateInformation (chunk.getData(), (int) chunk.getSize());
            }
            else
            {
                const auto xml = juce::parseXML (text);
                ASSERT_NE (xml, nullptr);
                p.readStateXml (xml.get());
            }

            expectEveryParameterInRange (p, context);

            for (int i = 0; i < VkParams::count; ++i)
            {
                auto* param = p.parameters->getParameter (p.parameterIds[i]);
                EXPECT_EQ (p.getParameterNormalised (i), param->convertTo0to1 (param->convertFrom0to1 (c.expected)))
                    << context << " " << i;
            }

            const auto snapshots = snapshotValues (p);

            for (auto v : snapshots[3])
                EXPECT_EQ (v, c.expected) << context;
        }
    }
}

// Whole documents that must be refused before the framework's parser sees them, or that bring
// things a restore must not take. The state stays as it was.
TEST (HostileDocuments, LeaveTheStateAsItWasThroughChunkAndPresetFile)
{
    const juce::String laughs = "<?xml version=\"1.0\"?><!DOCTYPE ZIRUROVUZAVE [<!ENTITY a \"aaaaaaaaaa\">"
                                "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                                "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                                "<ZIRUROVUZAVE presetName=\"&g;\" reza_pitch_step0=\"0.5\"/>";

    struct Case { const char* name; std::string bytes; };
    std::vector<Case> cases = {
        { "doctype naming /dev/zero", "<!DOCTYPE ZIRUROVUZAVE SYSTEM \"/dev/zero\"><ZIRUROVUZAVE presetName=\"x\"/>" },
        { "billion laughs", laughs.toStdString() },
        { "invalid UTF-8", "<ZIRUROVUZAVE presetName=\"\xff\xfe\xc0\x80\" reza_pitch_step0=\"0.5\"/>" },
        { "empty", "" },
        { "not XML", "just some words" },
        { "unclosed", "<ZIRUROVUZAVE presetName=\"x\" reza_pitch_step0=\"0.5\">" },
        { "entity declaration only", "<!ENTITY x SYSTEM \"/etc/passwd\"><ZIRUROVUZAVE presetName=\"&x;\"/>" },
        { "deep nesting", std::string ("<ZIRUROVUZAVE presetName=\"x\">") + [] { std::string s; for (int i = 0; i < 100000; ++i) s += "<a>"; return s; }() },
    };

    const vktest::TempFolder folder ("vk-hostile-presets");
    const juce::File home (folder.path());

    for (const auto& c : cases)
    {
        VkkorvixAudioProcessor p;
        p.setParameterNormalised (VkParams::rezaPitch0, 4.0f / 12.0f);
        const auto before = chunkOf (p);

        juce::MemoryBlock rawChunk ("VC2!....", 8);
        rawChunk.append (c.bytes.data(), c.bytes.size());   // the bytes as they are, not re-encoded
        const auto le = juce::ByteOrder::swapIfBigEndian ((juce::uint32) c.bytes.size());
        rawChunk.copyFrom (&le, 4, 4);
        p.setStateInformation (rawChunk.getData(), (int) rawChunk.getSize());
        EXPECT_EQ (chunkOf (p), before) << c.name << " (chunk)";

        const auto file = home.getChildFile ("hostile.vkpreset");
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));
        EXPECT_NE (p.loadPresetFile (file), "") << c.name;
        EXPECT_EQ (chunkOf (p), before) << c.name << " (preset file)";
        EXPECT_EQ (p.currentPresetFile, "") << c.name;
        expectEveryParameterInRange (p, c.name);
    }

}

TEST (HostileDocuments, HundredMegabytesAreRefusedQuickly)
{
    VkkorvixAudioProcessor p;
    const auto before = chunkOf (p);

    juce::MemoryBlock huge (100u * 1024u * 1024u, false);
    huge.fillWith ((juce::uint8) ' ');
    const char head[] = "VC2!....<ZIRUROVUZAVE presetName=\"huge\" ";
    huge.copyFrom (head, 0, sizeof (head) - 1);
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) huge.getSize() - 9);
    huge.copyFrom (&length, 4, 4);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    p.setStateInformation (huge.getData(), (int) huge.getSize());
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 2000.0);
    EXPECT_EQ (chunkOf (p), before);
}

// A document that brings something besides the snapshot tree: only "snapshot_reza" is read, and
// only the 29 known values of "snap1".."snap12".
TEST (HostileDocuments, ForeignChildrenAndPropertiesAreNotTaken)
{
    VkkorvixAudioProcessor source;
    makeDistinctState (source, 11);
    auto xml = source.createStateXml();
    auto* snapshots = xml->getChildByName ("snapshot_reza");
    snapshots->getChildElement (0)->setAttribute ("evil", "1e300");
    snapshots->createNewChildElement ("snap13")->setAttribute ("reza_prob1", 0.25);
    auto* foreign = new juce::XmlElement ("foreign");
    foreign->createNewChildElement ("snap1")->setAttribute ("reza_prob1", 0.125);
    xml->prependChildElement (foreign);   // first child, before the snapshot tree

    VkkorvixAudioProcessor target;
    target.readStateXml (xml.get());

    EXPECT_EQ (snapshotValues (target), snapshotValues (source));
    ASSERT_EQ (target.rezaSnapshotTree.getNumChildren(), 12);
    for (int q = 0; q < 12; ++q)
        EXPECT_EQ (target.rezaSnapshotTree.getChild (q).getNumProperties(), VkParams::rezaCount);

    // Saved again, nothing of it is written.
    EXPECT_EQ (chunkOf (target), chunkOf (source));
}

namespace
{
    void expectWellFormedForExpat (const std::string& saved)
    {
        const auto parser = XML_ParserCreate (nullptr);
        ASSERT_NE (parser, nullptr);
        EXPECT_EQ (XML_Parse (parser, saved.data(), (int) saved.size(), XML_TRUE), XML_STATUS_OK)
            << XML_ErrorString (XML_GetErrorCode (parser)) << "\n" << saved.substr (0, 200);
        XML_ParserFree (parser);
    }
}

// A preset name with characters XML 1.0 cannot carry, as earlier versions wrote it into the chunk
// (references; a surrogate read from a file name as "&#55296;") or as a host may hand it over
// (raw bytes): they are dropped when read, and the document saved afterwards is well-formed for
// any parser, here plain expat.
TEST (HostileDocuments, CharactersXmlCannotCarryAreDroppedAndTheSavedDocumentIsWellFormed)
{
    const std::string names[] = {
        "A&#1;&#8;&#11;&#x1F;&#65534;&#xFFFF;B&#9;C",
        "A&#55296;&#57343;&#1114112;B&#9;C",
        "A\x01\x08\x0b\x1f\xef\xbf\xbe\xef\xbf\xbf" "B&#9;C",
    };

    for (const auto& name : names)
    {
        VkkorvixAudioProcessor p;
        const auto document = "<ZIRUROVUZAVE presetName=\"" + name + "\"/>";
        const auto chunk = frame (juce::String::fromUTF8 (document.data(), (int) document.size()));
        p.setStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_EQ (p.presetNameValue.toString(), "AB\tC") << name;
        expectWellFormedForExpat (textOf (chunkOf (p)).toStdString());
    }
}

// A preset saved under a file name with such characters (Linux allows them): the name and the
// file are written without them, so the document stays well-formed.
TEST (HostileDocuments, APresetNameFromAFileNameIsWrittenWithoutWhatXmlCannotCarry)
{
    VkkorvixAudioProcessor p;
    const auto name = juce::String::fromUTF8 ("A\x01" "B\x1f" "C");
    p.setPresetNameAndFile (name, "/presets/" + name + ".vkpreset", true);

    const auto saved = textOf (chunkOf (p));
    expectWellFormedForExpat (saved.toStdString());
    EXPECT_TRUE (saved.contains ("presetName=\"ABC\" lastPresetFolder=\"/presets/ABC.vkpreset\"")) << saved.substring (0, 200);
}
