// The three rates of a loan with a plan, each by the rule it follows: the APR (US) of
// Regulation Z and the effective rate (EU) of directive 2014/17/EU on the contract (its
// scheduled payments and rate changes, never the prepayments; the mortgage insurance
// premiums until the Homeowners Protection Act ends them), and the rate with the plan on
// what the person really pays and receives (the prepayments, the premiums until they may
// ask to cancel, every closing cost). Also which of the Act's three end points (78 % on the
// contract, the midpoint of the amortization, the payoff) ends the insurance.
//
// Every expected number comes from tests/costs/apr_reference.py, which builds the
// schedules in exact fractions (tests/schedule/reference_schedule.py), finds the Act's
// months in integers and bisects the rate equation in 60-digit decimals on v = 1 / (1 + i);
// the command is given with each case. Its lines: total_of_payments, us_apr, eu_apr,
// paid_with_plan, plan_us, payments_with_premium, ended_by, until_cancel, total,
// total_with_extra, cash_at_closing.
#include "apr.h"
#include "costsummary.h"
#include "plantestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

struct RatesCase {
    const char* name;
    LoanPlan plan; // principal: the amount borrowed
    CostInputs costs;
    // Expected.
    Cents totalOfPayments; // the contract's payments and premiums
    double aprUs;
    double aprEu;
    Cents paidWithPlan; // the actual payments, extras and premiums until the cancellation
    double rateWithPlan;
    const char* stated[3]; // AprText of the APR (US), the effective rate (EU), the plan rate
    int paymentsWithPremium;
    InsuranceEnd endedBy;
    int paymentsUntilCancel;
    Cents monthlyTotal;
    Cents monthlyWithExtra;
    Cents cashAtClosing;
};

void PrintTo(const RatesCase& c, std::ostream* os) {
    *os << c.name;
}

// 300,000.00 at 6 % for 30 years, 1798.65 a month; 2 points and 3,000.00 of the lender's
// fees at closing.
const LoanTerms Six{30000000, 0.06, 179865, 360};
const LoanCosts PointsAndFees{2.0, 300000, 0, 0};
// 300,000.00 at 6.5 %, 1896.20 a month, on a home of 315,800.00 insured at 0.55 % a year
// (137.50 a month): 80 % after payment 124, 78 % after payment 135.
const LoanTerms SixAndAHalf{30000000, 0.065, 189620, 360};
const CostInputs Insured{{}, {31580000, 0, 0, 0, 0, 0.55}};

const RatesCase Cases[] = {
    // apr_reference.py loan 30000000 0.06 360: no cost typed. The rates are still the
    // stream's, not the note rate's: the last payment, 1,797.28, is 1.37 below the others.
    {"300,000.00 at 6 %, no costs",
     Plan(Six, Undated, {}),
     {},
     64751544,
     0.05999999264135036154,
     0.06167780409085278250,
     64751544,
     0.05999999264135036154,
     {"6.000", "6.168", "6.000"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     179865,
     0},
    // apr_reference.py loan 30000000 0.06 360 --every 50000: no cost typed, but the plan
    // pays its own stream (plan_us 0.05999998669277416666, below the contract's).
    {"no costs, 500.00 a month",
     Plan(Six, Undated, {Repeated(50000, At(1), PrepaymentRepeat::EveryMonth)}),
     {},
     64751544,
     0.05999999264135036154,
     0.06167780409085278250,
     48721977,
     0.05999998669277416666,
     {"6.000", "6.168", "6.000"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     229865,
     0},
    // apr_reference.py loan 30000000 0.06 360 --points 2 --closing 300000
    {"300,000.00 at 6 %, 2 points and 3,000.00",
     Plan(Six, Undated, {}),
     {PointsAndFees, {}},
     64751544,
     0.06286502962878932903,
     0.06470837493752077799,
     64751544,
     0.06286502962878932903,
     {"6.287", "6.471", "6.287"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     179865,
     900000},
    // The same with --every 50000: the contract (1026.17(c)(1), article 17(3)) and its
    // rates stay; the person's own rate rises as the points are spread over 212 months.
    {"the same with 500.00 a month",
     Plan(Six, Undated, {Repeated(50000, At(1), PrepaymentRepeat::EveryMonth)}),
     {PointsAndFees, {}},
     64751544,
     0.06286502962878932903,
     0.06470837493752077799,
     48721977,
     0.06419737822558557498,
     {"6.287", "6.471", "6.420"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     229865,
     900000},
    // The same with --oneoff 25000000 --oneoff-month 12: repaid after 40 payments.
    {"the same with 250,000.00 with payment 12",
     Plan(Six, Undated, {Once(25000000, At(12))}),
     {PointsAndFees, {}},
     64751544,
     0.06286502962878932903,
     0.06470837493752077799,
     32128982,
     0.08702631158722398130,
     {"6.287", "6.471", "8.703"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     25179865,
     900000},
    // The same with --other 450000 --price 37500000 --down 7500000: title, appraisal and
    // the like are not finance charges (1026.4(c)(7)); they are paid at closing.
    {"the same with 4,500.00 of other closing costs",
     Plan(Six, Undated, {}),
     {{2.0, 300000, 0, 450000}, {37500000, 7500000, 0, 0, 0, 0.0}},
     64751544,
     0.06286502962878932903,
     0.06470837493752077799,
     64751544,
     0.06435032633973655554,
     {"6.287", "6.471", "6.435"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179865,
     179865,
     8850000},
    // apr_reference.py loan 30000000 0.065 360 --price 31580000 --pmi 0.55: the premium in
    // the finance charge (1026.4(b)(5)) until 78 % on the contract (12 U.S.C. 4902(b)).
    {"insured to 78 % of the price",
     Plan(SixAndAHalf, Undated, {}),
     Insured,
     70119921,
     0.06926829003584221027,
     0.07151028587556583487,
     69968671,
     0.06902748773882068381,
     {"6.927", "7.151", "6.903"},
     135,
     InsuranceEnd::TerminationDate,
     124,
     203370,
     203370,
     0},
    // apr_reference.py loan 24250000 0.10 360 --price 25000000 --pmi 0.5: 78 % only after
    // payment 187, but the midpoint of 360 payments ends it after payment 180 (4902(c)).
    {"insured to the midpoint",
     Plan({24250000, 0.10, 212811, 360}, Undated, {}),
     {{}, {25000000, 0, 0, 0, 0, 0.5}},
     78430963,
     0.10463596479181529518,
     0.10980286923438192580,
     78390547,
     0.10459222890039786155,
     {"10.464", "10.980", "10.459"},
     180,
     InsuranceEnd::Midpoint,
     176,
     222915,
     222915,
     0},
    // The insured loan with --oneoff 30000000 --oneoff-month 60: repaid with payment 60,
    // before 78 % and the midpoint.
    {"insured until repaid",
     Plan(SixAndAHalf, Undated, {Once(30000000, At(60))}),
     Insured,
     70119921,
     0.06926829003584221027,
     0.07151028587556583487,
     40285526,
     0.07065747467822004664,
     {"6.927", "7.151", "7.066"},
     60,
     InsuranceEnd::Payoff,
     60,
     203370,
     28286696,
     0},
    // Everything at once, a contract with rate changes (the schedule then in effect,
    // 4901(18)(B)):
    //   apr_reference.py plan '{"principal": 30300000, "rate": "0.06", "payment": 181664,
    //     "months": 360, "first": null, "effect": "shorten", "prepayments": [{"amount":
    //     30000, "start": 13, "repeat": "month", "every": 1, "end": null}], "rates":
    //     [{"from": 61, "rate": "0.075"}, {"from": 121, "rate": "0.0525"}]}'
    //     --financed 300000 --points 2 --closing 150000 --other 250000 --price 33000000
    //     --pmi 0.5 --down 3000000 --tax 360000 --insurance 120000 --dues 5000
    {"fees added to the loan, rate changes, insurance and a monthly extra",
     Plan({30300000, 0.06, 181664, 360}, Undated,
          {Repeated(30000, At(13), PrepaymentRepeat::EveryMonth)},
          {{At(61), 0.075}, {At(121), 0.0525}}),
     {{2.0, 150000, 300000, 250000}, {33000000, 3000000, 360000, 120000, 5000, 0.5}},
     66782990,
     0.06872032127722928506,
     0.07092664728161329415,
     58735317,
     0.06983433051428221630,
     {"6.872", "7.093", "6.983"},
     123,
     InsuranceEnd::TerminationDate,
     63,
     239289,
     269289,
     4000000},
    // Paid biweekly, the payment period is the unit period (Regulation Z appendix J (b)(4),
    // 26 unit periods a year by (b)(5)(iv); annex I of 2014/17/EU with t = k / 26 years):
    // apr_reference.py plan '{"principal": 30000000, "rate": "0.06", "payment": 179865,
    //   "months": 360, "frequency": "biweekly", ...}' --points 2 --closing 300000
    // 829.75 every 14 days takes 1,797.79 from the account in an average month.
    {"biweekly, 2 points and 3,000.00",
     Paid(Plan(Six, Undated, {}), PaymentFrequency::Biweekly),
     {PointsAndFees, {}},
     64720218,
     0.06286461916325046272,
     0.06480186777753056350,
     64720218,
     0.06286461916325046272,
     {"6.286", "6.480", "6.286"},
     0,
     InsuranceEnd::NotCharged,
     0,
     179779,
     179779,
     900000},
    // Accelerated biweekly at 6.5 % compounded semi-annually, insured, 500.00 a year extra:
    // apr_reference.py plan '{"principal": 30000000, "rate": "0.065", "payment": 189620,
    //   "months": 360, "prepayments": [{"amount": 50000, "start": 1, "repeat": "year"}],
    //   "frequency": "accelerated-biweekly", "compounding": "semiannual"}'
    //   --price 31580000 --pmi 0.55 --tax 360000 --insurance 120000 --dues 5000
    // The premium is 0.55 % / 26 with each payment (63.46); the 500.00 of a year take 41.67
    // in an average month, as the payments and premiums counted there do.
    {"accelerated biweekly, semi-annual, insured",
     Paid(Plan(SixAndAHalf, Undated, {Repeated(50000, At(1), PrepaymentRepeat::EveryYear)}),
          PaymentFrequency::AcceleratedBiweekly, Compounding::SemiAnnual),
     {{}, {31580000, 0, 360000, 120000, 5000, 0.55}},
     60275503,
     0.06785318441296192600,
     0.07011358670970375033,
     58413732,
     0.06748330706255655027,
     {"6.785", "7.011", "6.748"},
     206,
     InsuranceEnd::TerminationDate,
     173,
     262332,
     266499,
     0},
    // The midpoint by the payments' dates (12 U.S.C. 4901(7), 4902(c)): the premium stops
    // on the first day of the month after the day halfway through the payment periods, from
    // one period before the first payment to the last. 242,500.00 at 10 % over 361 months, 2,127.18
    // a month:
    //   apr_reference.py plan '{"principal": 24250000, "rate": "0.1", "payment": 212718,
    //     "months": 361, "first": null, ...}' --price 25000000 --pmi 0.5
    // Undated, half of 361 payments rounds down: 180.
    {"361 payments undated: the midpoint after payment 180",
     Plan({24250000, 0.10, 212718, 361}, Undated, {}),
     {{}, {25000000, 0, 0, 0, 0, 0.5}},
     78609454,
     0.10463103381235474103,
     0.10979744413651846011,
     78579142,
     0.10459840921360970613,
     {"10.463", "10.980", "10.460"},
     180,
     InsuranceEnd::Midpoint,
     177,
     222822,
     222822,
     0},
    // The same with "first": "2027-01-20": halfway through the 361 months from December 20,
    // 2026 is halfway from payment 180 (December 20, 2041) to payment 181 (January 20, 2042):
    // January 4, so the premium stops on February 1, 2042, after payment 181.
    {"361 payments from January 20: the midpoint after payment 181",
     Plan({24250000, 0.10, 212718, 361}, 2027y / January / 20, {}),
     {{}, {25000000, 0, 0, 0, 0, 0.5}},
     78619558,
     0.10464171760204709625,
     0.10980919854689507680,
     78579142,
     0.10459840921360970613,
     {"10.464", "10.981", "10.460"},
     181,
     InsuranceEnd::Midpoint,
     177,
     222822,
     222822,
     0},
    // The same with "first": "2027-02-16": payment 180 is on January 16, 2042, payment 181
    // on February 16, 31 days later; halfway is noon on January 31, so the premium stops on
    // February 1, after payment 180.
    {"361 payments from February 16: halfway on the earlier day",
     Plan({24250000, 0.10, 212718, 361}, 2027y / February / 16, {}),
     {{}, {25000000, 0, 0, 0, 0, 0.5}},
     78609454,
     0.10463103381235474103,
     0.10979744413651846011,
     78579142,
     0.10459840921360970613,
     {"10.463", "10.980", "10.460"},
     180,
     InsuranceEnd::Midpoint,
     177,
     222822,
     222822,
     0},
    // "insured to the midpoint" on a home of 253,893.66 (--price 25389366): 78 % of it is
    // 198,037.05..., the balance after payment 180 (198,037.05), so the termination date and
    // the midpoint fall together: the termination date is named (4902(b) before (c)).
    {"78 % on the midpoint",
     Plan({24250000, 0.10, 212811, 360}, Undated, {}),
     {{}, {25389366, 0, 0, 0, 0, 0.5}},
     78430963,
     0.10463596479181529518,
     0.10980286923438192580,
     78319819,
     0.10451186673741091187,
     {"10.464", "10.980", "10.451"},
     180,
     InsuranceEnd::TerminationDate,
     169,
     222915,
     222915,
     0},
    // On a home of 245,000.00 (--price 24500000) one may ask to cancel only after payment
    // 185, when the midpoint has ended the premium after payment 180: 180 premiums either way.
    {"cancellation after the midpoint",
     Plan({24250000, 0.10, 212811, 360}, Undated, {}),
     {{}, {24500000, 0, 0, 0, 0, 0.5}},
     78430963,
     0.10463596479181529518,
     0.10980286923438192580,
     78430963,
     0.10463596479181529518,
     {"10.464", "10.980", "10.464"},
     180,
     InsuranceEnd::Midpoint,
     180,
     222915,
     222915,
     0},
};

class ThreeRates : public ::testing::TestWithParam<RatesCase> {};

TEST_P(ThreeRates, FollowTheirRules) {
    const RatesCase& c = GetParam();
    LoanPlan contractPlan = c.plan;
    contractPlan.prepayments.clear();
    const Schedule contract = BuildPlanSchedule(contractPlan).schedule;
    const Schedule actual = BuildPlanSchedule(c.plan).schedule;
    ASSERT_EQ(ScheduleStatus::Ok, actual.status);
    ASSERT_EQ(ScheduleStatus::Ok, contract.status);

    const CostSummary summary = SummarizeCosts(c.costs, actual, contract);
    EXPECT_TRUE(summary.problems.empty());
    EXPECT_EQ(c.totalOfPayments, summary.totalOfPayments);
    EXPECT_EQ(c.totalOfPayments - summary.amountFinanced, summary.financeCharge);
    EXPECT_NEAR(c.aprUs, summary.aprUs, 1e-12);
    EXPECT_NEAR(c.aprEu, summary.aprEu, 1e-12);
    EXPECT_EQ(c.paidWithPlan, summary.paidWithPlan);
    EXPECT_NEAR(c.rateWithPlan, summary.rateWithPlan, 1e-12);
    // The effective rate with the plan from the same root: (1 + i)^p - 1 of the reference's
    // plan rate p i (apr_reference.py's plan_eu is this number).
    const double p = PaymentsPerYear(c.plan.frequency);
    EXPECT_NEAR(std::expm1(p * std::log1p(c.rateWithPlan / p)), summary.effectiveRateWithPlan,
                1e-12);
    EXPECT_EQ(c.stated[0], AprText(summary.aprUs));
    EXPECT_EQ(c.stated[1], AprText(summary.aprEu));
    EXPECT_EQ(c.stated[2], AprText(summary.rateWithPlan));

    const MortgageInsurance& insurance = summary.mortgageInsurance;
    EXPECT_EQ(c.paymentsWithPremium, insurance.paymentsWithPremium);
    EXPECT_EQ(c.endedBy, insurance.endedBy);
    EXPECT_EQ(c.paymentsUntilCancel, insurance.paymentsUntilCancel);
    EXPECT_EQ(insurance.premium * c.paymentsUntilCancel, insurance.totalUntilCancel);

    EXPECT_EQ(c.monthlyTotal, summary.monthly.total);
    EXPECT_EQ(c.monthlyWithExtra, summary.monthly.totalWithExtra);
    EXPECT_EQ(c.cashAtClosing, summary.paidAtClosing);
}

INSTANTIATE_TEST_SUITE_P(Loans, ThreeRates, ::testing::ValuesIn(Cases));

TEST(ThreeRates, ClosingCostsThatTakeUpTheLoanLeaveNoRateWithThePlan) {
    // 1,000.00 at 6 % for a year; 600.00 of lender's fees leave 400.00 financed (an APR),
    // 400.00 of other closing costs leave nothing received (no rate with the plan).
    const Schedule schedule = BuildSchedule({100000, 0.06, 8607, 12});
    const CostSummary summary = SummarizeCosts({{0.0, 60000, 0, 40000}, {}}, schedule);
    EXPECT_FALSE(std::isnan(summary.aprUs));
    EXPECT_TRUE(std::isnan(summary.rateWithPlan));
    EXPECT_TRUE(std::isnan(summary.effectiveRateWithPlan));
    const std::vector<CostProblem> expected = {
        {CostField::OtherClosingCosts,
         "The closing costs take up the whole loan, so there is no rate with the plan."}};
    EXPECT_EQ(expected, summary.problems);
}

} // namespace
