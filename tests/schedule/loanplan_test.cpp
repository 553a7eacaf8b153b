// The loan plan's schedule: dated payments, prepayments with repetition and end, recasts,
// rate changes, and the notes on entries that do nothing.
#include "loanplan.h"
#include "plantestsupport.h"
#include "referencerows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

const Cents MaxInt64 = std::numeric_limits<Cents>::max();

// ---- Plans checked row by row against the exact reference -----------------------------------

struct PlanCase {
    const char* name;
    LoanPlan plan;
    // As tests/schedule/reference_schedule.py --plan printed them for the plan:
    std::size_t payments;
    Cents totalInterest;
    // By hand from the rules (the last payment's number from the script).
    std::vector<std::string> notes;
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

const PlanCase Plans[] = {
    {"a December bonus every year from a date",
     Plan(House, 2027y / March / 1d,
          {Repeated(500000, On(2027y / December / 1d), PrepaymentRepeat::EveryYear)}),
     214,
     17217874,
     {}},
    // 15 June 2030 is paid with the payment of 1 July 2030, payment 41.
    {"several one-off prepayments, two in one month",
     Plan(House, 2027y / March / 1d,
          {Once(1000000, On(2030y / June / 15d)), Once(250000, At(41)), Once(2000000, At(100))}),
     283,
     22900930,
     {}},
    {"a monthly extra with an end",
     Plan(Hundred, Undated, {Repeated(20000, At(1), PrepaymentRepeat::EveryMonth, At(60))}),
     277,
     7753777,
     {}},
    // Payments 5, 8, ... up to 1 December 2031 (payment 58): the last is payment 56.
    {"every 3 months until a date",
     Plan(House, 2027y / March / 1d,
          {Repeated(100000, At(5), PrepaymentRepeat::EveryNMonths, On(2031y / December / 31d), 3)}),
     303,
     24537999,
     {}},
    {"a recast after a lump sum",
     Plan(House, 2027y / March / 1d, {Once(5000000, At(24))}, {}, Recast),
     360,
     26016374,
     {}},
    {"a recast after every monthly extra",
     Plan(Hundred, Undated, {Repeated(10000, At(1), PrepaymentRepeat::EveryMonth)}, {}, Recast),
     357,
     9647437,
     {}},
    // 1 March 2032 is payment 61.
    {"a rate change up and one down",
     Plan(House, 2027y / March / 1d, {}, {{On(2032y / March / 1d), 0.075}, {At(121), 0.0525}}),
     360,
     29576125,
     {}},
    // The last payment pays everything owed: a prepayment with it has nothing left to pay.
    {"a rate change in the last month",
     Plan(Year, 2027y / January / 15d, {Once(50000, At(12))}, {{At(12), 0.09}}),
     12,
     33010,
     {"The prepayment of 500.00 from payment 12 falls only on the last payment (12, on "
      "2027-12-15), which pays everything owed: not made."}},
    // The recast due at 61 and the change at 61: one new payment, at 7 %.
    {"a recast and a rate change at once",
     Plan(House, 2027y / March / 1d, {Once(3000000, At(60))}, {{At(61), 0.07}}, Recast),
     360,
     30741931,
     {}},
    // The payment is reset at 61 before the lump sum; the term then shortens.
    {"a lump sum in the month of a rate change",
     Plan(House, 2027y / March / 1d, {Once(3000000, At(61))}, {{At(61), 0.07}}),
     279,
     23697039,
     {}},
    {"a rate change below 0 %", Plan(TwoYears, Undated, {}, {{At(7), -0.005}}), 24, 24022, {}},
    {"a 17-digit rate",
     Plan(House, 2027y / March / 1d, {}, {{At(13), 0.06499996710817412}}),
     360,
     31886104,
     {}},
    {"events after the payoff",
     Plan(Hundred, Undated,
          {Repeated(200000, At(1), PrepaymentRepeat::EveryMonth), Once(1000000, At(400)),
           Once(50000, At(300))},
          {{At(350), 0.07}, {At(1000), 0.08}}),
     43,
     1133907,
     {"The prepayment of 10,000.00 from payment 400 comes after the last payment (43): not made.",
      "The prepayment of 500.00 from payment 300 comes after the last payment (43): not made.",
      "The rate change to 7 % from payment 350 comes after the last payment (43): not made.",
      "The rate change to 8 % from payment 1000 comes after the last payment (43): not made."}},
    // Jan 31, Feb 28, Mar 31, Apr 30, ...: 28 February is payment 2, 1 March payment 3.
    {"a start on the 31st",
     Plan(Year, 2027y / January / 31d,
          {Once(100000, On(2027y / February / 28d)), Once(50000, On(2027y / March / 1d))}),
     11,
     25743,
     {}},
    // Nov 30, Dec 30, Jan 30, Feb 29, Mar 30, ...: 29 February 2028 is payment 4; the monthly
    // extra from 1 March (payment 5) ends at 30 May (payment 7), 30 June being after its end.
    {"a leap year",
     Plan(TwoYears, 2027y / November / 30d,
          {Once(100000, On(2028y / February / 29d)),
           Repeated(10000, On(2028y / March / 1d), PrepaymentRepeat::EveryMonth,
                    On(2028y / June / 29d))}),
     21,
     51198,
     {}},
    // At 0 % from payment 1: 1200.10 over 20 months is 60.005 exactly, so 60.01 a month
    // and 59.91 last, where a double's 60.00499... would give 60.00.
    {"a rate change to 0 % on a half cent",
     Plan({120010, 0.05, 6266, 20}, Undated, {}, {{At(1), 0.0}}),
     20,
     0,
     {}},
    // 2000.00 at 0 % over 21 months pays 95.24; 704.66 more with payment 1 leaves 1200.10
    // for 20 months: the recast pays 60.01, the exact half cent rounded away from zero.
    {"a recast at 0 % on a half cent",
     Plan({200000, 0.0, 9524, 21}, Undated, {Once(70466, At(1))}, {}, Recast),
     21,
     0,
     {}},
    // An end at the start: made once, at payment 3 (an end is inclusive).
    {"a monthly extra that ends where it starts",
     Plan(Year, Undated, {Repeated(50000, At(3), PrepaymentRepeat::EveryMonth, At(3))}),
     12,
     30502,
     {}},
    // 5 cents left over 11 months: 0.0045 a month, so a cent a month, for 5 months.
    {"a recast of a few cents pays a cent a month",
     Plan(Year, Undated, {Once(918929, At(1))}, {}, Recast),
     6,
     5000,
     {}},
};

class PlanSchedules : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanSchedules, MatchTheExactReferenceAndEndAtZero) {
    const PlanCase& c = GetParam();
    std::cerr << "JSON " << PlanJson(c.plan) << "\n";
    const PlanSchedule built = BuildPlanSchedule(c.plan);
    const Schedule& schedule = built.schedule;
    ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
    EXPECT_EQ(c.notes, built.notes);
    ASSERT_EQ(c.payments, schedule.rows.size());
    EXPECT_EQ(c.totalInterest, schedule.totalInterest);

    // The ledger: ends at exactly 0.00, principal and extras repay exactly the loan.
    EXPECT_EQ(0, schedule.rows.back().balance);
    Cents repaid = 0, paid = 0;
    for (const ScheduleRow& row : schedule.rows) {
        EXPECT_EQ(row.payment - row.interest, row.principal) << "month " << row.period;
        EXPECT_LE(0, row.extra) << "month " << row.period;
        repaid += row.principal + row.extra;
        paid += row.payment + row.extra;
    }
    EXPECT_EQ(c.plan.terms.principal, repaid);
    EXPECT_EQ(paid, schedule.totalPaid);

    ExpectTheReferenceRows(c.plan, schedule);
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanSchedules, testing::ValuesIn(Plans));

// ---- Today's extras as a plan --------------------------------------------------------------

struct ExtrasCase {
    const char* name;
    LoanTerms terms;
    Extras extras;
};

void PrintTo(const ExtrasCase& c, std::ostream* os) {
    *os << c.name;
}

const Cents Max = MaxAmountCents;

// BuildSchedule's own table and its odd cases: a plan of the same two extras (a monthly one
// from payment 1, a lump sum in one month; none for an extra of 0) gives its rows exactly.
const ExtrasCase ExtrasCases[] = {
    {"nothing in the plan", Hundred, {}},
    {"a monthly extra", Hundred, {20000, 0, 0}},
    {"a monthly extra and a lump sum", House, {5000, 1000000, 120}},
    {"a lump sum above the balance", Year, {0, 100000000, 3}},
    {"a lump sum after the last month", {500000, 0.12, 505000, 1}, {0, 100000, 2}},
    {"a lump sum in the last month", {1000000, -0.012, 41148, 24}, {1000, 5000, 24}},
    {"a lump sum in month 0", Year, {0, 100000, 0}},
    {"a lump sum in month INT_MAX", Year, {0, 100000, INT_MAX}},
    {"negative extras", Year, {-500, std::numeric_limits<Cents>::min(), 3}},
    {"a payment below the interest", {1000000, 0.12, 5000, 12}, {100, 0, 0}},
    {"a payment above what is owed", {100000, 0.0, 60000, 12}, {500, 500, 1}},
    {"a half cent of interest", {109240, 0.15, 20000, 6}, {1, 1, 6}},
    {"1200 months", {25000000, 0.065, 135624, 1200}, {5000, 100000, 600}},
    {"the largest amounts", {Max, 0.0, 1, MaxListedMonths}, {MaxInt64, MaxInt64, 1}},
    {"the largest loan, a cent a month", {Max, 0.0, 1, MaxListedMonths}, {}},
    {"no loan", {0, 0.06, 10000, 12}, {100, 0, 0}},
    {"too long", {100000, 0.06, 10000, MaxListedMonths + 1}, {100, 0, 0}},
    {"rate of -100 % a month", {100000, -12.0, 10000, 12}, {}},
    {"a balance that outgrows the largest amount", {1'000'000'000'000, 12.0, 1, 1200}, {1, 0, 0}},
};

class ExtrasAsAPlan : public testing::TestWithParam<ExtrasCase> {};

TEST_P(ExtrasAsAPlan, GivesBuildSchedulesRowsWithDatesAndRates) {
    const ExtrasCase& c = GetParam();
    std::vector<Prepayment> prepayments;
    if (c.extras.everyMonth != 0) {
        prepayments.push_back(Repeated(c.extras.everyMonth, At(1), PrepaymentRepeat::EveryMonth));
    }
    if (c.extras.oneOff != 0) {
        prepayments.push_back(Once(c.extras.oneOff, At(c.extras.oneOffMonth)));
    }
    const year_month_day first = 2027y / January / 31d;
    const PlanSchedule plan = BuildPlanSchedule(Plan(c.terms, first, prepayments));
    const Schedule expected = BuildSchedule(c.terms, c.extras);

    ASSERT_EQ(expected.status, plan.schedule.status);
    ASSERT_EQ(expected.rows.size(), plan.schedule.rows.size());
    EXPECT_EQ(expected.totalPaid, plan.schedule.totalPaid);
    EXPECT_EQ(expected.totalInterest, plan.schedule.totalInterest);
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
        const ScheduleRow& e = expected.rows[i];
        const ScheduleRow& a = plan.schedule.rows[i];
        SCOPED_TRACE("month " + std::to_string(e.period));
        EXPECT_EQ(e.period, a.period);
        EXPECT_EQ(e.payment, a.payment);
        EXPECT_EQ(e.principal, a.principal);
        EXPECT_EQ(e.interest, a.interest);
        EXPECT_EQ(e.extra, a.extra);
        EXPECT_EQ(e.totalInterest, a.totalInterest);
        EXPECT_EQ(e.balance, a.balance);
        EXPECT_EQ(c.terms.annualRate, a.annualRate);
        EXPECT_EQ(PaymentDate(first, e.period), a.date);
    }
}

INSTANTIATE_TEST_SUITE_P(Extras, ExtrasAsAPlan, testing::ValuesIn(ExtrasCases));

// ---- Notes ------------------------------------------------------------------------------

// The sentence for each kind of entry that does nothing, on the Year loan of 12 payments
// from 15 January 2027 (the last on 2027-12-15); by hand from the rules in loanplan.h.
TEST(BuildPlanSchedule, SaysWhatEachEntryThatDoesNothingDidNot) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const year_month_day first = 2027y / January / 15d;
    const struct {
        std::vector<Prepayment> prepayments;
        std::vector<RateChange> rateChanges;
        year_month_day first;
        std::vector<std::string> notes;
    } cases[] = {
        {{Once(0, At(3))},
         {},
         first,
         {"The prepayment of 0.00 from payment 3 has an amount of 0.00 or less: not made."}},
        {{Once(-500, At(3))},
         {},
         first,
         {"The prepayment of -5.00 from payment 3 has an amount of 0.00 or less: not made."}},
        {{Once(10000, At(0))},
         {},
         first,
         {"The prepayment of 100.00 from payment 0 is before payment 1: not made."}},
        {{Once(10000, On(2027y / February / 30d))},
         {},
         first,
         {"The prepayment of 100.00 from 2027-02-30 is not on a calendar date: not made."}},
        {{Repeated(10000, At(5), PrepaymentRepeat::EveryMonth, At(4))},
         {},
         first,
         {"The prepayment of 100.00 every month from payment 5 ends before it starts "
          "(payment 4): not made."}},
        {{Repeated(10000, At(5), PrepaymentRepeat::EveryMonth, On(2027y / February / 30d))},
         {},
         first,
         {"The prepayment of 100.00 every month from payment 5 ends on 2027-02-30, which is "
          "not a calendar date: not made."}},
        // The last payment on or before 14 January 2027 is none: the end is before payment 1.
        {{Repeated(10000, On(2026y / January / 1d), PrepaymentRepeat::EveryMonth,
                   On(2027y / January / 14d))},
         {},
         first,
         {"The prepayment of 100.00 every month from 2026-01-01 ends before it starts "
          "(2027-01-14): not made."}},
        {{Repeated(10000, At(1), PrepaymentRepeat::EveryNMonths, std::nullopt, 0)},
         {},
         first,
         {"The prepayment of 100.00 every 0 months from payment 1 has no interval of 1 month "
          "or more: not made."}},
        // A repetition read from elsewhere that is none of the enumeration.
        {{Repeated(10000, At(1), static_cast<PrepaymentRepeat>(7))},
         {},
         first,
         {"The prepayment of 100.00 from payment 1 repeats in a way the schedule does not know: "
          "not made."}},
        {{Repeated(10000, At(13), PrepaymentRepeat::EveryNMonths, std::nullopt, 2)},
         {},
         first,
         {"The prepayment of 100.00 every 2 months from payment 13 comes after the last "
          "payment (12, on 2027-12-15): not made."}},
        {{Once(10000, On(2030y / January / 1d))},
         {},
         first,
         {"The prepayment of 100.00 from 2030-01-01 comes after the last payment (12, on "
          "2027-12-15): not made."}},
        {{Once(10000, On(2027y / June / 1d)),
          Repeated(10000, At(2), PrepaymentRepeat::EveryYear, On(2027y / June / 1d))},
         {},
         {},
         {"The prepayment of 100.00 from 2027-06-01 has a date, but the payments have none: "
          "not made.",
          "The prepayment of 100.00 every year from payment 2 has an end date, but the "
          "payments have no dates: not made."}},
        {{},
         {{At(5), NaN}},
         first,
         {"The rate change from payment 5 is not a finite rate: not made."}},
        {{},
         {{At(5), -12.0}},
         first,
         {"The rate change to -1200 % from payment 5 is -100 % a month or less: not made."}},
        {{},
         {{At(0), 0.07}},
         first,
         {"The rate change to 7 % from payment 0 is before payment 1: not made."}},
        // 1 June 2027 is paid on 15 June, payment 6: the same payment as the second change.
        {{},
         {{On(2027y / June / 1d), 0.07}, {At(6), 0.08}, {At(7), 0.09}},
         first,
         {"The rate change to 7 % from 2027-06-01 is replaced by a later change at the same "
          "payment."}},
        // A rate four decimals of percent would write as 0 has four significant digits.
        {{},
         {{At(13), 1e-7}, {At(14), 12.5}},
         first,
         {"The rate change to 1e-05 % from payment 13 comes after the last payment (12, on "
          "2027-12-15): not made.",
          "The rate change to 1250 % from payment 14 comes after the last payment (12, on "
          "2027-12-15): not made."}},
        {{},
         {},
         2027y / February / 29d,
         {"The first payment date is not a calendar date: the payments have no dates."}},
        {std::vector<Prepayment>(MaxPrepayments + 2, Once(100, At(1))),
         {},
         first,
         {"Only the first 1000 prepayments are used: 2 more are not made."}},
    };
    for (const auto& c : cases) {
        LoanPlan plan = Plan(Year, c.first, c.prepayments, c.rateChanges);
        const PlanSchedule built = BuildPlanSchedule(plan);
        ASSERT_EQ(ScheduleStatus::Ok, built.schedule.status);
        EXPECT_EQ(c.notes, built.notes);
        EXPECT_EQ(c.first.ok(), built.schedule.rows.front().date.ok());
    }

    // The first 1199 of these replace one another; the 1201st is beyond the limit.
    const PlanSchedule many = BuildPlanSchedule(
        Plan(Year, first, {}, std::vector<RateChange>(MaxRateChanges + 1, {At(1), 0.06})));
    ASSERT_EQ(MaxRateChanges, many.notes.size());
    EXPECT_EQ("The rate change to 6 % from payment 1 is replaced by a later change at the same "
              "payment.",
              many.notes.front());
    EXPECT_EQ("Only the first 1200 rate changes are used: 1 more is not made.", many.notes.back());
}

// Any plan is valid input: extreme numbers, dates and counts end in a schedule (or in
// TooLarge), never in a crash, an overflow or a long loop (the sanitizer build checks).
TEST(BuildPlanSchedule, TakesAnyPlan) {
    const year_month_day first = 2027y / January / 15d;
    const LoanTerms largest{Max, 0.0, 1, MaxListedMonths};
    const struct {
        const char* name;
        LoanPlan plan;
        ScheduleStatus status;
        std::size_t rows;
    } cases[] = {
        {"the largest numbers of a prepayment",
         Plan(
             Hundred, first,
             {Repeated(MaxInt64, At(INT_MAX), PrepaymentRepeat::EveryNMonths, At(INT_MAX), INT_MAX),
              Repeated(MaxInt64, At(1), PrepaymentRepeat::EveryNMonths, At(INT_MIN), INT_MAX)}),
         ScheduleStatus::Ok, 360},
        // Every prepayment every month: each month's sum stays at the largest amount.
        {"the most prepayments of the largest amount",
         Plan(largest, first,
              std::vector<Prepayment>(MaxPrepayments,
                                      Repeated(Max, At(2), PrepaymentRepeat::EveryMonth))),
         ScheduleStatus::Ok, 2},
        {"the last dates a year_month_day holds",
         Plan(Year, year{32767} / June / 30d,
              {Repeated(100, On(year{32767} / December / 31d), PrepaymentRepeat::EveryMonth,
                        On(year{32767} / December / 31d))},
              {{On(year{-32767} / January / 1d), 0.05}}),
         ScheduleStatus::Ok, 12},
        {"a rate change to 10^300", Plan(Year, first, {}, {{At(3), 1e300}}),
         ScheduleStatus::TooLarge, 0},
        {"a rate change to the smallest double", Plan(Year, first, {}, {{At(3), 5e-324}}),
         ScheduleStatus::Ok, 12},
        {"a rate change to just above -100 % a month", Plan(Year, first, {}, {{At(3), -11.999999}}),
         ScheduleStatus::Ok, 3},
        {"a rate change at every payment, and more",
         Plan(House, first, {Repeated(1000, At(1), PrepaymentRepeat::EveryMonth)},
              std::vector<RateChange>(MaxRateChanges + 5, RateChange{At(1), 0.07}), Recast),
         ScheduleStatus::Ok, 360},
        {"terms without a schedule", Plan({0, 0.06, 100, 12}, first, {Once(100, At(1))}),
         ScheduleStatus::NoLoan, 0},
        // A thousand prepayments of a cent, then two of the whole loan beyond the most a plan
        // takes. reference_schedule.py --plan: 10.00 extra at payment 1 leaves 12 payments;
        // the whole loan as an extra at payment 1 would end it there, in 1.
        {"more prepayments than a plan takes",
         Plan(Year, first,
              [] {
                  std::vector<Prepayment> prepayments(MaxPrepayments, Once(1, At(1)));
                  prepayments.insert(prepayments.end(), 2, Once(Year.principal, At(1)));
                  return prepayments;
              }()),
         ScheduleStatus::Ok, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSchedule built = BuildPlanSchedule(c.plan);
        ASSERT_EQ(c.status, built.schedule.status);
        ASSERT_EQ(c.rows, built.schedule.rows.size());
        if (c.rows > 0) {
            Cents repaid = 0;
            for (const ScheduleRow& row : built.schedule.rows) {
                repaid += row.principal + row.extra;
            }
            EXPECT_EQ(c.plan.terms.principal, repaid);
            EXPECT_EQ(0, built.schedule.rows.back().balance);
        }
        for (const std::string& note : built.notes) {
            EXPECT_EQ('.', note.back()) << note;
        }
    }
}

} // namespace
