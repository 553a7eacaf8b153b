#include "drawnidle.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawn) {
    *static_cast<bool*>(drawn) = true;
    return FALSE; // the window draws as usual
}

} // namespace

void RunUntilDrawnAndIdle(wxWindow& window) {
    bool drawn = false;
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(NoteDrawn), &drawn);
    while (!drawn) {
        g_main_context_iteration(nullptr, TRUE);
    }
    g_signal_handler_disconnect(widget, handler);
    // Whatever the drawing set off (idle handlers, a second layout) is part of the cost.
    // Bounded, in case a handler keeps asking for more.
    for (int round = 0; round < 100000 && g_main_context_pending(nullptr); ++round) {
        g_main_context_iteration(nullptr, FALSE);
    }
}
