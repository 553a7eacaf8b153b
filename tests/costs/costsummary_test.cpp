// The summary of a loan with costs: amounts and both APRs from the schedule's payments,
// and what is answered in words.
//
// Every expected number comes from tests/costs/apr_reference.py, which builds the schedule
// in exact fractions (tests/schedule/reference_schedule.py) and bisects the APR equation in
// 60-digit decimals; the command is given with each table. The payments are the level
// payment of the amount borrowed rounded to the cent, as that script computes it.
#include "apr.h"
#include "costentries.h"
#include "costsummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct LoanWithCosts {
    const char* name;
    Cents loan; // before financed fees
    double annualRate;
    Cents payment;
    int months;
    Extras extras;
    LoanCosts costs;
    // Expected.
    Cents amountBorrowed;
    std::size_t payments;
    Cents points;
    Cents amountFinanced;
    Cents totalOfPayments;
    Cents financeCharge;
    double aprUs;
    double aprEu;
    const char* usText;
    const char* euText;
    double rateWithPlan; // 12 i of what the actual schedule pays and the borrower receives
};

void PrintTo(const LoanWithCosts& loan, std::ostream* os) {
    *os << loan.name;
}

Schedule ScheduleOf(const LoanWithCosts& loan) {
    const Cents borrowed = AmountBorrowed(loan.loan, loan.costs);
    return BuildSchedule({borrowed, loan.annualRate, loan.payment, loan.months}, loan.extras);
}

class CostsOfALoan : public ::testing::TestWithParam<LoanWithCosts> {};

TEST_P(CostsOfALoan, MatchTheReference) {
    const LoanWithCosts& loan = GetParam();
    const Schedule actual = ScheduleOf(loan);
    const Schedule original = BuildSchedule(actual.terms);
    ASSERT_EQ(ScheduleStatus::Ok, actual.status);
    EXPECT_EQ(loan.payments, actual.rows.size());

    const CostSummary summary = SummarizeCosts({loan.costs, {}}, actual, original);
    EXPECT_TRUE(summary.problems.empty());
    EXPECT_EQ(loan.amountBorrowed, summary.amountBorrowed);
    EXPECT_EQ(loan.loan, summary.loan);
    EXPECT_EQ(loan.points, summary.points);
    EXPECT_EQ(loan.amountFinanced, summary.amountFinanced);
    EXPECT_EQ(loan.totalOfPayments, summary.totalOfPayments);
    EXPECT_EQ(loan.financeCharge, summary.financeCharge);
    EXPECT_NEAR(loan.aprUs, summary.aprUs, 1e-12);
    EXPECT_NEAR(loan.aprEu, summary.aprEu, 1e-12);
    EXPECT_EQ(loan.usText, AprText(summary.aprUs));
    EXPECT_EQ(loan.euText, AprText(summary.aprEu));
    EXPECT_NEAR(loan.rateWithPlan, summary.rateWithPlan, 1e-12);
    EXPECT_EQ(actual.totalPaid, summary.paidWithPlan);
}

// apr_reference.py loan LOAN RATE MONTHS [--points P] [--closing C] [--financed F]
//                       [--every E] [--oneoff O --oneoff-month M] (rows, contract_rows,
//                       total_of_payments, finance_charge, us_apr, eu_apr, plan_us), e.g.
//   apr_reference.py loan 20000000 0.065 360 --points 2 --closing 300000
const LoanWithCosts LoansWithCosts[] = {
    {"200,000.00 at 6.5 % for 30 years, 2 points, 3,000.00 at closing",
     20000000,
     0.065,
     126414,
     360,
     {},
     {2.0, 300000, 0},
     20000000,
     360,
     400000,
     19300000,
     45508582,
     26208582,
     0.06846008638270321369,
     0.07064957455826642677,
     "6.846",
     "7.065",
     0.06846008638270321369},
    // Borrowed and never received: the schedule grows, the amount financed does not.
    {"the same with the 3,000.00 added to the loan",
     20000000,
     0.065,
     128310,
     360,
     {},
     {2.0, 0, 300000},
     20300000,
     360,
     400000,
     19600000,
     46191358,
     26591358,
     0.06840748727085252683,
     0.07059358014002256033,
     "6.841",
     "7.059",
     0.06840748727085252683},
    // The cheaper rate is the dearer loan: 6.081 % against 6.000 % for 6.00 % without costs
    // (the no-costs table).
    {"5.75 % with 2 points and 3,000.00",
     20000000,
     0.0575,
     116715,
     360,
     {},
     {2.0, 300000, 0},
     20000000,
     360,
     400000,
     19300000,
     42016994,
     22716994,
     0.06080547644678974663,
     0.06252902646615581521,
     "6.081",
     "6.253",
     0.06080547644678974663},
    // Prepayments are not the contract: the APR stays that of the first loan
    // (12 CFR 1026.17(c)(1)); prepaying spreads the same points over fewer months, so the
    // rate with the plan is higher.
    {"the first loan with 200.00 extra every month",
     20000000,
     0.065,
     126414,
     360,
     {20000, 0, 0},
     {2.0, 300000, 0},
     20000000,
     250,
     400000,
     19300000,
     45508582,
     26208582,
     0.06846008638270321369,
     0.07064957455826642677,
     "6.846",
     "7.065",
     0.06942684653226077329},
    {"the first loan with 20,000.00 once in month 24",
     20000000,
     0.065,
     126414,
     360,
     {0, 2000000, 24},
     {2.0, 300000, 0},
     20000000,
     282,
     400000,
     19300000,
     45508582,
     26208582,
     0.06846008638270321369,
     0.07064957455826642677,
     "6.846",
     "7.065",
     0.06936083592194842761},
    {"300,000.00 at 4.25 % for 15 years, 1.375 points and both kinds of fees",
     30000000,
     0.0425,
     226432,
     180,
     {},
     {1.375, 185000, 99500},
     30099500,
     180,
     412500,
     29402500,
     40757762,
     11355262,
     0.04599950965078181042,
     0.04698182176397253016,
     "4.600",
     "4.698",
     0.04599950965078181042},
    // 2.01 is stored a hair below, 2.00999...: the points are 20,100.00, not 20,099.99.
    {"1,000,000.00 at 6.5 % for 30 years, 2.01 points",
     100000000,
     0.065,
     632068,
     360,
     {},
     {2.01, 0, 0},
     100000000,
     360,
     2010000,
     97990000,
     227544507,
     129554507,
     0.06696309396192203642,
     0.06905699890950438624,
     "6.696",
     "6.906",
     0.06696309396192203642}, // no extras, no other costs: the APR itself
    {"interest-free 12,000.00 over a year with 250.00 at closing",
     1200000,
     0.0,
     100000,
     12,
     {},
     {0.0, 25000, 0},
     1200000,
     12,
     0,
     1175000,
     1200000,
     25000,
     0.03904731399645865381,
     0.03975376698906821016,
     "3.905",
     "3.975",
     0.03904731399645865381},
    {"5,000.00 at 12 % for a year, 3 points and 150.00",
     500000,
     0.12,
     44424,
     12,
     {},
     {3.0, 15000, 0},
     500000,
     12,
     15000,
     470000,
     533093,
     63093,
     0.23918050675945500608,
     0.26722323284719923249,
     "23.918",
     "26.722",
     0.23918050675945500608},
    {"a negative rate: 10,000.00 at -1.2 % for 2 years, 100.00 at closing",
     1000000,
     -0.012,
     41148,
     24,
     {},
     {0.0, 10000, 0},
     1000000,
     24,
     0,
     990000,
     987547,
     -2453,
     -0.00238048811895025111,
     -0.00237789258725046195,
     "-0.238",
     "-0.238",
     -0.00238048811895025111},
};

INSTANTIATE_TEST_SUITE_P(Loans, CostsOfALoan, ::testing::ValuesIn(LoansWithCosts));

struct PlainLoan {
    const char* name;
    LoanTerms terms;
    const char* noteRate;   // 12 * the monthly rate, to 3 decimals
    const char* compounded; // (1 + r / 12)^12 - 1, to 3 decimals
};

void PrintTo(const PlainLoan& loan, std::ostream* os) {
    *os << loan.name;
}

class NoCosts : public ::testing::TestWithParam<PlainLoan> {};

// Empty means none: the US APR is the note rate and the EU rate the note rate compounded
// monthly, to the decimals stated, whatever the cents do to the last payment.
TEST_P(NoCosts, GiveTheNoteRateAndItsMonthlyCompounding) {
    const PlainLoan& loan = GetParam();
    const CostReading reading = ReadCostEntries({});
    ASSERT_TRUE(reading.Ok());
    const Schedule schedule =
        BuildSchedule({AmountBorrowed(loan.terms.principal, reading.inputs.loan),
                       loan.terms.annualRate, loan.terms.payment, loan.terms.months});
    const CostSummary summary = SummarizeCosts(reading.inputs, schedule);
    EXPECT_TRUE(summary.problems.empty());
    EXPECT_EQ(loan.terms.principal, summary.amountFinanced);
    EXPECT_EQ(loan.noteRate, AprText(summary.aprUs));
    EXPECT_EQ(loan.compounded, AprText(summary.aprEu));
    EXPECT_EQ(schedule.totalInterest, summary.financeCharge);
}

// The compounded rates from the same script, in decimals: stated(apr_eu(Decimal(r) / 12));
// its `loan` command gives the same texts from the cents of each schedule.
INSTANTIATE_TEST_SUITE_P(
    Loans, NoCosts,
    ::testing::Values(
        PlainLoan{"6 % for 30 years", {20000000, 0.06, 119910, 360}, "6.000", "6.168"},
        PlainLoan{"4.25 % for 15 years", {30000000, 0.0425, 225684, 180}, "4.250", "4.334"},
        PlainLoan{"9 % for 5 years", {2500000, 0.09, 51896, 60}, "9.000", "9.381"},
        PlainLoan{"7.125 % for 20 years", {15000000, 0.07125, 117423, 240}, "7.125", "7.362"},
        PlainLoan{"12 % for one month", {500000, 0.12, 505000, 1}, "12.000", "12.683"},
        PlainLoan{"interest-free", {1200000, 0.0, 100000, 12}, "0.000", "0.000"},
        PlainLoan{"a billion at 3.99 % for 40 years",
                  {100000000000, 0.0399, 417316746, 480},
                  "3.990",
                  "4.064"}));

struct NoAprExample {
    const char* name;
    LoanCosts costs;
};

void PrintTo(const NoAprExample& example, std::ostream* os) {
    *os << example.name;
}

class NoApr : public ::testing::TestWithParam<NoAprExample> {};

TEST_P(NoApr, IsAnsweredInWords) {
    const Schedule schedule = BuildSchedule({100000, 0.06, 8607, 12});
    const CostSummary summary = SummarizeCosts({GetParam().costs, {}}, schedule);
    EXPECT_TRUE(std::isnan(summary.aprUs));
    EXPECT_TRUE(std::isnan(summary.aprEu));
    EXPECT_EQ(std::nullopt, AprText(summary.aprUs));
    const std::vector<CostProblem> expected = {
        {CostField::Apr, "The points and fees take up the whole loan, so there is no APR."}};
    EXPECT_EQ(expected, summary.problems);
}

// A loan of 1,000.00: nothing, or less than nothing, is received.
INSTANTIATE_TEST_SUITE_P(
    Costs, NoApr,
    ::testing::Values(NoAprExample{"fees equal to the loan", {0.0, 100000, 0}},
                      NoAprExample{"50 points and 600.00 of fees", {50.0, 60000, 0}},
                      NoAprExample{"99.99 points and a cent", {99.99, 10, 0}}));

TEST(CostSummary, WithoutAScheduleThereIsNoAprAndNoInsuranceMonths) {
    const Schedule tooLong = BuildSchedule({10000000, 0.06, 60000, 1201});
    ASSERT_EQ(ScheduleStatus::TooLong, tooLong.status);
    const CostInputs costs = {{2.0, 0, 0}, {12000000, 0, 120000, 0, 0, 0.5}};
    const CostSummary summary = SummarizeCosts(costs, tooLong);
    EXPECT_TRUE(std::isnan(summary.aprUs));
    EXPECT_FALSE(summary.mortgageInsurance.charged);
    const std::vector<CostProblem> expected = {
        {CostField::Apr, "The loan has no schedule, so it has no APR."},
        {CostField::MortgageInsurance,
         "The loan has no schedule, so the months of mortgage insurance are unknown."}};
    EXPECT_EQ(expected, summary.problems);
    // What does not need the schedule is still there.
    EXPECT_EQ(10000, summary.monthly.propertyTax);
    EXPECT_EQ(10000, summary.monthly.total);
    // Paid other than monthly, it speaks of payments.
    Schedule biweekly = tooLong;
    biweekly.frequency = PaymentFrequency::Biweekly;
    EXPECT_EQ("The loan has no schedule, so the payments that carry mortgage insurance are "
              "unknown.",
              SummarizeCosts(costs, biweekly).problems.back().sentence);
}

TEST(CostSummary, BadNumbersAreAnsweredAndCountAsNone) {
    const Schedule schedule = BuildSchedule({23750000, 0.065, 150116, 360});
    const CostInputs costs = {{-1.0, 0, 0}, {25000000, 26000000, 0, 0, 0, 0.0}};
    const CostSummary summary = SummarizeCosts(costs, schedule);
    const std::vector<CostProblem> expected = {
        {CostField::Points, "The points cannot be below 0."},
        {CostField::DownPayment, "The down payment is more than the home price."}};
    EXPECT_EQ(expected, summary.problems);
    EXPECT_EQ(0, summary.points);
    EXPECT_EQ(0, summary.paidAtClosing);
    EXPECT_EQ(schedule.terms.principal, summary.amountFinanced);
}

TEST(AmountBorrowed, IsTheLoanPlusFinancedFeesWithinTheLimits) {
    EXPECT_EQ(20300000, AmountBorrowed(20000000, {2.0, 100000, 300000}));
    EXPECT_EQ(20000000, AmountBorrowed(20000000, {0.0, 0, -5}));
    EXPECT_EQ(MaxAmountCents + 1, AmountBorrowed(MaxAmountCents, {0.0, 0, 1}));
    EXPECT_EQ(MaxAmountCents + 1,
              AmountBorrowed(std::numeric_limits<Cents>::max(), {0.0, 0, MaxAmountCents}));
    EXPECT_EQ(0, AmountBorrowed(0, {0.0, 0, 300000})); // no loan: the schedule says so
}

struct BorrowedCase {
    const char* name;
    LoanTerms loan;
    Cents feesFinanced;
    LoanTerms expected;
};

void PrintTo(const BorrowedCase& c, std::ostream* os) {
    *os << c.name;
}

class BorrowedTermsOf : public ::testing::TestWithParam<BorrowedCase> {};

TEST_P(BorrowedTermsOf, ALoanWithFinancedFees) {
    const BorrowedCase& c = GetParam();
    const LoanTerms terms = BorrowedTerms(c.loan, {1.0, 50000, c.feesFinanced});
    EXPECT_EQ(c.expected.principal, terms.principal);
    EXPECT_EQ(c.expected.annualRate, terms.annualRate);
    EXPECT_EQ(c.expected.payment, terms.payment);
    EXPECT_EQ(c.expected.months, terms.months);
}

// The payments with fees are level_payment_cents(borrowed, rate, months) of
// apr_reference.py (60-digit decimals, halves away from zero).
INSTANTIATE_TEST_SUITE_P(
    Fees, BorrowedTermsOf,
    ::testing::Values(
        BorrowedCase{
            "Added", {20000000, 0.065, 126414, 360}, 300000, {20300000, 0.065, 128310, 360}},
        BorrowedCase{"AddedAtSixPercent",
                     {30000000, 0.06, 179865, 360},
                     300000,
                     {30300000, 0.06, 181664, 360}},
        BorrowedCase{"AddedWithoutInterest",
                     {12000000, 0.0, 1000000, 12},
                     100000,
                     {12100000, 0.0, 1008333, 12}},
        // A payment typed in the Principal case is re-solved for the larger amount too.
        BorrowedCase{"AddedToAPrincipalCaseLoan",
                     {10345112, 0.06, 200000, 60},
                     50000,
                     {10395112, 0.06, 200967, 60}},
        // Without fees added the loan's own terms stay, even a payment that is not level.
        BorrowedCase{"None", {10000000, 0.06, 250000, 60}, 0, {10000000, 0.06, 250000, 60}},
        BorrowedCase{"Negative", {10000000, 0.06, 250000, 60}, -5, {10000000, 0.06, 250000, 60}},
        BorrowedCase{"NoMonths", {10000000, 0.06, 250000, 0}, 300000, {10000000, 0.06, 250000, 0}}),
    [](const ::testing::TestParamInfo<BorrowedCase>& info) {
        return std::string(info.param.name);
    });

TEST(BorrowedTerms, BeyondWholeCentsTheScheduleSaysWhy) {
    const LoanTerms terms = BorrowedTerms({MaxAmountCents, 0.06, 1, 360}, {0.0, 0, 100});
    EXPECT_EQ(MaxAmountCents + 1, terms.principal);
    EXPECT_EQ(ScheduleStatus::TooLarge, BuildSchedule(terms).status);
    // A rate of -100 % a month has no level payment: no schedule, never a made-up one.
    const LoanTerms none = BorrowedTerms({10000000, -12.0, 250000, 60}, {0.0, 0, 100});
    EXPECT_NE(ScheduleStatus::Ok, BuildSchedule(none).status);
}

} // namespace
