#pragma once

// Hostile documents under the size cap that once froze the thread reading them: the framework
// interns every attribute name in a global pool, at a cost that grows with the square of their
// number, and builds every element.

#include <cstdio>
#include <string>

namespace vktest
{
    /** One root element with count distinct attribute names (230,000 make 3.7 MB). */
    inline std::string documentWithDistinctAttributes (int count)
    {
        std::string text = "<ZIRUROVUZAVE";
        char attribute[32];

        for (int i = 0; i < count; ++i)
        {
            std::snprintf (attribute, sizeof (attribute), " attr%06d=\"10\"", i);
            text += attribute;
        }

        return text + "/>";
    }

    /** One root element with count empty children. */
    inline std::string documentWithEmptyChildren (int count)
    {
        std::string text = "<ZIRUROVUZAVE>";

        for (int i = 0; i < count; ++i)
            text += "<a/>";

        return text + "</ZIRUROVUZAVE>";
    }
}
