// The comparison's balance chart drawn into bitmaps (through wxMemoryDC and
// wxGraphicsContext, as the window draws itself): one line a loan in its own colour of the
// charts' series palette, each readable on light and dark backgrounds and told apart from
// the others.
#include "balancechart.h"
#include "chartcolours.h"
#include "comparisonrows.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const wxColour White(255, 255, 255);
const wxColour Black(0, 0, 0);
const wxColour DarkBackground(0x35, 0x35, 0x35); // Adwaita dark's window colour
const wxColour DarkText(0xee, 0xee, 0xec);

int ChannelDistance(const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) +
           std::abs(a.Blue() - b.Blue());
}

TEST(BalanceChartColours, ReadableAndApartOnLightAndDarkBackgrounds) {
    struct Theme {
        const char* name;
        wxColour background;
    };
    const Theme themes[] = {
        {"white", White},
        {"black", Black},
        {"dark grey", DarkBackground},
        {"light grey", wxColour(0xf6, 0xf5, 0xf4)},
        {"mid grey", wxColour(0x80, 0x80, 0x80)},
    };
    for (const Theme& theme : themes) {
        SCOPED_TRACE(theme.name);
        // The schedule chart's balance and interest are the palette's first two series:
        // one palette and one contrast rule for every chart.
        const ChartColours schedule = ChartColoursFor(theme.background, wxNullColour);
        EXPECT_EQ(SeriesColour(0, theme.background), schedule.balance);
        EXPECT_EQ(SeriesColour(1, theme.background), schedule.interest);
        EXPECT_EQ(SeriesColour(SeriesCount, theme.background), SeriesColour(0, theme.background));
        for (int i = 0; i < SeriesCount; ++i) {
            EXPECT_GE(ContrastRatio(SeriesColour(i, theme.background), theme.background), 3.0)
                << "line " << i;
            for (int j = 0; j < i; ++j) {
                EXPECT_GE(ChannelDistance(SeriesColour(i, theme.background),
                                          SeriesColour(j, theme.background)),
                          60)
                    << "lines " << j << " and " << i;
            }
        }
    }
}

// 300,000.00 repaid in a straight line over `months`, from January 2027.
BalanceSeries Straight(const std::string& name, int months) {
    BalanceSeries line{name, {}, {}};
    for (int k = 0; k <= months; ++k) {
        line.months.push_back(2027.0 * 12 + k);
        line.balance.push_back(300000.0 * (months - k) / months);
    }
    return line;
}

// Pixels of the colour in the image (anti-aliased edges left out).
int CountColour(const wxImage& image, const wxColour& colour) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            count += ChannelDistance(
                         wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                         colour) <= 40
                         ? 1
                         : 0;
        }
    }
    return count;
}

wxImage Draw(const std::vector<BalanceSeries>& series, const wxColour& background,
             const wxColour& foreground) {
    const wxSize size(800, 400);
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        DrawBalanceChart(*gc, series, size, background, foreground);
    }
    return bitmap.ConvertToImage();
}

class BalanceChartDrawing : public ::testing::TestWithParam<bool> {};

// Each loan's line is drawn across the plot (far more pixels than its legend sample), in
// its colour; a colour of a loan not shown is nowhere.
TEST_P(BalanceChartDrawing, OneLineALoan) {
    const bool dark = GetParam();
    const wxColour background = dark ? DarkBackground : White;
    const wxColour foreground = dark ? DarkText : Black;
    const wxImage image =
        Draw({Straight("30 years", 360), Straight("15 years", 180), Straight("20 years", 240)},
             background, foreground);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(CountColour(image, SeriesColour(i, background)), 150) << "line " << i;
    }
    EXPECT_LT(CountColour(image, SeriesColour(3, background)), 5);

    const wxImage empty = Draw({}, background, foreground);
    for (int i = 0; i < SeriesCount; ++i) {
        EXPECT_LT(CountColour(empty, SeriesColour(i, background)), 5) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, BalanceChartDrawing, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

TEST(BalanceSeriesOf, LinesOfTheLoansWithASchedule) {
    using namespace std::chrono;
    LoanOutcome dated;
    dated.firstPayment = year_month_day{year{2026}, month{8}, day{1}};
    dated.balance = {30000000, 15000050, 0};
    dated.balanceDates = {year{2026} / 7 / 1, year{2026} / 8 / 1, year{2026} / 9 / 1};
    dated.months = 2;
    LoanOutcome none;
    none.status = ScheduleStatus::NoLoan;
    const std::vector<BalanceSeries> series = BalanceSeriesOf({"a", "b"}, {dated, none});
    ASSERT_EQ(1u, series.size());
    EXPECT_EQ("a", series[0].name);
    // July 2026 (the month before payment 1), August, September: year * 12 + month - 1.
    EXPECT_EQ((std::vector<double>{2026.0 * 12 + 6, 2026.0 * 12 + 7, 2026.0 * 12 + 8}),
              series[0].months);
    EXPECT_EQ((std::vector<double>{300000.0, 150000.5, 0.0}), series[0].balance);
}

// Each loan's balance stands on its own payments' dates: 500,000.00 at 5 % over 25 years,
// compounded semi-annually, first paid 2027-03-01. The dates and counts are those of
// tests/schedule/reference_schedule.py --plan '{"principal": 50000000, "rate": "0.05",
// "payment": 292295, "months": 300, "first": "2027-03-01", "effect": "shorten",
// "prepayments": [], "rates": [], "frequency": F, "compounding": "semiannual"}' (its last
// row's date and the number of rows); closing is a payment period before 2027-03-01.
struct DatedLineCase {
    const char* name;
    PaymentFrequency frequency;
    int payments;
    std::chrono::year_month_day closing;
    std::chrono::year_month_day last;
};

class BalanceSeriesOnPaymentDates : public ::testing::TestWithParam<DatedLineCase> {};

TEST_P(BalanceSeriesOnPaymentDates, EndsOnTheLastPaymentsDate) {
    using namespace std::chrono;
    const DatedLineCase& want = GetParam();
    LoanDocument doc;
    doc.loanCase = 0;
    doc.loanAmount = "500,000";
    doc.ratePercent = "5";
    doc.months = "300";
    doc.frequency = want.frequency;
    doc.compounding = Compounding::SemiAnnual;
    doc.firstPayment = year_month_day{year{2027}, month{3}, day{1}};
    const LoanOutcome outcome = EvaluateLoan(doc, year{2030} / 1 / 1);
    ASSERT_EQ(ScheduleStatus::Ok, outcome.status) << outcome.problem;
    const std::vector<BalanceSeries> series = BalanceSeriesOf({"offer"}, {outcome});
    ASSERT_EQ(1u, series.size());
    const BalanceSeries& line = series[0];
    ASSERT_EQ(static_cast<size_t>(want.payments) + 1, line.months.size());
    ASSERT_EQ(line.months.size(), line.balance.size());
    EXPECT_EQ(MonthsOnCalendar(want.closing), line.months.front());
    EXPECT_EQ(500000.0, line.balance.front());
    EXPECT_EQ(MonthsOnCalendar(want.last), line.months.back());
    EXPECT_EQ(0.0, line.balance.back());
    for (size_t k = 1; k < line.months.size(); ++k) {
        ASSERT_LT(line.months[k - 1], line.months[k]) << "balance " << k;
    }
}

const DatedLineCase DatedLineCases[] = {
    {"monthly",
     PaymentFrequency::Monthly,
     300,
     {std::chrono::year{2027}, std::chrono::month{2}, std::chrono::day{1}},
     {std::chrono::year{2052}, std::chrono::month{2}, std::chrono::day{1}}},
    // 2027-03-01 + 558 * 14 days = 2048-07-20; 2027-03-01 - 14 days = 2027-02-15.
    {"accelerated_biweekly",
     PaymentFrequency::AcceleratedBiweekly,
     559,
     {std::chrono::year{2027}, std::chrono::month{2}, std::chrono::day{15}},
     {std::chrono::year{2048}, std::chrono::month{7}, std::chrono::day{20}}},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, BalanceSeriesOnPaymentDates,
                         ::testing::ValuesIn(DatedLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The calendar's months: 2048-07-20 is 19 of July's 31 days past July 2048's start.
TEST(MonthsOnCalendar, DayOfTheMonthAsAFraction) {
    using namespace std::chrono;
    EXPECT_EQ(2048.0 * 12 + 6 + 19.0 / 31, MonthsOnCalendar(year{2048} / 7 / 20));
    EXPECT_EQ(2028.0 * 12 + 1 + 28.0 / 29, MonthsOnCalendar(year{2028} / 2 / 29));
    EXPECT_EQ(0.0, MonthsOnCalendar(year{2027} / 2 / 30));
}

} // namespace
