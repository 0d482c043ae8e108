#pragma once

// Random byte strings as a file name or a host may bring them into a preset name, a preset file
// or a folder, with what a saved document can carry of them.

#include <juce_core/juce_core.h>

#include <string>

namespace vktest
{
    /** XML 1.0's characters, as its grammar gives them (Char). */
    constexpr bool isXmlChar (juce::uint32 c) noexcept
    {
        return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff)
            || (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
    }

    struct HostileText
    {
        std::string bytes;      // never a zero byte, and no '/' in a file name
        juce::String carried;   // what a document carries of it: XML's characters, nothing of what is not UTF-8
        bool validUtf8 = true;  // no piece of the kinds that UTF-8 does not allow

        /** The bytes in hexadecimal, for a failure's message. */
        std::string hex() const
        {
            return juce::String::toHexString (bytes.data(), (int) bytes.size()).toStdString();
        }

        /** The bytes in a juce::String as the framework keeps a file name's: unchecked, unchanged. */
        juce::String text() const
        {
            return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
        }
    };

    /** The seed of a random test: $VK_TEST_SEED when set, to run a failure again, else a new one. */
    inline int testSeed()
    {
        const auto given = juce::SystemStats::getEnvironmentVariable ("VK_TEST_SEED", {});
        return given.isNotEmpty() ? given.getIntValue() : juce::Random::getSystemRandom().nextInt();
    }

    /** Pieces of every kind, each followed by an ASCII letter so that none runs into the next:
        ASCII, valid 2-, 3- and 4-byte characters, control characters, U+FFFE and U+FFFF, the
        bytes of surrogates, overlong forms, code points beyond U+10FFFF, sequences cut short and
        bytes that start nothing; with utf8Only, only the kinds that are UTF-8. */
    inline HostileText randomHostileText (juce::Random& r, int maxPieces, bool forFileName, bool utf8Only = false)
    {
        HostileText t;
        const auto continuation = [&r] { return (char) (0x80 + r.nextInt (0x40)); };

        for (int n = 1 + r.nextInt (maxPieces); --n >= 0;)
        {
            std::string piece;
            const auto kind = r.nextInt (utf8Only ? 6 : 11);
            t.validUtf8 = t.validUtf8 && kind <= 5;
            juce::uint32 c = 0;   // the character of a piece that is UTF-8

            switch (kind)
            {
                case 0:   // printable ASCII, a quote, '&' and '<' among them
                {
                    c = (juce::uint32) (0x20 + r.nextInt (0x5f));
                    c = forFileName && c == '/' ? '_' : c;
                    piece += (char) c;
                    break;
                }
                case 1:  c = (juce::uint32) (0x80 + r.nextInt (0x780)); piece += (char) (0xc0 | (c >> 6)); piece += (char) (0x80 | (c & 0x3f)); break;
                case 2:
                {
                    c = (juce::uint32) (0x800 + r.nextInt (0xf800));
                    if (c >= 0xd800 && c <= 0xdfff) c += 0x800;
                    piece += (char) (0xe0 | (c >> 12)); piece += (char) (0x80 | ((c >> 6) & 0x3f)); piece += (char) (0x80 | (c & 0x3f));
                    break;
                }
                case 3:
                {
                    c = (juce::uint32) (0x10000 + r.nextInt (0x100000));
                    piece += (char) (0xf0 | (c >> 18)); piece += (char) (0x80 | ((c >> 12) & 0x3f));
                    piece += (char) (0x80 | ((c >> 6) & 0x3f)); piece += (char) (0x80 | (c & 0x3f));
                    break;
                }
                case 4:  c = (juce::uint32) (r.nextBool() ? 1 + r.nextInt (0x1f) : 0x7f); piece += (char) c; break;
                case 5:  c = r.nextBool() ? 0xfffe : 0xffff; piece += "\xef\xbf"; piece += (char) (0xbe + (c - 0xfffe)); break;
                case 6:  piece += "\xed"; piece += (char) (0xa0 + r.nextInt (0x20)); piece += continuation(); break;
                case 7:
                    switch (r.nextInt (3))
                    {
                        case 0:  piece += (char) (0xc0 + r.nextInt (2)); piece += continuation(); break;
                        case 1:  piece += "\xe0"; piece += (char) (0x80 + r.nextInt (0x20)); piece += continuation(); break;
                        default: piece += "\xf0"; piece += (char) (0x80 + r.nextInt (0x10)); piece += continuation(); piece += continuation(); break;
                    }
                    break;
                case 8:
                    piece += (char) (0xf4 + r.nextInt (4));
                    piece += (char) (piece[0] == '\xf4' ? 0x90 + r.nextInt (0x30) : 0x80 + r.nextInt (0x40));
                    piece += continuation(); piece += continuation();
                    break;
                case 9:  piece += (char) (0xe0 + r.nextInt (0x15)); if (r.nextBool()) piece += continuation(); break;
                default: piece += (char) (r.nextBool() ? 0x80 + r.nextInt (0x40) : 0xf8 + r.nextInt (8)); break;
            }

            const auto letter = (char) ('a' + r.nextInt (26));
            t.bytes += piece + letter;

            if (kind <= 5 && isXmlChar (c))
                t.carried += (juce::juce_wchar) c;

            t.carried += letter;
        }

        return t;
    }
}
