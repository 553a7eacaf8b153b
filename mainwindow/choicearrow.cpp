#include "choicearrow.h"

#include <wx/choice.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

#ifdef __WXGTK__
// The widget name that the style below picks out.
const char* const WidgetName = "ostrel-choice-arrow";

// The arrow is a CSS node with no icon: a box whose top border is the text colour and
// whose side borders are transparent, which GTK draws as a downward triangle (its borders
// meet at diagonal joins). Its outer size, 16 x 16, is the theme's icon size, so that the
// choice keeps its width and height, and the triangle, 12 x 6, sits where the theme's icon
// draws its own.
const char* const ArrowStyle = "#ostrel-choice-arrow arrow {"
                               "  -gtk-icon-source: none;"
                               "  min-width: 0; min-height: 0;"
                               "  margin: 9px 2px 1px 2px;"
                               "  border-style: solid;"
                               "  border-width: 6px 6px 0 6px;"
                               "  border-color: currentColor transparent transparent transparent;"
                               "}";

// One provider for the screen, added at the first choice that asks.
void AddStyleOnce() {
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, ArrowStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider); // the screen keeps its own reference
}
#endif

} // namespace

void DrawArrowWithoutIconTheme(wxChoice& choice) {
#ifdef __WXGTK__
    AddStyleOnce();
    gtk_widget_set_name(static_cast<GtkWidget*>(choice.GetHandle()), WidgetName);
#else
    (void)choice;
#endif
}
