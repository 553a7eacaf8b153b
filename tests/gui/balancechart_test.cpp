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
    BalanceSeries line{name, 2027L * 12, {}};
    for (int k = 0; k <= months; ++k) {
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
    LoanOutcome dated;
    dated.firstPayment = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{8},
                                                     std::chrono::day{1}};
    dated.balance = {30000000, 15000050, 0};
    dated.months = 2;
    LoanOutcome none;
    none.status = ScheduleStatus::NoLoan;
    const std::vector<BalanceSeries> series = BalanceSeriesOf({"a", "b"}, {dated, none});
    ASSERT_EQ(1u, series.size());
    EXPECT_EQ("a", series[0].name);
    EXPECT_EQ(2026L * 12 + 6, series[0].startMonth); // July 2026, the month before payment 1
    EXPECT_EQ((std::vector<double>{300000.0, 150000.5, 0.0}), series[0].balance);
}

} // namespace
