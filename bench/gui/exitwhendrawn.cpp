// Linked into a copy of a program to count its start-up: the process ends (_exit, which
// valgrind's callgrind still reports) as soon as the first top-level window shown has been
// drawn and the toolkit's loop has nothing else to do. Nothing in the program changes: an
// event filter, installed before main, watches for that window being shown.
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <unistd.h>

namespace {

gboolean ExitNow(gpointer) {
    _exit(0);
}

gboolean OnDrawn(GtkWidget*, cairo_t*, gpointer) {
    static bool queued = false;
    if (!queued) {
        queued = true;
        // Below the toolkit's own idle work (G_PRIORITY_LOW), so that runs first.
        g_idle_add_full(G_PRIORITY_LOW + 10, ExitNow, nullptr, nullptr);
    }
    return FALSE;
}

class ExitWhenDrawn : public wxEventFilter {
public:
    ExitWhenDrawn() { wxEvtHandler::AddFilter(this); }

    int FilterEvent(wxEvent& event) override {
        if (!armed_ && event.GetEventType() == wxEVT_SHOW &&
            static_cast<wxShowEvent&>(event).IsShown()) {
            if (auto* window = wxDynamicCast(event.GetEventObject(), wxTopLevelWindow)) {
                armed_ = true;
                g_signal_connect_after(static_cast<GtkWidget*>(window->GetHandle()), "draw",
                                       G_CALLBACK(OnDrawn), nullptr);
            }
        }
        return Event_Skip;
    }

private:
    bool armed_ = false;
};

ExitWhenDrawn exitWhenDrawn;

} // namespace
