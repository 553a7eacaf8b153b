// The chart's axis arithmetic: tick ranges and steps, and the tick labels.
#include "chartscale.h"

#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using chart::AxisTicks;
using chart::FormatTickLabel;
using chart::NiceTicks;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TickCase {
    const char* name;
    double lo;
    double hi;
    int maxIntervals;
    bool wholeSteps;
    // Expected axis: worked out by hand. The rough step is (hi - lo) / maxIntervals; the
    // first of 1, 2, 2.5, 5 times its power of ten (then the next powers) whose multiples
    // around the data take at most maxIntervals steps wins.
    double axisLo;
    double axisHi;
    double step;
};

std::ostream& operator<<(std::ostream& out, const TickCase& c) {
    return out << c.name;
}

class NiceTicksTest : public testing::TestWithParam<TickCase> {};

TEST_P(NiceTicksTest, RoundStepsCoveringTheData) {
    const TickCase& c = GetParam();
    const AxisTicks ticks = NiceTicks(c.lo, c.hi, c.maxIntervals, c.wholeSteps);
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(c.step));
    const double scale = std::max({1.0, std::fabs(c.axisLo), std::fabs(c.axisHi)});
    EXPECT_NEAR(ticks.step, c.step, tolerance);
    EXPECT_NEAR(ticks.lo, c.axisLo, 1e-12 * scale);
    EXPECT_NEAR(ticks.hi, c.axisHi, 1e-12 * scale);

    // The ticks run from the axis' low end to its high end, one step apart.
    const double count = std::round((c.axisHi - c.axisLo) / c.step) + 1;
    ASSERT_EQ(static_cast<double>(ticks.values.size()), count);
    for (size_t i = 0; i < ticks.values.size(); ++i) {
        EXPECT_NEAR(ticks.values[i], c.axisLo + static_cast<double>(i) * c.step, 1e-9 * scale)
            << "tick " << i;
    }
    EXPECT_LE(static_cast<int>(ticks.values.size()) - 1, std::max(c.maxIntervals, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceTicksTest,
    testing::Values(
        // Rough step 50000: 10000, 20000 and 25000 need too many steps, 50000 takes 5.
        TickCase{"LoanAmount", 0, 250000, 5, false, 0, 250000, 50000},
        // Rough step 47400: 50000 rounds the top up to 250000.
        TickCase{"TopRoundedUp", 0, 237000, 5, false, 0, 250000, 50000},
        // Rough step 0.2 is itself round.
        TickCase{"Fractions", 0, 1, 5, false, 0, 1, 0.2},
        // 0.1 / 0.05 and 0.3 / 0.05 are 2 and 6 up to rounding: no extra step either side.
        TickCase{"InexactDecimals", 0.1, 0.3, 5, false, 0.1, 0.3, 0.05},
        // Rough step 2.5e11 is a 2.5 step.
        TickCase{"Trillion", 0, 1e12, 4, false, 0, 1e12, 2.5e11},
        // Rough step 2100: 1000 takes 11 steps (-2000..9000), 2000 takes 6 (-2000..10000),
        // 2500 takes 5 (-2500..10000).
        TickCase{"BelowZero", -1500, 9000, 5, false, -2500, 10000, 2500},
        // All zero: the axis shows 0 to 1.
        TickCase{"AllZero", 0, 0, 5, false, 0, 1, 0.2},
        // One value: the axis runs from zero to it.
        TickCase{"OneValue", 100, 100, 5, false, 0, 100, 20},
        // One negative value: -5..0 by 1 takes 5 steps (too many for 4); by 2, -6..0.
        TickCase{"OneNegativeValue", -5, -5, 4, false, -6, 0, 2},
        // Ends given high to low.
        TickCase{"Reversed", 250000, 0, 5, false, 0, 250000, 50000},
        // Years of a 30-year loan: steps 1 and 2 take too many, 2.5 is not whole, 5 fits.
        TickCase{"Years", 0, 30, 6, true, 0, 30, 5},
        // 30 months by at most 12 steps: 1 takes 30, 2 takes 15, 2.5 would take exactly 12
        // but is no whole month, 5 takes 6.
        TickCase{"MonthsNeverByHalves", 0, 30, 12, true, 0, 30, 5},
        // Rough step 0.05: 0.01, 0.02 and 0.025 take 20, 10 and 8 steps; 0.05 takes 4.
        // 0.3 / 0.05 is 5.999999999999999 in doubles, yet no tick falls at 0.25 below it.
        TickCase{"InexactLowEnd", 0.3, 0.5, 4, false, 0.3, 0.5, 0.05},
        // A century by at most 12 steps: 5 takes 20, 10 takes 10.
        TickCase{"Century", 0, 100, 12, true, 0, 100, 10},
        // 18 months by at most 12 steps: 1 takes 18, 2 takes 9.
        TickCase{"Months", 0, 18, 12, true, 0, 18, 2},
        // A year and a half with whole steps only: step 1, up to 2.
        TickCase{"WholeStepsNoFractions", 0, 1.5, 5, true, 0, 2, 1},
        // At least two steps, whatever is asked: 0..10 by 5.
        TickCase{"OneIntervalAsked", 0, 10, 1, false, 0, 10, 5},
        // Non-finite ends count as zero.
        TickCase{"NotANumberEnd", NaN, 1000, 5, false, 0, 1000, 200},
        TickCase{"InfiniteEnds", -Inf, Inf, 5, false, 0, 1, 0.2},
        // Beyond 1e300 is clamped to it: rough step 2.5e299.
        TickCase{"Huge", 1e308, 0, 4, false, 0, 1e300, 2.5e299}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// Calendar years on a time axis, worked out by hand: the step is NiceTicks' for 0 .. span
// with whole steps, the ticks are that step's multiples from the axis' start to its end.
TEST(CalendarYearTicksTest, RoundYearsWithinTheAxis) {
    struct Case {
        const char* name;
        double first;
        double span;
        int maxIntervals;
        std::vector<double> years;
    };
    const Case cases[] = {
        // August 2026 (2026 + 7/12) for 30 years to 2056.58; rough step 30/6 = 5.
        {"ThirtyYearsFromAugust", 2026 + 7.0 / 12, 30, 6, {2030, 2035, 2040, 2045, 2050, 2055}},
        // January 2027 for 10 years: room for 12 steps, so every year, both ends included.
        {"TenYearsFromJanuary",
         2027,
         10,
         12,
         {2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035, 2036, 2037}},
        // Half a year from December 2299: the span widens to 0 .. 1, step 1; only 2300.
        {"HalfAYearAtTheEndOf2299", 2299 + 11.0 / 12, 0.5, 12, {2300}},
        // No span from January 1900: the year itself.
        {"NoSpan1900", 1900, 0, 12, {1900}},
        // 100 years from March 1950 with room for 2 steps: rough 50, step 50.
        {"CenturyInTwoSteps", 1950 + 2.0 / 12, 100, 2, {2000, 2050}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks ticks = chart::CalendarYearTicks(c.first, c.span, c.maxIntervals);
        EXPECT_EQ(c.years, ticks.values);
        EXPECT_DOUBLE_EQ(c.first, ticks.lo);
        EXPECT_DOUBLE_EQ(c.first + c.span, ticks.hi);
    }
}

struct LabelCase {
    double value;
    double step;
    const char* expected; // written by hand from the rules in chartscale.h
};

TEST(FormatTickLabelTest, ShortLabelsWithTheDecimalsOfTheStep) {
    const LabelCase cases[] = {
        {0, 50000, "0"},
        {250000, 50000, "250k"},
        {1250000, 250000, "1.25M"},
        {1200000, 200000, "1.2M"},
        {1000000, 250000, "1M"},
        {-10000, 10000, "-10k"},
        {1500, 500, "1.5k"},
        {750, 250, "750"},
        {0.25, 0.05, "0.25"},
        // 6 * 0.05 is 0.30000000000000004 in binary; the step needs two decimals.
        {6 * 0.05, 0.05, "0.3"},
        {1e12, 2.5e11, "1T"},
        {2.5e11, 2.5e11, "250B"},
        {7.5e9, 2.5e9, "7.5B"},
        // Three decimals under a suffix are too many: written in full, grouped.
        {1000001, 1, "1,000,001"},
        {-1234567, 1, "-1,234,567"},
        {2500, 1, "2,500"},
        // A residue of rounding next to zero is zero, without a sign.
        {-1e-12, 0.2, "0"},
        {5, 1, "5"},
        // Far beyond any loan: scientific notation under the largest suffix.
        {1e300, 2.5e299, "1e+288T"},
        // No value, no label.
        {NaN, 1, ""},
        {Inf, 1, ""},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(FormatTickLabel(c.value, c.step), c.expected)
            << "value " << c.value << ", step " << c.step;
    }
}

TEST(FormatTickLabelTest, PeriodAsDecimalPointInACommaLocale) {
    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    EXPECT_EQ(FormatTickLabel(1250000, 250000), "1.25M");
    EXPECT_EQ(FormatTickLabel(0.25, 0.05), "0.25");
    EXPECT_EQ(FormatTickLabel(1000001, 1), "1,000,001");
}

} // namespace
