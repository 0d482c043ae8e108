#include "VkStateXmlReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
using Byte = unsigned char;

bool isContinuation (Byte b) noexcept { return (b & 0xc0) == 0x80; }

/** Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. */
bool isValidUtf8 (const Byte* s, size_t n) noexcept
{
    size_t i = 0;

    while (i < n)
    {
        const Byte b = s[i];

        if (b < 0x80)
        {
            ++i;
            continue;
        }

        size_t extra = 0;
        Byte secondMin = 0x80, secondMax = 0xbf;

        if (b >= 0xc2 && b <= 0xdf)       { extra = 1; }
        else if (b == 0xe0)               { extra = 2; secondMin = 0xa0; }
        else if (b == 0xed)               { extra = 2; secondMax = 0x9f; }
        else if (b >= 0xe1 && b <= 0xef)  { extra = 2; }
        else if (b == 0xf0)               { extra = 3; secondMin = 0x90; }
        else if (b >= 0xf1 && b <= 0xf3)  { extra = 3; }
        else if (b == 0xf4)               { extra = 3; secondMax = 0x8f; }
        else                              return false;

        if (n - i <= extra)
            return false;

        if (s[i + 1] < secondMin || s[i + 1] > secondMax)
            return false;

        for (size_t k = 2; k <= extra; ++k)
            if (! isContinuation (s[i + k]))
                return false;

        i += extra + 1;
    }

    return true;
}

/** Checks that the bytes form a plain document that the framework's parser reads with the same
    structure, and that nothing in it makes the parser read files, expand entities, recurse
    deeply or loop. Names are restricted to ASCII so that the tokenising never depends on the
    locale. */
class DocumentScanner
{
public:
    DocumentScanner (const Byte* data, size_t size) noexcept : pos (data), end (data + size) {}

    /** Empty text when the document is acceptable, else the reason. */
    juce::String scan()
    {
        skipMisc();

        if (failed())
            return error;

        if (atEnd())
            return "no root element";

        if (*pos != '<' || startsWith ("<!"))
            return refusedMarkup();

        parseElement();

        if (failed())
            return error;

        skipMisc();

        if (! failed() && ! atEnd())
            fail ("content after the root element");

        return error;
    }

private:
    const Byte* pos;
    const Byte* const end;
    int depth = 0;
    juce::String error;

    bool failed() const noexcept { return error.isNotEmpty(); }
    bool atEnd() const noexcept { return pos >= end; }

    void fail (const juce::String& message)
    {
        if (! failed())
            error = message;

        pos = end;
    }

    bool startsWith (const char* text) const noexcept
    {
        const auto length = std::strlen (text);
        return (size_t) (end - pos) >= length && std::memcmp (pos, text, length) == 0;
    }

    bool startsWithIgnoringCase (const char* text) const noexcept
    {
        const auto length = std::strlen (text);

        if ((size_t) (end - pos) < length)
            return false;

        for (size_t i = 0; i < length; ++i)
            if (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) pos[i])
                  != juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) (Byte) text[i]))
                return false;

        return true;
    }

    juce::String refusedMarkup()
    {
        if (startsWithIgnoringCase ("<!DOCTYPE"))
            fail ("DOCTYPE declarations are not accepted");
        else if (startsWithIgnoringCase ("<!ENTITY"))
            fail ("ENTITY declarations are not accepted");
        else if (startsWith ("<!"))
            fail ("markup declarations are not accepted");
        else
            fail ("text before the root element");

        return error;
    }

    /** Moves past the first occurrence of the terminator; fails when there is none. */
    void skipPast (const char* terminator, const char* whatIsUnterminated)
    {
        const auto length = std::strlen (terminator);

        for (auto* p = pos; (size_t) (end - p) >= length; ++p)
        {
            if (std::memcmp (p, terminator, length) == 0)
            {
                pos = p + length;
                return;
            }
        }

        fail (juce::String ("unterminated ") + whatIsUnterminated);
    }

    static bool isSpace (Byte c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    static bool isNameChar (Byte c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                 || c == '_' || c == '-' || c == ':' || c == '.';
    }

    bool skipSpaces() noexcept
    {
        const auto* start = pos;

        while (! atEnd() && isSpace (*pos))
            ++pos;

        return pos != start;
    }

    /** Whitespace, comments and processing instructions (the XML declaration among them). */
    void skipMisc()
    {
        for (;;)
        {
            skipSpaces();

            if (startsWith ("<!--"))
            {
                pos += 4;
                skipPast ("-->", "comment");
            }
            else if (startsWith ("<?"))
            {
                pos += 2;
                skipPast ("?>", "processing instruction");
            }
            else
            {
                return;
            }

            if (failed())
                return;
        }
    }

    juce::String readName()
    {
        const auto* start = pos;

        while (! atEnd() && isNameChar (*pos))
            ++pos;

        if (! atEnd() && *pos >= 0x80)
        {
            fail ("names must be ASCII");
            return {};
        }

        // The framework's string constructors peek at the first byte even for an empty range,
        // which may lie past the end of the buffer.
        if (pos == start)
            return {};

        return juce::String::fromUTF8 ((const char*) start, (int) (pos - start));
    }

    void expect (char c, const char* context)
    {
        if (atEnd() || *pos != (Byte) c)
            fail (juce::String ("expected '") + c + "' " + context);
        else
            ++pos;
    }

    /** At '&': the five predefined entities and numeric references to valid characters. */
    void parseReference()
    {
        ++pos;

        for (auto* name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
        {
            if (startsWith (name))
            {
                pos += std::strlen (name);
                return;
            }
        }

        if (atEnd() || *pos != '#')
        {
            fail ("unknown entity reference");
            return;
        }

        ++pos;
        const bool hex = ! atEnd() && (*pos == 'x' || *pos == 'X');

        if (hex)
            ++pos;

        const int maxDigits = hex ? 6 : 7;
        int digits = 0;
        juce::uint32 code = 0;

        while (! atEnd() && *pos != ';')
        {
            const int digit = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) *pos)
                                  : (*pos >= '0' && *pos <= '9' ? *pos - '0' : -1);

            if (digit < 0 || ++digits > maxDigits)
            {
                fail ("malformed character reference");
                return;
            }

            code = code * (hex ? 16u : 10u) + (juce::uint32) digit;
            ++pos;
        }

        if (atEnd() || digits == 0 || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        {
            fail ("malformed character reference");
            return;
        }

        ++pos;   // the ';'
    }

    void parseAttributeValue()
    {
        if (atEnd() || (*pos != '"' && *pos != '\''))
        {
            fail ("attribute value without quotes");
            return;
        }

        const Byte quote = *pos++;

        while (! atEnd() && *pos != quote)
        {
            if (*pos == '<')
                fail ("'<' inside an attribute value");
            else if (*pos == '&')
                parseReference();
            else
                ++pos;
        }

        expect ((char) quote, "to close an attribute value");
    }

    void parseElement()
    {
        ++pos;   // '<'
        const auto name = readName();

        if (failed())
            return;

        if (name.isEmpty())
        {
            fail ("element without a name");
            return;
        }

        if (++depth > VkStateXmlReader::maxNestingDepth)
        {
            fail ("elements nested too deeply");
            return;
        }

        for (;;)
        {
            const bool hadSpace = skipSpaces();

            if (startsWith ("/>"))
            {
                pos += 2;
                --depth;
                return;
            }

            if (! atEnd() && *pos == '>')
            {
                ++pos;
                parseContent (name);
                --depth;
                return;
            }

            if (atEnd() || ! hadSpace || ! isNameChar (*pos))
            {
                fail ("malformed tag <" + name + ">");
                return;
            }

            readName();
            skipSpaces();
            expect ('=', "after an attribute name");
            skipSpaces();
            parseAttributeValue();

            if (failed())
                return;
        }
    }

    void parseContent (const juce::String& elementName)
    {
        while (! failed())
        {
            if (atEnd())
            {
                fail ("element <" + elementName + "> is not closed");
                return;
            }

            if (*pos == '&')
            {
                parseReference();
            }
            else if (*pos != '<')
            {
                ++pos;
            }
            else if (startsWith ("</"))
            {
                pos += 2;
                const auto closing = readName();
                skipSpaces();
                expect ('>', "to end a closing tag");

                if (! failed() && closing != elementName)
                    fail ("closing tag </" + closing + "> does not match <" + elementName + ">");

                return;
            }
            else if (startsWith ("<!--"))
            {
                pos += 4;
                skipPast ("-->", "comment");
            }
            else if (startsWith ("<![CDATA["))
            {
                pos += 9;
                skipPast ("]]>", "CDATA section");
            }
            else if (startsWith ("<?"))
            {
                // The framework's parser loops forever on a processing instruction that is
                // followed by text inside an element.
                fail ("processing instructions inside an element are not accepted");
            }
            else if (startsWith ("<!"))
            {
                refusedMarkup();
            }
            else
            {
                parseElement();
            }
        }
    }
};

juce::String describeSize (size_t bytes)
{
    return juce::File::descriptionOfSizeInBytes ((juce::int64) bytes);
}
} // namespace

VkStateXmlReader::Result VkStateXmlReader::failure (const juce::String& message)
{
    Result result;
    result.error = message;
    return result;
}

VkStateXmlReader::Result VkStateXmlReader::fromUtf8 (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0)
        return failure ("the document is empty");

    auto* bytes = static_cast<const Byte*> (data);

    // The text ends at the first zero byte; looking one byte past the limit is enough to know
    // whether it is too long.
    if (const auto* zero = std::memchr (bytes, 0, juce::jmin (numBytes, maxDocumentBytes + 1)))
        numBytes = (size_t) (static_cast<const Byte*> (zero) - bytes);

    if (numBytes > maxDocumentBytes)
        return failure ("the document is larger than " + describeSize (maxDocumentBytes));

    if (numBytes >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf)
    {
        bytes += 3;
        numBytes -= 3;
    }

    if (numBytes == 0)
        return failure ("the document is empty");

    if (! isValidUtf8 (bytes, numBytes))
        return failure ("the document is not valid UTF-8 text");

    if (const auto problem = DocumentScanner (bytes, numBytes).scan(); problem.isNotEmpty())
        return failure ("the document is not accepted: " + problem);

    Result result;
    result.root = juce::parseXML (juce::String::fromUTF8 ((const char*) bytes, (int) numBytes));

    if (result.root == nullptr)
        result.error = "the document does not parse as XML";

    return result;
}

VkStateXmlReader::Result VkStateXmlReader::fromText (const juce::String& text)
{
    const auto numBytes = text.getNumBytesAsUTF8();

    if (numBytes > maxDocumentBytes)
        return failure ("the document is larger than " + describeSize (maxDocumentBytes));

    return fromUtf8 (text.toRawUTF8(), numBytes);
}

bool VkStateXmlReader::isRegularFile (const juce::File& file)
{
    const auto path = file.getFullPathName();
    struct stat info {};
    return path.isNotEmpty() && ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

VkStateXmlReader::Result VkStateXmlReader::fromFile (const juce::File& file)
{
    const auto path = file.getFullPathName();

    if (path.isEmpty())
        return failure ("no file given");

    // Opened without blocking and checked through the open descriptor, so a file swapped for a
    // pipe or a device after any earlier look can neither block nor feed endless data.
    const int fd = ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return failure ("the file " + path + " does not exist or cannot be opened");

    struct Closer { int fd; ~Closer() { ::close (fd); } } closer { fd };
    struct stat info {};

    if (::fstat (fd, &info) != 0)
        return failure ("the file " + path + " cannot be reached");

    // Only regular files: opening a pipe blocks and a device such as /dev/zero never ends.
    if (! S_ISREG (info.st_mode))
        return failure (path + " is not a regular file");

    if (info.st_size <= 0)
        return failure ("the file " + path + " is empty");

    if ((juce::uint64) info.st_size > maxDocumentBytes)
        return failure ("the file " + path + " is larger than " + describeSize (maxDocumentBytes));

    // Never trust the size seen a moment ago: read at most one byte more than allowed.
    juce::MemoryBlock content ((size_t) info.st_size + 1);
    size_t numRead = 0;

    for (;;)
    {
        if (numRead == content.getSize())
        {
            // The file grew since fstat: go on up to the cap.
            if (numRead > maxDocumentBytes)
                break;

            content.setSize ((size_t) maxDocumentBytes + 1);
        }

        const auto n = ::read (fd, static_cast<char*> (content.getData()) + numRead, content.getSize() - numRead);

        if (n == 0)
            break;

        if (n < 0)
        {
            if (errno == EINTR)
                continue;

            return failure ("the file " + path + " cannot be read");
        }

        numRead += (size_t) n;
    }

    if (numRead > maxDocumentBytes)
        return failure ("the file " + path + " is larger than " + describeSize (maxDocumentBytes));

    content.setSize (numRead);

    auto result = fromUtf8 (content.getData(), content.getSize());

    if (! result.succeeded())
        result.error = path + ": " + result.error;

    return result;
}
