// The schedule's chart: the balance month by month (with the plain schedule's balance
// beside it when extras change it, and marks at the plan's rate changes and lump sums)
// above each year's payments split into principal and interest, on a time axis of calendar
// years when the payments have dates. Drawn with wxGraphicsContext, in colours that stay readable
// on light and dark backgrounds.
#pragma once

#include "chartcolours.h"
#include "chartdata.h"
#include "chartscale.h"
#include "chartwindow.h"

#include <wx/colour.h>
#include <wx/geometry.h>

#include <vector>

class wxGraphicsContext;

// The chart as a window: it draws itself on paint and again whenever its size changes.
class ScheduleChart : public ChartWindow {
public:
    explicit ScheduleChart(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Keeps a copy of the data and repaints.
    void SetData(ChartData data);
    const ChartData& GetData() const { return data_; }

protected:
    wxSize DoGetBestClientSize() const override;
    void Draw(wxGraphicsContext& gc, wxSize size, const wxColour& background,
              const wxColour& foreground) const override;

private:
    ChartData data_;
};

// Draws the whole chart into gc over a size.x by size.y area, in colours readable on
// background (light or dark), text and axes in foreground. Without data (no month and no
// year) it draws the background and "No schedule". Non-finite values are left out.
void DrawScheduleChart(wxGraphicsContext& gc, const ChartData& data, wxSize size,
                       const wxColour& background, const wxColour& foreground);

// Where DrawScheduleChart puts things, for hit tests, printing and tests.
struct ScheduleChartLayout {
    bool hasData = false;
    bool timeInYears = false;      // time ticks count years, else months
    bool calendarYears = false;    // time ticks are calendar years (2030), else counted from 0
    int firstYear = 0;             // calendar years: the year of payment 1
    int monthsBefore = 0;          // calendar years: months of that year before payment 1's
    double monthsShown = 0.0;      // the time axis runs from month 0 to this
    double monthsPerPayment = 1.0; // 12 / the payments a year
    chart::AxisTicks time;         // time ticks, in years or months, all within the axis
    chart::AxisTicks balance;      // value axis of the balance panel
    chart::AxisTicks payments;     // value axis of the yearly payments panel
    wxRect2DDouble balancePlot;    // the panels' plot areas
    wxRect2DDouble paymentsPlot;

    double XOfMonth(double month) const;
    // The x of a balance or a mark: payment 0 (closing), 1, 2, ... a payment period apart.
    double XOfPayment(double payment) const;
    // The x of a time tick's value (a month, a year counted from 0 or a calendar year).
    double XOfTick(double tick) const;
    // The month at which year `year` (from 0) of the bars begins: 12 * year for years of the
    // loan, the month before the year's first payment for calendar years (0 for the first).
    double YearStartMonth(size_t year) const;
    // Whether a mark of the plan falls on the time axis (payment 1 to the last shown).
    bool ShowsMark(const ChartMark& mark) const;
    // Where a mark of the plan is drawn: the middle of its triangle's base, on the balance
    // plot's top edge (rate changes, pointing down) or bottom edge (lump sums, pointing up).
    wxPoint2DDouble MarkBase(const ChartMark& mark) const;
    double YOfBalance(double amount) const;
    double YOfPayment(double amount) const;
};
// The layout for data drawn over size. Sets the chart's font on gc (text sizes decide
// the margins).
ScheduleChartLayout LayoutScheduleChart(wxGraphicsContext& gc, const ChartData& data, wxSize size);
