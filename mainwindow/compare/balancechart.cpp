#include "balancechart.h"

#include "accessible.h"
#include "chartscale.h"
#include "comparisonrows.h"
#include "schedulechart.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// Spacing, in pixels of the drawing.
constexpr double Pad = 8.0;
constexpr double Gap = 4.0;
constexpr double LegendSample = 32.0;
constexpr double LineWidth = 2.0;

// Amounts beyond this are drawn as this; it keeps spans finite.
constexpr double AmountLimit = 1e300;

// Blue, orange, green and purple, told apart also with the common red-green colour
// blindness; deeper shades on light backgrounds, lighter ones on dark.
const std::array<wxColour, BalanceStyleCount> LightPalette = {
    wxColour(0x1f, 0x5f, 0xb4), wxColour(0xc8, 0x5a, 0x00), wxColour(0x00, 0x80, 0x60),
    wxColour(0x9a, 0x2f, 0x8a)};
const std::array<wxColour, BalanceStyleCount> DarkPalette = {
    wxColour(0x5c, 0xa8, 0xff), wxColour(0xff, 0xa2, 0x3e), wxColour(0x4f, 0xd1, 0xa5),
    wxColour(0xe5, 0x8a, 0xd8)};
const std::array<wxPenStyle, BalanceStyleCount> LineStyles = {
    wxPENSTYLE_SOLID, wxPENSTYLE_LONG_DASH, wxPENSTYLE_SHORT_DASH, wxPENSTYLE_DOT_DASH};

bool IsDark(const wxColour& background) {
    return ContrastRatio(*wxWHITE, background) > ContrastRatio(*wxBLACK, background);
}

// a moved the fraction t of the way to b.
wxColour Mix(const wxColour& a, const wxColour& b, double t) {
    const auto channel = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(std::lround(x + (y - x) * t));
    };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()),
                    channel(a.Blue(), b.Blue()));
}

wxPenStyle LineStyle(int index) {
    return LineStyles[static_cast<std::size_t>(index % BalanceStyleCount)];
}

double Clamped(double v) {
    return std::isfinite(v) ? std::clamp(v, -AmountLimit, AmountLimit) : 0.0;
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

void SetPen(wxGraphicsContext& gc, const wxColour& colour, double width,
            wxPenStyle style = wxPENSTYLE_SOLID) {
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour, width, style)));
}

// The legend's entries left to right, a new row where the next one would not fit. Returns
// the number of rows; draws only when draw is set.
int Legend(wxGraphicsContext& gc, const std::vector<BalanceSeries>& series, double left,
           double right, double top, const wxColour& background, bool draw) {
    const double lineHeight = TextHeight(gc);
    double x = left;
    int rows = 1;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const wxString text = wxString::FromUTF8(series[i].name);
        const double width = LegendSample + Gap + TextWidth(gc, text);
        if (x > left && x + width > right) {
            x = left;
            ++rows;
        }
        if (draw) {
            const double y = top + (rows - 1) * (lineHeight + Gap);
            const int index = static_cast<int>(i);
            SetPen(gc, BalanceLineColour(index, background), LineWidth, LineStyle(index));
            gc.StrokeLine(x, y + lineHeight / 2, x + LegendSample, y + lineHeight / 2);
            gc.DrawText(text, x + LegendSample + Gap, y);
        }
        x += width + 4 * Gap;
    }
    return rows;
}

std::string YearLabel(double year) {
    return std::to_string(std::lround(year));
}

} // namespace

std::vector<BalanceSeries> BalanceSeriesOf(const std::vector<std::string>& names,
                                           const std::vector<LoanOutcome>& loans) {
    std::vector<BalanceSeries> series;
    for (std::size_t i = 0; i < names.size() && i < loans.size(); ++i) {
        const LoanOutcome& loan = loans[i];
        if (loan.status != ScheduleStatus::Ok || loan.balance.empty() || !loan.firstPayment.ok()) {
            continue;
        }
        BalanceSeries line;
        line.name = names[i];
        line.startMonth = static_cast<long>(static_cast<int>(loan.firstPayment.year())) * 12 +
                          static_cast<long>(static_cast<unsigned>(loan.firstPayment.month())) -
                          2; // the month before payment 1
        for (const Cents amount : loan.balance) {
            line.balance.push_back(static_cast<double>(amount) / 100.0);
        }
        series.push_back(std::move(line));
    }
    return series;
}

wxColour BalanceLineColour(int index, const wxColour& background) {
    const bool dark = IsDark(background);
    const wxColour colour =
        (dark ? DarkPalette : LightPalette)[static_cast<std::size_t>(index % BalanceStyleCount)];
    // Moved toward black or white, whichever stands out on the background, until it has a
    // contrast of 3:1 (the usual figure for graphics).
    const wxColour extreme = dark ? *wxWHITE : *wxBLACK;
    for (int step = 0; step <= 20; ++step) {
        const wxColour mixed = Mix(colour, extreme, step / 20.0);
        if (ContrastRatio(mixed, background) >= 3.0) {
            return mixed;
        }
    }
    return extreme;
}

void DrawBalanceChart(wxGraphicsContext& gc, const std::vector<BalanceSeries>& series, wxSize size,
                      const wxColour& background, const wxColour& foreground) {
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const ChartColours colours = ChartColoursFor(background, foreground);
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(gc.CreateBrush(wxBrush(colours.background)));
    gc.DrawRectangle(0, 0, size.x, size.y);
    gc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), colours.text);
    const double lineHeight = TextHeight(gc);

    long firstMonth = 0;
    long lastMonth = 0;
    double highest = 0.0;
    bool any = false;
    for (const BalanceSeries& line : series) {
        if (line.balance.empty()) {
            continue;
        }
        const long end = line.startMonth + static_cast<long>(line.balance.size()) - 1;
        firstMonth = any ? std::min(firstMonth, line.startMonth) : line.startMonth;
        lastMonth = any ? std::max(lastMonth, end) : end;
        any = true;
        for (const double v : line.balance) {
            highest = std::max(highest, Clamped(v));
        }
    }
    if (!any) {
        const wxString text = "No loans to compare";
        gc.DrawText(text, (size.x - TextWidth(gc, text)) / 2, (size.y - lineHeight) / 2);
        return;
    }
    lastMonth = std::max(lastMonth, firstMonth + 1);

    // Rows from the top: legend, plot, year labels.
    const double legendRight = size.x - Pad;
    const int legendRows = Legend(gc, series, Pad, legendRight, Pad, background, false);
    const double plotTop = Pad + legendRows * (lineHeight + Gap) + Gap;
    const double plotBottom = size.y - Pad - lineHeight - Gap;
    const double plotHeight = plotBottom - plotTop;
    const int valueIntervals =
        static_cast<int>(std::clamp(plotHeight / (2.2 * lineHeight), 2.0, 8.0));
    const chart::AxisTicks amounts = chart::NiceTicks(0.0, highest, valueIntervals);
    double widest = 0.0;
    for (const double v : amounts.values) {
        widest = std::max(widest, TextWidth(gc, chart::FormatTickLabel(v, amounts.step)));
    }
    const double left = Pad + widest + Gap;
    const double right = size.x - Pad - TextWidth(gc, "0000") / 2;
    const double plotWidth = right - left;
    Legend(gc, series, left, legendRight, Pad, background, true);
    if (plotWidth <= 1 || plotHeight <= 1) {
        return;
    }

    const double span = static_cast<double>(lastMonth - firstMonth);
    const auto xOf = [&](double month) {
        return left + (month - static_cast<double>(firstMonth)) / span * plotWidth;
    };
    const auto yOf = [&](double amount) {
        const double range = amounts.hi - amounts.lo;
        const double fraction = range > 0.0 ? (Clamped(amount) - amounts.lo) / range : 0.0;
        return plotBottom - fraction * plotHeight;
    };

    // Amount grid with its labels.
    for (const double v : amounts.values) {
        const double y = yOf(v);
        SetPen(gc, colours.grid, 1.0);
        gc.StrokeLine(left, y, right, y);
        const wxString label = chart::FormatTickLabel(v, amounts.step);
        gc.DrawText(label, left - Gap - TextWidth(gc, label), y - lineHeight / 2);
    }
    // Calendar years: a tick at each January the axis reaches.
    const double yearRoom = TextWidth(gc, "0000") + 2 * Pad;
    const int yearIntervals = static_cast<int>(std::clamp(plotWidth / yearRoom, 2.0, 12.0));
    const chart::AxisTicks years =
        chart::NiceTicks(firstMonth / 12.0, lastMonth / 12.0, yearIntervals, true);
    for (const double year : years.values) {
        const double month = year * 12.0;
        if (month < static_cast<double>(firstMonth) || month > static_cast<double>(lastMonth)) {
            continue;
        }
        const double x = xOf(month);
        SetPen(gc, colours.grid, 1.0);
        gc.StrokeLine(x, plotTop, x, plotBottom);
        SetPen(gc, colours.text, 1.0);
        gc.StrokeLine(x, plotBottom, x, plotBottom + Gap / 2);
        const wxString label = YearLabel(year);
        gc.DrawText(label, x - TextWidth(gc, label) / 2, plotBottom + Gap);
    }
    SetPen(gc, colours.text, 1.0);
    gc.StrokeLine(left, plotTop, left, plotBottom);
    gc.StrokeLine(left, yOf(0.0), right, yOf(0.0));

    gc.Clip(left, plotTop - LineWidth, plotWidth + LineWidth, plotHeight + 2 * LineWidth);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const BalanceSeries& line = series[i];
        if (line.balance.empty()) {
            continue;
        }
        wxGraphicsPath path = gc.CreatePath();
        for (std::size_t k = 0; k < line.balance.size(); ++k) {
            const wxPoint2DDouble point(
                xOf(static_cast<double>(line.startMonth) + static_cast<double>(k)),
                yOf(line.balance[k]));
            if (k == 0) {
                path.MoveToPoint(point);
            } else {
                path.AddLineToPoint(point);
            }
        }
        const int index = static_cast<int>(i);
        SetPen(gc, BalanceLineColour(index, background), LineWidth, LineStyle(index));
        gc.StrokePath(path);
    }
    gc.ResetClip();
}

BalanceChart::BalanceChart(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, "balanceChart") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(360, 200)));
    Bind(wxEVT_PAINT, &BalanceChart::OnPaint, this);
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
    SetAccessibleName(*this, "Balance of each loan");
    SetAccessibleRoleChart(*this);
    SetAccessibleUnlabelled(*this);
    SetAccessibleDescription(*this, wxString::FromUTF8(BalancesDescription({}, {})));
}

void BalanceChart::SetSeries(std::vector<BalanceSeries> series, const wxString& description) {
    series_ = std::move(series);
    SetAccessibleDescription(*this, description);
    Refresh();
}

wxSize BalanceChart::DoGetBestClientSize() const {
    return FromDIP(wxSize(640, 300));
}

void BalanceChart::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
        if (!gc) {
            return;
        }
        const wxColour background =
            UseBgCol() ? GetBackgroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        const wxColour foreground = UseForegroundColour()
                                        ? GetForegroundColour()
                                        : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        DrawBalanceChart(*gc, series_, GetClientSize(), background, foreground);
    }
    if (HasFocus()) {
        DrawFocusFrame(*this, dc);
    }
}
