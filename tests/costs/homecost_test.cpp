// The cost of a home: mortgage insurance months under the Homeowners Protection Act, the
// monthly housing cost and the cash at closing.
//
// Every expected number comes from tests/costs/apr_reference.py, which builds the
// schedules in exact fractions (tests/schedule/reference_schedule.py) and finds the 80 %
// and 78 % months and the shares of a year to the cent in fractions; the command is given
// with the table. The payments are the level payments of the amount borrowed rounded to
// the cent, as that script computes them.
#include "costsummary.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct HomeExample {
    const char* name;
    Cents loan;
    double annualRate;
    double actualRate; // the rate of the schedule with extras (a rate change); 0: the same
    Cents payment;
    Extras extras;
    CostInputs costs;
    MortgageInsurance insurance;
    MonthlyHousingCost monthly;
};

void PrintTo(const HomeExample& example, std::ostream* os) {
    *os << example.name;
}

class CostOfAHome : public ::testing::TestWithParam<HomeExample> {};

TEST_P(CostOfAHome, MatchesTheReference) {
    const HomeExample& example = GetParam();
    const Cents borrowed = AmountBorrowed(example.loan, example.costs.loan);
    const Schedule original = BuildSchedule({borrowed, example.annualRate, example.payment, 360});
    const double actualRate = example.actualRate != 0 ? example.actualRate : example.annualRate;
    const Schedule actual =
        BuildSchedule({borrowed, actualRate, example.payment, 360}, example.extras);
    const CostSummary summary = SummarizeCosts(example.costs, actual, original);
    EXPECT_TRUE(summary.problems.empty());

    const MortgageInsurance& insurance = summary.mortgageInsurance;
    EXPECT_TRUE(insurance.charged);
    EXPECT_EQ(example.insurance.premium, insurance.premium);
    EXPECT_EQ(example.insurance.mayCancel, insurance.mayCancel);
    EXPECT_EQ(example.insurance.endsByItself, insurance.endsByItself);
    EXPECT_EQ(example.insurance.paymentsWithPremium, insurance.paymentsWithPremium);
    EXPECT_EQ(example.insurance.total, insurance.total);

    const MonthlyHousingCost& monthly = summary.monthly;
    EXPECT_EQ(example.monthly.principalAndInterest, monthly.principalAndInterest);
    EXPECT_EQ(example.monthly.propertyTax, monthly.propertyTax);
    EXPECT_EQ(example.monthly.insurance, monthly.insurance);
    EXPECT_EQ(example.monthly.dues, monthly.dues);
    EXPECT_EQ(example.monthly.mortgageInsurance, monthly.mortgageInsurance);
    EXPECT_EQ(example.monthly.total, monthly.total);
}

// A home of 250,000.00 with 3,600.00 tax and 1,250.00 insurance a year, 50.00 dues a month
// and mortgage insurance of 0.55 % a year; the loans run 30 years at 6.5 %:
//   apr_reference.py loan 23750000 0.065 360 --price 25000000 --pmi 0.55 --tax 360000
//                    --insurance 125000 --dues 5000 [--every E] [--oneoff O --oneoff-month M]
//                    [--actual-rate R]
const CostInputs Home = {{}, {25000000, 0, 360000, 125000, 5000, 0.55}};

INSTANTIATE_TEST_SUITE_P(
    Homes, CostOfAHome,
    ::testing::Values(
        // 95 %: 80 % (200,000.00) after payment 124, 78 % (195,000.00) after payment 135.
        HomeExample{"5 % down, plain schedule",
                    23750000,
                    0.065,
                    0,
                    150116,
                    {},
                    Home,
                    {true, 10885, 124, 135, 135, 1469475},
                    {150116, 30000, 10417, 5000, 10885, 206418}},
        // Prepaying brings the month one may ask; the end by itself stays on the original.
        HomeExample{"5 % down, 300.00 extra a month",
                    23750000,
                    0.065,
                    0,
                    150116,
                    {30000, 0, 0},
                    Home,
                    {true, 10885, 62, 135, 135, 1469475},
                    {150116, 30000, 10417, 5000, 10885, 206418}},
        HomeExample{"5 % down, 30,000.00 once in month 12",
                    23750000,
                    0.065,
                    0,
                    150116,
                    {0, 3000000, 12},
                    Home,
                    {true, 10885, 25, 135, 135, 1469475},
                    {150116, 30000, 10417, 5000, 10885, 206418}},
        // Repaid after 41 payments, before the insurance would end by itself.
        HomeExample{"5 % down, 5,000.00 extra a month",
                    23750000,
                    0.065,
                    0,
                    150116,
                    {500000, 0, 0},
                    Home,
                    {true, 10885, 8, 135, 41, 446285},
                    {150116, 30000, 10417, 5000, 10885, 206418}},
        // A rate rise from the first payment: the actual balance reaches 80 % only with the
        // last payment, the original schedule after payment 124, and the earlier counts.
        HomeExample{"5 % down, charged 7.5 % from the first payment",
                    23750000,
                    0.065,
                    0.075,
                    150116,
                    {},
                    {{}, {25000000, 0, 0, 0, 0, 0.55}},
                    {true, 10885, 124, 135, 135, 1469475},
                    {150116, 0, 0, 0, 10885, 161001}},
        HomeExample{"20 % down: one may ask at closing",
                    20000000,
                    0.065,
                    0,
                    126414,
                    {},
                    Home,
                    {true, 9167, 0, 26, 26, 238342},
                    {126414, 30000, 10417, 5000, 9167, 180998}},
        HomeExample{"24 % down: never paid",
                    19000000,
                    0.065,
                    0,
                    120093,
                    {},
                    Home,
                    {true, 8708, 0, 0, 0, 0},
                    {120093, 30000, 10417, 5000, 0, 165510}},
        // 0.3 % of 247,500.00 / 12 = 61.875; 1,000.02 / 12 = 83.335; 999.99 / 12 = 83.3325.
        //   apr_reference.py loan 24250000 0.045 360 --financed 500000 --price 25000000
        //                    --pmi 0.3 --tax 100002 --insurance 99999
        HomeExample{"financed fees, half cents",
                    24250000,
                    0.045,
                    0,
                    125405,
                    {},
                    {{0.0, 0, 500000}, {25000000, 0, 100002, 99999, 0, 0.3}},
                    {true, 6188, 117, 127, 127, 785876},
                    {125405, 8334, 8333, 0, 6188, 148260}}));

TEST(CostSummary, ClosingCashAndLoanToValue) {
    // By hand: 237,500.00 on a 250,000.00 home is 95 %; at closing 12,500.00 down, 1 point
    // (2,375.00) and 2,000.00 of fees.
    const Schedule schedule = BuildSchedule({23750000, 0.065, 150116, 360});
    const CostSummary summary =
        SummarizeCosts({{1.0, 200000, 0}, {25000000, 1250000, 0, 0, 0, 0.0}}, schedule);
    EXPECT_TRUE(summary.problems.empty());
    EXPECT_DOUBLE_EQ(0.95, summary.loanToValue);
    EXPECT_EQ(237500, summary.points);
    EXPECT_EQ(1250000 + 237500 + 200000, summary.paidAtClosing);
    EXPECT_FALSE(summary.mortgageInsurance.charged);
    EXPECT_EQ(0, summary.monthly.mortgageInsurance);
}

} // namespace
