/*
 * Shows a component in a window of its own, steers the mouse and the focus to it, and reads back
 * what it painted, as recorded operations or as pixels. The window lasts as long as its OnDesktop,
 * and pointerOver works through that window's peer. The display answers in its own time, so
 * opening the window, moving the pointer and taking the focus each pump messages until the
 * component's own state agrees or a time limit passes.
 */
#include "ButtonBench.h"

namespace ButtonBench
{
    OnDesktop::OnDesktop (juce::Component& c) : component (c)
    {
        component.setTopLeftPosition (40, 40);
        component.addToDesktop (0);
        component.setVisible (true);
        // The result is dropped: after two seconds construction ends even if the component is not
        // showing yet.
        LookBench::pumpMessagesUntil ([this] { return component.isShowing(); }, 2000);
    }

    OnDesktop::~OnDesktop()
    {
        // The pointer has to leave while the window still exists, because pointerOver returns at
        // once without a peer.
        pointerOver (false);
        component.removeFromDesktop();
    }

    void OnDesktop::pointerOver (bool over)
    {
        auto* peer = component.getPeer();

        if (peer == nullptr)
            return;

        // The framework asks the display where its pointer is, so the display's pointer moves too;
        // the event then tells the framework at once instead of when the display reports it.
        const auto position = over ? component.getLocalBounds().getCentre()
                                   : juce::Point<int> (component.getWidth() + 400, component.getHeight() + 400);

        // The display takes screen coordinates, the event below takes window ones. At scale 1 a
        // 100 x 30 component at (40, 40) has its centre at (90, 55) on the screen and (50, 15) in
        // the window.
        juce::Desktop::setMousePosition (component.localPointToGlobal (position));
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                peer->globalToLocal (component.localPointToGlobal (position.toFloat())),
                                juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
        LookBench::pumpMessagesUntil ([this, over] { return component.isMouseOver() == over; }, 2000);
    }

    bool OnDesktop::grabFocus()
    {
        component.setWantsKeyboardFocus (true);

        return LookBench::pumpMessagesUntil ([this]
        {
            // Asked again on each pass while the focus is missing, since a request made before the
            // window is ready can be lost.
            if (! component.hasKeyboardFocus (false))
                component.grabKeyboardFocus();

            return component.hasKeyboardFocus (false);
        }, 3000);
    }

    std::unique_ptr<LookBench::Canvas> paintRecorded (juce::Component& component, juce::Colour background)
    {
        auto canvas = std::make_unique<LookBench::Canvas> (component.getWidth(), component.getHeight(), background);
        component.paintEntireComponent (canvas->g, true);
        return canvas;
    }

    void setButtonColours (juce::Button& button, juce::uint32 buttonOn, juce::uint32 buttonOff,
                           juce::uint32 textOn, juce::uint32 textOff)
    {
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (buttonOn));
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (buttonOff));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (textOff));
    }

    std::vector<LookBench::DrawOp> fillsOfColour (const LookBench::Canvas& canvas, juce::Colour colour)
    {
        std::vector<LookBench::DrawOp> result;
        // Gradient and image fills are dropped first; the rest must match the colour exactly,
        // alpha included.
        for (const auto& op : canvas.context.fills())
            if (op.fill.isColour() && op.colour() == colour)
                result.push_back (op);
        return result;
    }

    juce::Colour pixelInside (const juce::Image& image, juce::Rectangle<int> area)
    {
        const auto centre = area.getCentre();
        return image.getPixelAt (centre.x, centre.y);
    }
}
