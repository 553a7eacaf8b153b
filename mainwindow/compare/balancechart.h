// The comparison's chart: the balance of each loan over the calendar, one line a loan, with
// a legend. Drawn with wxGraphicsContext in colours that stay readable on light and dark
// backgrounds; each line also has its own dash pattern, so that lines are told apart
// without their colours. Described in words for screen readers.
#pragma once

#include "loanoutcome.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <string>
#include <vector>

class wxGraphicsContext;

// One loan's line.
struct BalanceSeries {
    std::string name;
    // The calendar month of the first balance (owed at closing, the month before payment
    // 1), counted as year * 12 + month - 1; the next balances follow a month apart.
    long startMonth = 0;
    std::vector<double> balance;
};

// The lines of the loans that have a schedule (names and loans in pairs).
std::vector<BalanceSeries> BalanceSeriesOf(const std::vector<std::string>& names,
                                           const std::vector<LoanOutcome>& loans);

// Up to this many lines get colours and dash patterns of their own (then they repeat).
constexpr int BalanceStyleCount = 4;

// The colour of line `index` on a background: at least 3:1 of contrast to it.
wxColour BalanceLineColour(int index, const wxColour& background);

// Draws the chart over size into gc: background, legend, axes (amounts, calendar years)
// and the lines. Without any line, "No loans to compare".
void DrawBalanceChart(wxGraphicsContext& gc, const std::vector<BalanceSeries>& series, wxSize size,
                      const wxColour& background, const wxColour& foreground);

class BalanceChart : public wxWindow {
public:
    explicit BalanceChart(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Keeps the lines, sets the description read to screen readers and repaints.
    void SetSeries(std::vector<BalanceSeries> series, const wxString& description);
    const std::vector<BalanceSeries>& GetSeries() const { return series_; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<BalanceSeries> series_;
};
