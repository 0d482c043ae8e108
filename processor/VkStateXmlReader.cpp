#include "VkStateXmlReader.h"

#include "VkXmlText.h"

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

// "4 MB"
juce::String describeSize (size_t bytes)
{
    return juce::String ((juce::uint64) (bytes >> 20)) + " MB";
}

//==============================================================================
// Earlier versions saved whatever text a host chunk or a file name brought: control characters
// as "&#1;", U+FFFF as "&#65535;", the bytes of a surrogate as "&#55296;"; expat, like every
// XML 1.0 parser, refuses such a document. What XML 1.0 cannot carry (VkXmlText::canCarry) is
// dropped before parsing, raw or as a character reference, so those documents still load.

/** The length of a character reference to such a character at p ("&#1;", "&#xD800;"), else 0. */
size_t droppedReferenceLength (const Byte* p, const Byte* end) noexcept
{
    if (end - p < 4 || p[1] != '#')
        return 0;

    const bool hex = p[2] == 'x';
    const auto* digits = p + (hex ? 3 : 2);
    juce::uint32 value = 0;

    // At most eight hex or nine decimal digits, so the value cannot overflow; a longer
    // reference is left to expat, which refuses it.
    for (auto* q = digits; q < end && q - digits <= (hex ? 8 : 9); ++q)
    {
        if (*q == ';')
            return q > digits && ! VkXmlText::canCarry (value) ? (size_t) (q + 1 - p) : 0;

        const int digit = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) *q)
                              : (*q >= '0' && *q <= '9' ? *q - '0' : -1);

        if (digit < 0)
            return 0;

        value = value * (hex ? 16u : 10u) + (juce::uint32) digit;
    }

    return 0;
}

/** How many bytes at p to drop: a raw character or a reference that XML 1.0 cannot carry. Raw
    bytes that are not UTF-8 (a surrogate's among them) are left to expat, which refuses them:
    the plug-in never wrote any. */
size_t droppedLength (const Byte* p, const Byte* end) noexcept
{
    if (*p < 0x20)
        return VkXmlText::canCarry (*p) ? 0 : 1;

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

/** Ignoring the case of ASCII letters. */
bool startsWith (const Byte* p, const Byte* end, const char* text) noexcept
{
    auto lower = [] (Byte c) { return c >= 'A' && c <= 'Z' ? (Byte) (c + 'a' - 'A') : c; };

    for (; *text != 0; ++p, ++text)
        if (p == end || lower (*p) != lower ((Byte) *text))
            return false;

    return true;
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
                self (b).refuse ("A processing instruction inside an element is not accepted");
        });
        XML_SetStartDoctypeDeclHandler (parser, [] (void* b, const XML_Char*, const XML_Char*, const XML_Char*, int)
        {
            self (b).refuse ("A DOCTYPE is not accepted");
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
            error = juce::String (XML_ErrorString (XML_ERROR_NO_MEMORY)) + ".";
            return {};
        }

        if (! feed (document.data(), document.data() + document.size()))
        {
            // Our own refusal where there is one; else expat's words, which say where.
            error = refusal.isNotEmpty() ? refusal
                                         : "The document is not well-formed XML: " + juce::String (XML_ErrorString (XML_GetErrorCode (parser)))
                                               + " (" + position() + ").";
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

    /** Where expat stands, for the user: lines and columns counted from 1. */
    juce::String position() const
    {
        return "line " + juce::String ((juce::uint64) XML_GetCurrentLineNumber (parser))
             + ", column " + juce::String ((juce::uint64) XML_GetCurrentColumnNumber (parser) + 1);
    }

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
                    note ("A tag is longer than " + juce::String (VkStateXmlReader::maxTagBytes / 1024) + " KB");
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

    void note (const juce::String& why)
    {
        if (refusal.isEmpty())
            refusal = why + " (" + position() + ").";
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

    /** Expat hands over valid UTF-8 only; read with its length all the same. */
    static juce::String textOf (const char* utf8, size_t numBytes)
    {
        return juce::String::fromUTF8 (utf8, (int) numBytes);
    }

    /** The text since the last tag becomes a text element, unless it is blank. Text elements
        are bounded by the elements around them, so they count towards no limit. */
    void addText()
    {
        if (! open.empty() && text.find_first_not_of (" \t\r\n") != std::string::npos)
            open.back()->addChildElement (juce::XmlElement::createTextElement (textOf (text.data(), text.size())));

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
            return refuse ("Elements are nested more than " + juce::String (VkStateXmlReader::maxNestingDepth) + " deep");

        if (++numElements > VkStateXmlReader::maxElements)
            return refuse ("There are more than " + juce::String (VkStateXmlReader::maxElements) + " elements");

        if (count > VkStateXmlReader::maxAttributesPerElement)
            return refuse ("An element has more than " + juce::String (VkStateXmlReader::maxAttributesPerElement) + " attributes");

        if ((numAttributes += count) > VkStateXmlReader::maxAttributes)
            return refuse ("There are more than " + juce::String (VkStateXmlReader::maxAttributes) + " attributes");

        if (! ascii)
            return refuse ("A name of an element or attribute is not ASCII");

        auto element = std::make_unique<juce::XmlElement> (juce::String (name));

        for (int i = 0; i < count; ++i)
        {
            const auto* value = attributes[2 * i + 1];
            element->setAttribute (juce::Identifier (attributes[2 * i]), textOf (value, std::strlen (value)));
        }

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

/** The reason for a file that could not be opened or read. */
juce::String fileProblem (const char* what, int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ELOOP)
        return "The file was not found.";

    // The system's words, in the host's language when it has set one.
    const char* words = std::strerror (error);
    return juce::String ("The file cannot be ") + what + " ("
         + VkXmlText::fromUtf8 (words, std::strlen (words)).value_or ("error " + juce::String (error)) + ").";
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
        return failure ("The document is empty.");

    auto* bytes = static_cast<const Byte*> (data);

    // The text ends at the first zero byte; looking one byte past the limit is enough to know
    // whether it is too long.
    if (const auto* zero = std::memchr (bytes, 0, juce::jmin (numBytes, maxDocumentBytes + 1)))
        numBytes = (size_t) (static_cast<const Byte*> (zero) - bytes);

    if (numBytes > maxDocumentBytes)
        return failure ("The document is larger than " + describeSize (maxDocumentBytes) + ".");

    if (numBytes >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf)
    {
        bytes += 3;
        numBytes -= 3;
    }

    if (numBytes == 0)
        return failure ("The document is empty.");

    // Never part of UTF-8; expat would take them for the byte-order mark of UTF-16.
    if (bytes[0] == 0xfe || bytes[0] == 0xff)
        return failure ("The document is not UTF-8 text.");

    Result result;
    result.root = TreeBuilder().parse (withoutWhatXmlCannotCarry (bytes, numBytes), result.error);
    return result;
}

VkStateXmlReader::Result VkStateXmlReader::fromText (const juce::String& text)
{
    // The bytes the string holds (getNumBytesAsUTF8 counts those of the characters it reads).
    const auto numBytes = std::strlen (text.toRawUTF8());

    if (numBytes > maxDocumentBytes)
        return failure ("The document is larger than " + describeSize (maxDocumentBytes) + ".");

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

    // Opened without blocking and checked through the open descriptor, so a file swapped for a
    // pipe or a device after any earlier look can neither block nor feed endless data.
    const int fd = path.isEmpty() ? -1 : ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (fd < 0)
        return failure (fileProblem ("opened", path.isEmpty() ? ENOENT : errno));

    struct Closer { int fd; ~Closer() { ::close (fd); } } closer { fd };
    struct stat info {};

    if (::fstat (fd, &info) != 0)
        return failure (fileProblem ("read", errno));

    // Only regular files: opening a pipe blocks and a device such as /dev/zero never ends.
    if (! S_ISREG (info.st_mode))
        return failure ("The file cannot be read: it is not a regular file.");

    if (info.st_size <= 0)
        return failure ("The file is empty.");

    const auto tooLarge = "The file is larger than " + describeSize (maxDocumentBytes) + ".";

    if ((juce::uint64) info.st_size > maxDocumentBytes)
        return failure (tooLarge);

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

            return failure (fileProblem ("read", errno));
        }

        numRead += (size_t) n;
    }

    if (numRead > maxDocumentBytes)
        return failure (tooLarge);

    content.setSize (numRead);
    return fromUtf8 (content.getData(), content.getSize());
}
