#include "VkXmlText.h"

juce::String VkXmlText::carriable (const juce::String& text)
{
    juce::String kept;
    kept.preallocateBytes (text.getNumBytesAsUTF8());

    // Stops at the string's terminating zero byte, not at a decoded zero (an overlong "C0 80").
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        if (const auto c = (juce::uint32) p.getAndAdvance(); canCarry (c))
            kept += (juce::juce_wchar) c;

    return kept;
}

bool VkXmlText::isValidUtf8 (const char* bytes, size_t numBytes) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    const auto* const end = p + numBytes;

    while (p < end)
    {
        const auto b = *p++;

        if (b == 0)
            return false;

        if (b < 0x80)
            continue;

        const int extra = b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : b >= 0xf0 && b <= 0xf4 ? 3 : -1;

        if (extra < 0 || end - p < extra)
            return false;

        auto c = (juce::uint32) (b & (0x3f >> extra));

        for (int i = 0; i < extra; ++i, ++p)
        {
            if ((*p & 0xc0) != 0x80)
                return false;

            c = (c << 6) | (*p & 0x3fu);
        }

        constexpr juce::uint32 smallest[] = { 0, 0x80, 0x800, 0x10000 };

        if (c < smallest[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return false;
    }

    return true;
}

std::optional<juce::String> VkXmlText::fromUtf8 (const char* bytes, size_t numBytes)
{
    if (bytes == nullptr || ! isValidUtf8 (bytes, numBytes) || numBytes > (size_t) std::numeric_limits<int>::max())
        return std::nullopt;

    return juce::String::fromUTF8 (bytes, (int) numBytes);
}
