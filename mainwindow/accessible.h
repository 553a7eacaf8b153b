// What a screen reader says for a window, set without changing what the window shows: its
// accessible name and description, its role, and which static text names a control.
// wxWidgets has no portable call for these on GTK (its accessibility classes are off
// there), so on GTK they go to the toolkit's accessibility objects (ATK), which the
// desktop's accessibility interface (AT-SPI) hands to screen readers. Elsewhere the name
// becomes the window's name and the rest is left to the toolkit.
#pragma once

#include <wx/string.h>

class wxWindow;

// The name read for the window. A window that scrolls an area of its own (a results pane,
// a table) gets it on that area too, since that is what takes the keyboard.
void SetAccessibleName(wxWindow& window, const wxString& name);

// The longer text read after the name: what a chart shows, what a pane holds.
void SetAccessibleDescription(wxWindow& window, const wxString& description);

// Tells assistive technology that the window draws a chart (a graphical depiction of
// numbers, whose description tells what it shows).
void SetAccessibleRoleChart(wxWindow& window);

// Makes the label the text that names the control (the label-for and labelled-by
// relations), in place of whatever text the toolkit paired with it: on GTK wxWidgets pairs
// a static text (or a static box's title) with the next control that takes the keyboard,
// which is not always the control it stands for. A static box's title names the box
// itself: SetAccessibleLabel(box, box).
void SetAccessibleLabel(wxWindow& label, wxWindow& control);

// Says that no text on screen labels the window: its accessible name alone names it.
void SetAccessibleUnlabelled(wxWindow& control);

// Makes the cells of a table's first column (a wxDataViewCtrl's) the headers of their rows:
// a screen reader then names a row by them as it reads the row's other cells. To be called
// again whenever the rows are made anew.
void SetAccessibleRowHeaders(wxWindow& table);

// A list or table that takes typed letters as keys only: no search box of the toolkit's
// own opens when the person types (on GTK an unnamed text field that a screen reader
// announces as such).
void DisableTypeAheadSearch(wxWindow& list);
bool HasTypeAheadSearch(wxWindow& list); // for tests

// The first and last rows (from 0) that a list drawn by the toolkit shows, where the
// toolkit says (GTK's tree view, once drawn); false otherwise.
bool RowsShown(wxWindow& list, unsigned& first, unsigned& last);

// A static text that takes the keyboard (its text can be selected and copied): on GTK a
// selectable label, which Tab reaches when its window accepts the focus from its creation.
void MakeTextFocusable(wxWindow& text);

// A window that scrolls shows its scrollbars all the time, not only while the pointer
// moves over it (GTK's overlay scrollbars), so that a person sees there is more below.
void ShowScrollbarsAlways(wxWindow& window);

// What the toolkit tells assistive technology (empty where it has nothing): for tests.
wxString AccessibleName(wxWindow& window);
wxString AccessibleDescription(wxWindow& window);
// The text of the label that names the control through the labelled-by relation.
wxString AccessibleLabelOf(wxWindow& control);

class wxDC;

// Marks the window as the one that has the keyboard: a frame along its client area's edge
// in the system's selection colour. For windows that draw themselves (a chart, a pane),
// drawn last in their paint handler while they have the focus.
void DrawFocusFrame(wxWindow& window, wxDC& dc);
