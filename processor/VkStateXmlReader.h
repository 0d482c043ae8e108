#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

/** Turns XML that comes from outside the plug-in (preset files, the text of a host chunk, the
    settings file) into an element, or into a clear failure.

    The framework's parser follows external DTD references, expands entities without limit,
    recurses once per nesting level and can loop on a processing instruction inside an element.
    So before anything reaches it, the bytes are checked: at most maxDocumentBytes, valid UTF-8,
    and a plain well-formed document (an optional XML declaration, comments and processing
    instructions around one root element with quoted attributes, character data, comments,
    CDATA and the predefined or numeric character references inside it) nested at most
    maxNestingDepth deep. A DOCTYPE or ENTITY declaration is refused, so the parser never
    opens another file. Only then is the text parsed, from memory. */
class VkStateXmlReader
{
public:
    /** Documents of this plug-in are a few kilobytes; anything beyond this is refused unread. */
    static constexpr size_t maxDocumentBytes = 4u * 1024u * 1024u;

    /** Documents of this plug-in nest three deep. */
    static constexpr int maxNestingDepth = 32;

    struct Result
    {
        std::unique_ptr<juce::XmlElement> root;   ///< the document's root; null on failure
        juce::String error;                       ///< why it failed; empty on success

        bool succeeded() const noexcept { return root != nullptr; }
    };

    /** Reads a regular file of at most maxDocumentBytes. Devices, pipes and folders are refused
        without being opened for reading. A UTF-8 byte-order mark is skipped. */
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
