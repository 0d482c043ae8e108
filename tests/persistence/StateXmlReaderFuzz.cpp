// libFuzzer target: arbitrary bytes through the reader and the number sanitiser. Whatever is
// accepted must give finite, in-range values, convert to a value tree, and be accepted again
// with the same elements and attributes once the framework has written it out. The same bytes
// as text that the plug-in writes into a document must read back as written.

#include "VkStateValueSanitiser.h"
#include "VkStateXmlReader.h"
#include "VkXmlText.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
void check (bool condition)
{
    if (! condition)
        std::abort();
}

void checkAttributes (const juce::XmlElement& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        const auto name = element.getAttributeName (i);

        if (const auto value = VkStateValueSanitiser::finiteAttribute (element, name))
            check (std::isfinite (*value));

        const auto normalised = VkStateValueSanitiser::normalisedAttribute (element, name);
        check (normalised >= 0.0f && normalised <= 1.0f);
    }

    for (auto* child : element.getChildIterator())
        checkAttributes (*child);
}
bool sameElementsAndAttributes (const juce::XmlElement& a, const juce::XmlElement& b)
{
    if (a.getTagName() != b.getTagName() || a.getNumAttributes() != b.getNumAttributes())
        return false;

    for (int i = 0; i < a.getNumAttributes(); ++i)
        if (a.getAttributeName (i) != b.getAttributeName (i) || a.getAttributeValue (i) != b.getAttributeValue (i))
            return false;

    auto* childA = a.getFirstChildElement();
    auto* childB = b.getFirstChildElement();

    for (;;)
    {
        while (childA != nullptr && childA->isTextElement())
            childA = childA->getNextElement();

        while (childB != nullptr && childB->isTextElement())
            childB = childB->getNextElement();

        if (childA == nullptr || childB == nullptr)
            return childA == childB;

        if (! sameElementsAndAttributes (*childA, *childB))
            return false;

        childA = childA->getNextElement();
        childB = childB->getNextElement();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto result = VkStateXmlReader::fromUtf8 (data, size);
    check (result.succeeded() == result.error.isEmpty());

    if (result.succeeded())
    {
        checkAttributes (*result.root);

        const auto tree = juce::ValueTree::fromXml (*result.root);
        check (tree.isValid());

        for (int i = 0; i < tree.getNumProperties(); ++i)
            if (const auto value = VkStateValueSanitiser::finiteValue (tree[tree.getPropertyName (i)]))
                check (std::isfinite (*value));

        // A preset that loads and is saved again must load again, with the same elements and
        // attributes (text nodes may merge or have their line ends normalised on the way). Only
        // a tag may come back over the length limit: the framework writes a '"' as "&quot;" and
        // each character beyond ASCII as a reference.
        const auto again = VkStateXmlReader::fromText (result.root->toString());
        check (again.succeeded() || again.error.startsWith ("A tag is longer than"));

        if (again.succeeded())
            check (sameElementsAndAttributes (*again.root, *result.root));
    }

    // The bytes as a juce::String may hold them (a file name's), written as the plug-in writes
    // text into a document: read back exactly, and written the same again.
    {
        // (The framework reads the first byte even of an empty range.)
        const auto* text = reinterpret_cast<const char*> (data);
        const auto* end = text + ::strnlen (text, size);
        const auto carried = VkXmlText::carriable (end > text ? juce::String (juce::CharPointer_UTF8 (text), juce::CharPointer_UTF8 (end))
                                                              : juce::String());
        check (VkXmlText::isValidUtf8 (carried.toRawUTF8(), std::strlen (carried.toRawUTF8())));
        check (VkXmlText::carriable (carried) == carried);

        juce::XmlElement element ("ZIRUROVUZAVE");
        element.setAttribute ("presetName", carried);
        const auto read = VkStateXmlReader::fromText (element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()));
        check (read.succeeded() && read.root->getStringAttribute ("presetName") == carried);
    }

    if (juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (data), (int) size))
        if (const auto number = VkStateValueSanitiser::parseFinite (juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) size)))
            check (std::isfinite (*number));

    return 0;
}
