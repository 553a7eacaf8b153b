#include "balancechart.h"

#include "chartcolours.h"
#include "chartpaint.h"

#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <utility>

using namespace chart;

namespace {

// Dash patterns of the lines, one a series colour.
const std::array<wxPenStyle, SeriesCount> LineStyles = {wxPENSTYLE_SOLID, wxPENSTYLE_LONG_DASH,
                                                        wxPENSTYLE_SHORT_DASH, wxPENSTYLE_DOT_DASH};

std::vector<LegendEntry> LegendOf(const std::vector<BalanceSeries>& series,
                                  const wxColour& background) {
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const int index = static_cast<int>(i);
        entries.push_back({wxString::FromUTF8(series[i].name), SeriesColour(index, background),
                           Sample::Line, LineStyles[i % LineStyles.size()]});
    }
    return entries;
}

} // namespace

void DrawBalanceChart(wxGraphicsContext& gc, const std::vector<BalanceSeries>& series, wxSize size,
                      const wxColour& background, const wxColour& foreground) {
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const ChartColours colours = ChartColoursFor(background, foreground);
    double firstMonth = 0.0;
    double lastMonth = 0.0;
    double highest = 0.0;
    bool any = false;
    for (const BalanceSeries& line : series) {
        if (line.balance.empty() || line.months.size() != line.balance.size()) {
            continue;
        }
        const auto [earliest, latest] = std::minmax_element(line.months.begin(), line.months.end());
        firstMonth = any ? std::min(firstMonth, *earliest) : *earliest;
        lastMonth = any ? std::max(lastMonth, *latest) : *latest;
        any = true;
        for (const double v : line.balance) {
            highest = std::max(highest, Clamped(v));
        }
    }
    if (!any) {
        DrawEmptyChart(gc, size, colours, "No loans to compare");
        return;
    }
    FillRect(gc, colours.background, 0, 0, size.x, size.y);
    SetChartFont(gc, colours.text);
    const double lineHeight = TextHeight(gc);
    lastMonth = std::max(lastMonth, firstMonth + 1.0);

    // Rows from the top: legend, plot, year labels.
    const std::vector<LegendEntry> legend = LegendOf(series, background);
    const double legendRight = size.x - Pad;
    const int legendRows = DrawLegend(gc, legend, Pad, Pad, legendRight, false);
    const double plotTop = Pad + legendRows * (lineHeight + Gap) + Gap;
    const double plotHeight = size.y - Pad - lineHeight - Gap - plotTop;
    const AxisTicks amounts = NiceTicks(0.0, highest, ValueIntervals(gc, plotHeight));
    const double left = Pad + WidestTickLabel(gc, amounts) + Gap;
    const double right = size.x - Pad - TextWidth(gc, "0000") / 2;
    const wxRect2DDouble plot(left, plotTop, right - left, plotHeight);
    DrawLegend(gc, legend, left, Pad, legendRight);
    if (plot.m_width <= 1 || plot.m_height <= 1) {
        return;
    }

    const double span = lastMonth - firstMonth;
    const auto xOf = [&](double month) {
        return left + (month - firstMonth) / span * plot.m_width;
    };

    DrawValueGrid(gc, plot, amounts, colours);
    const AxisTicks years =
        CalendarYearTicks(firstMonth / 12.0, span / 12.0, TimeIntervals(gc, plot.m_width));
    for (const double year : years.values) {
        DrawTimeTick(gc, plot, xOf(year * 12.0), YearLabel(year), colours);
    }
    DrawAxisLines(gc, plot, amounts, colours);

    gc.Clip(left, plotTop - LineWidth, plot.m_width + LineWidth, plot.m_height + 2 * LineWidth);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const BalanceSeries& line = series[i];
        if (line.balance.empty() || line.months.size() != line.balance.size()) {
            continue;
        }
        wxGraphicsPath path = gc.CreatePath();
        for (std::size_t k = 0; k < line.balance.size(); ++k) {
            const wxPoint2DDouble point(xOf(line.months[k]), YOf(plot, amounts, line.balance[k]));
            if (k == 0) {
                path.MoveToPoint(point);
            } else {
                path.AddLineToPoint(point);
            }
        }
        SetPen(gc, legend[i].colour, LineWidth, legend[i].style);
        gc.StrokePath(path);
    }
    gc.ResetClip();
}

BalanceChart::BalanceChart(wxWindow* parent, wxWindowID id)
    : ChartWindow(parent, id, "balanceChart", "Balance of each loan", wxSize(360, 200)) {}

void BalanceChart::SetSeries(std::vector<BalanceSeries> series, const wxString& description) {
    series_ = std::move(series);
    SetDescription(description);
    Refresh();
}

wxSize BalanceChart::DoGetBestClientSize() const {
    return FromDIP(wxSize(640, 300));
}

void BalanceChart::Draw(wxGraphicsContext& gc, wxSize size, const wxColour& background,
                        const wxColour& foreground) const {
    DrawBalanceChart(gc, series_, size, background, foreground);
}
