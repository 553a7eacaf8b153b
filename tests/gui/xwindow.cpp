// Small X11 tool for the end-to-end tests: finds a top-level window by its title and asks
// a window to close the way a window manager does (a WM_DELETE_WINDOW client message,
// which the program may answer as it likes, unlike destroying the window outright).
//
//   xwindow find <title> <timeout-ms>   prints the id of a mapped window with that title
//   xwindow close <window-id>           sends it WM_DELETE_WINDOW
//
// Exit status 0 on success, 1 when no such window appeared in time, 2 on a usage or
// display error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x11title.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool IsMapped(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth-first search of the window tree for a mapped window with the title.
Window FindWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        if (WindowTitle(display, children[i]) == title && IsMapped(display, children[i])) {
            found = children[i];
        } else {
            found = FindWindow(display, children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

int Find(Display* display, const std::string& title, long timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const Window window = FindWindow(display, DefaultRootWindow(display), title);
        if (window != 0) {
            std::printf("%lu\n", static_cast<unsigned long>(window));
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            std::fprintf(stderr, "xwindow: no window titled \"%s\" within %ld ms\n", title.c_str(),
                         timeoutMs);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int Close(Display* display, Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &event)) {
        std::fprintf(stderr, "xwindow: cannot send to window %lu\n",
                     static_cast<unsigned long>(window));
        return 2;
    }
    XSync(display, False);
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: xwindow find <title> <timeout-ms> | xwindow close <window-id>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string command = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xwindow: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);
    int status = 2;
    if (command == "find" && argc == 4) {
        status = Find(display, argv[2], std::strtol(argv[3], nullptr, 10));
    } else if (command == "close" && argc == 3) {
        status = Close(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 10)));
    } else {
        status = Usage();
    }
    XCloseDisplay(display);
    return status;
}
