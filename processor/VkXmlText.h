#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <optional>

/** What XML 1.0 can carry, in one place: every document the plug-in writes (the host's state,
    preset files, the settings file) takes text from outside through carriable(), and the reader
    drops the same characters on the way in. So whatever the plug-in writes, it reads back, and
    a second save gives the same bytes.

    Also the one way a name from the file system becomes text: with its length, and only when it
    is valid UTF-8. */
namespace VkXmlText
{
    /** XML 1.0's characters: tab, line feed, carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD
        and U+10000 to U+10FFFF. Not the other control characters, the surrogates, U+FFFE, U+FFFF
        or anything above U+10FFFF, raw or as a character reference. */
    constexpr bool canCarry (juce::uint32 c) noexcept
    {
        return c == '\t' || c == '\n' || c == '\r'
            || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
    }

    /** The text as a document can carry it: what canCarry refuses is dropped, and so is every
        byte of the string that is not strict UTF-8 (the framework keeps a file name's bytes as
        they came: an overlong form, the bytes of a surrogate, which it reads as U+D800). So the
        result is valid UTF-8 of XML's characters, and carriable (carriable (t)) == carriable (t). */
    juce::String carriable (const juce::String& text);

    /** Whether bytes are UTF-8 in the strict sense: no overlong form, no surrogate, nothing above
        U+10FFFF, no sequence cut short, no zero byte. */
    bool isValidUtf8 (const char* bytes, size_t numBytes) noexcept;

    /** Bytes from the system (a name of a directory entry, a system message) as text, read with
        their length; nothing when they are not valid UTF-8. The framework reads such bytes
        without a length and copies them into a buffer sized for the characters it decoded: an
        overlong form writes past its end. */
    std::optional<juce::String> fromUtf8 (const char* bytes, size_t numBytes);
}
