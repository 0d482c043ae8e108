// The one rule of what XML 1.0 can carry, as text from outside meets it: bytes a juce::String
// may hold (a file name's, kept as they came), what a document written from them carries, and
// which names the file system may give that are UTF-8.

#include "VkXmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    juce::String heldAsIs (const std::string& bytes)
    {
        // Giving both ends as UTF-8 pointers copies the bytes without decoding them, so malformed
        // sequences reach carriable intact.
        return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
    }

    std::string bytesOf (const juce::String& s)
    {
        // Reads up to the first zero byte, so a case holding a real zero would compare only its
        // beginning.
        return std::string (s.toRawUTF8());
    }
}

TEST (XmlText, CarriesXmlsCharactersOfStrictUtf8AndNothingElse)
{
    struct Case { const char* what; std::string held, carried; };

    // What cannot be carried is dropped with no replacement character, and valid text after it
    // stays: in the last case E2 82 goes but the "b" behind it is kept. Literals are split where a
    // hex digit follows an escape, since "\x01b" would be read as the single value 0x1B.
    const Case cases[] = {
        { "plain text, tab, line feed, return", "Bass \t\n\r<&\">", "Bass \t\n\r<&\">" },
        { "control characters", "a\x01" "b\x1f" "c\x7f", "abc\x7f" },
        { "U+FFFE and U+FFFF", "a\xef\xbf\xbe" "b\xef\xbf\xbf" "c\xef\xbf\xbd", "abc\xef\xbf\xbd" },
        { "the edges of the ranges", "\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", "\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf" },
        { "a surrogate's bytes, as the framework reads U+D800", "odd\xed\xa0\x80name", "oddname" },
        { "an overlong slash is no slash", "..\xc0\xaf..\xe0\x80\xaf" "x", "....x" },
        { "an overlong zero", "a\xc0\x80" "b", "ab" },
        { "beyond U+10FFFF", "a\xf4\x90\x80\x80" "b\xf7\xbf\xbf\xbf" "c", "abc" },
        { "bytes that start nothing", "a\x80" "b\xbf" "c\xfe\xff" "d\xf8\x88\x80\x80\x80" "e", "abcde" },
        { "a sequence cut short, at the end too", "a\xe2\x82" "b\xf0\x9f\x8e", "ab" },
    };

    for (const auto& c : cases)
    {
        const auto carried = VkXmlText::carriable (heldAsIs (c.held));
        EXPECT_EQ (bytesOf (carried), c.carried) << c.what;
        // Filtering must be idempotent: text already carriable passes through unchanged.
        EXPECT_EQ (VkXmlText::carriable (carried), carried) << c.what;
    }
}

TEST (XmlText, ANameFromTheFileSystemIsTextOnlyWhenItIsUtf8)
{
    // Being UTF-8 is a wider rule than being carriable: 0x01 and U+FFFF are accepted here, though
    // carriable drops them. C1 81 is refused as an overlong form of "A" (0x41).
    const std::pair<std::string, bool> names[] = {
        { "Bass.vkpreset", true }, { "\xf0\x9f\x8e\xb9 Keys", true }, { "tab\tand\x01" "control", true },
        { "\xef\xbf\xbf", true }, { "", true },
        { "\xc1\x81\xc1\x81", false }, { "odd\xed\xa0\x80name", false }, { "\xff\xfe", false },
        { "cut\xe2\x82", false }, { "\xf4\x90\x80\x80", false }, { "\x80", false },
    };

    for (const auto& [name, utf8] : names)
    {
        const auto text = VkXmlText::fromUtf8 (name.data(), name.size());
        // An empty name must still give a value, holding empty text; no value means refusal.
        EXPECT_EQ (text.has_value(), utf8) << name;

        if (text.has_value())
        {
            EXPECT_EQ (bytesOf (*text), name);
        }
    }
}
