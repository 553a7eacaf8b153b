#include "schedulechart.h"

#include "chartcolours.h"
#include "chartpaint.h"
#include "linesimplifier.h"

#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using namespace chart;

namespace {

bool IsValue(double v) {
    return std::isfinite(v);
}

double At(const std::vector<double>& values, size_t i) {
    return i < values.size() ? values[i] : 0.0;
}

size_t YearCount(const ChartData& data) {
    return std::max(data.yearPrincipal.size(), data.yearInterest.size());
}

// Lowest and highest finite values of the series, with zero always included.
std::pair<double, double> BalanceRange(const ChartData& data) {
    double lo = 0.0;
    double hi = 0.0;
    for (const std::vector<double>* series : {&data.balance, &data.plainBalance}) {
        for (const double v : *series) {
            if (IsValue(v)) {
                lo = std::min(lo, Clamped(v));
                hi = std::max(hi, Clamped(v));
            }
        }
    }
    return {lo, hi};
}

// The year's bar parts, principal then interest, as stacked: positive parts upward from
// zero, negative ones (interest at a negative rate) downward. Each entry is the part's
// lower and upper end.
std::array<std::pair<double, double>, 2> StackedParts(const ChartData& data, size_t year) {
    std::array<std::pair<double, double>, 2> parts{};
    double up = 0.0;
    double down = 0.0;
    const std::array<double, 2> values = {At(data.yearPrincipal, year),
                                          At(data.yearInterest, year)};
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = IsValue(values[i]) ? Clamped(values[i]) : 0.0;
        if (v >= 0.0) {
            parts[i] = {up, up + v};
            up += v;
        } else {
            parts[i] = {down + v, down};
            down += v;
        }
    }
    return parts;
}

std::pair<double, double> PaymentRange(const ChartData& data) {
    double lo = 0.0;
    double hi = 0.0;
    for (size_t year = 0; year < YearCount(data); ++year) {
        for (const auto& part : StackedParts(data, year)) {
            lo = std::min(lo, part.first);
            hi = std::max(hi, part.second);
        }
    }
    return {lo, hi};
}

wxString TimeCaption(const ScheduleChartLayout& layout) {
    return layout.timeInYears ? "Year" : "Month";
}

// A time tick's label: a calendar year as it is (2030), a count as an axis label.
wxString TimeLabel(const ScheduleChartLayout& layout, double tick) {
    if (layout.calendarYears) {
        return YearLabel(tick);
    }
    return FormatTickLabel(tick, layout.time.step);
}

// Room left of the value axis for the time caption and half the first time label.
double CaptionRoom(wxGraphicsContext& gc, const ScheduleChartLayout& layout) {
    const double firstLabel =
        layout.time.values.empty() ? 0.0 : TextWidth(gc, TimeLabel(layout, layout.time.values[0]));
    return TextWidth(gc, TimeCaption(layout)) + firstLabel / 2 + 3 * Gap;
}

// Grid lines and labels of a panel's value axis, the time ticks below the plot with their
// labels and the caption of the time axis at their left, the value axis and the zero line.
void DrawAxes(wxGraphicsContext& gc, const ScheduleChartLayout& layout, const wxRect2DDouble& plot,
              const AxisTicks& values, const ChartColours& colours) {
    DrawValueGrid(gc, plot, values, colours);
    for (const double t : layout.time.values) {
        DrawTimeTick(gc, plot, layout.XOfTick(t), TimeLabel(layout, t), colours);
    }
    // The caption ends left of the first time label, which is centred on the axis.
    gc.DrawText(TimeCaption(layout), plot.m_x - CaptionRoom(gc, layout) + Gap,
                plot.GetBottom() + Gap);
    DrawAxisLines(gc, plot, values, colours);
}

// A series of balances as one path, month i at XOfMonth(i); a non-finite value breaks
// the line.
void StrokeBalance(wxGraphicsContext& gc, const ScheduleChartLayout& layout,
                   const std::vector<double>& balance, const wxColour& colour, wxPenStyle style) {
    wxGraphicsPath path = gc.CreatePath();
    LineSimplifier line(path);
    for (size_t month = 0; month < balance.size(); ++month) {
        if (IsValue(balance[month])) {
            line.Add(
                {layout.XOfPayment(static_cast<double>(month)), layout.YOfBalance(balance[month])});
        } else {
            line.Break();
        }
    }
    line.Finish();
    SetPen(gc, colour, LineWidth, style);
    gc.StrokePath(path);
}

// The marks of one kind shown on the time axis, each a triangle of the given size at its
// payment: hanging into the balance plot from its top edge (rate changes) or standing up
// from its bottom edge (lump sums), all filled as one path. Marks less than a pixel apart
// make one shape, their outline: a lump sum every second payment of a long weekly loan is
// thousands of marks over a few hundred pixels, and drawing each took most of the
// chart's time.
void FillMarks(wxGraphicsContext& gc, const ScheduleChartLayout& layout,
               const std::vector<ChartMark>& marks, ChartMarkKind kind, const wxColour& colour,
               double size) {
    std::vector<double> xs;
    for (const ChartMark& mark : marks) {
        if (mark.kind == kind && layout.ShowsMark(mark)) {
            xs.push_back(layout.MarkBase(mark).m_x);
        }
    }
    if (xs.empty()) {
        return;
    }
    std::sort(xs.begin(), xs.end());
    const bool rate = kind == ChartMarkKind::RateChange;
    const wxPoint2DDouble base = layout.MarkBase({1, kind});
    const double tipY = rate ? base.m_y + size : base.m_y - size;
    wxGraphicsPath path = gc.CreatePath();
    size_t first = 0;
    for (size_t i = 1; i <= xs.size(); ++i) {
        if (i == xs.size() || xs[i] - xs[i - 1] >= 1.0) {
            AddTriangle(path, xs[first], tipY, size, rate, xs[i - 1] - xs[first]);
            first = i;
        }
    }
    FillPath(gc, colour, path);
}

} // namespace

// ---- Layout --------------------------------------------------------------------------

double ScheduleChartLayout::XOfMonth(double month) const {
    const double fraction = monthsShown > 0.0 ? month / monthsShown : 0.0;
    return balancePlot.m_x + fraction * balancePlot.m_width;
}

double ScheduleChartLayout::XOfPayment(double payment) const {
    return XOfMonth(payment * monthsPerPayment);
}

double ScheduleChartLayout::XOfTick(double tick) const {
    if (calendarYears) {
        return XOfMonth((tick - firstYear) * 12.0 - monthsBefore);
    }
    return XOfMonth(timeInYears ? tick * 12.0 : tick);
}

double ScheduleChartLayout::YearStartMonth(size_t year) const {
    return std::max(0.0, 12.0 * static_cast<double>(year) - monthsBefore);
}

bool ScheduleChartLayout::ShowsMark(const ChartMark& mark) const {
    return mark.month >= 1 && mark.month * monthsPerPayment <= monthsShown + 1e-9;
}

wxPoint2DDouble ScheduleChartLayout::MarkBase(const ChartMark& mark) const {
    const double x = XOfPayment(mark.month);
    return mark.kind == ChartMarkKind::RateChange ? wxPoint2DDouble(x, balancePlot.m_y)
                                                  : wxPoint2DDouble(x, balancePlot.GetBottom());
}

double ScheduleChartLayout::YOfBalance(double amount) const {
    return YOf(balancePlot, balance, amount);
}

double ScheduleChartLayout::YOfPayment(double amount) const {
    return YOf(paymentsPlot, payments, amount);
}

ScheduleChartLayout LayoutScheduleChart(wxGraphicsContext& gc, const ChartData& data, wxSize size) {
    ScheduleChartLayout layout;
    SetChartFont(gc, *wxBLACK);
    const size_t years = YearCount(data);
    layout.hasData = data.balance.size() >= 2 || data.plainBalance.size() >= 2 || years > 0;
    if (!layout.hasData || size.x <= 0 || size.y <= 0) {
        return layout;
    }
    // The time axis spans the longer schedule's months (the plain one runs longer when
    // extras pay the loan off early); without balances, the years' months.
    // Payments a year beyond the toolkit's reach of sense (none, or more than daily) count
    // as monthly.
    layout.monthsPerPayment = data.paymentsPerYear >= 1 && data.paymentsPerYear <= 366
                                  ? 12.0 / data.paymentsPerYear
                                  : 1.0;
    const size_t payments = std::max(data.balance.size(), data.plainBalance.size());
    layout.monthsShown = payments >= 2 ? static_cast<double>(payments - 1) * layout.monthsPerPayment
                                       : 12.0 * static_cast<double>(years);
    layout.timeInYears = layout.monthsShown >= 24.0;
    // Dated payments: the bars are calendar years, and so are the ticks of a time axis in
    // years.
    if (data.firstPayment.ok()) {
        layout.firstYear = static_cast<int>(data.firstPayment.year());
        layout.monthsBefore =
            static_cast<int>(static_cast<unsigned>(data.firstPayment.month())) - 1;
        layout.calendarYears = layout.timeInYears;
    }

    // Rows from the top: legend, balance plot, time labels, legend, payments plot, time
    // labels. The plots share what is left, 3 to 2.
    const double lineHeight = TextHeight(gc);
    const double fixed = 2 * Pad + 2 * (lineHeight + Gap) + 2 * (Gap + lineHeight) + 2 * Pad;
    const double plotsHeight = std::max(0.0, size.y - fixed);
    const double balanceHeight = std::round(plotsHeight * 0.6);
    const double paymentsHeight = plotsHeight - balanceHeight;

    const auto [balanceLo, balanceHi] = BalanceRange(data);
    layout.balance = NiceTicks(balanceLo, balanceHi, ValueIntervals(gc, balanceHeight));
    const auto [paymentLo, paymentHi] = PaymentRange(data);
    layout.payments = NiceTicks(paymentLo, paymentHi, ValueIntervals(gc, paymentsHeight));

    // Left margin: the widest value label or the time caption. The time ticks are not
    // known yet; their first label is "0" or a year.
    layout.time.values = {layout.calendarYears ? static_cast<double>(layout.firstYear) : 0.0};
    const double labelWidth =
        std::max({WidestTickLabel(gc, layout.balance) + Gap,
                  WidestTickLabel(gc, layout.payments) + Gap, CaptionRoom(gc, layout)});
    const double left = Pad + labelWidth;
    // Right margin: room for half of the last time label.
    const double right = Pad + TextWidth(gc, "000") / 2;
    const double plotWidth = std::max(0.0, size.x - left - right);

    double top = Pad + lineHeight + Gap;
    layout.balancePlot = wxRect2DDouble(left, top, plotWidth, balanceHeight);
    top += balanceHeight + Gap + lineHeight + 2 * Pad + lineHeight + Gap;
    layout.paymentsPlot = wxRect2DDouble(left, top, plotWidth, paymentsHeight);

    const double timeSpan = layout.timeInYears ? layout.monthsShown / 12.0 : layout.monthsShown;
    const int timeIntervals = TimeIntervals(gc, plotWidth);
    if (layout.calendarYears) {
        // Round calendar years within the axis: 2030, 2035, ...
        layout.time = CalendarYearTicks(layout.firstYear + layout.monthsBefore / 12.0, timeSpan,
                                        timeIntervals);
        return layout;
    }
    layout.time = NiceTicks(0.0, timeSpan, timeIntervals, true);
    // The axis ends with the schedule, not at the next round number.
    auto& ticks = layout.time.values;
    ticks.erase(std::remove_if(ticks.begin(), ticks.end(),
                               [timeSpan](double t) { return t > timeSpan + 1e-9; }),
                ticks.end());
    return layout;
}

// ---- Drawing -------------------------------------------------------------------------

void DrawScheduleChart(wxGraphicsContext& gc, const ChartData& data, wxSize size,
                       const wxColour& background, const wxColour& foreground) {
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const ChartColours colours = ChartColoursFor(background, foreground);
    const ScheduleChartLayout layout = LayoutScheduleChart(gc, data, size);
    if (!layout.hasData) {
        DrawEmptyChart(gc, size, colours, "No schedule");
        return;
    }
    FillRect(gc, colours.background, 0, 0, size.x, size.y);
    SetChartFont(gc, colours.text);
    const double lineHeight = TextHeight(gc);

    // Balance panel.
    const wxRect2DDouble& top = layout.balancePlot;
    if (top.m_width > 1 && top.m_height > 1) {
        DrawAxes(gc, layout, top, layout.balance, colours);
        std::vector<LegendEntry> legend = {{"Balance", colours.balance}};
        if (!data.plainBalance.empty()) {
            legend.push_back({"Balance without extras", colours.plainBalance, Sample::Line,
                              wxPENSTYLE_SHORT_DASH});
        }
        const auto anyShown = [&](ChartMarkKind kind) {
            return std::any_of(data.marks.begin(), data.marks.end(), [&](const ChartMark& mark) {
                return mark.kind == kind && layout.ShowsMark(mark);
            });
        };
        if (anyShown(ChartMarkKind::RateChange)) {
            legend.push_back({"Rate change", colours.rateChange, Sample::TriangleDown});
        }
        if (anyShown(ChartMarkKind::LumpSum)) {
            legend.push_back({"Lump sum", colours.lumpSum, Sample::TriangleUp});
        }
        // One row: the layout keeps room for one.
        DrawLegend(gc, legend, top.m_x, top.m_y - Gap - lineHeight, HUGE_VAL);

        gc.Clip(top.m_x, top.m_y - LineWidth, top.m_width + LineWidth,
                top.m_height + 2 * LineWidth);
        if (!data.plainBalance.empty()) {
            StrokeBalance(gc, layout, data.plainBalance, colours.plainBalance,
                          wxPENSTYLE_SHORT_DASH);
        }
        StrokeBalance(gc, layout, data.balance, colours.balance, wxPENSTYLE_SOLID);
        gc.ResetClip();

        // The plan's events: a triangle on the plot's edge at the event's payment.
        const double markSize = MarkSize(lineHeight);
        FillMarks(gc, layout, data.marks, ChartMarkKind::RateChange, colours.rateChange, markSize);
        FillMarks(gc, layout, data.marks, ChartMarkKind::LumpSum, colours.lumpSum, markSize);
    }

    // Yearly payments panel: a bar per year under that year's stretch of the time axis.
    const wxRect2DDouble& bottom = layout.paymentsPlot;
    if (bottom.m_width > 1 && bottom.m_height > 1) {
        DrawAxes(gc, layout, bottom, layout.payments, colours);
        DrawLegend(gc,
                   {{"Principal paid", colours.principal, Sample::Box},
                    {"Interest paid", colours.interest, Sample::Box}},
                   bottom.m_x, bottom.m_y - Gap - lineHeight, HUGE_VAL);
        const std::array<wxColour, 2> partColours = {colours.principal, colours.interest};
        for (size_t year = 0; year < YearCount(data); ++year) {
            const double firstMonth = layout.YearStartMonth(year);
            if (firstMonth >= layout.monthsShown) {
                break;
            }
            const double x0 = layout.XOfMonth(firstMonth);
            const double x1 =
                layout.XOfMonth(std::min(layout.YearStartMonth(year + 1), layout.monthsShown));
            // A gap between neighbours while bars are wide enough to show one.
            const double inset = x1 - x0 >= 4.0 ? (x1 - x0) * 0.15 : 0.0;
            const auto parts = StackedParts(data, year);
            for (size_t i = 0; i < parts.size(); ++i) {
                const double yTop = layout.YOfPayment(parts[i].second);
                const double yBottom = layout.YOfPayment(parts[i].first);
                if (yBottom > yTop) {
                    FillRect(gc, partColours[i], x0 + inset, yTop, x1 - x0 - 2 * inset,
                             yBottom - yTop);
                }
            }
        }
        // The zero line again, over the bars' feet.
        SetPen(gc, colours.text, 1.0);
        const double zero = layout.YOfPayment(0.0);
        gc.StrokeLine(bottom.m_x, zero, bottom.GetRight(), zero);
    }
}
