// Schedules paid semi-monthly, biweekly, weekly or accelerated, with the rate compounded
// with the payments, semi-annually or annually: each period's interest to the exact cent,
// the calendar of each frequency, and whole plans against the exact reference.
#include "interestrule.h"
#include "loanplan.h"
#include "payoff.h"
#include "plantestsupport.h"
#include "referencerows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// ---- One period's interest -------------------------------------------------------------------

struct InterestCase {
    const char* name;
    Cents balance;
    double annualRate;
    int paymentsPerYear;
    Compounding compounding;
    Cents expected;
};

void PrintTo(const InterestCase& c, std::ostream* os) {
    *os << c.name;
}

const Compounding Semi = Compounding::SemiAnnual;
const Compounding Yearly = Compounding::Annual;

const InterestCase InterestCases[] = {
    // Within a millionth of a cent of a half, where the double product B * i (i the double
    // periodic rate) rounds to the other cent. Expected: tests/schedule/reference_schedule.py
    // --interest BALANCE RATE P COMPOUNDING (the rate in 90-digit decimals); the balances were
    // found by scanning ten million balances above 10^13 cents for the nearest halves.
    {"5 % semi-annually, monthly", 10000000846297, 0.05, 12, Semi, 41239158142},
    {"4.75 % semi-annually, biweekly", 10000001596554, 0.0475, 26, Semi, 18071971644},
    {"6 % annually, weekly", 10000001941953, 0.06, 52, Yearly, 11211842005},
    {"5 % annually, semi-monthly", 10000001583866, 0.05, 24, Yearly, 20349916193},
    // Exact halves where the root is a fraction (by hand): 1.01^6 = 1.061520150601, so
    // 12.3040301202 % semi-annually is exactly 1 % a month: 0.50 cents rounds to 1, 1.50 to 2.
    {"an exact half of a rational root", 50, 0.123040301202, 12, Semi, 1},
    {"an exact 1.5 cents", 150, 0.123040301202, 12, Semi, 2},
    // 0.99^6 = 0.941480149401: -11.7039701198 % is exactly -1 % a month; -0.5 goes to -1.
    {"an exact negative half", 50, -0.117039701198, 12, Semi, -1},
    // 1.1^12 = 3.138428376721: 213.8428376721 % annually is 10 % a month; 0.5 cents to 1.
    {"an exact half, annually", 5, 2.138428376721, 12, Yearly, 1},
    {"an exact 1.4 cents, annually", 14, 2.138428376721, 12, Yearly, 1},
    // With the payments the rate is r / p exactly: 1092.40 at 15 % / 26 is 630.2307... cents;
    // 2600.00 at 1 % / 52 is exactly 50 cents.
    {"15 % biweekly with the payments", 109240, 0.15, 26, Compounding::WithPayments, 630},
    {"a half cent weekly with the payments", 5000, 0.0052, 52, Compounding::WithPayments, 1},
    {"0 % semi-annually", 100000, 0.0, 12, Semi, 0},
};

class PeriodInterest : public testing::TestWithParam<InterestCase> {};

TEST_P(PeriodInterest, IsTheExactRatesCentHalvesAwayFromZero) {
    const InterestCase& c = GetParam();
    Cents interest = 0;
    ASSERT_TRUE(
        InterestRule(c.annualRate, c.paymentsPerYear, c.compounding).Interest(c.balance, interest));
    EXPECT_EQ(c.expected, interest);
}

INSTANTIATE_TEST_SUITE_P(Rates, PeriodInterest, testing::ValuesIn(InterestCases));

// ---- The calendar of each frequency ------------------------------------------------------------

// Expected dates from Python's datetime (date + timedelta(days=14 * (n - 1))) and calendar
// module (the month's last day): 2028 is a leap year, 2027 and 2100 are not.
TEST(PaymentCalendar, DatesEachFrequency) {
    const struct {
        year_month_day first;
        PaymentFrequency frequency;
        int number;
        year_month_day expected;
    } cases[] = {
        {2028y / February / 15d, PaymentFrequency::Biweekly, 2, 2028y / February / 29d},
        {2028y / February / 15d, PaymentFrequency::Biweekly, 3, 2028y / March / 14d},
        {2027y / December / 24d, PaymentFrequency::AcceleratedBiweekly, 2, 2028y / January / 7d},
        {2027y / December / 30d, PaymentFrequency::Weekly, 10, 2028y / March / 2d},
        {2028y / February / 26d, PaymentFrequency::AcceleratedWeekly, 2, 2028y / March / 4d},
        // 100 years of weekly payments: 5,199 weeks after 3 January 2028.
        {2028y / January / 3d, PaymentFrequency::Weekly, 5200, 2127y / August / 25d},
        // Semi-monthly from the 1st: the 1st and the 16th.
        {2028y / January / 1d, PaymentFrequency::SemiMonthly, 2, 2028y / January / 16d},
        {2028y / January / 1d, PaymentFrequency::SemiMonthly, 3, 2028y / February / 1d},
        // From the 15th: the 15th and the 30th, which February has not (29th in 2028).
        {2028y / January / 15d, PaymentFrequency::SemiMonthly, 4, 2028y / February / 29d},
        {2027y / January / 15d, PaymentFrequency::SemiMonthly, 4, 2027y / February / 28d},
        {2027y / January / 15d, PaymentFrequency::SemiMonthly, 6, 2027y / March / 30d},
        // From the 31st: the 16th and the last day; the next payment is the 16th after.
        {2028y / January / 31d, PaymentFrequency::SemiMonthly, 2, 2028y / February / 16d},
        {2028y / January / 31d, PaymentFrequency::SemiMonthly, 3, 2028y / February / 29d},
        {2028y / January / 31d, PaymentFrequency::SemiMonthly, 5, 2028y / March / 31d},
        {2027y / December / 20d, PaymentFrequency::SemiMonthly, 2, 2028y / January / 5d},
        // From the 16th: the 16th and the 31st (the month's last day), never the 1st.
        {2028y / January / 16d, PaymentFrequency::SemiMonthly, 2, 2028y / January / 31d},
        {2028y / January / 16d, PaymentFrequency::SemiMonthly, 3, 2028y / February / 16d},
        {2028y / January / 16d, PaymentFrequency::SemiMonthly, 4, 2028y / February / 29d},
        {2028y / January / 31d, PaymentFrequency::SemiMonthly, 0, 2028y / January / 16d},
        {2028y / January / 31d, PaymentFrequency::Monthly, 2, 2028y / February / 29d},
    };
    for (const auto& c : cases) {
        const PaymentCalendar calendar(c.first, c.frequency);
        SCOPED_TRACE(DateText(c.first) + " payment " + std::to_string(c.number));
        EXPECT_EQ(c.expected, calendar.Date(c.number));
        if (c.number >= 1) {
            // The payment due on that date is the same payment, on or after and on or before.
            EXPECT_EQ(c.number, calendar.OnOrAfter(c.expected));
            EXPECT_EQ(c.number, calendar.OnOrBefore(c.expected));
        }
    }
}

TEST(PaymentCalendar, FindsThePaymentsAroundADate) {
    const PaymentCalendar biweekly(2028y / February / 15d, PaymentFrequency::Biweekly);
    EXPECT_EQ(1, biweekly.OnOrAfter(2020y / January / 1d));
    EXPECT_EQ(0, biweekly.OnOrBefore(2028y / February / 14d));
    EXPECT_EQ(2, biweekly.OnOrAfter(2028y / February / 16d));
    EXPECT_EQ(2, biweekly.OnOrBefore(2028y / March / 13d));
    EXPECT_EQ(MaxListedPayments(PaymentFrequency::Biweekly) + 1,
              biweekly.OnOrAfter(year{32000} / January / 1d));
    // The 16th and the 31st: 20 February is before the 29th's payment (payment 3).
    const PaymentCalendar semiMonthly(2028y / January / 31d, PaymentFrequency::SemiMonthly);
    EXPECT_EQ(3, semiMonthly.OnOrAfter(2028y / February / 20d));
    EXPECT_EQ(2, semiMonthly.OnOrBefore(2028y / February / 20d));
    EXPECT_EQ(0, PaymentCalendar({}, PaymentFrequency::Weekly).OnOrAfter(2028y / January / 1d));
    EXPECT_FALSE(PaymentCalendar({}, PaymentFrequency::Weekly).Date(1).ok());
    EXPECT_FALSE(
        PaymentCalendar(year{32767} / December / 1d, PaymentFrequency::Weekly).Date(9).ok());
}

// ---- Whole plans against the reference ---------------------------------------------------------

struct FrequencyCase {
    const char* name;
    LoanPlan plan;
    // As tests/schedule/reference_schedule.py --plan printed them for the plan:
    Cents firstPayment;
    std::size_t payments;
    Cents totalInterest;
};

void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << c.name;
}

// 300,000 at 6 % over 30 years: 1798.65 a month (CalcPayment 1798.6515...).
const LoanTerms ThreeHundred{30000000, 0.06, 179865, 360};
// 500,000 at 5 % over 25 years: 2922.95 a month compounded monthly (CalcPayment 2922.9531).
const LoanTerms Canadian{50000000, 0.05, 292295, 300};
// 200,000 at 4.5 % over 20 years: 1265.30 a month (CalcPayment 1265.2988).
const LoanTerms Twenty{20000000, 0.045, 126530, 240};

const FrequencyCase FrequencyCases[] = {
    // The Interest Act (R.S.C. 1985 c. I-15 s. 6): a rate "calculated yearly or half-yearly,
    // not in advance". 5 % semi-annually is (1.025)^(1/6) - 1 = 0.41239 % a month, so
    // 2,908.02 a month where monthly compounding pays 2,922.95.
    {"5 % compounded semi-annually, monthly",
     Paid(Plan(Canadian, Undated, {}), PaymentFrequency::Monthly, Compounding::SemiAnnual), 290802,
     300, 37240900},
    // Half of 1798.65 is 899.325: 899.33 every 14 days at 6 % / 26 a period repays in 638
    // payments, 142 (five and a half years) before the 780 of the term.
    {"accelerated biweekly",
     Paid(Plan(ThreeHundred, 2027y / January / 29d, {}), PaymentFrequency::AcceleratedBiweekly),
     89933, 638, 27307520},
    {"biweekly over a leap day",
     Paid(Plan(ThreeHundred, 2027y / December / 17d, {}), PaymentFrequency::Biweekly), 82975, 780,
     34720218},
    {"semi-monthly from the 31st, compounded annually",
     Paid(Plan(Twenty, 2028y / January / 31d, {}), PaymentFrequency::SemiMonthly,
          Compounding::Annual),
     62721, 480, 10106351},
    // Jan 10, 25, Feb 10, 25, Mar 10: the first payment on or after 1 March is payment 5;
    // the extra every year is every 24 payments, the last on 10 March 2033.
    {"semi-monthly from the 10th, a yearly extra by date to an end date",
     Paid(Plan(Twenty, 2028y / January / 10d,
               {Repeated(300000, On(2028y / March / 1d), PrepaymentRepeat::EveryYear,
                         On(2033y / March / 10d))}),
          PaymentFrequency::SemiMonthly),
     63228, 422, 8430695},
    {"weekly, semi-annually, a rate change by date and a recast",
     Paid(Plan(House, 2027y / March / 1d, {Once(2000000, At(52))}, {{On(2032y / March / 1d), 0.07}},
               Recast),
          PaymentFrequency::Weekly, Compounding::SemiAnnual),
     36065, 1560, 30818201},
    {"accelerated weekly, semi-annually, a rate change and a recast",
     Paid(Plan(House, 2027y / March / 1d,
               {Repeated(10000, At(1), PrepaymentRepeat::EveryNMonths, std::nullopt, 13)},
               {{At(261), 0.0425}}, Recast),
          PaymentFrequency::AcceleratedWeekly, Compounding::SemiAnnual),
     39150, 1560, 20297749},
    // 13 months of 26 a year are 28 1/6 payments: the part payment is a 29th.
    {"13 months biweekly: a part payment counts",
     Paid(Plan({1000000, 0.06, 79642, 13}, 2027y / January / 15d, {}), PaymentFrequency::Biweekly),
     35689, 29, 34987},
    {"biweekly at a rate below 0, compounded annually",
     Paid(Plan({1000000, -0.01, 41102, 24}, Undated, {}), PaymentFrequency::Biweekly,
          Compounding::Annual),
     19034, 52, -10208},
    // The longest schedule: 100 years of weekly payments, 5,200 at most (the level payment's
    // rounding up repays it 3 weeks early).
    {"100 years weekly",
     Paid(Plan({10000000, 0.05, 41952, 1200}, 2028y / January / 3d, {}), PaymentFrequency::Weekly),
     9681, 5197, 40305936},
};

class FrequencySchedules : public testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencySchedules, MatchTheExactReferenceRowByRow) {
    const FrequencyCase& c = GetParam();
    const PlanSchedule built = BuildPlanSchedule(c.plan);
    const Schedule& schedule = built.schedule;
    ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
    EXPECT_TRUE(built.notes.empty());
    ASSERT_EQ(c.payments, schedule.rows.size());
    EXPECT_EQ(c.firstPayment, schedule.rows.front().payment);
    EXPECT_EQ(c.totalInterest, schedule.totalInterest);
    EXPECT_EQ(0, schedule.rows.back().balance);

    ExpectTheReferenceRows(c.plan, schedule);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, FrequencySchedules, testing::ValuesIn(FrequencyCases));

} // namespace

namespace {

// (1 + r/2) and (1 + r) must stay above 0 for a root to be a rate: -200 % semi-annually and
// -100 % annually are -100 % a period.
TEST(FrequencyPlan, RefusesARateOfMinus100PercentAPeriod) {
    const LoanTerms terms{1000000, -2.0, 41102, 24};
    EXPECT_EQ(ScheduleStatus::RateTooLow,
              BuildPlanSchedule(
                  Paid(Plan(terms, Undated, {}), PaymentFrequency::Weekly, Compounding::SemiAnnual))
                  .schedule.status);
    EXPECT_EQ(ScheduleStatus::RateTooLow,
              BuildPlanSchedule(Paid(Plan({1000000, -1.0, 41102, 24}, Undated, {}),
                                     PaymentFrequency::Monthly, Compounding::Annual))
                  .schedule.status);
    // With the payments the bound is -100 % of one period, r > -p: a rate change to -1,300 %
    // paid weekly is -25 % a week (a monthly bound, -1,300 % / 12, would refuse it).
    const PlanSchedule weekly = BuildPlanSchedule(Paid(
        Plan({1000000, -0.5, 41102, 24}, Undated, {}, {{At(3), -13.0}}), PaymentFrequency::Weekly));
    EXPECT_EQ(ScheduleStatus::Ok, weekly.schedule.status);
    EXPECT_TRUE(weekly.notes.empty());
    EXPECT_EQ(-13.0, weekly.schedule.rows.at(2).annualRate);
    // -100 % a period, by hand: -26 / 26, -24 / 24, -2 semi-annually, -1 annually.
    const struct {
        double rate;
        int perYear;
        Compounding compounding;
        bool allowed;
    } bounds[] = {
        {-13.0, 52, Compounding::WithPayments, true},
        {-13.0, 12, Compounding::WithPayments, false},
        {-25.99, 26, Compounding::WithPayments, true},
        {-26.0, 26, Compounding::WithPayments, false},
        {-23.99, 24, Compounding::WithPayments, true},
        {-24.0, 24, Compounding::WithPayments, false},
        {-1.99, 52, Compounding::SemiAnnual, true},
        {-2.0, 12, Compounding::SemiAnnual, false},
        {-0.99, 26, Compounding::Annual, true},
        {-1.0, 52, Compounding::Annual, false},
        {std::nan(""), 12, Compounding::WithPayments, false},
    };
    for (const auto& b : bounds) {
        EXPECT_EQ(b.allowed, PeriodicRateAllowed(b.rate, b.perYear, b.compounding))
            << b.rate << " at " << b.perYear << " a year";
    }
    // -150 % semi-annually is allowed (about -11 % a week), as a rate change too.
    const PlanSchedule lower =
        BuildPlanSchedule(Paid(Plan({1000000, -1.5, 41102, 24}, Undated, {}, {{At(3), -2.5}}),
                               PaymentFrequency::Weekly, Compounding::SemiAnnual));
    EXPECT_EQ(ScheduleStatus::Ok, lower.schedule.status);
    EXPECT_EQ(std::vector<std::string>{"The rate change to -250 % from payment 3 is -100 % a "
                                       "payment period or less: not made."},
              lower.notes);
}

} // namespace

namespace {

// What a payment takes in an average month: payment * p / 12 to the cent, halves away from
// zero (by hand: 899.33 * 26 / 12 = 1,948.548...; 0.03 * 26 / 12 = 0.065 exactly).
TEST(FrequencyPlan, AnAverageMonthRoundsHalvesAwayFromZero) {
    const struct {
        Cents perPayment;
        PaymentFrequency frequency;
        Cents expected;
    } cases[] = {
        {89933, PaymentFrequency::AcceleratedBiweekly, 194855},
        {3, PaymentFrequency::Biweekly, 7},
        {-3, PaymentFrequency::Biweekly, -7},
        {9, PaymentFrequency::Biweekly, 20}, // 19.5
        {1, PaymentFrequency::Weekly, 4},    // 4.33...
        {5, PaymentFrequency::Weekly, 22},   // 21.66...
        {-5, PaymentFrequency::Weekly, -22},
        {100, PaymentFrequency::SemiMonthly, 200},
        {179865, PaymentFrequency::Monthly, 179865},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, AverageMonthly(c.perPayment, c.frequency)) << c.perPayment;
    }
}

// A year of the loan is p payments: 638 biweekly payments make 24 full years and a part
// year of 14 (638 = 24 * 26 + 14); the first year pays 26 * 899.33 = 23,382.58.
TEST(FrequencyPlan, AYearOfTheLoanHoldsAYearOfPayments) {
    const Schedule schedule = BuildPlanSchedule(Paid(Plan(ThreeHundred, 2027y / January / 29d, {}),
                                                     PaymentFrequency::AcceleratedBiweekly))
                                  .schedule;
    ASSERT_EQ(638u, schedule.rows.size());
    const std::vector<ScheduleRow> years = YearlyRows(schedule.rows, 26);
    ASSERT_EQ(25u, years.size());
    EXPECT_EQ(2338258, years.front().payment);
    EXPECT_EQ(25, years.back().period);
    EXPECT_EQ(0, years.back().balance);
    EXPECT_EQ(schedule.rows[25].balance, years.front().balance);
}

} // namespace

namespace {

// Whole calendar months, by hand: a month is whole when the later date reaches the earlier
// one's day, or the end of a month that has no such day.
TEST(PayoffMonths, WholeCalendarMonthsBetweenTwoDates) {
    const struct {
        year_month_day from;
        year_month_day to;
        long months;
    } cases[] = {
        {2027y / February / 22d, 2126y / October / 7d, 1195}, // 99 years 7 months and 15 days
        {2048y / July / 20d, 2052y / February / 1d, 42},      // 3 years 6 months and 12 days
        {2027y / January / 31d, 2027y / February / 28d, 1},   // February has no 31st
        {2028y / January / 31d, 2028y / February / 28d, 0},   // 2028 has a 29th
        {2027y / January / 15d, 2027y / February / 14d, 0},
        {2027y / January / 15d, 2027y / February / 15d, 1},
        {2027y / February / 15d, 2028y / February / 14d, 11}, // 364 days: 26 biweekly payments
        {2027y / February / 1d, 2027y / January / 1d, -1},
        {year_month_day{}, 2027y / January / 1d, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.months, WholeMonthsBetween(c.from, c.to))
            << DateText(c.from) << " to " << DateText(c.to);
    }
}

// The loan starts one payment period before its first payment. Figures from
// tests/schedule/reference_schedule.py --plan: 300,000 at 6 % over 100 years paid weekly
// from 2027-03-01 repays in 5,198 payments, the last on 2126-10-07 (from 2027-02-22: 99
// years 7 months); 500,000 at 5 % over 25 years compounded semi-annually from 2027-03-01
// repays monthly in 300 payments (the last 2052-02-01), accelerated biweekly in 559 (the last
// 2048-07-20, 21 years 5 months from 2027-02-15): paid off 42 months sooner.
TEST(PayoffMonths, CountFromTheLoansStartToItsLastPayment) {
    const Schedule weekly =
        BuildPlanSchedule(Paid(Plan({30000000, 0.06, 150378, 1200}, 2027y / March / 1d, {}),
                               PaymentFrequency::Weekly))
            .schedule;
    ASSERT_EQ(5198u, weekly.rows.size());
    EXPECT_EQ(1195, PayoffMonths(weekly));
    const Schedule monthly =
        BuildPlanSchedule(Paid(Plan(Canadian, 2027y / March / 1d, {}), PaymentFrequency::Monthly,
                               Compounding::SemiAnnual))
            .schedule;
    const Schedule accelerated =
        BuildPlanSchedule(Paid(Plan(Canadian, 2027y / March / 1d, {}),
                               PaymentFrequency::AcceleratedBiweekly, Compounding::SemiAnnual))
            .schedule;
    ASSERT_EQ(300u, monthly.rows.size());
    ASSERT_EQ(559u, accelerated.rows.size());
    EXPECT_EQ(300, PayoffMonths(monthly));
    EXPECT_EQ(257, PayoffMonths(accelerated));
    EXPECT_EQ(42, MonthsSooner(accelerated, monthly));
    EXPECT_EQ(-42, MonthsSooner(monthly, accelerated));
    // Without dates, the months the payments span: 559 * 12 / 26 = 258 exactly.
    Schedule undated = accelerated;
    for (ScheduleRow& row : undated.rows) {
        row.date = {};
    }
    EXPECT_EQ(258, PayoffMonths(undated));
    EXPECT_EQ(0, PayoffMonths(Schedule{}));
}

} // namespace
