#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

/** Turns XML that comes from outside the plug-in (preset files, the text of a host chunk, the
    settings file) into an element, or into a clear failure.

    The bytes are parsed by expat, which loads no external entity and limits entity expansion,
    and the element tree is built from its callbacks: the framework's own parser, which follows
    external DTD references and expands entities without limit, never sees them. On top of
    expat: at most maxDocumentBytes of UTF-8 (a byte-order mark is skipped, other encodings are
    refused), no DOCTYPE, ASCII names, no processing instruction inside an element, and limits
    on nesting, tag length and the number of elements and attributes that the plug-in's own
    documents never come near. They are checked before a name reaches the framework, which
    keeps every attribute name in a global pool; a hostile document is refused in
    milliseconds.

    Characters that XML 1.0 cannot carry (VkXmlText::canCarry), raw or as character references,
    are dropped when read, so documents that earlier versions wrote with them still load.

    A failure's reason is a sentence for the user: our own refusals say what was refused, and
    where expat refused the text its own words say what and where (line and column). Only a
    preset that does not load shows it; a host's restore and the settings file have nobody to
    tell, and keep what they had. */
class VkStateXmlReader
{
public:
    /** Documents of this plug-in are a few kilobytes; anything beyond this is refused unread. */
    static constexpr size_t maxDocumentBytes = 4u * 1024u * 1024u;

    /** Documents of this plug-in nest three deep. */
    static constexpr int maxNestingDepth = 32;

    /** The state document's root carries about 60 attributes, each snapshot 29. */
    static constexpr int maxAttributesPerElement = 256;

    /** The state document has about 400 attributes in all. */
    static constexpr int maxAttributes = 4096;

    /** Elements in all: the state document has 14. */
    static constexpr int maxElements = 1024;

    /** The longest tag, from '<' to '>': the state document's root takes a few kilobytes. */
    static constexpr size_t maxTagBytes = 64u * 1024u;

    struct Result
    {
        std::unique_ptr<juce::XmlElement> root;   ///< the document's root; null on failure
        juce::String error;                       ///< why it failed; empty on success

        bool succeeded() const noexcept { return root != nullptr; }
    };

    /** Reads a regular file of at most maxDocumentBytes. Devices, pipes and folders are refused
        without being opened for reading. A UTF-8 byte-order mark is skipped. The reason of a
        failure does not name the file. */
    static Result fromFile (const juce::File& file);

    /** Whether the path names an existing regular file (after following links): not a folder,
        device, pipe or socket. */
    static bool isRegularFile (const juce::File& file);

    /** Parses UTF-8 bytes, as found in a host chunk. The text ends at the first zero byte or at
        numBytes, whichever comes first. */
    static Result fromUtf8 (const void* data, size_t numBytes);

    /** Parses text that is already in memory. */
    static Result fromText (const juce::String& text);

private:
    static Result failure (const juce::String& message);
};
