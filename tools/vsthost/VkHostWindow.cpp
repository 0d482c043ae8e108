#include "VkHostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
    Display* asDisplay (void* d)  { return static_cast<Display*> (d); }
}

VkHostWindow::~VkHostWindow()
{
    close();
}

bool VkHostWindow::open (int width, int height, const std::string& title, std::string& error)
{
    close();

    auto* d = XOpenDisplay (nullptr);

    if (d == nullptr)
    {
        error = "no X display (is DISPLAY set?)";
        return false;
    }

    display = d;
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
