// The comparison's chart: the balance of each loan over the calendar, one line a loan, with
// a legend. Each line has a colour of the charts' series palette and its own dash pattern,
// so that lines are told apart without their colours.
#pragma once

#include "chartdata.h"
#include "chartwindow.h"

#include <wx/colour.h>

#include <vector>

// Draws the chart over size into gc: background, legend, axes (amounts, calendar years)
// and the lines, line i in SeriesColour(i). Without any line, "No loans to compare".
void DrawBalanceChart(wxGraphicsContext& gc, const std::vector<BalanceSeries>& series, wxSize size,
                      const wxColour& background, const wxColour& foreground);

class BalanceChart : public ChartWindow {
public:
    explicit BalanceChart(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Keeps the lines, sets the description read to screen readers and repaints.
    void SetSeries(std::vector<BalanceSeries> series, const wxString& description);
    const std::vector<BalanceSeries>& GetSeries() const { return series_; }

protected:
    wxSize DoGetBestClientSize() const override;
    void Draw(wxGraphicsContext& gc, wxSize size, const wxColour& background,
              const wxColour& foreground) const override;

private:
    std::vector<BalanceSeries> series_;
};
