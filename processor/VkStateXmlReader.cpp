#include "VkStateXmlReader.h"

#include <expat.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using Byte = unsigned char;

juce::String describeSize (size_t bytes)
{
    return juce::File::descriptionOfSizeInBytes ((juce::int64) bytes);
}

//==============================================================================
// Earlier versions saved whatever text a host chunk brought, control characters as "&#1;" and
// U+FFFF as "&#65535;"; expat, like every XML 1.0 parser, refuses such a document. What XML 1.0
// cannot carry is dropped before parsing, raw or as a character reference, so those documents
// still load and everything saved afterwards is well-formed. (A reference to zero or to a
// surrogate was never written and stays an error.)

constexpr bool xmlCannotCarry (juce::uint32 c) noexcept
{
    return (c >= 1 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xfffe || c == 0xffff;
}

/** The length of a character reference to such a character at p ("&#1;", "&#xFFFF;"), else 0. */
size_t droppedReferenceLength (const Byte* p, const Byte* end) noexcept
{
    if (end - p < 4 || p[1] != '#')
        return 0;

    const bool hex = p[2] == 'x';
    const auto* digits = p + (hex ? 3 : 2);
    juce::uint32 value = 0;

    for (auto* q = digits; q < end && q - digits <= 8; ++q)
    {
        if (*q == ';')
            return q > digits && xmlCannotCarry (value) ? (size_t) (q + 1 - p) : 0;

        const int digit = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) *q)
                              : (*q >= '0' && *q <= '9' ? *q - '0' : -1);

        if (digit < 0)
            return 0;

        value = value * (hex ? 16u : 10u) + (juce::uint32) digit;
    }

    return 0;
}

/** How many bytes at p to drop: a raw character or a reference that XML 1.0 cannot carry. */
size_t droppedLength (const Byte* p, const Byte* end) noexcept
{
    if (*p < 0x20)
        return xmlCannotCarry (*p) ? 1 : 0;

    if (*p == 0xef)   // U+FFFE, U+FFFF
        return end - p >= 3 && p[1] == 0xbf && (p[2] == 0xbe || p[2] == 0xbf) ? 3 : 0;

    return *p == '&' ? droppedReferenceLength (p, end) : 0;
}

std::vector<Byte> withoutWhatXmlCannotCarry (const Byte* in, size_t numBytes)
{
    std::vector<Byte> text (in, in + numBytes);
    auto* write = text.data();

    for (const auto *read = text.data(), *end = read + numBytes; read < end;)
    {
        const auto dropped = *read >= 0x20 && *read != '&' && *read != 0xef ? 0 : droppedLength (read, end);

        if (dropped == 0)
            *write++ = *read++;
        else
            read += dropped;
    }

    text.resize ((size_t) (write - text.data()));
    return text;
}

//==============================================================================
// Expat says "not well-formed (invalid token)" for most faults; these say which.

/** Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. */
bool startsWithValidUtf8 (const Byte* p, const Byte* end) noexcept
{
    const Byte b = *p;
    const int extra = b < 0x80 ? 0 : b >= 0xc2 && b <= 0xdf ? 1 : b >= 0xe0 && b <= 0xef ? 2 : b >= 0xf0 && b <= 0xf4 ? 3 : -1;

    if (extra < 0 || end - p <= extra)
        return false;

    juce::uint32 c = extra == 0 ? b : (juce::uint32) (b & (0x3f >> extra));

    for (int i = 1; i <= extra; ++i)
    {
        if ((p[i] & 0xc0) != 0x80)
            return false;

        c = (c << 6) | (p[i] & 0x3fu);
    }

    constexpr juce::uint32 smallest[] = { 0, 0x80, 0x800, 0x10000 };
    return c >= smallest[extra] && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
}

/** Ignoring the case of ASCII letters. */
bool startsWith (const Byte* p, const Byte* end, const char* text) noexcept
{
    auto lower = [] (Byte c) { return c >= 'A' && c <= 'Z' ? (Byte) (c + 'a' - 'A') : c; };

    for (; *text != 0; ++p, ++text)
        if (p == end || lower (*p) != lower ((Byte) *text))
            return false;

    return true;
}

/** For markup that starts with "<!". */
juce::String describeDeclaration (const Byte* markup, const Byte* end)
{
    if (startsWith (markup, end, "<!DOCTYPE"))
        return "a DOCTYPE is not accepted";

    if (startsWith (markup, end, "<!ENTITY"))
        return "ENTITY declarations are not accepted";

    return "markup declarations are not accepted";
}

/** Where expat stopped with an invalid or unclosed token, or a syntax error. */
juce::String describeToken (XML_Error code, const Byte* begin, const Byte* pos, const Byte* end, bool rootStarted)
{
    if (pos >= end)
        return "the document ends in the middle of markup";

    if (*pos >= 0x80 && ! startsWithValidUtf8 (pos, end))
        return "not valid UTF-8 text";

    // The '<' of the tag that pos lies in, if any.
    const Byte* tag = nullptr;

    for (auto* q = pos; q > begin && tag == nullptr && q[-1] != '>';)
        if (*--q == '<')
            tag = q;

    const auto* markup = tag != nullptr ? tag : (*pos == '<' ? pos : nullptr);

    if (markup != nullptr && startsWith (markup, end, "<!--"))
        return "unterminated comment";

    if (markup != nullptr && startsWith (markup, end, "<![CDATA["))
        return "unterminated CDATA section";

    if (markup != nullptr && end - markup > 1 && markup[1] == '!')
        return describeDeclaration (markup, end);

    if (markup != nullptr && end - markup > 1 && markup[1] == '?')
        return "malformed or unterminated processing instruction";

    if (code == XML_ERROR_UNCLOSED_TOKEN)
        return "a tag is not closed";

    if (tag == nullptr)
        return rootStarted ? XML_ErrorString (code) : "text before the root element";

    Byte quote = 0;

    for (auto* q = tag; q < pos; ++q)
        if (*q == '"' || *q == '\'')
            quote = quote == 0 ? *q : (quote == *q ? 0 : quote);

    if (quote != 0 && *pos == '<')
        return "'<' inside an attribute value";

    auto* before = pos;

    while (before > tag && juce::CharacterFunctions::isWhitespace ((char) before[-1]))
        --before;

    if (before[-1] == '=')
        return "attribute value without quotes";

    return "malformed tag";
}

//==============================================================================
/** One parse: expat's callbacks build the element tree, and refuse what the plug-in does not
    accept before anything of it is kept. */
class TreeBuilder
{
public:
    TreeBuilder() : parser (XML_ParserCreate ("UTF-8"))
    {
        if (parser == nullptr)
            return;

        XML_SetUserData (parser, this);
        XML_SetElementHandler (parser,
            [] (void* b, const XML_Char* name, const XML_Char** attributes) { self (b).start (name, attributes); },
            [] (void* b, const XML_Char*) { self (b).end(); });
        XML_SetCharacterDataHandler (parser, [] (void* b, const XML_Char* s, int length) { self (b).text.append (s, (size_t) length); });
        XML_SetProcessingInstructionHandler (parser, [] (void* b, const XML_Char*, const XML_Char*)
        {
            if (! self (b).open.empty())
                self (b).refuse ("processing instructions inside an element are not accepted");
        });
        XML_SetStartDoctypeDeclHandler (parser, [] (void* b, const XML_Char*, const XML_Char*, const XML_Char*, int)
        {
            self (b).refuse ("a DOCTYPE is not accepted");
        });
    }

    ~TreeBuilder()
    {
        if (parser != nullptr)
            XML_ParserFree (parser);
    }

    /** The root, or null with the reason in error. */
    std::unique_ptr<juce::XmlElement> parse (const std::vector<Byte>& document, juce::String& error)
    {
        if (parser == nullptr)
        {
            error = "there is not enough memory to read the document";
            return {};
        }

        const auto* const begin = document.data();
        const auto* const end = begin + document.size();

        if (! feed (begin, end))
        {
            error = describeFailure (begin, end);
            return {};
        }

        return std::move (root);
    }

private:
    XML_Parser parser;
    std::unique_ptr<juce::XmlElement> root;
    std::vector<juce::XmlElement*> open;   // the elements not yet closed, innermost last
    std::string text;                      // character data since the last tag
    int numElements = 0, numAttributes = 0;
    juce::String refusal;
    XML_Size refusalLine = 0;

    /** Expat scans a whole start tag, and records each of its attribute names, before it calls
        back; a tag of hundreds of thousands of attributes would cost it a quarter of a second.
        So the document goes in in pieces, and a tag still unfinished past maxTagBytes is refused.
        Expat reads an unfinished token again with each piece: comments and processing
        instructions, which may be long, go in whole (text and CDATA sections it reports piece
        by piece). */
    bool feed (const Byte* const begin, const Byte* const end)
    {
        constexpr size_t piece = VkStateXmlReader::maxTagBytes / 4;

        for (auto* fed = begin;;)
        {
            auto* next = fed + std::min (piece, (size_t) (end - fed));
            const auto index = XML_GetCurrentByteIndex (parser);

            if (index >= 0 && begin + index < fed)
            {
                const auto* pending = begin + index;

                auto wholeUpTo = [&] (size_t prefix, const char* terminator)
                {
                    const auto length = std::strlen (terminator);
                    const auto* from = std::max (pending + prefix, fed - (length - 1));
                    const auto* found = std::search (from, end, terminator, terminator + length);
                    return found == end ? end : found + length;
                };

                if (startsWith (pending, end, "<!--"))
                    next = wholeUpTo (4, "-->");
                else if (startsWith (pending, end, "<?"))
                    next = wholeUpTo (2, "?>");
                else if ((size_t) (fed - pending) > VkStateXmlReader::maxTagBytes)
                {
                    note (end - pending > 1 && pending[1] == '!' ? describeDeclaration (pending, end)
                                                                 : "a tag longer than " + juce::String (VkStateXmlReader::maxTagBytes / 1024) + " KB");
                    return false;
                }
            }

            if (XML_Parse (parser, (const char*) fed, (int) (next - fed), next == end) != XML_STATUS_OK)
                return false;

            if (next == end)
                return true;

            fed = next;
        }
    }

    juce::String describeFailure (const Byte* begin, const Byte* end)
    {
        if (refusal.isNotEmpty())
            return "the document is refused at line " + juce::String ((juce::uint64) refusalLine) + ": " + refusal;

        const auto code = XML_GetErrorCode (parser);
        const auto index = XML_GetCurrentByteIndex (parser);
        const auto* pos = index >= 0 ? begin + std::min ((size_t) index, (size_t) (end - begin)) : end;
        juce::String why;

        switch (code)
        {
            case XML_ERROR_NO_ELEMENTS:
                why = open.empty() ? juce::String ("no root element")
                                   : "element <" + open.back()->getTagName() + "> is not closed";
                break;

            case XML_ERROR_TAG_MISMATCH:
                why = open.empty() ? juce::String ("a closing tag without an opening one")
                                   : "a closing tag does not match <" + open.back()->getTagName() + ">";
                break;

            case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:  why = "content after the root element"; break;
            case XML_ERROR_BAD_CHAR_REF:            why = "a character reference to a character XML does not allow"; break;
            case XML_ERROR_UNDEFINED_ENTITY:        why = "an unknown entity reference"; break;

            case XML_ERROR_INVALID_TOKEN:
            case XML_ERROR_UNCLOSED_TOKEN:
            case XML_ERROR_PARTIAL_CHAR:
            case XML_ERROR_SYNTAX:
                why = describeToken (code, begin, pos, end, numElements > 0);
                break;

            default:
                why = XML_ErrorString (code);
                break;
        }

        return "the document is not well-formed XML at line " + juce::String ((juce::uint64) XML_GetCurrentLineNumber (parser)) + ": " + why;
    }

    void note (const juce::String& why)
    {
        if (refusal.isEmpty())
        {
            refusal = why;
            refusalLine = XML_GetCurrentLineNumber (parser);
        }
    }

    /** From a callback. */
    void refuse (const juce::String& why)
    {
        note (why);
        XML_StopParser (parser, XML_FALSE);
    }

    static TreeBuilder& self (void* builder) { return *static_cast<TreeBuilder*> (builder); }

    static bool isAscii (const char* name) noexcept
    {
        for (; *name != 0; ++name)
            if ((Byte) *name >= 0x80)
                return false;

        return true;
    }

    /** The text since the last tag becomes a text element, unless it is blank. Text elements
        are bounded by the elements around them, so they count towards no limit. */
    void addText()
    {
        if (! open.empty() && text.find_first_not_of (" \t\r\n") != std::string::npos)
            open.back()->addChildElement (juce::XmlElement::createTextElement (juce::String::fromUTF8 (text.data(), (int) text.size())));

        text.clear();
    }

    /** Every limit is checked before a name reaches the framework's global pool. */
    void start (const char* name, const char** attributes)
    {
        if (refusal.isNotEmpty())
            return;

        addText();

        int count = 0;
        bool ascii = isAscii (name);

        for (; attributes[2 * count] != nullptr; ++count)
            ascii = ascii && isAscii (attributes[2 * count]);

        if ((int) open.size() >= VkStateXmlReader::maxNestingDepth)
            return refuse ("elements nested too deeply (more than " + juce::String (VkStateXmlReader::maxNestingDepth) + " levels)");

        if (++numElements > VkStateXmlReader::maxElements)
            return refuse ("more than " + juce::String (VkStateXmlReader::maxElements) + " elements");

        if (count > VkStateXmlReader::maxAttributesPerElement)
            return refuse ("more than " + juce::String (VkStateXmlReader::maxAttributesPerElement) + " attributes on one element");

        if ((numAttributes += count) > VkStateXmlReader::maxAttributes)
            return refuse ("more than " + juce::String (VkStateXmlReader::maxAttributes) + " attributes");

        if (! ascii)
            return refuse ("names must be ASCII");

        auto element = std::make_unique<juce::XmlElement> (juce::String (name));

        for (int i = 0; i < count; ++i)
            element->setAttribute (juce::Identifier (attributes[2 * i]), juce::String::fromUTF8 (attributes[2 * i + 1]));

        auto* added = element.get();

        if (open.empty())
            root = std::move (element);
        else
            open.back()->addChildElement (element.release());

        open.push_back (added);
    }

    void end()
    {
        // Expat still reports the end of an empty element whose start was refused.
        if (refusal.isEmpty())
        {
            addText();
            open.pop_back();
        }
    }

    JUCE_DECLARE_NON_COPYABLE (TreeBuilder)
};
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

    // Never part of UTF-8; expat would take them for the byte-order mark of UTF-16.
    if (bytes[0] == 0xfe || bytes[0] == 0xff)
        return failure ("the document is not valid UTF-8 text");

    Result result;
    result.root = TreeBuilder().parse (withoutWhatXmlCannotCarry (bytes, numBytes), result.error);
    return result;
}

VkStateXmlReader::Result VkStateXmlReader::fromText (const juce::String& text)
{
    const auto numBytes = text.getNumBytesAsUTF8();

    if (numBytes > maxDocumentBytes)
        return failure ("the document is larger than " + describeSize (maxDocumentBytes));

    return fromUtf8 (text.toRawUTF8(), numBytes);
}

juce::String VkStateXmlReader::dropCharactersXmlCannotCarry (const juce::String& text)
{
    juce::String kept;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        if (const auto c = p.getAndAdvance(); ! xmlCannotCarry ((juce::uint32) c))
            kept += c;

    return kept;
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
