#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

// A link of the main menu: the framework's URL link button, whose click hands its URL to an
// opener instead of launching it itself (the framework's launch goes through a shell, and tests
// must never start a browser). Without an opener a click does nothing.
class VkLinkButton : public juce::HyperlinkButton
{
public:
    using Opener = std::function<void (const juce::URL&)>;

    // The URL is given at construction: the framework's URL assignment (setURL) copies an empty
    // block with memcpy from a null pointer, which UBSan stops.
    explicit VkLinkButton (const juce::URL& linkUrl) : juce::HyperlinkButton ({}, linkUrl) {}

    void setOpener (Opener newOpener) { opener = std::move (newOpener); }

protected:
    void clicked() override
    {
        if (opener != nullptr && getURL().isWellFormed())
            opener (getURL());
    }

private:
    Opener opener;
};
