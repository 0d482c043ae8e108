#pragma once

// A top-level X window for a plug-in's editor to live in, as a host gives one: the plug-in
// opens its own connection to the display and reparents its window into this one.

#include <string>
#include <vector>

class VkHostWindow
{
public:
    VkHostWindow() = default;
    ~VkHostWindow();

    VkHostWindow (const VkHostWindow&) = delete;
    VkHostWindow& operator= (const VkHostWindow&) = delete;

    // Connects to $DISPLAY and maps a window of the given size; false (with a reason) when
    // there is no display.
    bool open (int width, int height, const std::string& title, std::string& error);
    void close();

    unsigned long id() const  { return window; }

    void resize (int width, int height);

    // Handles the window's pending events (nothing is drawn by the host itself).
    void processEvents();

    // The sizes of the windows that the plug-in put into this one, as the server sees them.
    struct Child { unsigned long id; int width, height; bool mapped; };
    std::vector<Child> children();

private:
    void* display = nullptr;   // Display*, kept out of the header
    unsigned long window = 0;
};
