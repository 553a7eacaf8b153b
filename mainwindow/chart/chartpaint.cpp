#include "chartpaint.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// The length of a line's sample in the legend: long enough to show its dash pattern.
constexpr double LegendSample = 32.0;

constexpr double AmountLimit = 1e300;

} // namespace

double Clamped(double value) {
    return std::isfinite(value) ? std::clamp(value, -AmountLimit, AmountLimit) : 0.0;
}

void SetChartFont(wxGraphicsContext& gc, const wxColour& colour) {
    gc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), colour);
}

double TextWidth(wxGraphicsContext& gc, const wxString& text) {
    double width = 0.0;
    double height = 0.0;
    gc.GetTextExtent(text, &width, &height);
    return width;
}

double TextHeight(wxGraphicsContext& gc) {
    double width = 0.0;
    double height = 0.0;
    gc.GetTextExtent("0Mg", &width, &height);
    return height;
}

void SetPen(wxGraphicsContext& gc, const wxColour& colour, double width, wxPenStyle style) {
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour, width, style)));
}

void FillRect(wxGraphicsContext& gc, const wxColour& colour, double x, double y, double w,
              double h) {
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(colour)));
    gc.DrawRectangle(x, y, w, h);
}

void FillTriangle(wxGraphicsContext& gc, const wxColour& colour, double x, double y, double size,
                  bool pointingDown) {
    wxGraphicsPath path = gc.CreatePath();
    AddTriangle(path, x, y, size, pointingDown);
    FillPath(gc, colour, path);
}

void AddTriangle(wxGraphicsPath& path, double x, double y, double size, bool pointingDown,
                 double run) {
    const double base = pointingDown ? y - size : y + size;
    path.MoveToPoint(x, y);
    path.AddLineToPoint(x - size * 0.6, base);
    path.AddLineToPoint(x + run + size * 0.6, base);
    if (run > 0.0) {
        path.AddLineToPoint(x + run, y);
    }
    path.CloseSubpath();
}

void FillPath(wxGraphicsContext& gc, const wxColour& colour, const wxGraphicsPath& path) {
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(colour)));
    gc.FillPath(path);
}

void DrawEmptyChart(wxGraphicsContext& gc, wxSize size, const ChartColours& colours,
                    const wxString& note) {
    FillRect(gc, colours.background, 0, 0, size.x, size.y);
    SetChartFont(gc, colours.text);
    gc.DrawText(note, (size.x - TextWidth(gc, note)) / 2, (size.y - TextHeight(gc)) / 2);
}

double YOf(const wxRect2DDouble& plot, const AxisTicks& axis, double value) {
    const double span = axis.hi - axis.lo;
    const double fraction = span > 0.0 ? (Clamped(value) - axis.lo) / span : 0.0;
    return plot.GetBottom() - fraction * plot.m_height;
}

double WidestTickLabel(wxGraphicsContext& gc, const AxisTicks& axis) {
    double widest = 0.0;
    for (const double v : axis.values) {
        widest = std::max(widest, TextWidth(gc, FormatTickLabel(v, axis.step)));
    }
    return widest;
}

void DrawValueGrid(wxGraphicsContext& gc, const wxRect2DDouble& plot, const AxisTicks& axis,
                   const ChartColours& colours) {
    const double lineHeight = TextHeight(gc);
    for (const double v : axis.values) {
        const double y = YOf(plot, axis, v);
        SetPen(gc, colours.grid, 1.0);
        gc.StrokeLine(plot.m_x, y, plot.GetRight(), y);
        const wxString label = FormatTickLabel(v, axis.step);
        gc.DrawText(label, plot.m_x - Gap - TextWidth(gc, label), y - lineHeight / 2);
    }
}

void DrawAxisLines(wxGraphicsContext& gc, const wxRect2DDouble& plot, const AxisTicks& axis,
                   const ChartColours& colours) {
    SetPen(gc, colours.text, 1.0);
    gc.StrokeLine(plot.m_x, plot.m_y, plot.m_x, plot.GetBottom());
    const double zero = YOf(plot, axis, 0.0);
    gc.StrokeLine(plot.m_x, zero, plot.GetRight(), zero);
}

int ValueIntervals(wxGraphicsContext& gc, double plotHeight) {
    return static_cast<int>(std::clamp(plotHeight / (2.2 * TextHeight(gc)), 2.0, 8.0));
}

int TimeIntervals(wxGraphicsContext& gc, double plotWidth) {
    const double labelRoom = TextWidth(gc, "0000") + 2 * Pad;
    return static_cast<int>(std::clamp(plotWidth / labelRoom, 2.0, 12.0));
}

void DrawTimeTick(wxGraphicsContext& gc, const wxRect2DDouble& plot, double x,
                  const wxString& label, const ChartColours& colours) {
    SetPen(gc, colours.grid, 1.0);
    gc.StrokeLine(x, plot.m_y, x, plot.GetBottom());
    SetPen(gc, colours.text, 1.0);
    gc.StrokeLine(x, plot.GetBottom(), x, plot.GetBottom() + Gap / 2);
    gc.DrawText(label, x - TextWidth(gc, label) / 2, plot.GetBottom() + Gap);
}

wxString YearLabel(double year) {
    return wxString::Format("%ld", std::lround(Clamped(year)));
}

double MarkSize(double lineHeight) {
    return std::round(lineHeight * 0.6);
}

int DrawLegend(wxGraphicsContext& gc, const std::vector<LegendEntry>& entries, double left,
               double top, double right, bool draw) {
    const double lineHeight = TextHeight(gc);
    const double markSize = MarkSize(lineHeight);
    const double boxSide = std::round(lineHeight * 0.7);
    double x = left;
    int rows = 1;
    for (const LegendEntry& entry : entries) {
        const bool triangle =
            entry.sample == Sample::TriangleDown || entry.sample == Sample::TriangleUp;
        const double sample = triangle                      ? markSize * 1.2
                              : entry.sample == Sample::Box ? boxSide
                                                            : LegendSample;
        const double width = sample + Gap + TextWidth(gc, entry.text);
        if (x > left && x + width > right) {
            x = left;
            ++rows;
        }
        const double y = top + (rows - 1) * (lineHeight + Gap);
        if (draw && triangle) {
            const bool down = entry.sample == Sample::TriangleDown;
            FillTriangle(gc, entry.colour, x + markSize * 0.6,
                         y + (lineHeight + (down ? markSize : -markSize)) / 2, markSize, down);
        } else if (draw && entry.sample == Sample::Box) {
            FillRect(gc, entry.colour, x, y + (lineHeight - boxSide) / 2, boxSide, boxSide);
        } else if (draw) {
            SetPen(gc, entry.colour, LineWidth, entry.style);
            gc.StrokeLine(x, y + lineHeight / 2, x + LegendSample, y + lineHeight / 2);
        }
        if (draw) {
            gc.DrawText(entry.text, x + sample + Gap, y);
        }
        x += width + 3 * Gap;
    }
    return rows;
}

} // namespace chart
