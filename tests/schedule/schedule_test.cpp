// The lender's schedule in whole cents: rows, statuses, solving the calculator's cases,
// yearly rows and the money texts.
#include "schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const Cents MaxInt64 = std::numeric_limits<Cents>::max();
const Cents MinInt64 = std::numeric_limits<Cents>::min();

// A row as the reference script prints it: period payment principal interest extra
// total-interest balance.
struct Row {
    int period;
    Cents payment, principal, interest, extra, totalInterest, balance;
};

void ExpectRow(const Row& expected, const ScheduleRow& actual) {
    SCOPED_TRACE("period " + std::to_string(expected.period));
    EXPECT_EQ(expected.period, actual.period);
    EXPECT_EQ(expected.payment, actual.payment);
    EXPECT_EQ(expected.principal, actual.principal);
    EXPECT_EQ(expected.interest, actual.interest);
    EXPECT_EQ(expected.extra, actual.extra);
    EXPECT_EQ(expected.totalInterest, actual.totalInterest);
    EXPECT_EQ(expected.balance, actual.balance);
}

struct LoanExample {
    const char* name;
    LoanTerms terms;
    Extras extras;
    std::size_t payments;      // number of rows
    std::vector<Row> spotRows; // rows checked field by field (period = row number)
};

void PrintTo(const LoanExample& loan, std::ostream* os) {
    *os << loan.name;
}

// Every expected number below comes from tests/schedule/reference_schedule.py, which
// applies the same lender's rules in Python's exact fractions (the annual rate as typed,
// / 12, halves rounded away from zero), for example:
//   python3 reference_schedule.py 10000000 0.06 59955 360
// The regular payments are CalcPayment rounded to the cent, from the same formula in
// Python: 100000 at 6 % over 360 months: 599.5505 -> 599.55.
const LoanExample Loans[] = {
    {"ordinary: 100000.00 at 6 % over 30 years",
     {10000000, 0.06, 59955, 360},
     {},
     360,
     {{1, 59955, 9955, 50000, 0, 50000, 9990045},
      {2, 59955, 10005, 49950, 0, 99950, 9980040},
      // The rounded-down payment leaves a little more for the last one.
      {360, 60000, 59701, 299, 0, 11583845, 0}}},
    {"zero rate: 1000.00 over 12 months at 83.33",
     {100000, 0.0, 8333, 12},
     {},
     12,
     {{1, 8333, 8333, 0, 0, 0, 91667}, {12, 8337, 8337, 0, 0, 0, 0}}},
    {"negative rate: 10000.00 at -1.2 % a year over 24 months",
     {1000000, -0.012, 41148, 24},
     {},
     24,
     {{1, 41148, 42148, -1000, 0, -1000, 957852},
      {2, 41148, 42106, -958, 0, -1958, 915746},
      {24, 41143, 41184, -41, 0, -12453, 0}}},
    {"one month: 5000.00 at 12 %",
     {500000, 0.12, 505000, 1},
     {},
     1,
     {{1, 505000, 500000, 5000, 0, 5000, 0}}},
    {"1200 months: 250000.00 at 6.5 %",
     {25000000, 0.065, 135624, 1200},
     {},
     1200,
     {{1, 135624, 207, 135417, 0, 135417, 24999793},
      {600, 135624, 5272, 130352, 0, 80434073, 24059673},
      {1200, 155716, 154877, 839, 0, 137768892, 0}}},
    {"200.00 extra every month pays off in month 197",
     {10000000, 0.06, 59955, 360},
     {20000, 0, 0},
     197,
     {{1, 59955, 9955, 50000, 20000, 50000, 9970045},
      {100, 59955, 29081, 30874, 20000, 4121304, 6125804},
      // The extra pays just what is left.
      {197, 59955, 59619, 336, 7544, 5738679, 0}}},
    {"a one-off extra above the balance ends the loan in its month",
     {1000000, 0.06, 86066, 12},
     {0, 100000000, 3},
     3,
     {{2, 86066, 81471, 4595, 0, 9595, 837463}, {3, 86066, 81879, 4187, 755584, 13782, 0}}},
    {"a one-off extra after the last month is never paid",
     {500000, 0.12, 505000, 1},
     {0, 100000, 2},
     1,
     {{1, 505000, 500000, 5000, 0, 5000, 0}}},
    {"a payment below the interest: the balance grows until the last month",
     {1000000, 0.12, 5000, 12},
     {},
     12,
     {{1, 5000, -5000, 10000, 0, 10000, 1005000},
      {2, 5000, -5050, 10050, 0, 20050, 1010050},
      {12, 1068413, 1057835, 10578, 0, 123413, 0}}},
    {"a payment above what is owed ends the loan early",
     {100000, 0.0, 60000, 12},
     {},
     2,
     {{1, 60000, 60000, 0, 0, 0, 40000}, {2, 40000, 40000, 0, 0, 0, 0}}},
    // 1092.40 at 1.25 % a month is 13.655 dollars: a half cent, rounded up. (In doubles
    // 0.15 / 12 is just below 0.0125 and the product comes to 1365.4999999999998 cents.)
    {"a half cent of interest rounds away from zero",
     {109240, 0.15, 20000, 6},
     {},
     6,
     {{1, 20000, 18634, 1366, 0, 1366, 90606}, {6, 13881, 13710, 171, 0, 4641, 0}}},
};

class ScheduleOfLoan : public testing::TestWithParam<LoanExample> {};

TEST_P(ScheduleOfLoan, EndsAtZeroAndRepaysTheLoanExactly) {
    const LoanExample& loan = GetParam();
    const Schedule schedule = BuildSchedule(loan.terms, loan.extras);
    ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
    ASSERT_EQ(loan.payments, schedule.rows.size());
    EXPECT_EQ(0, schedule.rows.back().balance);

    // The columns add up the way a lender's ledger does.
    Cents repaid = 0, paid = 0, interest = 0, balance = loan.terms.principal;
    for (const ScheduleRow& row : schedule.rows) {
        EXPECT_EQ(row.payment - row.interest, row.principal) << "month " << row.period;
        EXPECT_LE(0, row.extra);
        balance -= row.principal + row.extra;
        EXPECT_EQ(balance, row.balance) << "month " << row.period;
        repaid += row.principal + row.extra;
        paid += row.payment + row.extra;
        interest += row.interest;
        EXPECT_EQ(interest, row.totalInterest) << "month " << row.period;
    }
    EXPECT_EQ(loan.terms.principal, repaid);
    EXPECT_EQ(paid, schedule.totalPaid);
    EXPECT_EQ(interest, schedule.totalInterest);

    for (const Row& expected : loan.spotRows) {
        ExpectRow(expected, schedule.rows.at(static_cast<std::size_t>(expected.period - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Loans, ScheduleOfLoan, testing::ValuesIn(Loans));

struct StatusCase {
    const char* name;
    LoanTerms terms;
    ScheduleStatus expected;
};

TEST(BuildSchedule, RefusesLoansWithoutASchedule) {
    const StatusCase cases[] = {
        {"rate not a number", {100000, NaN, 10000, 12}, ScheduleStatus::NotFinite},
        {"rate infinite", {100000, Inf, 10000, 12}, ScheduleStatus::NotFinite},
        {"no loan", {0, 0.06, 10000, 12}, ScheduleStatus::NoLoan},
        {"negative loan", {-100, 0.06, 10000, 12}, ScheduleStatus::NoLoan},
        {"no payment", {100000, 0.06, 0, 12}, ScheduleStatus::NoPayment},
        {"negative payment", {100000, 0.06, -1, 12}, ScheduleStatus::NoPayment},
        {"no months", {100000, 0.06, 10000, 0}, ScheduleStatus::NoMonths},
        {"negative months", {100000, 0.06, 10000, -5}, ScheduleStatus::NoMonths},
        // -1200 % a year is -100 % a month: nothing left to repay.
        {"rate of -100 % a month", {100000, -12.0, 10000, 12}, ScheduleStatus::RateTooLow},
        {"rate below -100 % a month", {100000, -1e300, 10000, 12}, ScheduleStatus::RateTooLow},
        {"one month too long", {100000, 0.06, 10000, MaxListedMonths + 1}, ScheduleStatus::TooLong},
        {"longest int term",
         {100000, 0.06, 10000, std::numeric_limits<int>::max()},
         ScheduleStatus::TooLong},
        {"loan above the largest amount",
         {MaxAmountCents + 1, 0.06, 10000, 12},
         ScheduleStatus::TooLarge},
        {"largest int64 loan", {MaxInt64, 0.06, MaxInt64, 12}, ScheduleStatus::TooLarge},
        {"payment above the largest amount",
         {100000, 0.06, MaxAmountCents + 1, 12},
         ScheduleStatus::TooLarge},
        // The interest itself would leave 64 bits.
        {"rate of 10^300", {100000, 1e300, 10000, 12}, ScheduleStatus::TooLarge},
        // Doubling every month from 10^12 cents passes 10^14 in month 7.
        {"a balance that outgrows the largest amount",
         {1'000'000'000'000, 12.0, 1, 1200},
         ScheduleStatus::TooLarge},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = BuildSchedule(c.terms);
        EXPECT_EQ(c.expected, schedule.status);
        EXPECT_TRUE(schedule.rows.empty());
        EXPECT_EQ(0, schedule.totalPaid);
        EXPECT_EQ(0, schedule.totalInterest);
    }
}

// Schedules at the edge of the amounts carried: every sum stays exact (the sanitizer build
// also checks that no addition overflows). Expected values by hand.
TEST(BuildSchedule, CarriesTheLargestAmountsWithoutOverflow) {
    const Cents max = MaxAmountCents;
    const struct {
        const char* name;
        LoanTerms terms;
        Extras extras;
        Row last;
        std::size_t payments;
        Cents totalPaid;
    } cases[] = {
        // 1 cent a month for 1199 months, then the rest.
        {"largest loan, smallest payment, longest term",
         {max, 0.0, 1, MaxListedMonths},
         {},
         {1200, max - 1199, max - 1199, 0, 0, 0, 0},
         1200,
         max},
        // 99 % a month: the interest is 0.99 * max / 2, the first payment pays everything.
        {"half the largest loan at 99 % a month",
         {max / 2, 11.88, max, MaxListedMonths},
         {},
         {1, max / 2 + 49'500'000'000'000, max / 2, 49'500'000'000'000, 0, 49'500'000'000'000, 0},
         1,
         max / 2 + 49'500'000'000'000},
        // Extras of int64's largest value pay only what is left.
        {"largest extras",
         {max, 0.0, 1, MaxListedMonths},
         {MaxInt64, MaxInt64, 1},
         {1, 1, 1, 0, max - 1, 0, 0},
         1,
         max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = BuildSchedule(c.terms, c.extras);
        ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
        ASSERT_EQ(c.payments, schedule.rows.size());
        ExpectRow(c.last, schedule.rows.back());
        EXPECT_EQ(c.totalPaid, schedule.totalPaid);
    }
}

TEST(BuildSchedule, NegativeExtrasCountAsNone) {
    const LoanTerms terms{1000000, 0.06, 86066, 12};
    const Schedule plain = BuildSchedule(terms);
    const Schedule negative = BuildSchedule(terms, {-500, MinInt64, 3});
    ASSERT_EQ(ScheduleStatus::Ok, negative.status);
    ASSERT_EQ(plain.rows.size(), negative.rows.size());
    EXPECT_EQ(plain.totalPaid, negative.totalPaid);
    for (const ScheduleRow& row : negative.rows) {
        EXPECT_EQ(0, row.extra);
    }
}

TEST(YearlyRows, SumTwelveMonthsARowAndEndOnThePartYear) {
    // A 25-month loan: two full years and one month. Months from
    //   python3 reference_schedule.py 2500000 0.06 106630 25
    // summed per year by hand in Python (sum(row[i] for row in year)).
    const Schedule schedule = BuildSchedule({2500000, 0.06, 106630, 25});
    ASSERT_EQ(25u, schedule.rows.size());
    const std::vector<ScheduleRow> years = YearlyRows(schedule.rows);
    ASSERT_EQ(3u, years.size());
    const Row expected[] = {
        {1, 1279560, 1161148, 118412, 0, 118412, 1338852},
        {2, 1279560, 1232763, 46797, 0, 165209, 106089},
        {3, 106619, 106089, 530, 0, 165739, 0},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectRow(expected[i], years[i]);
    }
    EXPECT_TRUE(YearlyRows({}).empty());
}

TEST(YearlyRows, StopsSumsOfRowsFromElsewhereAtTheLimitsOf64Bits) {
    const std::vector<ScheduleRow> months(2, {1, MaxInt64, MinInt64, MaxInt64, MinInt64, 0, 0});
    const std::vector<ScheduleRow> years = YearlyRows(months);
    ASSERT_EQ(1u, years.size());
    EXPECT_EQ(MaxInt64, years[0].payment);
    EXPECT_EQ(MinInt64, years[0].principal);
    EXPECT_EQ(MaxInt64, years[0].interest);
    EXPECT_EQ(MinInt64, years[0].extra);
}

TEST(SolveLoan, SolvesEachCaseIntoBookableTerms) {
    struct Case {
        const char* name;
        LoanCase loanCase;
        LoanInputs inputs;
        LoanTerms expected;
    };
    // Expected amounts from the annuity formulas in Python, rounded to the cent:
    //   payment   100000 * 0.005 / (1 - 1.005**-60)            = 1933.2802   -> 1933.28
    //   principal 2000 * (1 - 1.005**-60) / 0.005              = 103451.1215 -> 103451.12
    //   periods   -log(1 - 100000 * 0.005 / 2000) / log(1.005) = 57.68       -> 58 months,
    //             then 100000 * 0.005 / (1 - 1.005**-58)       = 1990.4832   -> 1990.48
    //   zero rate 1000 / 12 = 83.333 -> 83.33;  1000 / 100 = 10 months exactly
    //   -1.2 %    -log(1 + 100000 * 0.001 / 2000) / log(0.999)  = 48.77       -> 49 months,
    //             then 100000 * -0.001 / (1 - 0.999**-49)      = 1990.2043   -> 1990.20
    //   7.1 %     1000 * r / (1 - (1 + r)**-12), r = 0.071 / 12 = 86.5729     -> 86.57
    const Case cases[] = {
        {"payment", LoanCase::Payment, {0, 100000, 6, 60}, {10000000, 0.06, 193328, 60}},
        {"principal", LoanCase::Principal, {2000, 0, 6, 60}, {10345112, 0.06, 200000, 60}},
        {"periods", LoanCase::Periods, {2000, 100000, 6, 0}, {10000000, 0.06, 199048, 58}},
        {"payment at 0 %", LoanCase::Payment, {0, 1000, 0, 12}, {100000, 0.0, 8333, 12}},
        // Whole terms whose double estimates lie a rounding residue above them, worked out
        // by hand in fractions: as many months as the Periods report counts.
        //   0.14 / 0.01 = 14 (14.000000000000002 in doubles), 0.14 / 14 = 0.01;
        //   300 % a year is r = 1/4: 1000 (1 - (4/5)^5) / (1/4) = 2689.28 in 5 months;
        //   4800 % a year is r = 4: 3125 (1 - 5^-6) / 4 = 781.2 in 6 months.
        {"whole periods that doubles overshoot",
         LoanCase::Periods,
         {0.01, 0.14, 0, 0},
         {14, 0.0, 1, 14}},
        {"whole periods at 300 %",
         LoanCase::Periods,
         {1000, 2689.28, 300, 0},
         {268928, 3.0, 100000, 5}},
        {"whole periods at 4800 %",
         LoanCase::Periods,
         {3125, 781.2, 4800, 0},
         {78120, 48.0, 312500, 6}},
        // The longest listed term: 1200 / 1 = 1200 months.
        {"periods of the longest listed term",
         LoanCase::Periods,
         {1, 1200, 0, 0},
         {120000, 0.0, 100, 1200}},
        {"periods at a negative rate",
         LoanCase::Periods,
         {2000, 100000, -1.2, 0},
         {10000000, -0.012, 199020, 49}},
        {"whole periods at 0 %", LoanCase::Periods, {100, 1000, 0, 0}, {100000, 0.0, 10000, 10}},
        // By hand: 1200.10 / 20 = 60.005 exactly, which rounds half away from zero to 60.01
        // (the double quotient is 60.0049999999999954...); 1200.10 / 61 = 19.67: 20 months.
        {"payment at 0 % on a half cent",
         LoanCase::Payment,
         {0, 1200.10, 0, 20},
         {120010, 0.0, 6001, 20}},
        {"adjusted payment at 0 % on a half cent",
         LoanCase::Periods,
         {61, 1200.10, 0, 0},
         {120010, 0.0, 6001, 20}},
        // 7.1 / 100 in doubles is not the double nearest 0.071; the terms carry 0.071.
        {"percent as typed", LoanCase::Payment, {0, 1000, 7.1, 12}, {100000, 0.071, 8657, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolvedLoan solved = SolveLoan(c.loanCase, c.inputs);
        ASSERT_EQ(ScheduleStatus::Ok, solved.status);
        EXPECT_EQ(c.expected.principal, solved.terms.principal);
        EXPECT_EQ(c.expected.annualRate, solved.terms.annualRate);
        EXPECT_EQ(c.expected.payment, solved.terms.payment);
        EXPECT_EQ(c.expected.months, solved.terms.months);
        EXPECT_EQ(ScheduleStatus::Ok, BuildSchedule(solved.terms).status);
    }
}

TEST(SolveLoan, GivesTheStatusOfInputsWithoutASchedule) {
    struct Case {
        const char* name;
        LoanCase loanCase;
        LoanInputs inputs;
        ScheduleStatus expected;
    };
    const int MaxInt = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"rate not a number", LoanCase::Payment, {0, 1000, NaN, 12}, ScheduleStatus::NotFinite},
        {"loan not a number", LoanCase::Payment, {0, NaN, 6, 12}, ScheduleStatus::NotFinite},
        {"payment not a number", LoanCase::Principal, {NaN, 0, 6, 12}, ScheduleStatus::NotFinite},
        {"infinite loan", LoanCase::Payment, {0, Inf, 6, 12}, ScheduleStatus::NotFinite},
        {"infinite payment", LoanCase::Periods, {-Inf, 100, 6, 0}, ScheduleStatus::NotFinite},
        // The first fault in BuildSchedule's order: a missing term before a large loan, a
        // loan before the payment.
        {"too large and no months", LoanCase::Payment, {0, 2e12, 6, 0}, ScheduleStatus::NoMonths},
        {"no loan and no payment", LoanCase::Periods, {0, 0, 6, 0}, ScheduleStatus::NoLoan},
        // The unused field of a case does not matter.
        {"payment case ignores the payment",
         LoanCase::Payment,
         {NaN, 1000, 6, 12},
         ScheduleStatus::Ok},
        {"periods case ignores the months",
         LoanCase::Periods,
         {100, 1000, 6, -3},
         ScheduleStatus::Ok},
        // 10^12 at 1000 % a month: the payment is beyond the largest amount.
        {"computed payment too large",
         LoanCase::Payment,
         {0, 1e12, 12000, 12},
         ScheduleStatus::TooLarge},
        // A rate of 10^300 % overflows the formula to infinity.
        {"computed payment infinite",
         LoanCase::Payment,
         {0, 1e12, 1e300, 12},
         ScheduleStatus::TooLarge},
        {"no loan", LoanCase::Payment, {0, 0, 6, 12}, ScheduleStatus::NoLoan},
        {"a loan below half a cent", LoanCase::Payment, {0, 0.004, 6, 12}, ScheduleStatus::NoLoan},
        {"negative loan", LoanCase::Periods, {100, -1000, 6, 0}, ScheduleStatus::NoLoan},
        {"no payment", LoanCase::Principal, {0, 0, 6, 12}, ScheduleStatus::NoPayment},
        {"negative payment", LoanCase::Periods, {-100, 1000, 6, 0}, ScheduleStatus::NoPayment},
        {"no months", LoanCase::Payment, {0, 1000, 6, 0}, ScheduleStatus::NoMonths},
        {"negative months", LoanCase::Principal, {100, 0, 6, -1}, ScheduleStatus::NoMonths},
        {"rate of -100 % a month",
         LoanCase::Payment,
         {0, 1000, -1200, 12},
         ScheduleStatus::RateTooLow},
        {"too long", LoanCase::Payment, {0, 1000, 6, 1201}, ScheduleStatus::TooLong},
        {"longest int term", LoanCase::Principal, {100, 0, 6, MaxInt}, ScheduleStatus::TooLong},
        // 1000 at 6 % is 5.00 interest a month: 5.00 never repays it, 4.00 even less.
        {"payment equal to the interest",
         LoanCase::Periods,
         {5, 1000, 6, 0},
         ScheduleStatus::NeverRepaid},
        {"payment below the interest",
         LoanCase::Periods,
         {4, 1000, 6, 0},
         ScheduleStatus::NeverRepaid},
        // 1000 / 0.01 = 100000 months at 0 %.
        {"periods beyond the list", LoanCase::Periods, {0.01, 1000, 0, 0}, ScheduleStatus::TooLong},
        // 10^12 / 0.01 = 10^14 months: repaid, but far beyond the list (and an int).
        {"periods beyond int", LoanCase::Periods, {0.01, 1e12, 0, 0}, ScheduleStatus::TooLong},
        // The Rate case reads no rate field; what it needs is a loan, a payment and months.
        {"rate case ignores the rate field",
         LoanCase::Rate,
         {2000, 100000, NaN, 60},
         ScheduleStatus::Ok},
        {"rate with no loan", LoanCase::Rate, {2000, 0, 6, 60}, ScheduleStatus::NoLoan},
        {"rate with no payment", LoanCase::Rate, {-1, 100000, 6, 60}, ScheduleStatus::NoPayment},
        {"rate with no months", LoanCase::Rate, {2000, 100000, 6, 0}, ScheduleStatus::NoMonths},
        {"rate over too long a term",
         LoanCase::Rate,
         {2000, 100000, 6, 1201},
         ScheduleStatus::TooLong},
        {"rate of an infinite payment",
         LoanCase::Rate,
         {Inf, 100000, 6, 60},
         ScheduleStatus::NotFinite},
        {"loan too large", LoanCase::Payment, {0, 2e12, 6, 12}, ScheduleStatus::TooLarge},
        // The largest loan itself is bookable, but with its first month's interest the
        // balance outgrows the largest amount: no schedule, so not solved.
        {"largest loan with interest",
         LoanCase::Payment,
         {0, 1e12, 6, 12},
         ScheduleStatus::TooLarge},
        {"payment too large", LoanCase::Principal, {2e12, 0, 6, 12}, ScheduleStatus::TooLarge},
        // 10^12 a month over 1200 months at 0 % repays 1.2 * 10^15.
        {"principal too large", LoanCase::Principal, {1e12, 0, 0, 1200}, ScheduleStatus::TooLarge},
        // 0.01 over 1200 months at 0 % is less than half a cent a month.
        {"payment rounds to 0.00",
         LoanCase::Payment,
         {0, 0.01, 0, 1200},
         ScheduleStatus::PaymentRoundsToZero},
        // 0.01 a month at 10^6 % a year (r = 2500/3) repays
        // 0.01 (1 - (1 + r)^-12) / r = 0.000012 (Python's fractions).
        {"loan rounds to 0.00",
         LoanCase::Principal,
         {0.01, 0, 1e6, 12},
         ScheduleStatus::LoanRoundsToZero},
        // A payment of 0.005 counts as a cent, a loan of 0.0149 as one too; 0.0149 / 0.005
        // = 2.98 months, 3 at the adjusted payment of 0.0149 / 3 = 0.00497.
        {"adjusted payment rounds to 0.00",
         LoanCase::Periods,
         {0.005, 0.0149, 0, 0},
         ScheduleStatus::PaymentRoundsToZero},
        // One month more than the longest listed term: 1201 / 1.
        {"periods one month beyond the list",
         LoanCase::Periods,
         {1, 1201, 0, 0},
         ScheduleStatus::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, SolveLoan(c.loanCase, c.inputs).status);
    }
}

TEST(SolveLoan, SolvesTheRateAndBooksTheTypedPayment) {
    // Annual rates from bisection at 50 digits in Python's decimal module, on
    // A * (1 - (1 + r)**-n) / r = P:
    //   1933.28 on 100000 over 60 months: 12 r = 0.05999996710817412...
    //   2000 on 100000 over 60 months:    12 r = 0.07420095793504756...
    //   1000 on 100000 over 100 months:   0 (the payments add up to the loan exactly)
    const struct {
        LoanInputs inputs;
        double annualRate;
    } cases[] = {
        {{1933.28, 100000, 0, 60}, 0.05999996710817412},
        {{2000, 100000, 0, 60}, 0.07420095793504756},
        {{1000, 100000, 0, 100}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs.payment);
        const SolvedLoan solved = SolveLoan(LoanCase::Rate, c.inputs);
        ASSERT_EQ(ScheduleStatus::Ok, solved.status);
        EXPECT_NEAR(c.annualRate, solved.terms.annualRate, 1e-15);
        EXPECT_EQ(ToCents(c.inputs.payment), solved.terms.payment);
        EXPECT_EQ(ToCents(c.inputs.loanAmount), solved.terms.principal);
        EXPECT_EQ(c.inputs.months, solved.terms.months);
        // At the solved rate the typed payment repays the loan in the typed months; the
        // interest rounded to the cent each month moves the last payment by a few cents.
        const Schedule schedule = BuildSchedule(solved.terms);
        ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
        ASSERT_EQ(static_cast<size_t>(c.inputs.months), schedule.rows.size());
        EXPECT_NEAR(static_cast<double>(solved.terms.payment),
                    static_cast<double>(schedule.rows.back().payment), 5.0);
    }
}

TEST(SolveLoan, ReportsTheMonthsOfATermTooLongToList) {
    // 1000 / 0.5 = 2000 months at 0 %.
    const SolvedLoan solved = SolveLoan(LoanCase::Periods, {0.5, 1000, 0, 0});
    EXPECT_EQ(ScheduleStatus::TooLong, solved.status);
    EXPECT_EQ(2000, solved.terms.months);
}

TEST(ScheduleStatusText, SaysOnePlainSentencePerStatus) {
    const ScheduleStatus statuses[] = {
        ScheduleStatus::Ok,
        ScheduleStatus::NotFinite,
        ScheduleStatus::NoLoan,
        ScheduleStatus::NoPayment,
        ScheduleStatus::NoMonths,
        ScheduleStatus::RateTooLow,
        ScheduleStatus::NeverRepaid,
        ScheduleStatus::TooLong,
        ScheduleStatus::TooLarge,
        ScheduleStatus::LoanRoundsToZero,
        ScheduleStatus::PaymentRoundsToZero,
    };
    std::vector<std::string> seen;
    for (const ScheduleStatus status : statuses) {
        const std::string text = ScheduleStatusText(status);
        ASSERT_GT(text.size(), 10u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << text;
        EXPECT_EQ('.', text.back()) << text;
        for (const std::string& other : seen) {
            EXPECT_NE(other, text);
        }
        seen.push_back(text);
    }
    // The sentence for a long term names the limit, so the user knows what fits.
    EXPECT_NE(std::string::npos, ScheduleStatusText(ScheduleStatus::TooLong).find("1200 months"));
}

TEST(ToCents, RoundsTheTypedDecimalToTheNearestCent) {
    const struct {
        double amount;
        Cents expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1933.28, 193328},
        {0.005, 1},   // half a cent: away from zero
        {-0.005, -1}, // also for a negative amount
        {0.0049, 0},
        {0.285, 29}, // the double is 0.28499999999999998, the typed amount 0.285
        {1.015, 102},
        {-2.675, -268},
        {1e-300, 0},
        {123456789012.345, 12345678901235},
        {9.3e16, MaxInt64}, // 9.3e18 cents: beyond int64
        {-1e300, MinInt64},
        {Inf, MaxInt64},
        {-Inf, MinInt64},
        {NaN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, ToCents(c.amount)) << c.amount;
    }
}

TEST(CentsText, WritesAPeriodAndTwoDecimals) {
    const struct {
        Cents amount;
        const char* expected;
    } cases[] = {
        {0, "0.00"},
        {5, "0.05"},
        {-5, "-0.05"},
        {123456, "1234.56"},
        {-100, "-1.00"},
        {MaxInt64, "92233720368547758.07"},
        {MinInt64, "-92233720368547758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, CentsText(c.amount));
    }
}

} // namespace
