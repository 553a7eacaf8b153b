// A figure the window works out, shown as text beside the label that names it: Tab reaches
// it (its text can be selected and copied, not typed into), and a screen reader reads it
// with its name ("Monthly payment 1,933.28") and hears of each new figure (the accessible
// name changes with it, which the toolkit announces).
#pragma once

#include <wx/stattext.h>

class ResultText : public wxStaticText {
public:
    explicit ResultText(wxWindow* parent, long style = 0);

    // Shows the figure (a long one may be wrapped with Wrap afterwards) and names it for
    // screen readers by its label's text and the figure; nothing happens when both are
    // those shown.
    void SetFigure(const wxString& name, const wxString& figure);

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

private:
    wxString name_;
    wxString figure_;
};
