// Small X11 helpers shared by the end-to-end test tool and the start-up benchmark.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

// Windows may vanish between listing and asking about them; such errors are expected.
inline int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// A window's title: _NET_WM_NAME (UTF-8) when set, else WM_NAME; empty when it has none.
inline std::string WindowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}
