#pragma once

// A top-level X window for a plug-in's editor to live in, as a host gives one: the plug-in
// opens its own connection to the display and reparents its window into this one.
//
// Connect before the plug-in is loaded: a framework plug-in looks up the window manager's atoms
// when it loads, and on a display without a window manager only the host can create them.

#include <string>
#include <vector>

class VkHostWindow
{
public:
    VkHostWindow() = default;
    ~VkHostWindow();

    VkHostWindow (const VkHostWindow&) = delete;
    VkHostWindow& operator= (const VkHostWindow&) = delete;

    // Connects to $DISPLAY as a desktop host would be; false (with a reason) when there is no
    // display.
    bool connect (std::string& error);

    // Maps a window of the given size (connecting first if need be).
    bool open (int width, int height, const std::string& title, std::string& error);
    void close();

    unsigned long id() const  { return window; }

    void resize (int width, int height);

    // Resizes the window that the plug-in put into this one, as a window manager or a host
    // that fits the plug-in to its own window does (false when there is none).
    bool resizePluginWindow (int width, int height);

    // Handles the window's pending events (nothing is drawn by the host itself).
    void processEvents();

    // The sizes of the windows that the plug-in put into this one, as the server sees them.
    struct Child { unsigned long id; int width, height; bool mapped; };
    std::vector<Child> children();

    // A user's input through the display's test extension (false when there is none, or no
    // plug-in window): a left click at a point of the plug-in's window, a key by its X name
    // ("Down", "Return", "Escape"), or text typed key by key (letters, digits and what the
    // keyboard map gives with or without shift).
    bool click (int x, int y);
    bool pressKey (const std::string& keyName);
    bool typeText (const std::string& text);

    // Writes what the plug-in's window shows as a binary PPM file.
    bool snapshot (const std::string& file);

    // The mapped top-level windows of the display besides this one: the windows that a
    // plug-in put on the desktop of its own.
    int otherTopLevelWindows();

private:
    void* display = nullptr;   // Display*, kept out of the header
    unsigned long window = 0;
};
