#include "resultspane.h"

#include "accessible.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

ResultsPane::ResultsPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name) {
    SetHTMLBackgroundColour(BackgroundColour());
    Bind(wxEVT_PAINT, &ResultsPane::OnPaint, this);
    Bind(wxEVT_SET_FOCUS, &ResultsPane::OnFocusChanged, this);
    Bind(wxEVT_KILL_FOCUS, &ResultsPane::OnFocusChanged, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &ResultsPane::OnSystemColoursChanged, this);
}

wxColour ResultsPane::TextColour() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
}

wxColour ResultsPane::BackgroundColour() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

// The HTML window starts every page in black text on white, whatever the theme; a body tag
// before the page gives the colours the page starts in.
bool ResultsPane::SetPage(const wxString& source) {
    page_ = source;
    const wxString start = wxString::Format("<body text=\"%s\" bgcolor=\"%s\">",
                                            TextColour().GetAsString(wxC2S_HTML_SYNTAX),
                                            BackgroundColour().GetAsString(wxC2S_HTML_SYNTAX));
    const bool parsed = wxHtmlWindow::SetPage(start + source);
    SetAccessibleDescription(*this, ToText());
    return parsed;
}

void ResultsPane::OnPaint(wxPaintEvent& event) {
    wxHtmlWindow::OnPaint(event);
    if (HasFocus()) {
        wxPaintDC dc(this);
        DrawFocusFrame(*this, dc);
    }
}

void ResultsPane::OnFocusChanged(wxFocusEvent& event) {
    event.Skip();
    Refresh();
}

void ResultsPane::OnSystemColoursChanged(wxSysColourChangedEvent& event) {
    event.Skip();
    SetHTMLBackgroundColour(BackgroundColour());
    SetPage(page_);
}
