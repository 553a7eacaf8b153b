#include "resulttext.h"

#include "accessible.h"

// Made in two steps: the toolkit asks whether the window accepts the focus while it is
// made, and only this class's own answer (yes) gets it into the Tab order.
ResultText::ResultText(wxWindow* parent, long style) {
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
    MakeTextFocusable(*this);
}

void ResultText::SetFigure(const wxString& name, const wxString& figure) {
    if (name == name_ && figure == figure_) {
        return;
    }
    name_ = name;
    figure_ = figure;
    SetLabel(figure);
    SetAccessibleName(*this, figure.empty() ? name_ : name_ + " " + figure);
}
