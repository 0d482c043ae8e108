// The reader for XML from outside: hostile documents are refused (or come through as plain
// elements whose numbers the sanitiser then handles), without a crash, a hang or a read of
// any other file; the documents the plug-in wrote in its older format still load.

#include "VkStateValueSanitiser.h"
#include "VkHostileXml.h"
#include "VkStateXmlReader.h"
#include "VkTempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace
{
// Puts documents through fromUtf8, fromText and fromFile of VkStateXmlReader and checks the
// Result: a root when the document is accepted, or a null root and an error text when it is
// refused. One table fixes the exact reason for documents that must fail; separate tests then
// probe limits from both sides, bound the time that huge documents take and compare decoded
// characters. The file tests build their cases in a temporary folder. The last tests check that
// old and current documents of the plug-in come through whole.
const juce::File fixtures (VK_PERSISTENCE_FIXTURES);

// Passes the length along with the pointer, so zero bytes inside the string are handed over too.
VkStateXmlReader::Result readBytes (const std::string& bytes)
{
    return VkStateXmlReader::fromUtf8 (bytes.data(), bytes.size());
}

/** A folder of this process alone, removed with everything in it. */
struct TempFolder
{
    // Has to stay first: members are built in order of declaration, and folder takes its path from
    // this one.
    const vktest::TempFolder owned { "vk-reader-test" };
    const juce::File folder { owned.path() };
};

// times must not be negative, as it is cast to an unsigned size. The space is reserved once, since
// the deepest case asks for 100000 copies.
std::string repeat (const std::string& s, int times)
{
    std::string out;
    out.reserve (s.size() * (size_t) times);

    for (int i = 0; i < times; ++i)
        out += s;

    return out;
}

struct HostileCase
{
    const char* name;
    // A std::string and not a char pointer, because the UTF-16 case contains zero bytes.
    std::string bytes;
    const char* error;   // the reason, as the user reads it when a preset does not load
};

class HostileDocuments : public ::testing::TestWithParam<HostileCase> {};

TEST_P (HostileDocuments, AreRefusedWithAReason)
{
    const auto& c = GetParam();
    const auto result = readBytes (c.bytes);

    EXPECT_FALSE (result.succeeded());
    EXPECT_EQ (result.root, nullptr);
    // The whole text is compared, position included, so a change in wording or in the way columns
    // are counted fails here.
    EXPECT_EQ (result.error, c.error);
}

// Each level names the one below ten times, so lol9 would stand for 10 to the 9th copies of "lol",
// about 3 GB. The reader has to stop at the DOCTYPE, before the first entity is declared.
const std::string billionLaughs =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE lolz [\n"
    " <!ENTITY lol \"lol\">\n"
    " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
    " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
    " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
    " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
    " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
    " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
    "]>\n"
    "<ZIRUROVUZAVE presetName=\"&lol9;\"/>";

// A macro, since the compiler joins only literals that stand side by side; a string variable could
// not be put in front of the texts below.
#define NOT_WELL_FORMED "The document is not well-formed XML: "

// Lines and columns count from 1. In the nesting case 32 opening tags of 3 bytes fill columns 1 to
// 96, so the 33rd is refused at column 97. A DOCTYPE is reported where it is recognised, not where
// it begins: column 63 is the '>' that closes it, and column 16 in the entity case is the '['
// before the declarations. The UTF-16 text is built with its length of 10, as its zero bytes would
// otherwise cut it short.
INSTANTIATE_TEST_SUITE_P (Reader, HostileDocuments, ::testing::Values (
    HostileCase { "empty", "", "The document is empty." },
    HostileCase { "only a byte-order mark", "\xef\xbb\xbf", "The document is empty." },
    HostileCase { "only whitespace", " \r\n\t ", NOT_WELL_FORMED "no element found (line 2, column 3)." },
    HostileCase { "doctype naming /dev/zero",
                  "<?xml version=\"1.0\"?><!DOCTYPE ZIRUROVUZAVE SYSTEM \"/dev/zero\"><ZIRUROVUZAVE/>",
                  "A DOCTYPE is not accepted (line 1, column 63)." },
    HostileCase { "doctype in lower case", "<!doctype x SYSTEM \"/etc/passwd\"><x/>", NOT_WELL_FORMED "syntax error (line 1, column 1)." },
    HostileCase { "billion laughs", billionLaughs, "A DOCTYPE is not accepted (line 2, column 16)." },
    HostileCase { "entity declared inside the root", "<a><!ENTITY x \"y\"></a>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 6)." },
    HostileCase { "undeclared entity", "<a b=\"&lol9;\"/>", NOT_WELL_FORMED "undefined entity (line 1, column 1)." },
    HostileCase { "invalid byte", "<a b=\"\xff\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "overlong slash", "<a b=\"\xc0\xaf\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "encoded surrogate", "<a b=\"\xed\xa0\x80\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "beyond U+10FFFF", "<a b=\"\xf4\x90\x80\x80\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "truncated sequence", "<a b=\"\xe2\x82\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "overlong decimal reference", "<a b=\"&#99999999999;\"/>", NOT_WELL_FORMED "reference to invalid character number (line 1, column 7)." },
    HostileCase { "nested far too deep", repeat ("<a>", 100000) + repeat ("</a>", 100000), "Elements are nested more than 32 deep (line 1, column 97)." },
    HostileCase { "deep nesting hidden behind a quote",
                  "<r><a \">" + repeat ("<a>", 100000) + "\"/></r>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "processing instruction followed by text inside an element",
                  "<ZIRUROVUZAVE><?p q?>text</ZIRUROVUZAVE>", "A processing instruction inside an element is not accepted (line 1, column 15)." },
    HostileCase { "unclosed root", "<ZIRUROVUZAVE a=\"1\">", NOT_WELL_FORMED "no element found (line 1, column 21)." },
    HostileCase { "mismatched closing tag", "<a><b></a></b>", NOT_WELL_FORMED "mismatched tag (line 1, column 9)." },
    HostileCase { "unterminated comment", "<!-- <a/>", NOT_WELL_FORMED "unclosed token (line 1, column 1)." },
    HostileCase { "text before the root", "junk<a/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 5)." },
    HostileCase { "a second root", "<a/><b/>", NOT_WELL_FORMED "junk after document element (line 1, column 5)." },
    HostileCase { "attribute without quotes", "<a b=1/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 6)." },
    HostileCase { "'<' in an attribute", "<a b=\"<c/>\"/>", NOT_WELL_FORMED "not well-formed (invalid token) (line 1, column 7)." },
    HostileCase { "non-ASCII tag name", "<a\xc3\xa9/>", "A name of an element or attribute is not ASCII (line 1, column 1)." },
    HostileCase { "UTF-16 text", std::string ("\xff\xfe<\0a\0/\0>\0", 10), "The document is not UTF-8 text." }),
    [] (const auto& testInfo)
    {
        // googletest takes only letters, digits and underscores in a test name, so "UTF-16 text"
        // becomes "UTF_16_text". The names have to stay different after this change.
        std::string name;

        // std::isalnum is undefined for a negative char, hence the cast.
        for (auto ch : std::string (testInfo.param.name))
            name += std::isalnum ((unsigned char) ch) ? ch : '_';

        return name;
    });

#undef NOT_WELL_FORMED

TEST (Reader, NestingUpToTheLimitIsAcceptedOneMoreIsNot)
{
    const int limit = VkStateXmlReader::maxNestingDepth;

    // With a limit of 32, the first document has 32 elements open at its deepest point and the
    // second 33. The limit is taken from the reader, so the test follows when it changes.
    EXPECT_TRUE (readBytes (repeat ("<a>", limit) + repeat ("</a>", limit)).succeeded());
    EXPECT_FALSE (readBytes (repeat ("<a>", limit + 1) + repeat ("</a>", limit + 1)).succeeded());
}

TEST (Reader, AcceptsWhatAPlainDocumentMayHold)
{
    // Less common but legal forms in one document: a byte-order mark, single quotes, blanks around
    // '=' and before the '>' of a closing tag, CDATA, and comments outside the root.
    const std::string text =
        "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<!-- a comment -->\r\n"
        "<zirurovuzave presetName='caf\xc3\xa9 &amp; &lt;b&gt; &#233;&#x263A;' x = \"1\">\r\n"
        "  <![CDATA[ <not> an element ]]>text &quot;here&apos;\r\n"
        "  <snapshot_reza><snap1 a=\"0.5\"/></snapshot_reza>\r\n"
        "</zirurovuzave >\r\n"
        "<!-- trailing comment -->\r\n";

    const auto result = readBytes (text);

    ASSERT_TRUE (result.succeeded()) << result.error;
    EXPECT_TRUE (result.error.isEmpty());
    EXPECT_EQ (result.root->getTagName(), "zirurovuzave");
    // Named entities and both kinds of numeric reference are decoded: &#233; gives the same
    // character as the raw bytes c3 a9 earlier in the value.
    EXPECT_EQ (result.root->getStringAttribute ("presetName"),
               juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9 & <b> \xc3\xa9\xe2\x98\xba")));
    ASSERT_NE (result.root->getChildByName ("snapshot_reza"), nullptr);
    EXPECT_EQ (result.root->getChildByName ("snapshot_reza")->getChildByName ("snap1")->getStringAttribute ("a"), "0.5");
}

// A foreign tag is no error to the reader, so a successful result does not yet mean a document of
// this plug-in; the caller has to compare the tag.
TEST (Reader, ForeignRootComesThroughForTheCallerToIgnore)
{
    const auto result = readBytes ("<SomethingElse presetName=\"x\"/>");

    ASSERT_TRUE (result.succeeded());
    EXPECT_FALSE (result.root->hasTagNameIgnoringNamespace ("ZIRUROVUZAVE"));
}

TEST (Reader, BytesEndAtTheFirstZeroByte)
{
    // A host chunk's length may run past the text into the trailing zero and beyond.
    const auto bytes = std::string ("<a b=\"1\"/>") + '\0' + "\xff\xfe garbage";
    const auto result = readBytes (bytes);

    ASSERT_TRUE (result.succeeded()) << result.error;
    EXPECT_EQ (result.root->getStringAttribute ("b"), "1");
}

TEST (Reader, SizeLimitIsExact)
{
    const auto cap = VkStateXmlReader::maxDocumentBytes;
    // The literals join to an element holding an empty comment, 14 bytes in all. The rest of the
    // cap is filled inside the comment, because a long tag would meet the limit for tags first.
    const std::string shell = "<a><!--" "-->" "</a>";
    const std::string atLimit = "<a><!--" + std::string (cap - shell.size(), 'x') + "--></a>";
    ASSERT_EQ (atLimit.size(), cap);

    EXPECT_TRUE (readBytes (atLimit).succeeded());

    // A blank after the root is legal XML, so the size is the one reason to refuse this document.
    const auto overLimit = readBytes (atLimit + " ");
    EXPECT_FALSE (overLimit.succeeded());
    EXPECT_EQ (overLimit.error, "The document is larger than 4 MB.");
}

TEST (Reader, HundredMegabytesAreRefusedQuicklyFromMemoryTextAndFile)
{
    constexpr size_t hundredMegabytes = 100u * 1024u * 1024u;
    // Started before the strings are built, so the 10 seconds allowed at the end also cover
    // building and converting 100 MB.
    const auto started = std::chrono::steady_clock::now();

    std::string huge = "<ZIRUROVUZAVE presetName=\"";
    // Leaves 3 bytes for the closing text, which makes the total exactly 100 MB.
    huge.resize (hundredMegabytes - 3, 'a');
    huge += "\"/>";

    EXPECT_FALSE (readBytes (huge).succeeded());
    EXPECT_FALSE (VkStateXmlReader::fromText (juce::String (huge.c_str())).succeeded());

    // A sparse file: the size is real, the disk space is not.
    const TempFolder temp;
    const auto file = temp.folder.getChildFile ("huge.vkpreset");
    {
        // The stream is closed at the end of this block, so its data is written out before the
        // size is measured.
        std::ofstream out (file.getFullPathName().toStdString(), std::ios::binary);
        out << "<ZIRUROVUZAVE presetName=\"";
        out.seekp ((std::streamoff) hundredMegabytes - 1);
        out.put ('>');
    }
    ASSERT_EQ (file.getSize(), (juce::int64) hundredMegabytes);

    const auto fromFile = VkStateXmlReader::fromFile (file);
    EXPECT_FALSE (fromFile.succeeded());
    EXPECT_EQ (fromFile.error, "The file is larger than 4 MB.");

    EXPECT_LT (std::chrono::steady_clock::now() - started, std::chrono::seconds (10));
}

// The limits that the plug-in's documents never come near hold up to their values exactly.
TEST (Reader, ElementAndAttributeLimitsAreExact)
{
    // n attributes in all, at most 200 on one element.
    const auto spreadAttributes = [] (int n)
    {
        // A new element starts at each multiple of 200 and closes the one before it, except at 0,
        // where there is none. For 4097 attributes that makes 20 full elements of 1694 bytes and a
        // 21st with 97 attributes. It starts at column 3 + 20 * 1694 + 1 = 33884, the position in
        // the expected error. With 200 on one element the limit per element is not met.
        std::string text = "<r>";

        for (int i = 0; i < n; ++i)
            text += (i % 200 == 0 ? std::string (i == 0 ? "" : "/>") + "<c" : std::string())
                      + " a" + std::to_string (i % 200) + "=\"1\"";

        return text + "/></r>";
    };

    struct Case
    {
        const char* name;
        std::function<std::string (int)> document;
        int limit;
        const char* error;
    };

    // The root counts as an element too, so a document of n elements is asked for with n - 1
    // children. Comparing the full error text makes sure that a case meets its own limit and not
    // another.
    const Case cases[] = {
        { "attributes on one element", vktest::documentWithDistinctAttributes,
          VkStateXmlReader::maxAttributesPerElement, "An element has more than 256 attributes (line 1, column 1)." },
        { "elements", [] (int n) { return vktest::documentWithEmptyChildren (n - 1); },
          VkStateXmlReader::maxElements, "There are more than 1024 elements (line 1, column 4107)." },
        { "attributes in all", spreadAttributes, VkStateXmlReader::maxAttributes, "There are more than 4096 attributes (line 1, column 33884)." },
    };

    for (const auto& c : cases)
    {
        const auto atLimit = readBytes (c.document (c.limit));
        EXPECT_TRUE (atLimit.succeeded()) << c.name << ": " << atLimit.error;

        const auto overLimit = readBytes (c.document (c.limit + 1));
        EXPECT_FALSE (overLimit.succeeded()) << c.name;
        EXPECT_EQ (overLimit.error, c.error);
    }
}

// Long comments, processing instructions and CDATA sections are read; a tag twice as long as
// the limit is refused, also right behind one of them.
TEST (Reader, LongTagsAreRefusedLongCommentsAreNot)
{
    const auto tagOf = [] (size_t bytes) { return "<a b=\"" + std::string (bytes - 8, 'x') + "\"/>"; };
    const auto limit = VkStateXmlReader::maxTagBytes;
    // 1 MB is far above the tag limit, and three such pieces still stay below the document cap of
    // 4 MB.
    const std::string megabyte (1u << 20, 'x');

    // The long processing instruction stands before the root, since one inside an element is
    // refused.
    const std::pair<std::string, bool> cases[] = {
        { "<r>" + tagOf (limit) + "</r>", true },
        { "<?p " + megabyte + "?><r><!--" + megabyte + "-->" + tagOf (limit) + "<![CDATA[" + megabyte + "]]></r>", true },
        { "<r>" + tagOf (2 * limit) + "</r>", false },
        { "<r><!--" + megabyte + "-->" + tagOf (2 * limit) + "</r>", false },
        { "<r><![CDATA[" + megabyte + "]]>" + tagOf (2 * limit) + "</r>", false },
        { "<?p " + megabyte + "?><r>" + tagOf (2 * limit) + "</r>", false },
    };

    for (const auto& [document, accepted] : cases)
    {
        const auto result = readBytes (document);
        EXPECT_EQ (result.succeeded(), accepted) << document.size() << ": " << result.error;

        // An accepted document has an empty error, so this must be the exact opposite of accepted.
        // It also makes sure that a refusal is for the tag and not for something else.
        EXPECT_EQ (result.error.startsWith ("A tag is longer than 64 KB (line 1, column "), ! accepted) << result.error;
    }
}

// Documents under the size cap that once held the reading thread for half a minute (the
// framework interned each of 230,000 attribute names in its global pool): refused in
// milliseconds. The bound here is loose; bench/processor has the figures.
TEST (Reader, DocumentsThatOnceFrozeTheReaderAreRefusedQuickly)
{
    const std::pair<std::string, const char*> cases[] = {
        { vktest::documentWithDistinctAttributes (230000), "A tag is longer than 64 KB" },
        { vktest::documentWithEmptyChildren (200000), "There are more than 1024 elements" },
    };

    for (const auto& [document, errorMentions] : cases)
    {
        // A document past the cap would be refused for its size, and the test would no longer show
        // that the limits on tags and elements work.
        ASSERT_LT (document.size(), VkStateXmlReader::maxDocumentBytes);

        const auto started = std::chrono::steady_clock::now();
        const auto result = readBytes (document);
        const auto elapsed = std::chrono::steady_clock::now() - started;

        EXPECT_FALSE (result.succeeded());
        EXPECT_TRUE (result.error.contains (errorMentions)) << result.error;
        EXPECT_LT (elapsed, std::chrono::seconds (1)) << errorMentions;
    }
}

// What XML 1.0 cannot carry is dropped when read, raw or as a character reference, in values
// and in text; tab, line feed and carriage return written as references stay. Earlier versions
// wrote a surrogate read from a file name as "&#55296;", and anything above U+10FFFF likewise.
TEST (Reader, CharactersXmlCannotCarryAreDropped)
{
    // The third row holds the neighbours of the forbidden ranges, from U+D7FF up to U+10FFFF, and
    // they stay. Nearby cases differ: &#999999999; is dropped, while the longer &#99999999999; in
    // the table of refused documents is an error. A surrogate is dropped as a reference, but a
    // document with one as raw bytes is refused.
    const std::pair<std::string, std::string> cases[] = {
        { "<a b=\"x&#1;&#x8;&#11;&#x1F;&#65534;&#xFFFF;&#x0000001;y\"/>", "xy" },
        { "<a b=\"x&#0;&#55296;&#xDFFF;&#xd800;&#1114112;&#x110000;&#xFFFFFFFF;&#999999999;y\"/>", "xy" },
        { "<a b=\"&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;\"/>", "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf0\x90\x80\x80\xf4\x8f\xbf\xbf" },
        { "<a b=\"x\x01\x08\x0b\x1f\xef\xbf\xbe\xef\xbf\xbfy\"/>", "xy" },
        { "<a b=\"&#9;&#10;&#13;&#x0D;\xef\xbf\xbd\"/>", "\t\n\r\r\xef\xbf\xbd" },
        { "<a>x&#1;\x02y</a>", "xy" },
    };

    for (const auto& [document, expected] : cases)
    {
        const auto result = readBytes (document);
        ASSERT_TRUE (result.succeeded()) << document << ": " << result.error;

        // The last case has no attribute, so its text content is compared instead.
        const auto text = result.root->hasAttribute ("b") ? result.root->getStringAttribute ("b") : result.root->getAllSubText();
        EXPECT_EQ (text, juce::String::fromUTF8 (expected.data(), (int) expected.size())) << document;
    }
}

TEST (ReaderFiles, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    const TempFolder temp;
    const auto& folder = temp.folder;
    ASSERT_TRUE (folder.isDirectory());

    // Opening a pipe for reading would block until a writer appears.
    const auto pipe = folder.getChildFile ("pipe.vkpreset");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    const auto linkToZero = folder.getChildFile ("zero.vkpreset");
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (linkToZero, true));

    const auto empty = folder.getChildFile ("empty.vkpreset");
    ASSERT_TRUE (empty.create());

    const auto notRegular = "The file cannot be read: it is not a regular file.";
    // A symbolic link is judged by what it points to. Reading /dev/zero finds no end, so its kind
    // has to be checked, not its content. A missing path and an empty juce::File give the same
    // answer.
    const std::pair<juce::File, juce::String> cases[] = {
        { juce::File ("/dev/zero"), notRegular }, { linkToZero, notRegular }, { pipe, notRegular }, { folder, notRegular },
        { empty, "The file is empty." }, { folder.getChildFile ("missing.vkpreset"), "The file was not found." },
        { juce::File(), "The file was not found." },
    };

    for (const auto& [file, error] : cases)
    {
        const auto result = VkStateXmlReader::fromFile (file);
        EXPECT_FALSE (result.succeeded()) << file.getFullPathName();
        EXPECT_EQ (result.error, error) << file.getFullPathName();
    }

}

TEST (ReaderFiles, NeverFollowsAnExternalDefinition)
{
    const TempFolder temp;
    const auto& folder = temp.folder;
    ASSERT_TRUE (folder.isDirectory());

    ASSERT_TRUE (folder.getChildFile ("secret.dtd").replaceWithText ("<!ENTITY secret \"LEAKED\">"));
    const auto preset = folder.getChildFile ("evil.vkpreset");
    ASSERT_TRUE (preset.replaceWithText ("<?xml version=\"1.0\"?>\n"
                                         "<!DOCTYPE ZIRUROVUZAVE SYSTEM \"secret.dtd\">\n"
                                         "<ZIRUROVUZAVE presetName=\"&secret;\"/>\n"));

    // The framework's own file parser reads the sibling file; this is what must not happen.
    const auto framework = juce::parseXML (preset);
    // These two assertions make sure that the secret can be reached from the preset; otherwise the
    // refusal below would prove little.
    ASSERT_NE (framework, nullptr);
    ASSERT_EQ (framework->getStringAttribute ("presetName"), "LEAKED");

    // Column 43 is the '>' that ends the DOCTYPE, so the reader stops before it comes to the
    // reference in the root.
    const auto result = VkStateXmlReader::fromFile (preset);
    EXPECT_FALSE (result.succeeded());
    EXPECT_EQ (result.error, "A DOCTYPE is not accepted (line 2, column 43).");

}

//==============================================================================
// Documents written in the plug-in's older format: numbers with 20 significant digits,
// "1" for one, the chunk text without an XML declaration.

void expectOldFormatDocument (const juce::XmlElement& root)
{
    EXPECT_EQ (root.getTagName(), "ZIRUROVUZAVE");
    EXPECT_EQ (root.getNumAttributes(), 3 + 58);
    EXPECT_EQ (root.getStringAttribute ("presetName"), "Old Format & Co");
    EXPECT_EQ (root.getStringAttribute ("lastPresetFolder"),
               "/home/user/Presets/VK-Korvix_free/Bass/old format.vkpreset");

    const auto number = [&root] (const char* name)
    {
        // -1 stands for an attribute that is missing or not finite. None of the values expected
        // below is negative, so it cannot pass for one of them.
        return VkStateValueSanitiser::finiteAttribute (root, name).value_or (-1.0);
    };

    EXPECT_EQ (number ("pluginVersion"), 1.0);
    EXPECT_EQ (number ("seqtype"), 1.0);
    // Twenty digits give back the very float that was saved.
    EXPECT_EQ ((float) number ("reza_stepbehave3"), 0.1f);
    // Twelve patterns make 11 steps from 0 to 1, so 5 / 11 is index 5, the sixth pattern. That is
    // why snap6 is compared at the end.
    EXPECT_EQ ((float) number ("pattern_snapshot"), 5.0f / 11.0f);
    EXPECT_EQ ((float) number ("global_clock"), 7.0f / 17.0f);
    EXPECT_EQ ((float) number ("global_transp"), 14.0f / 24.0f);

    const auto* snapshots = root.getChildByName ("snapshot_reza");
    ASSERT_NE (snapshots, nullptr);
    // Fatal, as the loop below uses children 0 to 11 without testing them for null.
    ASSERT_EQ (snapshots->getNumChildElements(), 12);

    for (int p = 0; p < 12; ++p)
    {
        const auto* snap = snapshots->getChildElement (p);
        EXPECT_EQ (snap->getTagName(), "snap" + juce::String (p + 1));
        EXPECT_EQ (snap->getNumAttributes(), 29);

        for (int i = 0; i < snap->getNumAttributes(); ++i)
            EXPECT_TRUE (VkStateValueSanitiser::parseFinite (snap->getAttributeValue (i)).has_value());
    }

    // Pattern 6 was selected; its snapshot holds the values of the parameters.
    EXPECT_EQ (snapshots->getChildByName ("snap6")->getStringAttribute ("reza_prob1"),
               root.getStringAttribute ("reza_prob1"));
}

TEST (OldFormat, PresetFileLoads)
{
    const auto result = VkStateXmlReader::fromFile (fixtures.getChildFile ("old_format.vkpreset"));

    ASSERT_TRUE (result.succeeded()) << result.error;
    expectOldFormatDocument (*result.root);
}

TEST (OldFormat, ChunkTextLoads)
{
    juce::MemoryBlock chunk;
    ASSERT_TRUE (fixtures.getChildFile ("old_format_chunk.bin").loadFileAsData (chunk));
    // The chunk holds a 4-byte mark, a 4-byte length, the text and 1 byte after it, so 9 bytes
    // besides the text. The size is checked first because the unsigned subtraction below would
    // wrap for a shorter block.
    ASSERT_GT (chunk.getSize(), 9u);

    const auto* bytes = static_cast<const char*> (chunk.getData());
    ASSERT_EQ (std::string (bytes, 4), "VC2!");
    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);
    ASSERT_EQ (length, chunk.getSize() - 9);
    ASSERT_EQ (bytes[8], '<');   // no XML declaration

    const auto result = VkStateXmlReader::fromUtf8 (bytes + 8, length);

    ASSERT_TRUE (result.succeeded()) << result.error;
    expectOldFormatDocument (*result.root);
}

TEST (CurrentFormat, WhatTheFrameworkWritesReadsBackUnchanged)
{
    juce::XmlElement root ("ZIRUROVUZAVE");
    root.setAttribute ("pluginVersion", 1.0);
    // Holds characters that need escaping or encoding: quotes, angle brackets, an ampersand, a tab
    // and one beyond ASCII. A tab written raw in an attribute would be read back as a blank, so it
    // has to be written as a reference.
    root.setAttribute ("presetName", juce::String (juce::CharPointer_UTF8 ("Bass \xe2\x99\xaf \"lead\" <1> & tab\there")));
    root.setAttribute ("lastPresetFolder", "/tmp/a b/c.vkpreset");
    root.setAttribute ("reza_prob1", (double) 0.1f);
    auto* snapshots = root.createNewChildElement ("snapshot_reza");

    for (int p = 1; p <= 12; ++p)
        snapshots->createNewChildElement ("snap" + juce::String (p))->setAttribute ("reza_prob1", p / 12.0);

    // The first format puts line breaks and indents between elements, and these must not come back
    // as text children.
    for (const auto& format : { juce::XmlElement::TextFormat(),
                                juce::XmlElement::TextFormat().singleLine(),
                                juce::XmlElement::TextFormat().singleLine().withoutHeader() })
    {
        const auto result = VkStateXmlReader::fromText (root.toString (format));

        ASSERT_TRUE (result.succeeded()) << result.error;
        // With false, the order of the attributes is part of the comparison.
        EXPECT_TRUE (result.root->isEquivalentTo (&root, false));
    }
}
} // namespace
