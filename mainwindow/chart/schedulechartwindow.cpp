// The schedule's chart as a window: it paints itself and tells screen readers what it
// shows.
#include "schedulechart.h"

#include "chartdescription.h"

#include <utility>

ScheduleChart::ScheduleChart(wxWindow* parent, wxWindowID id)
    : ChartWindow(parent, id, "scheduleChart", wxString::FromUTF8(ChartName()), wxSize(360, 240)) {
    SetDescription(wxString::FromUTF8(ChartDescription(data_)));
}

void ScheduleChart::SetData(ChartData data) {
    data_ = std::move(data);
    SetDescription(wxString::FromUTF8(ChartDescription(data_)));
    Refresh();
}

wxSize ScheduleChart::DoGetBestClientSize() const {
    return FromDIP(wxSize(640, 400));
}

void ScheduleChart::Draw(wxGraphicsContext& gc, wxSize size, const wxColour& background,
                         const wxColour& foreground) const {
    DrawScheduleChart(gc, data_, size, background, foreground);
}
