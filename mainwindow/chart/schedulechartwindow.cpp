// The chart as a window: it paints itself in the system's colours, again at each new size
// and new data, and tells screen readers what it shows.
#include "schedulechart.h"

#include "accessible.h"
#include "chartdescription.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <memory>
#include <utility>

ScheduleChart::ScheduleChart(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, "scheduleChart") {
    // Everything is painted by OnPaint: no separate erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(360, 240)));
    Bind(wxEVT_PAINT, &ScheduleChart::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        Refresh();
        event.Skip();
    });
    // The frame that shows the keyboard is here comes and goes with the focus.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
    // For screen readers: a chart, named by itself (not by whatever text comes before it),
    // and described in words.
    SetAccessibleName(*this, wxString::FromUTF8(ChartName()));
    SetAccessibleRoleChart(*this);
    SetAccessibleUnlabelled(*this);
    SetAccessibleDescription(*this, wxString::FromUTF8(ChartDescription(data_)));
}

void ScheduleChart::SetData(ChartData data) {
    data_ = std::move(data);
    SetAccessibleDescription(*this, wxString::FromUTF8(ChartDescription(data_)));
    Refresh();
}

wxSize ScheduleChart::DoGetBestClientSize() const {
    return FromDIP(wxSize(640, 400));
}

void ScheduleChart::OnPaint(wxPaintEvent&) {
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
        DrawScheduleChart(*gc, data_, GetClientSize(), background, foreground);
    }
    if (HasFocus()) {
        DrawFocusFrame(*this, dc);
    }
}
