/*
 * Draws a button whose text is a code rather than a caption: the text is parsed to an integer and
 * the integer picks a pattern of bars. The plate is painted by the background call, and the bars
 * go over it in the text call. Bar sizes are recomputed from the button's size at each paint.
 */
#include "VkCLAF_StepBehaveButton.h"

#include "VkLookDrawing.h"
#include "VkLookMath.h"

#include <limits>

VkCLAF_StepBehaveButton::~VkCLAF_StepBehaveButton() = default;

namespace
{
    // The text's integer value: leading white space, an optional sign ("+" or "-"), the decimal
    // digits up to the first other character; 0 without digits. Like juce::String::getIntValue,
    // which takes no "+", but saturating where that wraps: "4294967297" must not pass for 1.
    int integerValueOf (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();
        const bool negative = *p == '-';

        if (negative || *p == '+')
            ++p;

        // One more than the largest int, which is the magnitude of the smallest one, so a negative
        // number can still reach that end of the range.
        constexpr long long limit = static_cast<long long> (std::numeric_limits<int>::max()) + 1;
        long long magnitude = 0;

        // Capping after every digit keeps the next multiplication far inside long long, however
        // long the text is. "4294967297" stops at 2147483648 and is returned as 2147483647, which
        // picks no glyph. The terminating null is not a digit and ends the loop.
        for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
            magnitude = juce::jmin (limit, magnitude * 10 + static_cast<long long> (c - '0'));

        const auto value = negative ? -magnitude : magnitude;
        return static_cast<int> (juce::jlimit (static_cast<long long> (std::numeric_limits<int>::min()),
                                               static_cast<long long> (std::numeric_limits<int>::max()), value));
    }
}

void VkCLAF_StepBehaveButton::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                    const juce::Colour& backgroundColour,
                                                    bool isMouseOverButton, bool isButtonDown)
{
    VkLookDrawing::drawFlatBody (g, button, backgroundColour, isMouseOverButton, isButtonDown);
}

void VkCLAF_StepBehaveButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    using VkLookMath::truncProduct;

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));

    // Sizes of this button, products in single precision, halves truncated.
    const int w = button.getWidth();
    const int h = button.getHeight();
    const int barHeight = truncProduct (h, 0.28f);
    // Centres the bars vertically: a height of 30 gives bars 8 high starting at 11.
    const int top = h / 2 - barHeight / 2;

    const auto bar = [&g, top, barHeight] (int x, int width) { g.fillRect (juce::Rectangle<int> (x, top, width, barHeight)); };

    switch (integerValueOf (button.getButtonText()))
    {
        case 1:
        {
            const int width = truncProduct (w, 0.75f);
            bar (w / 2 - width / 2, width);
            break;
        }

        case 2:
        {
            // At a width of 60 the bars are 11 wide with gaps of 7, and start at 7, 25 and 43. The
            // outer two are placed from the middle one, so the spacing stays equal after
            // truncation.
            const int width = truncProduct (w, 0.192f);
            const int gap = truncProduct (w, 0.12f);
            const int middle = w / 2 - width / 2;
            bar (middle, width);
            bar (middle - width - gap, width);
            bar (middle + width + gap, width);
            break;
        }

        case 3:
            // At a width of 50 the bar runs from 7 to 17.
            bar (truncProduct (w, 0.15f), truncProduct (w, 0.21f));
            break;

        default:
            break;
    }
}
