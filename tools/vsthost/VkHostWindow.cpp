/*
 * Gives a plug-in's editor an X11 window to live in and plays the user towards it. Connecting
 * prepares the display, opening maps the window whose id the plug-in takes as its parent, and from
 * then on the plug-in's window is found as the first child the server lists. Clicking, taking a
 * snapshot and resizing the editor therefore fail until the plug-in has put a window in. One
 * display connection and one window id are shared by all methods, and closing resets both, so the
 * object can connect again.
 */
#include "VkHostWindow.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <fstream>

namespace
{
    Display* asDisplay (void* d)  { return static_cast<Display*> (d); }

    // Hosts install their own X error handler: Xlib's default one ends the process, the plug-in's
    // connection included, over an error that a window which vanished a moment ago can cause.
    int reportXError (Display* d, XErrorEvent* event)
    {
        char text[256] = {};
        XGetErrorText (d, event->error_code, text, (int) sizeof (text));
        std::fprintf (stderr, "vk-vsthost: X error ignored: %s (request %d)\n", text, (int) event->request_code);
        return 0;
    }

    // A desktop's window manager creates these atoms; a bare virtual display has none, and a
    // framework plug-in only looks them up (never creates them) before using them.
    void internWindowManagerAtoms (Display* d)
    {
        // Atoms belong to the server and not to a connection, so the plug-in finds these through
        // its own connection. False asks for an atom to be created when it is missing.
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom (d, name, False);
    }

    bool hasTestExtension (Display* d)
    {
        // The query wants places for all four numbers, though only its yes or no is used.
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        return XTestQueryExtension (d, &eventBase, &errorBase, &major, &minor) != 0;
    }

    // One key down and up, with shift held when the symbol needs it.
    bool tapKey (Display* d, KeySym symbol)
    {
        // An unknown key name arrives here as NoSymbol, and a symbol that is on no key gives code
        // 0; both are refused before any event is sent.
        const auto code = XKeysymToKeycode (d, symbol);

        if (symbol == NoSymbol || code == 0)
            return false;

        // Level 0 of a key is its plain symbol and level 1 the shifted one. On a usual layout 'A'
        // shares the key of 'a': level 0 gives 'a', level 1 gives 'A', so shift is held; for 'a'
        // level 0 matches and it is not.
        const bool shifted = XkbKeycodeToKeysym (d, code, 0, 0) != symbol && XkbKeycodeToKeysym (d, code, 0, 1) == symbol;
        const auto shift = XKeysymToKeycode (d, XK_Shift_L);

        if (shifted)
            XTestFakeKeyEvent (d, shift, True, CurrentTime);

        XTestFakeKeyEvent (d, code, True, CurrentTime);
        XTestFakeKeyEvent (d, code, False, CurrentTime);

        // The server keeps a faked key down until it is told otherwise, so shift has to be let go
        // or it would alter the keys that follow.
        if (shifted)
            XTestFakeKeyEvent (d, shift, False, CurrentTime);

        XSync (d, False);
        return true;
    }
}

VkHostWindow::~VkHostWindow()
{
    close();
}

bool VkHostWindow::connect (std::string& error)
{
    // Connecting twice is harmless: the handler and the atoms are set up once per connection.
    if (display != nullptr)
        return true;

    auto* d = XOpenDisplay (nullptr);

    if (d == nullptr)
    {
        error = "no X display (is DISPLAY set?)";
        return false;
    }

    display = d;
    // The handler holds for the whole process, not for this connection alone, and stays in place
    // after close() until something replaces it.
    XSetErrorHandler (reportXError);
    internWindowManagerAtoms (d);
    XSync (d, False);
    return true;
}

bool VkHostWindow::open (int width, int height, const std::string& title, std::string& error)
{
    if (! connect (error))
        return false;

    auto* d = asDisplay (display);

    // A second open() replaces the window. The server destroys the windows inside it too, so an
    // editor that still lives there loses its own.
    if (window != 0)
        XDestroyWindow (d, window);

    const int screen = DefaultScreen (d);
    window = XCreateSimpleWindow (d, RootWindow (d, screen), 0, 0, (unsigned) width, (unsigned) height, 0,
                                  BlackPixel (d, screen), BlackPixel (d, screen));
    XStoreName (d, window, title.c_str());
    XSelectInput (d, window, StructureNotifyMask | SubstructureNotifyMask);
    XMapWindow (d, window);
    // The plug-in uses the window id through another connection, and the server keeps no order
    // between two connections, so the window must exist there before the id is handed out.
    XSync (d, False);
    return true;
}

void VkHostWindow::close()
{
    if (display == nullptr)
        return;

    if (window != 0)
        XDestroyWindow (asDisplay (display), window);

    XCloseDisplay (asDisplay (display));
    display = nullptr;
    window = 0;
}

void VkHostWindow::resize (int width, int height)
{
    // X refuses a width or height of zero, and a negative one would turn into a huge unsigned
    // size.
    if (display == nullptr || width <= 0 || height <= 0)
        return;

    XResizeWindow (asDisplay (display), window, (unsigned) width, (unsigned) height);
    XSync (asDisplay (display), False);
}

bool VkHostWindow::resizePluginWindow (int width, int height)
{
    const auto windows = children();

    // children() is also empty without a connection, so this check covers a null display as well.
    if (windows.empty() || width <= 0 || height <= 0)
        return false;

    XResizeWindow (asDisplay (display), windows.front().id, (unsigned) width, (unsigned) height);
    XSync (asDisplay (display), False);
    return true;
}

void VkHostWindow::processEvents()
{
    if (display == nullptr)
        return;

    auto* d = asDisplay (display);

    // XNextEvent blocks on an empty queue, hence the XPending test before each call. The events
    // are dropped; reading them keeps the queue from growing.
    while (XPending (d) > 0)
    {
        XEvent event;
        XNextEvent (d, &event);
    }
}

std::vector<VkHostWindow::Child> VkHostWindow::children()
{
    std::vector<Child> result;

    if (display == nullptr)
        return result;

    auto* d = asDisplay (display);
    XSync (d, False);

    Window root = 0, parent = 0;
    Window* list = nullptr;
    unsigned count = 0;

    // The server lists children from the bottom of the stacking order to the top, so front() is
    // the lowest one when there are several.
    if (XQueryTree (d, window, &root, &parent, &list, &count) == 0)
        return result;

    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes attributes {};

        // A window may vanish between the listing and this query; it is then left out. IsViewable
        // asks that all its ancestors are mapped too, so a mapped child of an unmapped window
        // counts as not mapped.
        if (XGetWindowAttributes (d, list[i], &attributes) != 0)
            result.push_back ({ list[i], attributes.width, attributes.height, attributes.map_state == IsViewable });
    }

    if (list != nullptr)
        XFree (list);

    return result;
}

bool VkHostWindow::click (int x, int y)
{
    const auto windows = children();

    if (windows.empty() || ! hasTestExtension (asDisplay (display)))
        return false;

    auto* d = asDisplay (display);
    int rootX = 0, rootY = 0;
    Window child = 0;
    // Faked motion takes positions on the screen. With the plug-in's window at (100, 50), the
    // point (10, 20) becomes (110, 70).
    XTranslateCoordinates (d, windows.front().id, DefaultRootWindow (d), x, y, &rootX, &rootY, &child);

    XTestFakeMotionEvent (d, DefaultScreen (d), rootX, rootY, CurrentTime);
    XSync (d, False);
    // A button event goes to the window under the pointer, so the pointer has to be there first;
    // the release follows at once so that the button does not stay down.
    XTestFakeButtonEvent (d, 1, True, CurrentTime);
    XTestFakeButtonEvent (d, 1, False, CurrentTime);
    XSync (d, False);
    return true;
}

bool VkHostWindow::pressKey (const std::string& keyName)
{
    // The key goes to whichever window has the keyboard focus, which nothing here sets.
    return display != nullptr && hasTestExtension (asDisplay (display))
           && tapKey (asDisplay (display), XStringToKeysym (keyName.c_str()));
}

bool VkHostWindow::typeText (const std::string& text)
{
    if (display == nullptr || ! hasTestExtension (asDisplay (display)))
        return false;

    // Typing stops at the first character that cannot be typed; those before it have already been
    // sent.
    for (const char c : text)
    {
        // Printable ASCII characters are their own key symbols.
        if (c < 0x20 || c > 0x7e || ! tapKey (asDisplay (display), (KeySym) c))
            return false;
    }

    return true;
}

bool VkHostWindow::snapshot (const std::string& file)
{
    const auto windows = children();

    if (windows.empty())
        return false;

    auto* d = asDisplay (display);
    const auto& shown = windows.front();
    // The server refuses this for a window that is not viewable, and the result is then null.
    auto* image = XGetImage (d, shown.id, 0, 0, (unsigned) shown.width, (unsigned) shown.height, AllPlanes, ZPixmap);

    if (image == nullptr)
        return false;

    // The channel masks of a true-colour image, each scaled to a byte.
    const auto channel = [] (unsigned long pixel, unsigned long mask)
    {
        // Shifting the mask down to its lowest set bit leaves the channel's largest value in it. A
        // red mask of 0xf800 becomes 0x1f with a shift of 11, so 31 maps to 255 and 16 to 16 * 255
        // / 31 = 131.
        int shift = 0;

        while (mask != 0 && (mask & 1) == 0)
        {
            mask >>= 1;
            ++shift;
        }

        return (unsigned char) (mask == 0 ? 0 : ((pixel >> shift) & mask) * 255 / mask);
    };

    std::ofstream out (file, std::ios::binary);
    out << "P6\n" << shown.width << " " << shown.height << "\n255\n";

    for (int y = 0; y < shown.height; ++y)
    {
        for (int x = 0; x < shown.width; ++x)
        {
            const auto pixel = XGetPixel (image, x, y);
            const unsigned char rgb[3] = { channel (pixel, image->red_mask), channel (pixel, image->green_mask),
                                           channel (pixel, image->blue_mask) };
            out.write (reinterpret_cast<const char*> (rgb), 3);
        }
    }

    // Frees the pixel data along with the image.
    XDestroyImage (image);
    return (bool) out;
}

int VkHostWindow::otherTopLevelWindows()
{
    if (display == nullptr)
        return 0;

    auto* d = asDisplay (display);
    XSync (d, False);

    Window root = 0, parent = 0;
    Window* list = nullptr;
    unsigned count = 0;

    if (XQueryTree (d, DefaultRootWindow (d), &root, &parent, &list, &count) == 0)
        return 0;

    int shown = 0;

    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes attributes {};

        // Top-level windows are the root's direct children. Hidden ones are passed over, as
        // programs often keep such helper windows.
        if (list[i] != window && XGetWindowAttributes (d, list[i], &attributes) != 0 && attributes.map_state == IsViewable)
            ++shown;
    }

    if (list != nullptr)
        XFree (list);

    return shown;
}
