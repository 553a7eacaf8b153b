#include "chartwindow.h"

#include "accessible.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <memory>

ChartWindow::ChartWindow(wxWindow* parent, wxWindowID id, const wxString& name,
                         const wxString& accessibleName, wxSize minSize)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, name) {
    // Everything is painted by OnPaint: no separate erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(minSize));
    Bind(wxEVT_PAINT, &ChartWindow::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        Refresh();
        event.Skip();
    });
    // The frame that shows the keyboard is here comes and goes with the focus.
    for (const auto type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(type, [this](wxFocusEvent& event) {
            Refresh();
            event.Skip();
        });
    }
    // For screen readers: a chart, named by itself (not by whatever text comes before it),
    // and described in words.
    SetAccessibleName(*this, accessibleName);
    SetAccessibleRoleChart(*this);
    SetAccessibleUnlabelled(*this);
}

void ChartWindow::SetDescription(const wxString& description) {
    SetAccessibleDescription(*this, description);
}

void ChartWindow::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
        if (!gc) {
            return;
        }
        // The system's window colours unless whoever embeds the chart chose its own.
        const wxColour background =
            UseBgCol() ? GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        const wxColour foreground = UseForegroundColour()
                                        ? GetForegroundColour()
                                        : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        Draw(*gc, GetClientSize(), background, foreground);
    }
    if (HasFocus()) {
        DrawFocusFrame(*this, dc);
    }
}
