// The chart in words: what a screen reader reads for the schedule's chart. No display.
//
// The data are loans whose numbers are known without any formula: a straight repayment of
// 1000 a month from 120000 (each year 12000 of principal, interest falling by 500 a year
// from 6000), and small hand-made series.
#include "chartdescription.h"

#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// months + 1 balances falling by `step` a month from `start`.
std::vector<double> Straight(double start, double step, int months) {
    std::vector<double> balance;
    for (int month = 0; month <= months; ++month) {
        balance.push_back(start - step * month);
    }
    return balance;
}

// `years` amounts falling by `step` a year from `first`.
std::vector<double> Falling(double first, double step, int years) {
    std::vector<double> amounts;
    for (int year = 0; year < years; ++year) {
        amounts.push_back(first - step * year);
    }
    return amounts;
}

struct DescriptionCase {
    const char* name;
    ChartData data;
    const char* expected;
};

void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

class ChartDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(ChartDescriptionTest, SaysWhatTheChartShows) {
    EXPECT_EQ(ChartDescription(GetParam().data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Data, ChartDescriptionTest,
    testing::Values(
        // Ten years: every year's interest, 6000 + 5500 + ... + 1500 = 37500 in all.
        DescriptionCase{
            "TenYearsListed",
            {Straight(120000, 1000, 120), {}, Falling(12000, 0, 10), Falling(6000, 500, 10)},
            "Balance falls from 120,000.00 to 0.00 over 10 years. Interest paid each "
            "year: 6,000.00, 5,500.00, 5,000.00, 4,500.00, 4,000.00, 3,500.00, 3,000.00, "
            "2,500.00, 2,000.00, 1,500.00; 37,500.00 in all."},
        // The plain schedule repays 500 a month: 240 months, 10 years more.
        DescriptionCase{"ExtrasShortenTheTerm",
                        {Straight(120000, 1000, 120), Straight(120000, 500, 240),
                         Falling(12000, 0, 10), Falling(6000, 500, 10)},
                        "Balance falls from 120,000.00 to 0.00 over 10 years; with the extra "
                        "payments it is paid off 10 years sooner. Interest paid each year: "
                        "6,000.00, 5,500.00, 5,000.00, 4,500.00, 4,000.00, 3,500.00, 3,000.00, "
                        "2,500.00, 2,000.00, 1,500.00; 37,500.00 in all."},
        // 54 months against 60: a part year at the end, 6 months sooner.
        DescriptionCase{"PartYear",
                        {Straight(5400, 100, 54),
                         Straight(6000, 100, 60),
                         Falling(1200, 0, 5),
                         {400, 300, 200, 100, 10.5}},
                        "Balance falls from 5,400.00 to 0.00 over 4 years 6 months; with the "
                        "extra payments it is paid off 6 months sooner. Interest paid each "
                        "year: 400.00, 300.00, 200.00, 100.00, 10.50; 1,010.50 in all."},
        // Eleven years: the first three, the last, and the total 1100 + ... + 100 = 6600.
        DescriptionCase{"LongLoanSummarised",
                        {Straight(132, 1, 132), {}, Falling(12, 0, 11), Falling(1100, 100, 11)},
                        "Balance falls from 132.00 to 0.00 over 11 years. Interest paid in "
                        "year 1: 1,100.00, year 2: 1,000.00, year 3: 900.00, ..., year 11: "
                        "100.00; 6,600.00 in all."},
        DescriptionCase{"ExtrasThatSaveOnlyInterest",
                        {Straight(300, 100, 3), Straight(300, 100, 3), {300}, {1.25}},
                        "Balance falls from 300.00 to 0.00 over 3 months; the extra payments "
                        "leave the term as it is. Interest paid each year: 1.25; 1.25 in all."},
        // Interest at a negative rate is a saving; a balance can grow.
        DescriptionCase{"BalanceThatGrows",
                        {{100, 105, 110}, {}, {}, {-2.5}},
                        "Balance rises from 100.00 to 110.00 over 2 months. Interest paid each "
                        "year: -2.50; -2.50 in all."},
        DescriptionCase{"NoMonths", {{100}, {}, {}, {}}, "Balance stays at 100.00 over 0 months."},
        // Values that are not finite: the balance from its first and last finite values, a
        // year's interest unknown and out of the total.
        DescriptionCase{"NotFinite",
                        {{NaN, 100, 50, Inf}, {}, {}, {NaN, 5}},
                        "Balance falls from 100.00 to 50.00 over 3 months. Interest paid each "
                        "year: unknown, 5.00; 5.00 in all."},
        DescriptionCase{"NoFiniteBalance", {{NaN, NaN}, {}, {}, {}}, "Balance over 1 month."},
        DescriptionCase{"Nothing", {}, "No schedule."},
        // Dated payments from March 2027: 120 payments end in February 2037 (119 months
        // later), and the years are calendar years from 2027.
        DescriptionCase{"DatedTenYears",
                        {Straight(120000, 1000, 120),
                         {},
                         Falling(12000, 0, 10),
                         Falling(6000, 500, 10),
                         std::chrono::year{2027} / 3 / 1},
                        "Balance falls from 120,000.00 to 0.00 over 10 years, paid off in February "
                        "2037. Interest paid each year from 2027: 6,000.00, 5,500.00, 5,000.00, "
                        "4,500.00, 4,000.00, 3,500.00, 3,000.00, 2,500.00, 2,000.00, 1,500.00; "
                        "37,500.00 in all."},
        // From December 31, 2027: payment 132 in November 2038; twelve calendar years.
        DescriptionCase{"DatedLongLoan",
                        {Straight(132, 1, 132), Straight(132, 0.5, 264), Falling(12, 0, 12),
                         Falling(1100, 100, 12), std::chrono::year{2027} / 12 / 31},
                        "Balance falls from 132.00 to 0.00 over 11 years, paid off in November "
                        "2038; with the extra payments it is paid off 11 years sooner. Interest "
                        "paid in 2027: 1,100.00, 2028: 1,000.00, 2029: 900.00, ..., 2038: 0.00; "
                        "6,600.00 in all."},
        // Every two weeks from March 1, 2027: 26 payments span a year (26 * 12 / 26 months),
        // the last on February 14, 2028 (350 days later); the plain schedule's 52 payments
        // a year more.
        DescriptionCase{"Biweekly",
                        {Straight(2600, 100, 26),
                         Straight(2600, 50, 52),
                         {2600},
                         {50},
                         std::chrono::year{2027} / 3 / 1,
                         {},
                         26,
                         std::chrono::year{2028} / 2 / 14},
                        "Balance falls from 2,600.00 to 0.00 over 1 year, paid off in February "
                        "2028; with the extra payments it is paid off 1 year sooner. Interest "
                        "paid each year from 2027: 50.00; 50.00 in all."},
        // Every two weeks over 30 years from March 1, 2027: 780 payments span 780 * 12 / 26 =
        // 360 months, but the last falls on January 8, 2057 (779 * 14 days on), and from the
        // loan's start on February 15, 2027 that is 29 years 10 months and 24 days (counted
        // by hand), the payoff time the schedule's summary gives (its PayoffMonths, 358).
        DescriptionCase{"BiweeklyPayoffTime",
                        {Straight(78000, 100, 780),
                         {},
                         {},
                         {},
                         std::chrono::year{2027} / 3 / 1,
                         {},
                         26,
                         std::chrono::year{2057} / 1 / 8,
                         358},
                        "Balance falls from 78,000.00 to 0.00 over 29 years 10 months, paid off "
                        "in January 2057."},
        // A balance that does not reach 0 names no payoff month.
        DescriptionCase{"DatedNotRepaid",
                        {{100, 105, 110}, {}, {}, {-2.5}, std::chrono::year{2027} / 3 / 1},
                        "Balance rises from 100.00 to 110.00 over 2 months. Interest paid each "
                        "year from 2027: -2.50; -2.50 in all."}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return info.param.name; });

struct TermCase {
    long months;
    const char* text;
};

class TermTextTest : public testing::TestWithParam<TermCase> {};

TEST_P(TermTextTest, YearsAndMonths) {
    EXPECT_EQ(TermText(GetParam().months), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Terms, TermTextTest,
                         testing::Values(TermCase{0, "0 months"}, TermCase{1, "1 month"},
                                         TermCase{11, "11 months"}, TermCase{12, "1 year"},
                                         TermCase{13, "1 year 1 month"},
                                         TermCase{54, "4 years 6 months"},
                                         TermCase{1200, "100 years"}, TermCase{-5, "0 months"}));

// Two decimals of the double's exact value, whatever the locale.
TEST(AmountTextTest, TwoDecimalsWithAPeriod) {
    const ScopedLocale comma(CommaLocale);
    ASSERT_TRUE(comma.ok()) << CommaLocale << " is missing: run scripts/setup-deps.sh";
    EXPECT_EQ(AmountText(1234.5), "1,234.50");
    EXPECT_EQ(AmountText(1e15), "1000000000000000.00");
    // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
    EXPECT_EQ(AmountText(2.675), "2.67");
    EXPECT_EQ(AmountText(-0.001), "0.00");
    EXPECT_EQ(AmountText(-12.345678), "-12.35");
    EXPECT_EQ(AmountText(NaN), "unknown");
    EXPECT_EQ(AmountText(-Inf), "unknown");
    // The largest double: 309 digits and the decimals.
    const std::string largest = AmountText(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 312u);
    EXPECT_EQ(largest.substr(0, 6), "179769");
    EXPECT_EQ(largest.substr(309), ".00");
}

} // namespace
