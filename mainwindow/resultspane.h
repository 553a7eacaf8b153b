// The main window's results pane: an HTML window that draws its page in the system's
// window colours (so that a dark or high-contrast theme shows the report readably), shows
// where the keyboard is, and hands the page's text to screen readers.
#pragma once

#include <wx/html/htmlwin.h>

class ResultsPane : public wxHtmlWindow {
public:
    ResultsPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    // Shows the page in the theme's text and background colours; the page's own markup is
    // laid out as given. Its text becomes the pane's accessible description.
    bool SetPage(const wxString& source) override;

    // The colours the page is drawn in: the system's window text and window background.
    static wxColour TextColour();
    static wxColour BackgroundColour();

private:
    void OnPaint(wxPaintEvent& event);
    void OnFocusChanged(wxFocusEvent& event);
    void OnSystemColoursChanged(wxSysColourChangedEvent& event);

    wxString page_; // the last page shown, to lay out again in new colours
};
