// The schedule chart drawn into bitmaps (through wxMemoryDC and wxGraphicsContext, as the
// window and printing draw it) and the chart window itself, under the test run's X server.
#include "schedulechart.h"

#include "guitestsupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const wxColour White(255, 255, 255);
const wxColour Black(0, 0, 0);
const wxColour DarkBackground(0x1e, 0x1e, 0x1e);
const wxColour DarkText(0xe0, 0xe0, 0xe0);

// A loan whose balances are known without any formula: 120000 repaid by 1000 a month over
// 120 months (the schedule with extras), beside a plain schedule repaying 500 a month over
// 240 months. Each year repays 12000 of principal; the interest falls from 6000 by 500 a
// year.
ChartData StraightLoan(bool withPlain) {
    ChartData data;
    for (int month = 0; month <= 120; ++month) {
        data.balance.push_back(120000.0 - 1000.0 * month);
    }
    if (withPlain) {
        for (int month = 0; month <= 240; ++month) {
            data.plainBalance.push_back(120000.0 - 500.0 * month);
        }
    }
    for (int year = 0; year < 10; ++year) {
        data.yearPrincipal.push_back(12000.0);
        data.yearInterest.push_back(6000.0 - 500.0 * year);
    }
    return data;
}

// The pixels of one drawing and the layout and colours they were drawn with.
struct Drawing {
    wxImage image;
    ScheduleChartLayout layout;
    ChartColours colours;
};

Drawing Draw(const ChartData& data, wxSize size, const wxColour& background,
             const wxColour& foreground) {
    wxBitmap bitmap(size.x, size.y, 24);
    Drawing drawing;
    {
        wxMemoryDC dc(bitmap);
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        drawing.layout = LayoutScheduleChart(*gc, data, size);
        DrawScheduleChart(*gc, data, size, background, foreground);
    }
    drawing.image = bitmap.ConvertToImage();
    drawing.colours = ChartColoursFor(background, foreground);
    return drawing;
}

bool SameColour(const wxImage& image, int x, int y, const wxColour& colour) {
    // Anti-aliasing blends a line's edges; its middle keeps the colour within this.
    constexpr int Tolerance = 40;
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is outside the drawing";
        return false;
    }
    return std::abs(image.GetRed(x, y) - colour.Red()) <= Tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= Tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= Tolerance;
}

// Whether a pixel within radius of the point (x, y) of the drawing has the colour.
bool ColourNear(const wxImage& image, double x, double y, int radius, const wxColour& colour) {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    for (int py = std::max(0, cy - radius); py <= std::min(image.GetHeight() - 1, cy + radius);
         ++py) {
        for (int px = std::max(0, cx - radius); px <= std::min(image.GetWidth() - 1, cx + radius);
             ++px) {
            if (SameColour(image, px, py, colour)) {
                return true;
            }
        }
    }
    return false;
}

// Pixels of the colour inside the rectangle shrunk by margin on every side (keeping away
// from axes drawn on its edges).
int CountColour(const wxImage& image, const wxRect2DDouble& area, int margin,
                const wxColour& colour) {
    int count = 0;
    const int x0 = static_cast<int>(std::ceil(area.m_x)) + margin;
    const int y0 = static_cast<int>(std::ceil(area.m_y)) + margin;
    const int x1 = std::min(image.GetWidth(), static_cast<int>(area.GetRight()) - margin);
    const int y1 = std::min(image.GetHeight(), static_cast<int>(area.GetBottom()) - margin);
    for (int y = std::max(0, y0); y < y1; ++y) {
        for (int x = std::max(0, x0); x < x1; ++x) {
            count += SameColour(image, x, y, colour) ? 1 : 0;
        }
    }
    return count;
}

wxRect2DDouble WholeImage(const wxImage& image) {
    return wxRect2DDouble(0, 0, image.GetWidth(), image.GetHeight());
}

// ---- The balance lines ---------------------------------------------------------------

struct LineCase {
    const char* name;
    bool withPlain;
    wxColour background;
    wxColour foreground;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) {
    return out << c.name;
}

class BalanceLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(BalanceLinesTest, LinesWhereTheBalancesAre) {
    const LineCase& c = GetParam();
    const ChartData data = StraightLoan(c.withPlain);
    const Drawing d = Draw(data, wxSize(800, 400), c.background, c.foreground);
    const ScheduleChartLayout& layout = d.layout;
    const wxRect2DDouble& plot = layout.balancePlot;
    ASSERT_TRUE(layout.hasData);
    ASSERT_GT(plot.m_width, 400);
    ASSERT_GT(plot.m_height, 100);
    // The time axis spans the longer schedule.
    EXPECT_EQ(layout.monthsShown, c.withPlain ? 240.0 : 120.0);

    // The loan amount at month 0 sits at the plot's left top: the axis' top is the first
    // tick at or above it.
    const double startY = layout.YOfBalance(120000);
    EXPECT_GE(layout.balance.hi, 120000);
    EXPECT_LT(layout.balance.hi - layout.balance.step, 120000);
    EXPECT_NEAR(layout.XOfMonth(0), plot.m_x, 0.01);
    EXPECT_LT(startY - plot.m_y, 0.25 * plot.m_height);
    EXPECT_TRUE(ColourNear(d.image, layout.XOfMonth(0) + 1, startY, 2, d.colours.balance));
    for (const int month : {30, 60, 90, 119}) {
        EXPECT_TRUE(ColourNear(d.image, layout.XOfMonth(month),
                               layout.YOfBalance(120000.0 - 1000.0 * month), 2, d.colours.balance))
            << "balance line at month " << month;
    }
    // Paid off: month 120 at zero, the bottom of the plot (its right end without the
    // plain schedule, which runs twice as long).
    EXPECT_NEAR(layout.YOfBalance(0), plot.GetBottom(), 0.01);
    if (!c.withPlain) {
        EXPECT_NEAR(layout.XOfMonth(120), plot.GetRight(), 0.01);
    }
    EXPECT_TRUE(ColourNear(d.image, layout.XOfMonth(120) - 2, layout.YOfBalance(0) - 1, 2,
                           d.colours.balance));

    // Far from both lines (the plot's right top) no line is drawn.
    const double emptyX = plot.m_x + 0.9 * plot.m_width;
    const double emptyY = plot.m_y + 0.1 * plot.m_height;
    EXPECT_FALSE(ColourNear(d.image, emptyX, emptyY, 3, d.colours.balance));
    EXPECT_FALSE(ColourNear(d.image, emptyX, emptyY, 3, d.colours.plainBalance));

    // The plain schedule's line (dashed: searched a dash's length around the point)
    // where only it runs, and nowhere when there is none.
    if (c.withPlain) {
        for (const int month : {150, 180, 210}) {
            EXPECT_TRUE(ColourNear(d.image, layout.XOfMonth(month),
                                   layout.YOfBalance(120000.0 - 500.0 * month), 8,
                                   d.colours.plainBalance))
                << "plain line at month " << month;
        }
        EXPECT_GT(CountColour(d.image, plot, 3, d.colours.plainBalance), plot.m_width / 4);
    } else {
        EXPECT_EQ(CountColour(d.image, plot, 3, d.colours.plainBalance), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, BalanceLinesTest,
                         testing::Values(LineCase{"LightWithPlain", true, White, Black},
                                         LineCase{"LightAlone", false, White, Black},
                                         LineCase{"DarkWithPlain", true, DarkBackground, DarkText},
                                         LineCase{"DarkAlone", false, DarkBackground, DarkText}),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LongBalanceLineTest, FollowsEveryMonthOfALongScheduleAndKeepsASpike) {
    // 1200 months of a level-payment loan (250000 at 6 % a year), many months per pixel,
    // with one month lifted by 100000: drawn with fewer points than months, the line
    // must still pass every month and reach the lifted one's peak.
    ChartData data;
    const double rate = 0.005;
    const double payment = 250000.0 * rate / (1.0 - std::pow(1.0 + rate, -1200));
    double owed = 250000.0;
    data.balance.push_back(owed);
    for (int month = 1; month <= 1200; ++month) {
        owed -= payment - owed * rate;
        data.balance.push_back(month == 1200 ? 0.0 : owed);
    }
    data.balance[600] += 100000.0;
    const Drawing d = Draw(data, wxSize(600, 360), White, Black);
    ASSERT_LT(d.layout.balancePlot.m_width, 1200.0 / 2);
    for (int month = 0; month <= 1200; month += 7) {
        if (month >= 598 && month <= 602) {
            continue; // the spike's steep sides are checked by its peak
        }
        EXPECT_TRUE(ColourNear(d.image, std::min(d.layout.XOfMonth(month), 598.0),
                               d.layout.YOfBalance(data.balance[month]), 2, d.colours.balance))
            << "month " << month;
    }
    EXPECT_TRUE(ColourNear(d.image, d.layout.XOfMonth(600), d.layout.YOfBalance(data.balance[600]),
                           2, d.colours.balance));
}

// ---- The yearly bars -----------------------------------------------------------------

TEST(PaymentBarsTest, PrincipalBelowInterestUnderEachYear) {
    const ChartData data = StraightLoan(false);
    const Drawing d = Draw(data, wxSize(800, 400), White, Black);
    const ScheduleChartLayout& layout = d.layout;
    for (int year = 0; year < 10; ++year) {
        const double middle = layout.XOfMonth(12.0 * year + 6.0);
        const double interest = 6000.0 - 500.0 * year;
        EXPECT_TRUE(SameColour(d.image, static_cast<int>(middle),
                               static_cast<int>(layout.YOfPayment(6000)), d.colours.principal))
            << "principal of year " << year + 1;
        EXPECT_TRUE(SameColour(d.image, static_cast<int>(middle),
                               static_cast<int>(layout.YOfPayment(12000 + interest / 2)),
                               d.colours.interest))
            << "interest of year " << year + 1;
        // Above the bar, nothing of it.
        EXPECT_FALSE(ColourNear(d.image, middle, layout.YOfPayment(12000 + interest) - 4, 1,
                                d.colours.interest))
            << "above year " << year + 1;
    }
    // Bars stand apart: no bar colour where one year meets the next.
    for (int year = 1; year < 10; ++year) {
        EXPECT_FALSE(SameColour(d.image, static_cast<int>(layout.XOfMonth(12.0 * year)),
                                static_cast<int>(layout.YOfPayment(6000)), d.colours.principal))
            << "between years " << year << " and " << year + 1;
    }
}

TEST(PaymentBarsTest, NegativeInterestHangsBelowZero) {
    // A negative rate: the lender pays interest, 2000 in the first year, 1000 in the second.
    ChartData data;
    for (int month = 0; month <= 24; ++month) {
        data.balance.push_back(24000.0 - 1000.0 * month);
    }
    data.yearPrincipal = {12000, 12000};
    data.yearInterest = {-2000, -1000};
    const Drawing d = Draw(data, wxSize(600, 400), White, Black);
    const ScheduleChartLayout& layout = d.layout;
    EXPECT_LE(layout.payments.lo, -2000);
    EXPECT_GE(layout.payments.hi, 12000);
    const double firstYear = layout.XOfMonth(6);
    EXPECT_TRUE(SameColour(d.image, static_cast<int>(firstYear),
                           static_cast<int>(layout.YOfPayment(6000)), d.colours.principal));
    EXPECT_TRUE(SameColour(d.image, static_cast<int>(firstYear),
                           static_cast<int>(layout.YOfPayment(-1000)), d.colours.interest));
    EXPECT_GT(layout.YOfPayment(-1000), layout.YOfPayment(0));
}

// ---- Calendar years and the plan's marks --------------------------------------------

// StraightLoan's 120 months paid from March 2027 to February 2037: calendar year 2027 has
// 10 payments (10000 of principal), 2028 to 2036 twelve each, 2037 two.
ChartData DatedStraightLoan() {
    ChartData data = StraightLoan(false);
    data.firstPayment = std::chrono::year{2027} / 3 / 1;
    data.yearPrincipal = {10000};
    data.yearInterest = {5000};
    for (int year = 2028; year <= 2036; ++year) {
        data.yearPrincipal.push_back(12000);
        data.yearInterest.push_back(5000);
    }
    data.yearPrincipal.push_back(2000);
    data.yearInterest.push_back(500);
    return data;
}

TEST(CalendarYearsTest, TicksAtRoundYearsAndBarsUnderTheirMonths) {
    const ChartData data = DatedStraightLoan();
    const Drawing d = Draw(data, wxSize(800, 400), White, Black);
    const ScheduleChartLayout& layout = d.layout;
    ASSERT_TRUE(layout.calendarYears);
    EXPECT_EQ(layout.firstYear, 2027);
    EXPECT_EQ(layout.monthsBefore, 2);
    // Whole years on a whole step, within March 2027 .. February 2037, each where its
    // January's payment begins: 2030 at month 3 * 12 - 2 = 34.
    ASSERT_FALSE(layout.time.values.empty());
    EXPECT_EQ(layout.time.step, std::round(layout.time.step));
    for (const double year : layout.time.values) {
        EXPECT_EQ(year, std::round(year));
        EXPECT_EQ(std::fmod(year, layout.time.step), 0.0) << year;
        EXPECT_GT(year, 2027);
        EXPECT_LE(year, 2037);
        EXPECT_NEAR(layout.XOfTick(year), layout.XOfMonth((year - 2027) * 12 - 2), 1e-9);
    }
    EXPECT_NEAR(layout.XOfTick(2030), layout.XOfMonth(34), 1e-9);
    // The 2027 bar covers months 0 to 10, the 2028 bar 10 to 22: a gap at month 10 where
    // a bar of the loan's first year would stand.
    const int principalY = static_cast<int>(layout.YOfPayment(4000));
    EXPECT_TRUE(
        SameColour(d.image, static_cast<int>(layout.XOfMonth(5)), principalY, d.colours.principal));
    EXPECT_FALSE(SameColour(d.image, static_cast<int>(layout.XOfMonth(10)), principalY,
                            d.colours.principal));
    EXPECT_TRUE(SameColour(d.image, static_cast<int>(layout.XOfMonth(16)), principalY,
                           d.colours.principal));
    // 2037: months 118 to 120, only 2000 high.
    EXPECT_TRUE(SameColour(d.image, static_cast<int>(layout.XOfMonth(119)),
                           static_cast<int>(layout.YOfPayment(1000)), d.colours.principal));
    // A schedule shorter than two years keeps its months.
    ChartData year;
    year.balance = {1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100, 0};
    year.firstPayment = data.firstPayment;
    EXPECT_FALSE(Draw(year, wxSize(800, 400), White, Black).layout.calendarYears);
}

// Payments every two weeks: 26 a year, each 12 / 26 of a month along the time axis. 26
// payments of 100 from 2600 span one year; payment 13 (a rate change) sits half way.
TEST(PaymentPeriodTest, BiweeklyPaymentsSpanTheirMonths) {
    ChartData data;
    for (int payment = 0; payment <= 26; ++payment) {
        data.balance.push_back(2600.0 - 100.0 * payment);
    }
    data.yearPrincipal = {2600};
    data.yearInterest = {50};
    data.paymentsPerYear = 26;
    data.marks = {{13, ChartMarkKind::RateChange}, {27, ChartMarkKind::LumpSum}};
    const Drawing d = Draw(data, wxSize(800, 400), White, Black);
    const ScheduleChartLayout& layout = d.layout;
    EXPECT_DOUBLE_EQ(layout.monthsShown, 12.0);
    EXPECT_NEAR(layout.XOfPayment(26), layout.XOfMonth(12), 1e-9);
    EXPECT_NEAR(layout.MarkBase(data.marks[0]).m_x, layout.XOfMonth(6), 1e-9);
    EXPECT_TRUE(layout.ShowsMark(data.marks[0]));
    EXPECT_FALSE(layout.ShowsMark(data.marks[1])); // after the last payment
}

struct MarkCase {
    const char* name;
    wxColour background;
    wxColour foreground;
};

std::ostream& operator<<(std::ostream& out, const MarkCase& c) {
    return out << c.name;
}

class PlanMarksTest : public testing::TestWithParam<MarkCase> {};

TEST_P(PlanMarksTest, TrianglesWhereTheDataPutsThem) {
    ChartData data = DatedStraightLoan();
    data.marks = {{61, ChartMarkKind::RateChange},
                  {24, ChartMarkKind::LumpSum},
                  {90, ChartMarkKind::LumpSum},
                  {500, ChartMarkKind::RateChange}, // after the schedule: not drawn
                  {0, ChartMarkKind::LumpSum}};     // before payment 1: not drawn
    const Drawing d = Draw(data, wxSize(800, 400), GetParam().background, GetParam().foreground);
    const ScheduleChartLayout& layout = d.layout;
    const wxRect2DDouble& plot = layout.balancePlot;
    // A rate change hangs from the plot's top edge, a lump sum stands on its bottom edge,
    // each at its payment's month.
    const wxPoint2DDouble rate = layout.MarkBase(data.marks[0]);
    EXPECT_NEAR(rate.m_x, layout.XOfMonth(61), 1e-9);
    EXPECT_NEAR(rate.m_y, plot.m_y, 1e-9);
    EXPECT_TRUE(ColourNear(d.image, rate.m_x, rate.m_y + 2, 1, d.colours.rateChange));
    for (const size_t i : {1, 2}) {
        const wxPoint2DDouble lump = layout.MarkBase(data.marks[i]);
        EXPECT_NEAR(lump.m_y, plot.GetBottom(), 1e-9);
        EXPECT_TRUE(ColourNear(d.image, lump.m_x, lump.m_y - 2, 1, d.colours.lumpSum))
            << "lump sum at month " << data.marks[i].month;
    }
    // No mark where the data put none.
    EXPECT_FALSE(ColourNear(d.image, layout.XOfMonth(40), plot.m_y + 2, 2, d.colours.rateChange));
    EXPECT_FALSE(
        ColourNear(d.image, layout.XOfMonth(40), plot.GetBottom() - 2, 2, d.colours.lumpSum));
    // Each kind once in the legend above the plot, beside the balance's entry.
    const wxRect2DDouble legend(plot.m_x, 0, plot.m_width, plot.m_y - 1);
    EXPECT_GT(CountColour(d.image, legend, 0, d.colours.rateChange), 0);
    EXPECT_GT(CountColour(d.image, legend, 0, d.colours.lumpSum), 0);
    // Without marks: neither in the plot nor in the legend.
    data.marks.clear();
    const Drawing plain =
        Draw(data, wxSize(800, 400), GetParam().background, GetParam().foreground);
    EXPECT_EQ(CountColour(plain.image, WholeImage(plain.image), 0, d.colours.rateChange), 0);
    EXPECT_EQ(CountColour(plain.image, WholeImage(plain.image), 0, d.colours.lumpSum), 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, PlanMarksTest,
                         testing::Values(MarkCase{"Light", White, Black},
                                         MarkCase{"Dark", DarkBackground, DarkText}),
                         [](const testing::TestParamInfo<MarkCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DenseMarksTest, MarksLessThanAPixelApartMakeOneShapeAndALoneMarkStaysATriangle) {
    // 5200 payments (100 years of weekly payments) on a plot of about 700 pixels: lump sums
    // at every second payment from 1000 to 3000 lie about a quarter pixel apart and must
    // cover the bottom edge all the way between the first and the last; the one at 4500 is
    // a triangle, narrower at its tip than at its base.
    ChartData data;
    for (int payment = 0; payment <= 5200; ++payment) {
        data.balance.push_back(520000.0 - 100.0 * payment);
    }
    for (int payment = 1000; payment <= 3000; payment += 2) {
        data.marks.push_back({payment, ChartMarkKind::LumpSum});
    }
    data.marks.push_back({4500, ChartMarkKind::LumpSum});
    const Drawing d = Draw(data, wxSize(800, 400), White, Black);
    const ScheduleChartLayout& layout = d.layout;
    const double edge = layout.balancePlot.GetBottom();
    ASSERT_LT(layout.XOfMonth(1002) - layout.XOfMonth(1000), 1.0);
    for (double x = std::ceil(layout.XOfMonth(1000)); x <= layout.XOfMonth(3000); x += 1.0) {
        EXPECT_TRUE(
            SameColour(d.image, static_cast<int>(x), static_cast<int>(edge) - 2, d.colours.lumpSum))
            << "x " << x;
    }
    // Beyond the run's last triangle, before the lone one: the background.
    const double between = (layout.XOfMonth(3000) + layout.XOfMonth(4500)) / 2;
    EXPECT_FALSE(ColourNear(d.image, between, edge - 2, 2, d.colours.lumpSum));
    // The lone triangle: at its tip only its middle, at its base also beside the middle.
    const double lone = layout.XOfMonth(4500);
    EXPECT_TRUE(ColourNear(d.image, lone, edge - 2, 0, d.colours.lumpSum));
    EXPECT_TRUE(ColourNear(d.image, lone + 3, edge - 2, 0, d.colours.lumpSum));
    int tipRow = static_cast<int>(edge) - 2;
    while (tipRow > 0 &&
           SameColour(d.image, static_cast<int>(lone), tipRow - 1, d.colours.lumpSum)) {
        --tipRow;
    }
    EXPECT_FALSE(SameColour(d.image, static_cast<int>(lone) + 3, tipRow, d.colours.lumpSum));
    // The run's top is as high as the lone triangle's tip all along it (flat, not a row of
    // separate tips).
    for (const int payment : {1200, 2000, 2800}) {
        EXPECT_TRUE(ColourNear(d.image, layout.XOfMonth(payment), tipRow + 1, 0, d.colours.lumpSum))
            << "payment " << payment;
    }
}

// ---- Colours -------------------------------------------------------------------------

TEST(ChartColoursTest, ContrastRatioOfKnownPairs) {
    // By the sRGB relative luminance: black on white (1.05 / 0.05), one colour on itself,
    // and #767676 on white, the usual smallest grey for text at 4.5:1 (4.5422 by
    // python3 with the same formula).
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(wxColour(0x12, 0x34, 0x56), wxColour(0x12, 0x34, 0x56)), 1.0);
    EXPECT_NEAR(ContrastRatio(wxColour(0x76, 0x76, 0x76), White), 4.5422, 1e-4);
}

int ChannelDistance(const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) +
           std::abs(a.Blue() - b.Blue());
}

TEST(ChartColoursTest, ReadableOnEveryBackground) {
    struct Theme {
        const char* name;
        wxColour background;
        wxColour foreground;
    };
    const Theme themes[] = {
        {"white", White, Black},
        {"black", Black, White},
        {"dark grey", DarkBackground, DarkText},
        {"light grey", wxColour(0xf6, 0xf5, 0xf4), wxColour(0x2e, 0x34, 0x36)},
        {"mid grey", wxColour(0x80, 0x80, 0x80), Black},
        {"dark blue", wxColour(0x00, 0x2b, 0x36), wxColour(0x83, 0x94, 0x96)},
        // A broken theme: text as dark as the window.
        {"text like window", wxColour(0x33, 0x33, 0x33), wxColour(0x33, 0x33, 0x33)},
    };
    for (const Theme& theme : themes) {
        SCOPED_TRACE(theme.name);
        const ChartColours c = ChartColoursFor(theme.background, theme.foreground);
        EXPECT_EQ(c.background, theme.background);
        EXPECT_GE(ContrastRatio(c.text, theme.background), 4.5);
        for (const wxColour& series :
             {c.balance, c.plainBalance, c.principal, c.interest, c.rateChange, c.lumpSum}) {
            EXPECT_GE(ContrastRatio(series, theme.background), 3.0);
        }
        // Marks differ from the lines and bars they sit on.
        for (const wxColour& mark : {c.rateChange, c.lumpSum}) {
            EXPECT_GE(ChannelDistance(mark, c.balance), 60);
            EXPECT_GE(ChannelDistance(mark, c.interest), 60);
        }
        // Series told apart from each other and from the faint grid. The bars differ by
        // colour alone; the plain line is dashed as well, so it may be closer in colour.
        EXPECT_GE(ChannelDistance(c.balance, c.interest), 120);
        EXPECT_GE(ChannelDistance(c.balance, c.plainBalance), 60);
        EXPECT_LT(ContrastRatio(c.grid, theme.background), ContrastRatio(c.text, theme.background));
    }
}

TEST(ChartColoursTest, LighterSeriesOnDarkBackgrounds) {
    const ChartColours light = ChartColoursFor(White, Black);
    const ChartColours dark = ChartColoursFor(DarkBackground, DarkText);
    EXPECT_NE(light.balance, dark.balance);
    EXPECT_NE(light.interest, dark.interest);
    // The dark theme's series are the brighter ones (further from black).
    EXPECT_GT(ContrastRatio(dark.balance, Black), ContrastRatio(light.balance, Black));
    EXPECT_GT(ContrastRatio(dark.interest, Black), ContrastRatio(light.interest, Black));
    // And each would be poor on the other background: the choice matters.
    EXPECT_LT(ContrastRatio(dark.balance, White), ContrastRatio(light.balance, White));
}

// ---- No data, odd data ---------------------------------------------------------------

TEST(EmptyChartTest, OnlyBackgroundAndAShortNote) {
    ChartData loanWithoutMonths;
    loanWithoutMonths.balance = {100000};
    for (const ChartData& data : {ChartData{}, loanWithoutMonths}) {
        const Drawing d = Draw(data, wxSize(400, 300), White, Black);
        EXPECT_FALSE(d.layout.hasData);
        // Everything that is not background lies in the middle (the "No schedule" note).
        int left = d.image.GetWidth();
        int right = -1;
        int top = d.image.GetHeight();
        int bottom = -1;
        for (int y = 0; y < d.image.GetHeight(); ++y) {
            for (int x = 0; x < d.image.GetWidth(); ++x) {
                if (d.image.GetRed(x, y) != 255 || d.image.GetGreen(x, y) != 255 ||
                    d.image.GetBlue(x, y) != 255) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(right, 0) << "the note is missing";
        EXPECT_GT(left, 100);
        EXPECT_LT(right, 300);
        EXPECT_GT(top, 110);
        EXPECT_LT(bottom, 190);
        EXPECT_EQ(CountColour(d.image, WholeImage(d.image), 0, d.colours.balance), 0);
        EXPECT_EQ(CountColour(d.image, WholeImage(d.image), 0, d.colours.interest), 0);
    }
}

struct OddCase {
    const char* name;
    ChartData data;
};

std::ostream& operator<<(std::ostream& out, const OddCase& c) {
    return out << c.name;
}

class OddDataTest : public testing::TestWithParam<OddCase> {};

TEST_P(OddDataTest, FiniteAxesCoveringTheFiniteValues) {
    const ChartData& data = GetParam().data;
    for (const wxSize size : {wxSize(800, 400), wxSize(360, 240), wxSize(40, 30), wxSize(1, 1)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const Drawing d = Draw(data, size, White, Black);
        const ScheduleChartLayout& layout = d.layout;
        ASSERT_TRUE(layout.hasData);
        for (const chart::AxisTicks* axis : {&layout.time, &layout.balance, &layout.payments}) {
            ASSERT_FALSE(axis->values.empty());
            for (const double v : axis->values) {
                EXPECT_TRUE(std::isfinite(v));
            }
            EXPECT_LT(axis->lo, axis->hi);
        }
        for (const std::vector<double>* series : {&data.balance, &data.plainBalance}) {
            for (const double v : *series) {
                if (std::isfinite(v)) {
                    EXPECT_LE(layout.balance.lo, std::max(v, -1e300));
                    EXPECT_GE(layout.balance.hi, std::min(v, 1e300) * (1 - 1e-12));
                }
            }
        }
    }
    // At a readable size the line starts at the loan amount, when there is one.
    const Drawing d = Draw(data, wxSize(800, 400), White, Black);
    if (!data.balance.empty() && std::isfinite(data.balance[0]) && data.balance.size() > 1 &&
        std::isfinite(data.balance[1])) {
        EXPECT_TRUE(ColourNear(d.image, d.layout.XOfMonth(0) + 1,
                               d.layout.YOfBalance(data.balance[0]), 2, d.colours.balance));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Degenerate, OddDataTest,
    testing::Values(
        OddCase{"SingleMonth", {{1000, 0}, {}, {1000}, {5}}},
        OddCase{"AllZero", {{0, 0, 0}, {0, 0, 0}, {0}, {0}}},
        OddCase{"Trillion", {{1e12, 5e11, 0}, {1e12, 7e11, 3e11, 0}, {1e12}, {3e10}}},
        OddCase{
            "NonFinite",
            {{1000, 900, NaN, 700, Inf, 500, -Inf, 300, 200}, {NaN, NaN}, {NaN, 200}, {Inf, -Inf}}},
        OddCase{"LargestDoubles", {{DBL_MAX, 1e308, 0}, {}, {DBL_MAX}, {-DBL_MAX}}},
        // Year lists of different lengths, no balances: the years set the axis.
        OddCase{"OnlyYears", {{}, {}, {12000, 12000, 3000}, {400}}},
        OddCase{"NegativeBalance", {{1000, -200, 0}, {}, {1200}, {-3}}}),
    [](const testing::TestParamInfo<OddCase>& info) { return std::string(info.param.name); });

// ---- The window ----------------------------------------------------------------------

// Records the chart window's client size at each paint event it gets.
class PaintRecorder : public wxEventFilter {
public:
    explicit PaintRecorder(wxWindow* window) : window_(window) { wxEvtHandler::AddFilter(this); }
    ~PaintRecorder() override { wxEvtHandler::RemoveFilter(this); }
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window_) {
            sizes.push_back(window_->GetClientSize());
        }
        return Event_Skip;
    }

    std::vector<wxSize> sizes;

private:
    wxWindow* window_;
};

class ScheduleChartWindowTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "chart");
        chart_ = new ScheduleChart(frame_);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(chart_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        frame_->SetClientSize(500, 300);
        frame_->Show();
        ProcessPending();
    }
    void TearDown() override {
        frame_->Destroy();
        ProcessPending();
    }

    wxFrame* frame_ = nullptr;
    ScheduleChart* chart_ = nullptr;
};

TEST_F(ScheduleChartWindowTest, KeepsACopyOfTheData) {
    ChartData data = StraightLoan(true);
    chart_->SetData(data);
    data.balance.clear();
    EXPECT_EQ(chart_->GetData().balance.size(), 121u);
    EXPECT_EQ(chart_->GetData().plainBalance.size(), 241u);
    EXPECT_EQ(chart_->GetData().yearInterest, StraightLoan(true).yearInterest);
}

TEST_F(ScheduleChartWindowTest, RepaintsOnNewDataAndAtEachNewSize) {
    PaintRecorder painted(chart_);
    chart_->SetData(StraightLoan(true));
    ProcessPending();
    ASSERT_FALSE(painted.sizes.empty()) << "no repaint after new data";
    EXPECT_EQ(painted.sizes.back(), chart_->GetClientSize());

    for (const wxSize clientSize : {wxSize(900, 600), wxSize(420, 280), wxSize(700, 500)}) {
        painted.sizes.clear();
        frame_->SetClientSize(clientSize);
        ProcessPending();
        EXPECT_EQ(chart_->GetClientSize(), clientSize);
        ASSERT_FALSE(painted.sizes.empty())
            << "no repaint at " << clientSize.x << "x" << clientSize.y;
        EXPECT_EQ(painted.sizes.back(), clientSize);
    }
}

TEST_F(ScheduleChartWindowTest, SensibleSizes) {
    const wxSize minimum = chart_->GetMinSize();
    EXPECT_GE(minimum.x, 360);
    EXPECT_GE(minimum.y, 240);
    EXPECT_GE(chart_->GetBestSize().x, minimum.x);
    EXPECT_GE(chart_->GetBestSize().y, minimum.y);
    // The frame cannot squeeze the chart below its minimum.
    frame_->SetSizeHints(frame_->GetBestSize());
    EXPECT_GE(frame_->GetMinClientSize().x, minimum.x);
}

} // namespace
