#include "VkXmlText.h"

#include <cstring>
#include <limits>
#include <string>

namespace
{
    /** The length of the strict UTF-8 sequence at p and its code point, or 0 when none starts
        there: an overlong form, a surrogate, a code point above U+10FFFF, a sequence cut short,
        a byte that starts nothing, a zero byte. */
    size_t sequenceAt (const unsigned char* p, const unsigned char* end, juce::uint32& c) noexcept
    {
        const auto b = *p;

        if (b == 0)
            return 0;

        if (b < 0x80)
        {
            c = b;
            return 1;
        }

        const int extra = b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : b >= 0xf0 && b <= 0xf4 ? 3 : -1;

        if (extra < 0 || end - p <= extra)
            return 0;

        c = (juce::uint32) (b & (0x3f >> extra));

        for (int i = 1; i <= extra; ++i)
        {
            if ((p[i] & 0xc0) != 0x80)
                return 0;

            c = (c << 6) | (p[i] & 0x3fu);
        }

        constexpr juce::uint32 smallest[] = { 0, 0x80, 0x800, 0x10000 };

        if (c < smallest[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return 0;

        return (size_t) extra + 1;
    }
}

juce::String VkXmlText::carriable (const juce::String& text)
{
    // The string's own bytes, not the framework's reading of them: it reads an overlong form as
    // the character it spells (an overlong "/" as "/"), and a byte that starts nothing as
    // whatever the bits after it make.
    // (getNumBytesAsUTF8 counts the bytes of the characters read, not the bytes held.)
    const auto* p = reinterpret_cast<const unsigned char*> (text.toRawUTF8());
    const auto* const end = p + std::strlen (text.toRawUTF8());
    std::string kept;
    kept.reserve ((size_t) (end - p));

    while (p < end)
    {
        juce::uint32 c = 0;
        const auto length = sequenceAt (p, end, c);

        if (length == 0)
        {
            ++p;   // not UTF-8: dropped byte by byte
            continue;
        }

        if (canCarry (c))
            kept.append (reinterpret_cast<const char*> (p), length);

        p += length;
    }

    return juce::String::fromUTF8 (kept.data(), (int) kept.size());
}

bool VkXmlText::isValidUtf8 (const char* bytes, size_t numBytes) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    const auto* const end = p + numBytes;

    for (juce::uint32 c = 0; p < end;)
    {
        const auto length = sequenceAt (p, end, c);

        if (length == 0)
            return false;

        p += length;
    }

    return true;
}

std::optional<juce::String> VkXmlText::fromUtf8 (const char* bytes, size_t numBytes)
{
    if (bytes == nullptr || numBytes > (size_t) std::numeric_limits<int>::max() || ! isValidUtf8 (bytes, numBytes))
        return std::nullopt;

    return juce::String::fromUTF8 (bytes, (int) numBytes);
}
