/*
 * Gives the look tests their display, their recording canvas and their measurements. A global test
 * environment connects to the X server and starts the framework before the first test. A component
 * is then painted either by render, which yields pixels alone, or through a Canvas, whose
 * RecordingContext notes each fill and glyph before passing it on to the software renderer, so
 * that the operations and the pixels come from the same paint. The remaining helpers compare
 * colours and images, measure ink and paths, pump messages while a window settles, and set up
 * looks with the editor's colours.
 */
#include "LookBench.h"

#include <VkLookHelpers.h>

#include <cstdlib>
#include <string>

#include <X11/Xlib.h>

namespace juce
{
    // The framework's own single-message dispatch (its message loop is built from it); plug-ins
    // have no modal loops, so tests of asynchronous windows pump with it.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace LookBench
{
    namespace
    {
        // A bare virtual display has no window manager, so the window-manager atoms that the
        // framework only looks up (never creates) are missing, and its first top-level window
        // dies of a BadAtom error. Creating them first, and keeping this connection open so the
        // server does not reset, gives the framework what a desktop would.
        class WindowManagerAtoms
        {
        public:
            WindowManagerAtoms()
            {
                const char* name = std::getenv ("DISPLAY");
                if (name == nullptr || *name == 0)
                    return;

                display = XOpenDisplay (name);
                if (display == nullptr)
                    return;

                // False as the last argument makes the server create an atom that is missing; True
                // would only look it up.
                for (const auto* atomName : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE",
                                          "WM_STATE", "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                                          "_NET_WM_STATE_HIDDEN" })
                    XInternAtom (display, atomName, False);

                // Waits until the server has handled the requests, so the atoms are there for the
                // framework's separate connection.
                XSync (display, False);
            }

            bool connected() const noexcept { return display != nullptr; }

            ~WindowManagerAtoms()
            {
                if (display != nullptr)
                    XCloseDisplay (display);
            }

            // A copy would hold the same connection and close it a second time.
            WindowManagerAtoms (const WindowManagerAtoms&) = delete;
            WindowManagerAtoms& operator= (const WindowManagerAtoms&) = delete;

        private:
            Display* display = nullptr;
        };

        // Keeps the framework's message manager and desktop alive for the whole test run.
        class JuceEnvironment : public ::testing::Environment
        {
        public:
            // Without a display the framework's desktop would crash the first test that opens
            // a window; stop here instead and say why.
            void SetUp() override
            {
                const char* name = std::getenv ("DISPLAY");
                // Made before the framework starts, so that the atoms exist by the time it looks
                // them up.
                atoms = std::make_unique<WindowManagerAtoms>();

                if (! atoms->connected())
                    FAIL() << "these tests need an X display, and "
                           << (name == nullptr || *name == 0 ? std::string ("DISPLAY is not set")
                                                             : "display " + std::string (name) + " does not answer")
                           << ". Run them through ctest or scripts/test, which give them a virtual display, "
                              "or as scripts/with-display <test>.";

                // The framework leaves X error handling to the host when it is a plug-in, and
                // Xlib's default handler ends the process. Display tests share one server, so a
                // window of another test can vanish between the framework's query and its use
                // (BadWindow); a host ignores such errors, and so do the tests.
                XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

                juce_ = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
            }

            void TearDown() override
            {
                // The reverse of SetUp: the framework shuts down while the connection that holds
                // the atoms is still open.
                juce_.reset();
                atoms.reset();
            }

        private:
            std::unique_ptr<WindowManagerAtoms> atoms;
            std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce_;
        };

        // Registered during static initialisation, before the tests run. GoogleTest takes
        // ownership of the environment and deletes it, so nothing here may; the pointer exists
        // only to give the call a place at namespace scope.
        [[maybe_unused]] const auto* const environment
            = ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    }

    RecordingContext::RecordingContext (const juce::Image& image)
        : juce::LowLevelGraphicsSoftwareRenderer (image)
    {
    }

    // Copies the glyph operations in the order they were drawn; later painting does not change a
    // list already returned.
    std::vector<DrawOp> RecordingContext::glyphs() const
    {
        std::vector<DrawOp> result;
        for (const auto& op : ops)
            if (op.kind == DrawOp::Kind::glyph)
                result.push_back (op);
        return result;
    }

    // Everything but glyphs, so rectangles and paths come back together, in the order they were
    // drawn.
    std::vector<DrawOp> RecordingContext::fills() const
    {
        std::vector<DrawOp> result;
        for (const auto& op : ops)
            if (op.kind != DrawOp::Kind::glyph)
                result.push_back (op);
        return result;
    }

    // The fill is tracked here beside the renderer's own state, so it has to be saved and restored
    // in step with it. Red set, state saved, blue set, state restored: the next operation is
    // recorded as red, the colour the renderer really uses.
    void RecordingContext::saveState()
    {
        savedFills.push_back (currentFill);
        LowLevelGraphicsSoftwareRenderer::saveState();
    }

    void RecordingContext::restoreState()
    {
        // A restore without a matching save keeps the current fill instead of reading from an
        // empty stack.
        if (! savedFills.empty())
        {
            currentFill = savedFills.back();
            savedFills.pop_back();
        }
        LowLevelGraphicsSoftwareRenderer::restoreState();
    }

    void RecordingContext::setFill (const juce::FillType& fill)
    {
        currentFill = fill;
        LowLevelGraphicsSoftwareRenderer::setFill (fill);
    }

    void RecordingContext::setOpacity (float opacity)
    {
        // Replaces the alpha of the fill and does not multiply it: a colour of 0x80ff0000 at
        // opacity 1 is recorded as 0xffff0000.
        currentFill.setOpacity (opacity);
        LowLevelGraphicsSoftwareRenderer::setOpacity (opacity);
    }

    void RecordingContext::fillRect (const juce::Rectangle<int>& r, bool replaceExistingContents)
    {
        DrawOp op;
        op.kind = DrawOp::Kind::rect;
        op.fill = currentFill;
        // The bounds are those the caller passed, relative to the origin then in force. A child
        // component that fills its own area at (30, 10) in its parent is therefore recorded from
        // (0, 0), not from (30, 10).
        op.bounds = r.toFloat();
        ops.push_back (op);
        LowLevelGraphicsSoftwareRenderer::fillRect (r, replaceExistingContents);
    }

    void RecordingContext::fillRect (const juce::Rectangle<float>& r)
    {
        DrawOp op;
        op.kind = DrawOp::Kind::rect;
        op.fill = currentFill;
        op.bounds = r;
        ops.push_back (op);
        LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }

    void RecordingContext::fillRectList (const juce::RectangleList<float>& list)
    {
        // One operation for each rectangle, so a list of three counts as three fills and an empty
        // list leaves no trace.
        for (const auto& r : list)
        {
            DrawOp op;
            op.kind = DrawOp::Kind::rect;
            op.fill = currentFill;
            op.bounds = r;
            ops.push_back (op);
        }
        LowLevelGraphicsSoftwareRenderer::fillRectList (list);
    }

    void RecordingContext::fillPath (const juce::Path& path, const juce::AffineTransform& transform)
    {
        DrawOp op;
        op.kind = DrawOp::Kind::path;
        op.fill = currentFill;
        op.path = path;
        // The recorded copy carries the transform, and the bounds are taken after it: under a
        // scale of 2 the point (3, 4) is recorded as (6, 8). The renderer still gets the original
        // path with its transform, or the scale would apply twice.
        op.path.applyTransform (transform);
        op.bounds = op.path.getBounds();
        ops.push_back (op);
        LowLevelGraphicsSoftwareRenderer::fillPath (path, transform);
    }

    void RecordingContext::drawGlyph (int glyphNumber, const juce::AffineTransform& transform)
    {
        DrawOp op;
        op.kind = DrawOp::Kind::glyph;
        op.fill = currentFill;
        op.font = getFont();
        // Keeps only the translation, which is the glyph's place on its baseline; a scale or
        // rotation in the transform is not recorded.
        op.origin = { transform.getTranslationX(), transform.getTranslationY() };
        op.glyphNumber = glyphNumber;
        ops.push_back (op);
        LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, transform);
    }

    // The context draws into the image and g draws through the context, so each needs the one
    // before it. An image cannot have a zero side, so a component of 0 x 20 gets a canvas of 1 x
    // 20.
    Canvas::Canvas (int width, int height, juce::Colour background)
        : image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true),
          context (image),
          g (context)
    {
        // The background goes in through a separate Graphics, past the recording context, so it
        // shows in the pixels but never counts as a fill of the component. A transparent one needs
        // no painting, as the image starts out cleared.
        if (! background.isTransparent())
        {
            juce::Graphics plain (image);
            plain.fillAll (background);
        }
    }

    juce::Image render (juce::Component& component, juce::Colour background)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()),
                           juce::jmax (1, component.getHeight()), true);
        juce::Graphics g (image);
        g.fillAll (background);
        component.paintEntireComponent (g, true);
        return image;
    }

    ::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance)
    {
        // Each channel is judged by itself and the limit is included: with a tolerance of 2, 0x80
        // against 0x82 passes and against 0x83 fails, however well the other channels agree.
        const auto near = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };

        if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
             && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << "colour 0x" << actual.toString() << " is not within "
                                             << tolerance << " of 0x" << expected.toString();
    }

    ::testing::AssertionResult imagesEqual (const juce::Image& a, const juce::Image& b)
    {
        // Checked first because the loop below takes its range from the first image alone.
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
            return ::testing::AssertionFailure() << "sizes differ";

        // Goes row by row and stops at the first difference, so the message names the topmost
        // differing pixel, and the leftmost in that row.
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs: 0x"
                                                         << a.getPixelAt (x, y).toString() << " vs 0x"
                                                         << b.getPixelAt (x, y).toString();
        return ::testing::AssertionSuccess();
    }

    juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Colour background, juce::Rectangle<int> area)
    {
        // An empty area stands for the whole image. One that lies wholly outside the image is not
        // empty here, but becomes so in the intersection, and the result is then an empty
        // rectangle.
        if (area.isEmpty())
            area = image.getBounds();

        area = area.getIntersection (image.getBounds());
        // The edges start inside out so that the first ink pixel sets all four. In a 10 x 10 image
        // left starts at 10 and right at -1; ink at (3, 2) and (6, 4) moves them to 3 and 6, top
        // and bottom to 2 and 4, and the result is x 3, y 2, width 4, height 3.
        int left = area.getRight(), top = area.getBottom(), right = area.getX() - 1, bottom = area.getY() - 1;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y) != background)
                {
                    left = juce::jmin (left, x);
                    right = juce::jmax (right, x);
                    top = juce::jmin (top, y);
                    bottom = juce::jmax (bottom, y);
                }

        // A single ink pixel already makes left and right equal, so this holds only when none was
        // found; top and bottom need no test of their own.
        if (right < left)
            return {};

        return { left, top, right - left + 1, bottom - top + 1 };
    }

    // Adds up coverage instead of counting pixels, so antialiased edges count in part: four pixels
    // at alpha 0x80 give about 2. Colour plays no role, so the image needs a transparent
    // background; on an opaque one the result is just the number of pixels in the region.
    float inkArea (const juce::Image& image, juce::Rectangle<int> region)
    {
        region = region.getIntersection (image.getBounds());
        float area = 0.0f;

        for (int y = region.getY(); y < region.getBottom(); ++y)
            for (int x = region.getX(); x < region.getRight(); ++x)
                area += image.getPixelAt (x, y).getFloatAlpha();

        return area;
    }

    // Lists where each segment ends and leaves out the control points of curves, which need not
    // lie on the outline. The end is the second point of a quadratic and the third of a cubic.
    // Closing a subpath adds nothing, since it returns to a point already listed.
    std::vector<juce::Point<float>> pathPoints (const juce::Path& path)
    {
        std::vector<juce::Point<float>> points;
        juce::Path::Iterator it (path);

        while (it.next())
        {
            switch (it.elementType)
            {
                case juce::Path::Iterator::startNewSubPath:
                case juce::Path::Iterator::lineTo:
                    points.emplace_back (it.x1, it.y1);
                    break;
                case juce::Path::Iterator::quadraticTo:
                    points.emplace_back (it.x2, it.y2);
                    break;
                case juce::Path::Iterator::cubicTo:
                    points.emplace_back (it.x3, it.y3);
                    break;
                case juce::Path::Iterator::closePath:
                default:
                    break;
            }
        }
        return points;
    }

    bool hasPointNear (const juce::Path& path, juce::Point<float> point, float tolerance)
    {
        // The tolerance holds for each axis, so it spans a square: with 1, the point (10.9, 10.9)
        // is near (10, 10) although it is about 1.27 away.
        for (const auto& p : pathPoints (path))
            if (std::abs (p.x - point.x) <= tolerance && std::abs (p.y - point.y) <= tolerance)
                return true;
        return false;
    }

    // Tests the condition before anything else, so one that already holds returns true without
    // dispatching a message. After that it is tested again after each message or pause. The time
    // limit is checked only between messages, so a slow handler can overrun it.
    bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMs)
    {
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            // With true the call returns at once when the queue is empty. The short sleep then
            // gives the display and other threads time to produce something, instead of keeping a
            // core busy.
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }
        return true;
    }

    // Ties the install and release calls to a scope, so a test that returns early on a failed
    // assertion still releases the look. The look is not copied and has to outlive this object.
    ScopedDefaultLook::ScopedDefaultLook (juce::LookAndFeel& l) : look (l)
    {
        VkLookHelpers::installDefaultLook (look);
    }

    ScopedDefaultLook::~ScopedDefaultLook()
    {
        VkLookHelpers::releaseDefaultLook (look);
    }
}

namespace LookBench
{
    void applyEditorMenuColours (juce::LookAndFeel& look)
    {
        // Colours are written alpha first: 0xee is 238 of 255, so the menu background lets about 7
        // percent of what lies behind it through.
        look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xeea3d6cc));
        look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xd0121212));
        look.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xcc698a83));
        look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xd0121212));
        look.setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xff121212));
    }

    void applyEditorDefaultColours (juce::LookAndFeel& look)
    {
        look.setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0x90006a6c));
        look.setColour (juce::AlertWindow::textColourId, juce::Colour (0xbbffffff));
        // An alpha of 0x00 makes both button colours, and the text colour of the on state below,
        // fully transparent: a look that uses them unchanged shows nothing there. The off text at
        // 0xbb is about 73 percent opaque.
        look.setColour (juce::TextButton::buttonColourId, juce::Colour (0x0035e3c3));
        look.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x0035e3c3));
        look.setColour (juce::TextButton::textColourOffId, juce::Colour (0xbbffffff));
        look.setColour (juce::TextButton::textColourOnId, juce::Colour (0x00e9fcf8));
    }
}
