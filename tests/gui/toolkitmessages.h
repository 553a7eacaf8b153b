// The GUI tests' one writer of GLib's messages (gui_test_main.cpp): every message, logged
// structured or not, is written as GLib writes it, and a critical of any library or a
// warning of GTK or GDK fails the running test, unless a test watches them itself.
#pragma once

#include <glib.h>

#include <functional>
#include <string>

// Called, in place of failing the running test, for each such message; an empty function
// fails the test again.
using ToolkitFaultWatcher = std::function<void(GLogLevelFlags level, const std::string& domain,
                                               const std::string& message)>;
void WatchToolkitFaults(ToolkitFaultWatcher watcher);
