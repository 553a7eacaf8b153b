#include "resulttext.h"

#include "accessible.h"

ResultText::ResultText(wxWindow* parent, long style)
    : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style) {}

void ResultText::SetFigure(const wxString& name, const wxString& figure) {
    if (name == name_ && figure == figure_) {
        return;
    }
    name_ = name;
    figure_ = figure;
    SetLabel(figure);
    SetAccessibleName(*this, figure.empty() ? name_ : name_ + " " + figure);
}
