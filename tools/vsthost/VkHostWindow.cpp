#include "VkHostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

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
        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                  "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom (d, name, False);
    }
}

VkHostWindow::~VkHostWindow()
{
    close();
}

bool VkHostWindow::connect (std::string& error)
{
    if (display != nullptr)
        return true;

    auto* d = XOpenDisplay (nullptr);

    if (d == nullptr)
    {
        error = "no X display (is DISPLAY set?)";
        return false;
    }

    display = d;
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

    if (window != 0)
        XDestroyWindow (d, window);

    const int screen = DefaultScreen (d);
    window = XCreateSimpleWindow (d, RootWindow (d, screen), 0, 0, (unsigned) width, (unsigned) height, 0,
                                  BlackPixel (d, screen), BlackPixel (d, screen));
    XStoreName (d, window, title.c_str());
    XSelectInput (d, window, StructureNotifyMask | SubstructureNotifyMask);
    XMapWindow (d, window);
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
    if (display == nullptr || width <= 0 || height <= 0)
        return;

    XResizeWindow (asDisplay (display), window, (unsigned) width, (unsigned) height);
    XSync (asDisplay (display), False);
}

void VkHostWindow::processEvents()
{
    if (display == nullptr)
        return;

    auto* d = asDisplay (display);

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

    if (XQueryTree (d, window, &root, &parent, &list, &count) == 0)
        return result;

    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes attributes {};

        if (XGetWindowAttributes (d, list[i], &attributes) != 0)
            result.push_back ({ list[i], attributes.width, attributes.height, attributes.map_state == IsViewable });
    }

    if (list != nullptr)
        XFree (list);

    return result;
}
