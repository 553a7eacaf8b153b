#include "accessible.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/window.h>

void DrawFocusFrame(wxWindow& window, wxDC& dc) {
    const int width = window.FromDIP(2);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), width));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxRect frame(window.GetClientSize());
    // The pen is centred on the rectangle's edge: keep all of it inside the window.
    frame.Deflate(width / 2);
    dc.DrawRectangle(frame);
}

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include <vector>

namespace {

// Adds the toggle buttons inside the widget (its own internal children included).
void AddToggleButtons(GtkWidget* widget, std::vector<GtkWidget*>& found) {
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        found.push_back(widget);
    }
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer list) {
                AddToggleButtons(child, *static_cast<std::vector<GtkWidget*>*>(list));
            },
            &found);
    }
}

// The widgets that stand for the window: the outer one; when it is a scrolled window
// (wxHtmlWindow, wxDataViewCtrl), the widget it scrolls, which takes the keyboard; when it
// is a combo box (wxChoice), the button inside it, which takes the keyboard and which GTK
// reports as focused.
std::vector<GtkWidget*> WidgetsOf(wxWindow& window) {
    std::vector<GtkWidget*> widgets;
    auto* outer = static_cast<GtkWidget*>(window.GetHandle());
    if (outer == nullptr) {
        return widgets;
    }
    widgets.push_back(outer);
    if (GTK_IS_SCROLLED_WINDOW(outer)) {
        if (GtkWidget* inner = gtk_bin_get_child(GTK_BIN(outer))) {
            widgets.push_back(inner);
        }
    } else if (GTK_IS_COMBO_BOX(outer)) {
        AddToggleButtons(outer, widgets);
    }
    return widgets;
}

AtkObject* AccessibleOf(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

// The accessible of the text that a label window shows: a static text's own, a static
// box's title.
AtkObject* LabelAccessibleOf(wxWindow& label) {
    auto* widget = static_cast<GtkWidget*>(label.GetHandle());
    if (widget != nullptr && GTK_IS_FRAME(widget)) {
        widget = gtk_frame_get_label_widget(GTK_FRAME(widget));
    }
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

// Replaces the object's relations of the type with one to the target, or with one to no
// target at all. GTK works out a label-for or labelled-by relation of its own (from the
// pairing of labels) only for an object that has none of that type, so an explicit one,
// even an empty one, stays what assistive technology sees.
void ReplaceRelation(AtkObject* object, AtkRelationType type, AtkObject* target) {
    AtkRelationSet* relations = atk_object_ref_relation_set(object);
    if (relations == nullptr) {
        return;
    }
    while (AtkRelation* old = atk_relation_set_get_relation_by_type(relations, type)) {
        atk_relation_set_remove(relations, old);
    }
    AtkObject* targets[1] = {target};
    AtkRelation* relation = atk_relation_new(targets, target != nullptr ? 1 : 0, type);
    atk_relation_set_add(relations, relation);
    g_object_unref(relation);
    g_object_unref(relations);
}

wxString FromUtf8(const char* text) {
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}

} // namespace

void SetAccessibleName(wxWindow& window, const wxString& name) {
    for (GtkWidget* widget : WidgetsOf(window)) {
        atk_object_set_name(gtk_widget_get_accessible(widget), name.utf8_str());
    }
}

void MakeTextFocusable(wxWindow& text) {
    auto* widget = static_cast<GtkWidget*>(text.GetHandle());
    if (widget != nullptr && GTK_IS_LABEL(widget)) {
        gtk_label_set_selectable(GTK_LABEL(widget), TRUE);
    }
}

void SetAccessibleDescription(wxWindow& window, const wxString& description) {
    for (GtkWidget* widget : WidgetsOf(window)) {
        atk_object_set_description(gtk_widget_get_accessible(widget), description.utf8_str());
    }
}

void SetAccessibleRoleChart(wxWindow& window) {
    for (GtkWidget* widget : WidgetsOf(window)) {
        atk_object_set_role(gtk_widget_get_accessible(widget), ATK_ROLE_CHART);
    }
}

void SetAccessibleLabel(wxWindow& label, wxWindow& control) {
    AtkObject* labelAccessible = LabelAccessibleOf(label);
    AtkObject* controlAccessible = AccessibleOf(control);
    if (labelAccessible == nullptr || controlAccessible == nullptr) {
        return;
    }
    ReplaceRelation(labelAccessible, ATK_RELATION_LABEL_FOR, controlAccessible);
    ReplaceRelation(controlAccessible, ATK_RELATION_LABELLED_BY, labelAccessible);
}

void SetAccessibleUnlabelled(wxWindow& control) {
    if (AtkObject* accessible = AccessibleOf(control)) {
        ReplaceRelation(accessible, ATK_RELATION_LABELLED_BY, nullptr);
    }
}

void DisableTypeAheadSearch(wxWindow& list) {
    for (GtkWidget* widget : WidgetsOf(list)) {
        if (GTK_IS_TREE_VIEW(widget)) {
            gtk_tree_view_set_enable_search(GTK_TREE_VIEW(widget), FALSE);
        }
    }
}

bool RowsShown(wxWindow& list, unsigned& first, unsigned& last) {
    for (GtkWidget* widget : WidgetsOf(list)) {
        GtkTreePath* start = nullptr;
        GtkTreePath* end = nullptr;
        if (!GTK_IS_TREE_VIEW(widget) || !gtk_widget_get_realized(widget) ||
            !gtk_tree_view_get_visible_range(GTK_TREE_VIEW(widget), &start, &end)) {
            continue;
        }
        const int from =
            gtk_tree_path_get_depth(start) > 0 ? gtk_tree_path_get_indices(start)[0] : 0;
        const int to = gtk_tree_path_get_depth(end) > 0 ? gtk_tree_path_get_indices(end)[0] : 0;
        gtk_tree_path_free(start);
        gtk_tree_path_free(end);
        first = static_cast<unsigned>(std::max(from, 0));
        last = static_cast<unsigned>(std::max({to, from, 0}));
        return true;
    }
    return false;
}

bool HasTypeAheadSearch(wxWindow& list) {
    for (GtkWidget* widget : WidgetsOf(list)) {
        if (GTK_IS_TREE_VIEW(widget) && gtk_tree_view_get_enable_search(GTK_TREE_VIEW(widget))) {
            return true;
        }
    }
    return false;
}

void ShowScrollbarsAlways(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget)) {
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
    }
}

wxString AccessibleName(wxWindow& window) {
    AtkObject* accessible = AccessibleOf(window);
    return accessible != nullptr ? FromUtf8(atk_object_get_name(accessible)) : wxString();
}

wxString AccessibleDescription(wxWindow& window) {
    AtkObject* accessible = AccessibleOf(window);
    return accessible != nullptr ? FromUtf8(atk_object_get_description(accessible)) : wxString();
}

wxString AccessibleLabelOf(wxWindow& control) {
    AtkObject* accessible = AccessibleOf(control);
    if (accessible == nullptr) {
        return wxString();
    }
    wxString text;
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    if (relations != nullptr) {
        AtkRelation* labelledBy =
            atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
        GPtrArray* targets = labelledBy != nullptr ? atk_relation_get_target(labelledBy) : nullptr;
        if (targets != nullptr && targets->len > 0) {
            text = FromUtf8(atk_object_get_name(ATK_OBJECT(g_ptr_array_index(targets, 0))));
        }
        g_object_unref(relations);
    }
    return text;
}

void SetAccessibleRowHeaders(wxWindow& table) {
    for (GtkWidget* widget : WidgetsOf(table)) {
        AtkObject* accessible = gtk_widget_get_accessible(widget);
        if (!GTK_IS_TREE_VIEW(widget) || accessible == nullptr || !ATK_IS_TABLE(accessible)) {
            continue;
        }
        // The tree view keeps the accessible of a cell while its row lasts: the role given
        // here is the one read until the rows are made again.
        AtkTable* cells = ATK_TABLE(accessible);
        const gint rows = atk_table_get_n_rows(cells);
        for (gint row = 0; row < rows; ++row) {
            if (AtkObject* cell = atk_table_ref_at(cells, row, 0)) {
                atk_object_set_role(cell, ATK_ROLE_ROW_HEADER);
                g_object_unref(cell);
            }
        }
    }
}

#else // other toolkits: the window's name, and nothing more

void SetAccessibleName(wxWindow& window, const wxString& name) {
    window.SetName(name);
}

void SetAccessibleDescription(wxWindow&, const wxString&) {}

void MakeTextFocusable(wxWindow&) {}

void SetAccessibleRoleChart(wxWindow&) {}

void SetAccessibleLabel(wxWindow&, wxWindow&) {}

void SetAccessibleUnlabelled(wxWindow&) {}

void DisableTypeAheadSearch(wxWindow&) {}

bool RowsShown(wxWindow&, unsigned&, unsigned&) {
    return false;
}

bool HasTypeAheadSearch(wxWindow&) {
    return false;
}

void ShowScrollbarsAlways(wxWindow&) {}

wxString AccessibleName(wxWindow& window) {
    return window.GetName();
}

wxString AccessibleDescription(wxWindow&) {
    return wxString();
}

wxString AccessibleLabelOf(wxWindow&) {
    return wxString();
}

void SetAccessibleRowHeaders(wxWindow&) {}

#endif
