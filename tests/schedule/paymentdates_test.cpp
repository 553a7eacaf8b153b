// The calendar of a plan's payments: the date of each payment, the payment due on or after
// a date, and the rows by calendar year.
#include "loanplan.h"
#include "plantestsupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// ---- The calendar of payments ----------------------------------------------------------

// Expected dates from Python's calendar module (calendar.monthrange(year, month)[1] is the
// month's last day): 2028 and 2000 are leap years, 2027 and 2100 are not.
TEST(PaymentDate, KeepsTheFirstPaymentsDayOrTheMonthsLastDay) {
    const struct {
        year_month_day first;
        int number;
        year_month_day expected;
    } cases[] = {
        {2027y / January / 31d, 1, 2027y / January / 31d},
        {2027y / January / 31d, 2, 2027y / February / 28d},
        {2027y / January / 31d, 3, 2027y / March / 31d}, // from the 31st, not from the 28th
        {2027y / January / 31d, 4, 2027y / April / 30d},
        {2027y / January / 31d, 13, 2028y / January / 31d},
        {2027y / January / 31d, 14, 2028y / February / 29d},
        {2027y / February / 28d, 2, 2027y / March / 28d},
        {2027y / December / 15d, 2, 2028y / January / 15d},
        {2027y / December / 31d, 2, 2028y / January / 31d},
        {2099y / December / 29d, 3, 2100y / February / 28d},
        {1999y / December / 30d, 3, 2000y / February / 29d},
        {2027y / March / 31d, 0, 2027y / February / 28d},
        {2027y / March / 31d, -12, 2026y / February / 28d},
        {2027y / August / 31d, 1200, 2127y / July / 31d},
        {year{32767} / December / 1d, 1, year{32767} / December / 1d},
        // Beyond the years a date holds, or from a date that is none: not ok().
        {year{32767} / December / 1d, 2, {}},
        {year{-32767} / January / 1d, 0, {}},
        {2027y / January / 1d, INT_MAX, {}},
        {2027y / January / 1d, INT_MIN, {}},
        {2027y / February / 30d, 1, {}},
        {{}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.first) + " payment " + std::to_string(c.number));
        const year_month_day date = PaymentDate(c.first, c.number);
        EXPECT_EQ(c.expected.ok(), date.ok());
        if (c.expected.ok()) {
            EXPECT_EQ(DateText(c.expected), DateText(date));
        }
    }
}

// Payments of 2027-01-31: Jan 31, Feb 28, Mar 31, Apr 30, ... (as above).
TEST(PaymentOnOrAfter, FindsTheFirstPaymentDueOnOrAfterTheDate) {
    const year_month_day first = 2027y / January / 31d;
    const struct {
        year_month_day date;
        int expected;
    } cases[] = {
        {2027y / January / 31d, 1},
        {2026y / May / 5d, 1},
        {year{-32767} / January / 1d, 1},
        {2027y / February / 1d, 2},
        {2027y / February / 28d, 2},
        {2027y / March / 1d, 3},
        {2027y / March / 31d, 3},
        {2027y / April / 1d, 4},
        {2126y / December / 31d, 1200}, // 2027-01 + 1199 months
        {2127y / January / 1d, MaxListedMonths + 1},
        {year{32767} / December / 31d, MaxListedMonths + 1},
        {2027y / February / 30d, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, PaymentOnOrAfter(first, c.date)) << DateText(c.date);
    }
    EXPECT_EQ(2, PaymentOnOrAfter(2028y / January / 30d, 2028y / February / 29d));
    EXPECT_EQ(3, PaymentOnOrAfter(2028y / January / 30d, 2028y / March / 1d));
    EXPECT_EQ(0, PaymentOnOrAfter({}, 2028y / March / 1d));
}

// ---- Calendar years ---------------------------------------------------------------------

TEST(CalendarYearRows, AddUpThePaymentsOfEachCalendarYear) {
    // The House loan from 1 March 2027: 10 payments in 2027, 12 a year up to 2056, 2 in 2057.
    // Expected: the rows of
    //   reference_schedule.py --plan '{"principal": 25000000, "rate": "0.065",
    //     "payment": 158017, "months": 360, "first": "2027-03-01"}'
    // summed by the year of their date in Python.
    const PlanSchedule plan = BuildPlanSchedule(Plan(House, 2027y / March / 1d, {}));
    ASSERT_EQ(ScheduleStatus::Ok, plan.schedule.status);
    const std::vector<ScheduleRow> years = CalendarYearRows(plan.schedule.rows);
    ASSERT_EQ(31u, years.size());
    const struct {
        std::size_t index;
        int year;
        Cents payment, principal, interest, totalInterest, balance;
        year_month_day last;
    } expected[] = {
        {0, 2027, 1580170, 231592, 1348578, 1348578, 24768408, 2027y / December / 1d},
        {1, 2028, 1896204, 294942, 1601262, 2949840, 24473466, 2028y / December / 1d},
        {29, 2056, 1896204, 1811416, 84788, 31883608, 313522, 2056y / December / 1d},
        {30, 2057, 316072, 313522, 2550, 31886158, 0, 2057y / February / 1d},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.year);
        const ScheduleRow& row = years[e.index];
        EXPECT_EQ(e.year, row.period);
        EXPECT_EQ(e.payment, row.payment);
        EXPECT_EQ(e.principal, row.principal);
        EXPECT_EQ(e.interest, row.interest);
        EXPECT_EQ(0, row.extra);
        EXPECT_EQ(e.totalInterest, row.totalInterest);
        EXPECT_EQ(e.balance, row.balance);
        EXPECT_EQ(e.last, row.date);
    }
    EXPECT_TRUE(CalendarYearRows({}).empty());
}

TEST(YearlyRows, CarryTheDateOfTheYearsLastPayment) {
    const PlanSchedule plan = BuildPlanSchedule(Plan(House, 2027y / March / 1d, {}));
    const std::vector<ScheduleRow> years = YearlyRows(plan.schedule.rows);
    ASSERT_EQ(30u, years.size());
    EXPECT_EQ(2028y / February / 1d, years[0].date); // payments 1 to 12
    EXPECT_EQ(2057y / February / 1d, years[29].date);
}

} // namespace
