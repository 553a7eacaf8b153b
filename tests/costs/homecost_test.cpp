// The cost of a home: mortgage insurance months under the Homeowners Protection Act, the
// monthly housing cost and the cash at closing.
//
// Every expected number comes from tests/costs/apr_reference.py, which builds the
// schedules in exact fractions (tests/schedule/reference_schedule.py) and finds the 80 %
// and 78 % months and the shares of a year to the cent in fractions; the command is given
// with the table. The payments are the level payments of the amount borrowed rounded to
// the cent, as that script computes them.
#include "costsummary.h"
#include "plantestsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

// The Act's payments of dated loans of every frequency, against the reference's own
// calendar (tests/costs/apr_reference.py insurance PRICE JSON ...): the 80 % and 78 %
// payments on the original schedule's dates, the payments before the first day of the
// month after the midpoint of the amortization (12 U.S.C. 4901(7), 4902(c)), which of the
// three ends the insurance and the payments until one may cancel.
struct DatedInsurance {
    const char* name;
    LoanPlan plan;
    Cents price;
};

// 100,003.64 at 4.79 % paid every 14 days from May 24, 2028 on a home of 106,800.00 (80 %
// after payment 208, on April 30, 2036, eight years after the loan starts); 242,500.00 at 10 % over
// 361 months from January 20, 2027 (the midpoint on January 4, 2042: payments through 181, on
// January 20, carry the premium).
std::vector<DatedInsurance> DatedCases() {
    using namespace std::chrono;
    std::vector<DatedInsurance> cases = {
        {"biweekly 100,003.64 at 4.79 %",
         Paid(Plan({10000364, 0.0479, LevelPaymentCents(10000364, 0.0479, 360), 360},
                   2028y / May / 24, {}),
              PaymentFrequency::Biweekly),
         10680000},
        {"361 months from the 20th",
         Plan({24250000, 0.10, LevelPaymentCents(24250000, 0.10, 361), 361}, 2027y / January / 20,
              {}),
         25000000},
        {"361 months from the 1st",
         Plan({24250000, 0.10, LevelPaymentCents(24250000, 0.10, 361), 361}, 2027y / February / 1,
              {}),
         25000000},
        {"semi-monthly from the 31st, 100.00 extra",
         Paid(Plan({30000000, 0.07, LevelPaymentCents(30000000, 0.07, 360), 360},
                   2027y / January / 31, {Repeated(10000, At(1), PrepaymentRepeat::EveryMonth)}),
              PaymentFrequency::SemiMonthly),
         31000000},
        {"weekly from a Friday",
         Paid(Plan({20000000, 0.085, LevelPaymentCents(20000000, 0.085, 300), 300},
                   2027y / March / 5, {}),
              PaymentFrequency::Weekly),
         20500000},
    };
    // A seeded table: the raw words of mt19937, whose sequence the standard fixes.
    std::mt19937 random(28);
    const PaymentFrequency frequencies[] = {PaymentFrequency::Monthly,
                                            PaymentFrequency::SemiMonthly,
                                            PaymentFrequency::Biweekly,
                                            PaymentFrequency::Weekly,
                                            PaymentFrequency::AcceleratedBiweekly,
                                            PaymentFrequency::AcceleratedWeekly};
    for (int i = 0; i < 30; ++i) {
        const PaymentFrequency frequency = frequencies[random() % 6];
        const int months = 120 + static_cast<int>(random() % 361);
        const double rate = static_cast<double>(200 + random() % 1001) / 10000;
        const Cents principal = 5000000 + static_cast<Cents>(random() % 95000000);
        const Cents price = principal * 100 / (80 + static_cast<Cents>(random() % 21));
        const sys_days first = sys_days{2026y / January / 1} + days{random() % 1100};
        std::vector<Prepayment> extras;
        if (random() % 3 == 0) {
            extras.push_back(Repeated(static_cast<Cents>(random() % 50000), At(1),
                                      PrepaymentRepeat::EveryMonth));
        }
        cases.push_back(
            {"seeded",
             Paid(Plan({principal, rate, LevelPaymentCents(principal, rate, months), months},
                       year_month_day{first}, extras),
                  frequency),
             price});
    }
    return cases;
}

const char* EndName(InsuranceEnd end) {
    switch (end) {
    case InsuranceEnd::NotCharged:
        return "none";
    case InsuranceEnd::TerminationDate:
        return "termination";
    case InsuranceEnd::Midpoint:
        return "midpoint";
    case InsuranceEnd::Payoff:
        return "payoff";
    }
    return "";
}

TEST(CostOfAHome, DatedLoansOfEveryFrequencyMatchTheReference) {
    const std::vector<DatedInsurance> cases = DatedCases();
    std::string command = std::string(OSTREL_PYTHON) + " " + OSTREL_APR_REFERENCE + " insurance";
    for (const DatedInsurance& c : cases) {
        command += " " + std::to_string(c.price) + " '" + PlanJson(c.plan) + "'";
    }
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    ASSERT_EQ(0, pclose(pipe));
    std::istringstream lines(output);
    for (const DatedInsurance& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + PlanJson(c.plan));
        int cancel = -1, termination = -1, midpoint = -1, withPremium = -1, untilCancel = -1;
        std::string endedBy, final;
        ASSERT_TRUE(lines >> cancel >> termination >> midpoint >> withPremium >> endedBy >>
                    untilCancel >> final);

        LoanPlan contractPlan = c.plan;
        contractPlan.prepayments.clear();
        const Schedule contract = BuildPlanSchedule(contractPlan).schedule;
        const Schedule actual = BuildPlanSchedule(c.plan).schedule;
        const CostSummary summary =
            SummarizeCosts({{}, {c.price, 0, 0, 0, 0, 0.5}}, actual, contract);
        const MortgageInsurance& insurance = summary.mortgageInsurance;
        ASSERT_TRUE(insurance.charged);
        EXPECT_EQ(cancel, insurance.mayCancel);
        EXPECT_EQ(termination, insurance.terminationDate);
        EXPECT_EQ(midpoint, insurance.midpoint);
        EXPECT_EQ(withPremium, insurance.paymentsWithPremium);
        EXPECT_EQ(endedBy, EndName(insurance.endedBy));
        EXPECT_EQ(untilCancel, insurance.paymentsUntilCancel);
        EXPECT_EQ(final, DateText(insurance.finalTermination));
    }
    std::string rest;
    EXPECT_FALSE(lines >> rest) << rest;
}

} // namespace
