// The one workup of a loan document: the main window's case solved, the plan, the schedule
// of the amount borrowed with and without prepayments, the costs and the notes.
//
// The expected figures are those the schedule window and the comparison showed for these
// documents before both were made views of this workup (written down from a run of that
// program). Where a plain schedule is asked for, its rows are checked once more against
// tests/schedule/reference_schedule.py, the lender's rules in exact fractions.
#include "workup.h"

#include "referencescript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// A day in February 2027: the default first payment is 2027-03-01.
constexpr year_month_day Today = 2027y / February / 15;

LoanDocument Loan(int loanCase, std::optional<year_month_day> first = 2027y / March / 1) {
    LoanDocument doc;
    doc.loanCase = loanCase;
    doc.loanAmount = "300,000";
    doc.ratePercent = "6";
    doc.months = "360";
    doc.payment = "1,798.65";
    doc.firstPayment = first;
    return doc;
}

LoanDocument Periods() {
    LoanDocument doc = Loan(2);
    doc.payment = "2,500";
    return doc;
}

LoanDocument WithPlan() {
    LoanDocument doc = Loan(0);
    doc.extraMonthly = "100";
    doc.oneOff = "5,000";
    doc.oneOffMonth = "12";
    doc.prepayments = {{"10,000",
                        {0, 2030y / June / 15},
                        PrepaymentRepeat::EveryYear,
                        1,
                        WhenEntry{0, 2035y / June / 30}}};
    doc.rateChanges = {{{61, std::nullopt}, "7"}};
    doc.effect = PrepaymentEffect::LowerPayment;
    return doc;
}

LoanDocument WithCosts() {
    LoanDocument doc = Loan(0);
    doc.costs = {"1", "2,000", "3,000", "375,000", "75,000", "3,600", "1,200", "50", "0.5", ""};
    return doc;
}

LoanDocument WithBadTexts() {
    LoanDocument doc = Loan(0);
    doc.costs.pointsPercent = "abc";
    doc.prepayments = {{"x", {1, std::nullopt}, PrepaymentRepeat::Once, 1, std::nullopt}};
    return doc;
}

const char* const OutsideYears =
    "The first payment date is not a day from 1900 to 2300: the first day of next month is used.";

struct WorkupExample {
    const char* name;
    LoanDocument document;
    Cents borrowed;
    Cents payment; // the first regular payment
    std::size_t months;
    year_month_day first;
    year_month_day payoff;
    Cents totalInterest;
    Cents interestSaved; // plain less planned
    Cents monthlyCost;
    std::vector<std::string> notes;
    std::vector<std::string> costProblems;
    const char* referenceRate; // the typed rate for the reference script; null: no check
};

void PrintTo(const WorkupExample& example, std::ostream* os) {
    *os << example.name;
}

std::string Iso(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

class Workups : public ::testing::TestWithParam<WorkupExample> {};

TEST_P(Workups, ShowTheFiguresOfTheWindows) {
    const WorkupExample& example = GetParam();
    const LoanWorkup workup = WorkUp(example.document, Today);
    ASSERT_TRUE(workup.Ok());
    const Schedule& schedule = workup.schedule;
    ASSERT_EQ(schedule.status, ScheduleStatus::Ok);
    ASSERT_FALSE(schedule.rows.empty());
    EXPECT_EQ(schedule.terms.principal, example.borrowed);
    EXPECT_EQ(schedule.rows.front().payment, example.payment);
    EXPECT_EQ(schedule.rows.size(), example.months);
    EXPECT_EQ(workup.plan.firstPayment, example.first);
    EXPECT_EQ(schedule.rows.front().date, example.first);
    EXPECT_EQ(schedule.rows.back().date, example.payoff);
    EXPECT_EQ(schedule.totalInterest, example.totalInterest);
    EXPECT_EQ(schedule.totalPaid, schedule.terms.principal + schedule.totalInterest);
    EXPECT_EQ(workup.plain.totalInterest - schedule.totalInterest, example.interestSaved);
    EXPECT_EQ(workup.costs.monthly.total, example.monthlyCost);
    EXPECT_EQ(workup.notes, example.notes);
    std::vector<std::string> costProblems;
    for (const CostProblem& problem : workup.costs.problems) {
        costProblems.push_back(problem.sentence);
    }
    EXPECT_EQ(costProblems, example.costProblems);

    if (example.referenceRate == nullptr) {
        return;
    }
    // The rows once more, by the exact-fraction reference, from the solved terms.
    const std::string plan =
        "'{\"principal\": " + std::to_string(schedule.terms.principal) + ", \"rate\": \"" +
        example.referenceRate + "\", \"payment\": " + std::to_string(schedule.terms.payment) +
        ", \"months\": " + std::to_string(schedule.terms.months) + ", \"first\": \"" +
        Iso(example.first) + "\", \"effect\": \"shorten\", \"prepayments\": [], \"rates\": []}'";
    const std::optional<std::vector<ReferenceRow>> reference = RunReference("--plan " + plan, true);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->size(), schedule.rows.size());
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const ScheduleRow& row = schedule.rows[i];
        const ReferenceRow& want = (*reference)[i];
        ASSERT_EQ(Iso(row.date), want.date) << "row " << i + 1;
        ASSERT_EQ(row.payment, want.payment) << "row " << i + 1;
        ASSERT_EQ(row.interest, want.interest) << "row " << i + 1;
        ASSERT_EQ(row.balance, want.balance) << "row " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Workups,
    ::testing::Values(WorkupExample{"the payment of 300,000 at 6 % over 360 months",
                                    Loan(0),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{"the loan amount that 1,798.65 a month repays",
                                    Loan(1),
                                    29999974,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751445,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{"the months that 2,500 a month takes",
                                    Periods(),
                                    30000000,
                                    249764,
                                    184,
                                    2027y / March / 1,
                                    2042y / June / 1,
                                    15956646,
                                    0,
                                    249764,
                                    {},
                                    {},
                                    "0.06"},
                      // The solved rate is not a typed decimal: no reference run.
                      WorkupExample{"the rate of 1,798.65 a month",
                                    Loan(3),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751439,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    nullptr},
                      WorkupExample{"a plan of extras, a yearly prepayment and a rate change",
                                    WithPlan(),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    31576635,
                                    8407109,
                                    179865,
                                    {},
                                    {},
                                    nullptr},
                      // 300,000 plus 3,000 of fees added to the loan; tax, insurance, dues and
                      // mortgage insurance in the monthly cost.
                      WorkupExample{"the costs of the loan and the home",
                                    WithCosts(),
                                    30300000,
                                    181664,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    35098862,
                                    0,
                                    239289,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{
                          "texts that cannot be read",
                          WithBadTexts(),
                          30000000,
                          179865,
                          360,
                          2027y / March / 1,
                          2057y / February / 1,
                          34751544,
                          0,
                          179865,
                          {"Prepayment 1: the amount is not an amount of 0 or more: left out."},
                          {"The points are not a number."},
                          "0.06"},
                      WorkupExample{"no first payment: the first of next month",
                                    Loan(0, std::nullopt),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{"the earliest first payment of a document",
                                    Loan(0, 1900y / January / 1),
                                    30000000,
                                    179865,
                                    360,
                                    1900y / January / 1,
                                    1929y / December / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{"a first payment in the last year of a document",
                                    Loan(0, 2300y / December / 1),
                                    30000000,
                                    179865,
                                    360,
                                    2300y / December / 1,
                                    2330y / November / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {},
                                    {},
                                    "0.06"},
                      WorkupExample{"a first payment after the document's years",
                                    Loan(0, 2301y / January / 1),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {OutsideYears},
                                    {},
                                    "0.06"},
                      WorkupExample{"a first payment before the document's years",
                                    Loan(0, 1899y / December / 31),
                                    30000000,
                                    179865,
                                    360,
                                    2027y / March / 1,
                                    2057y / February / 1,
                                    34751544,
                                    0,
                                    179865,
                                    {OutsideYears},
                                    {},
                                    "0.06"}));

TEST(Workup, OfALoanWithoutScheduleIsOnlyItsReason) {
    LoanDocument doc = Loan(0);
    doc.loanAmount = "0";
    const LoanWorkup workup = WorkUp(doc, Today);
    EXPECT_FALSE(workup.Ok());
    EXPECT_EQ(workup.solved.status, ScheduleStatus::NoLoan);
    EXPECT_TRUE(workup.schedule.rows.empty());
}

TEST(Workup, FeesThatMakeTheLoanTooLargeCountAsNone) {
    // The largest loan amount there is (MaxAmountCents), repaid in one payment without
    // interest, plus 100.00 of fees added to it: the amount borrowed has no schedule, so the loan's
    // own stands and the costs say why.
    LoanDocument doc = Loan(0);
    doc.loanAmount = "1,000,000,000,000";
    doc.ratePercent = "0";
    doc.months = "1";
    doc.costs.feesFinanced = "100";
    const LoanWorkup workup = WorkUp(doc, Today);
    ASSERT_TRUE(workup.Ok());
    EXPECT_EQ(workup.schedule.terms.principal, MaxAmountCents);
    ASSERT_FALSE(workup.costs.problems.empty());
    EXPECT_EQ(workup.costs.problems.front().field, CostField::FeesFinanced);
    EXPECT_EQ(workup.costs.problems.front().sentence, FeesLeftOutText(ScheduleStatus::TooLarge));
}

// The schedule follows the document's frequency and compounding; the case solved (the main
// window's report) stays monthly. Figures from tests/schedule/reference_schedule.py --plan:
// 899.33 every 14 days repays 300,000.00 at 6 % in 638 payments, the last on 30 June 2051;
// 500,000.00 at 5 % compounded semi-annually is 2,908.02 a month (Interest Act, R.S.C. 1985
// c. I-15 s. 6), against the 2,922.95 of monthly compounding.
TEST(Workup, PaysAtTheDocumentsFrequencyAndCompounding) {
    LoanDocument doc = Loan(0, 2027y / January / 29);
    doc.frequency = PaymentFrequency::AcceleratedBiweekly;
    const LoanWorkup biweekly = WorkUp(doc, Today);
    ASSERT_TRUE(biweekly.Ok());
    EXPECT_EQ(179865, biweekly.solved.terms.payment);
    EXPECT_EQ(PaymentFrequency::AcceleratedBiweekly, biweekly.schedule.frequency);
    ASSERT_EQ(638u, biweekly.schedule.rows.size());
    EXPECT_EQ(89933, biweekly.schedule.rows.front().payment);
    EXPECT_EQ(2051y / June / 30, biweekly.schedule.rows.back().date);
    EXPECT_EQ(638u, biweekly.plain.rows.size());

    LoanDocument canadian = Loan(0);
    canadian.loanAmount = "500,000";
    canadian.ratePercent = "5";
    canadian.months = "300";
    canadian.compounding = Compounding::SemiAnnual;
    const LoanWorkup semiAnnual = WorkUp(canadian, Today);
    ASSERT_TRUE(semiAnnual.Ok());
    EXPECT_EQ(292295, semiAnnual.solved.terms.payment);
    EXPECT_EQ(290802, semiAnnual.schedule.rows.front().payment);
    // A monthly loan has no monthly twin.
    EXPECT_TRUE(semiAnnual.monthly.rows.empty());

    // Paid accelerated biweekly, the same loan paid monthly beside it (reference_schedule.py
    // --plan): 300 payments of 2,908.02, the last on 2052-02-01, 372,409.00 of interest,
    // against 559 biweekly payments and 311,972.64.
    canadian.frequency = PaymentFrequency::AcceleratedBiweekly;
    const LoanWorkup accelerated = WorkUp(canadian, Today);
    ASSERT_TRUE(accelerated.Ok());
    ASSERT_EQ(559u, accelerated.schedule.rows.size());
    EXPECT_EQ(31197264, accelerated.schedule.totalInterest);
    const Schedule& twin = accelerated.monthly;
    ASSERT_EQ(ScheduleStatus::Ok, twin.status);
    EXPECT_EQ(PaymentFrequency::Monthly, twin.frequency);
    ASSERT_EQ(300u, twin.rows.size());
    EXPECT_EQ(290802, twin.rows.front().payment);
    EXPECT_EQ(2052y / February / 1, twin.rows.back().date);
    EXPECT_EQ(37240900, twin.totalInterest);
}

// The twin's rate changes fall when the plan's do: from biweekly payment 27 (dated: 2028-02-28,
// 26 * 14 days after 2027-03-01, so the monthly payment of 2028-03-01, the 13th; undated: after
// 26 payments, 12 months, so month 13). Its prepayments are none.
TEST(Workup, TheMonthlyTwinChangesItsRateWhenThePlanDoes) {
    LoanPlan plan;
    plan.terms = {30000000, 0.06, 179865, 360};
    plan.frequency = PaymentFrequency::Biweekly;
    plan.rateChanges = {{{27, std::nullopt}, 0.07}};
    plan.prepayments = {{100000, {1, std::nullopt}, PrepaymentRepeat::EveryMonth, 1, std::nullopt}};
    for (const year_month_day first : {2027y / March / 1, year_month_day{}}) {
        plan.firstPayment = first;
        const Schedule twin = MonthlyTwin(plan);
        ASSERT_EQ(ScheduleStatus::Ok, twin.status);
        ASSERT_EQ(360u, twin.rows.size());
        EXPECT_EQ(0.06, twin.rows[11].annualRate);
        EXPECT_EQ(0.07, twin.rows[12].annualRate);
        EXPECT_EQ(0, twin.rows[0].extra);
    }
}

TEST(FeesLeftOutText, GivesTheScheduleReason) {
    EXPECT_EQ(FeesLeftOutText(ScheduleStatus::NeverRepaid),
              "The fees added to the loan count as none: with them, the monthly payment does "
              "not cover the interest, so it never repays the loan.");
}

} // namespace
