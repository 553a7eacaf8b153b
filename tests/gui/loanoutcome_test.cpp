// What a loan comes to in the comparison: the main window's fields solved as its case
// asks, the schedule window's plan and costs, the schedule of the amount borrowed.
//
// Every expected number comes from the project's reference scripts, which work in exact
// fractions and decimals and share no code with the program; the command is given with
// each case:
//   tests/costs/apr_reference.py loan LOAN RATE MONTHS [options]  (payment, number of
//     payments, total paid, finance charge = total interest without costs, the US APR as
//     stated, the monthly housing cost with --price);
//   tests/schedule/reference_schedule.py --plan JSON  (the dated rows: the payoff date,
//     the balance after payment 12, the totals of a plan with rate changes).
#include "apr.h"
#include "loanoutcome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

using namespace std::chrono;

namespace {

constexpr year_month_day FirstAugust2026{2026y, August, 1d};

// The main window's Payment case (index 0): the payment field is not read, so it holds
// text that is no number.
LoanDocument PaymentCase(const char* amount, const char* ratePercent, const char* months) {
    LoanDocument doc;
    doc.loanCase = 0;
    doc.payment = "not read";
    doc.loanAmount = amount;
    doc.ratePercent = ratePercent;
    doc.months = months;
    doc.years = "not read";
    return doc;
}

LoanDocument WithExtraEachMonth(LoanDocument doc, const char* extra) {
    doc.extraMonthly = extra;
    return doc;
}

// 300,000.00 at 6 % for 30 years.
LoanDocument ThirtyYears() {
    return PaymentCase("300,000", "6", "360");
}

struct OutcomeCase {
    const char* name;
    LoanDocument document;
    Cents amountBorrowed;
    double annualRate;
    Cents payment;
    int months;
    year_month_day payoff;
    Cents totalPaid;
    Cents totalInterest;
    Cents interestSaved;
    const char* apr; // as stated
    Cents monthlyCost;
    Cents balanceAfter12;
    // The extra of every payment from payment 1, in an average month: extra * p / 12.
    Cents monthlyExtra = 0;
};

void PrintTo(const OutcomeCase& example, std::ostream* os) {
    *os << example.name;
}

class LoanOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(LoanOutcomes, MatchTheReferenceScripts) {
    const OutcomeCase& want = GetParam();
    const LoanOutcome got = EvaluateLoan(want.document, FirstAugust2026);
    ASSERT_EQ(ScheduleStatus::Ok, got.status) << got.problem;
    EXPECT_EQ("", got.problem);
    EXPECT_EQ(want.amountBorrowed, got.amountBorrowed);
    EXPECT_DOUBLE_EQ(want.annualRate, got.annualRate);
    EXPECT_EQ(want.payment, got.payment);
    EXPECT_EQ(want.months, got.months);
    EXPECT_EQ(want.payoff, got.payoff);
    EXPECT_EQ(want.totalPaid, got.totalPaid);
    EXPECT_EQ(want.totalInterest, got.totalInterest);
    EXPECT_EQ(want.interestSaved, got.interestSaved);
    EXPECT_EQ(want.apr, AprText(got.aprUs).value_or("none"));
    EXPECT_EQ(want.monthlyCost, got.monthlyCost);
    EXPECT_EQ(want.monthlyExtra, got.monthlyExtra);
    ASSERT_EQ(static_cast<size_t>(want.months) + 1, got.balance.size());
    EXPECT_EQ(want.amountBorrowed, got.balance.front());
    EXPECT_EQ(want.balanceAfter12, got.balance[12]);
    EXPECT_EQ(0, got.balance.back());
    EXPECT_TRUE(got.notes.empty()) << got.notes.front();
}

// 300,000.00 at 6 % for 30 years paid every 14 days (at 6 % / 26), 100.00 extra with every
// payment.
LoanDocument BiweeklyWithExtra() {
    LoanDocument doc = WithExtraEachMonth(ThirtyYears(), "100");
    doc.frequency = PaymentFrequency::Biweekly;
    return doc;
}

LoanDocument FifteenYears() {
    return PaymentCase("300000", "6", "180");
}

// The Principal case (index 1): the loan amount field is not read.
LoanDocument PrincipalCase() {
    LoanDocument doc;
    doc.loanCase = 1;
    doc.payment = "1,798.65";
    doc.loanAmount = "not read";
    doc.ratePercent = "6";
    doc.months = "360";
    return doc;
}

// The Periods case (index 2): the term fields are not read.
LoanDocument PeriodsCase() {
    LoanDocument doc;
    doc.loanCase = 2;
    doc.payment = "2000";
    doc.loanAmount = "300000";
    doc.ratePercent = "6";
    doc.months = "not read";
    doc.years = "not read";
    return doc;
}

// 200,000.00 at 6.5 % for 30 years with 2 points, 1,500.00 of fees at closing and
// 3,000.00 added to the loan, for a home of 250,000.00 with mortgage insurance of 0.5 % a
// year, 3,600.00 of tax and 1,200.00 of insurance a year and 50.00 of dues a month.
LoanDocument WithCosts() {
    LoanDocument doc = PaymentCase("200000", "6.5", "360");
    doc.costs.pointsPercent = "2";
    doc.costs.feesAtClosing = "1500";
    doc.costs.feesFinanced = "3,000";
    doc.costs.homePrice = "250000";
    doc.costs.pmiPercentYear = "0.5";
    doc.costs.propertyTaxYear = "3600";
    doc.costs.insuranceYear = "1200";
    doc.costs.duesMonth = "50";
    return doc;
}

// 250,000.00 at 6.5 % for 30 years, first paid on 2027-03-31 (the document's date, not
// the default), 10,000.00 prepaid once with payment 12, 7 % from payment 61.
LoanDocument WithPlanEntries() {
    LoanDocument doc = PaymentCase("250000", "6.5", "360");
    doc.firstPayment = year_month_day{2027y, March, 31d};
    PrepaymentEntry prepayment;
    prepayment.amount = "10,000";
    prepayment.start = {12, std::nullopt};
    doc.prepayments = {prepayment};
    doc.rateChanges = {{{61, std::nullopt}, "7"}};
    return doc;
}

const OutcomeCase OutcomeCases[] = {
    // apr_reference.py loan 30000000 0.06 360 --price 40000000; reference_schedule.py
    // --plan '{"principal": 30000000, "rate": "0.06", "payment": 179865, "months": 360,
    // "first": "2026-08-01", "effect": "shorten", "prepayments": [], "rates": []}'
    {"thirty_years",
     ThirtyYears(),
     30000000,
     0.06,
     179865,
     360,
     {2056y, July, 1d},
     64751544,
     34751544,
     0,
     "6.000",
     179865,
     29631600},
    // apr_reference.py loan 30000000 0.06 180 ...; --plan with "payment": 253157,
    // "months": 180
    {"fifteen_years",
     FifteenYears(),
     30000000,
     0.06,
     253157,
     180,
     {2041y, July, 1d},
     45568279,
     15568279,
     0,
     "6.000",
     253157,
     28727500},
    // apr_reference.py loan 30000000 0.06 360 --every 30000 --price 40000000; --plan with
    // "prepayments": [{"amount": 30000, "start": 1, "repeat": "month", "every": 1,
    // "end": null}]. Saved: 34751544 - 22781441.
    {"thirty_years_300_extra",
     WithExtraEachMonth(ThirtyYears(), "300"),
     30000000,
     0.06,
     179865,
     252,
     {2047y, July, 1d},
     52781441,
     22781441,
     11970103,
     "6.000",
     179865,
     29261533,
     30000},
    // Principal: 1798.65 * (1 - 1.005^-360) / 0.005 = 299999.737... in 50-digit decimals,
    // to the cent; apr_reference.py loan 29999974 0.06 360 --payment 179865 --price 40000000
    {"principal_case",
     PrincipalCase(),
     29999974,
     0.06,
     179865,
     360,
     {2056y, July, 1d},
     64751419,
     34751445,
     0,
     "6.000",
     179865,
     29631573},
    // Periods: -ln(1 - 0.005 * 300000 / 2000) / ln(1.005) = 277.95 months, so 278, and the
    // level payment over them; apr_reference.py loan 30000000 0.06 278
    {"periods_case",
     PeriodsCase(),
     30000000,
     0.06,
     199984,
     278,
     {2049y, September, 1d},
     55595474,
     25595474,
     0,
     "6.000",
     199984,
     29383419},
    // apr_reference.py loan 20000000 0.065 360 --points 2 --closing 150000 --financed 300000
    //   --price 25000000 --pmi 0.5 --tax 360000 --insurance 120000 --dues 5000
    // (the schedule of the amount borrowed, 203,000.00; monthly 1283.10 + 300.00 + 100.00 +
    // 50.00 + 84.58)
    {"costs_and_fees_added_to_the_loan",
     WithCosts(),
     20300000,
     0.065,
     128310,
     360,
     {2056y, July, 1d},
     46191358,
     25891358,
     0,
     "7.071",
     181768,
     20073099},
    // reference_schedule.py --plan '{"principal": 25000000, "rate": "0.065", "payment":
    //   158017, "months": 360, "first": "2027-03-31", "effect": "shorten", "prepayments":
    //   [{"amount": 1000000, "start": 12, "repeat": "once", "every": 1, "end": null}],
    //   "rates": [{"from": 61, "rate": "0.07"}]}', and the same without prepayments (total
    //   interest 34102623); apr_reference.py plan with the same JSON (its us_apr: the
    //   contract, the rate change kept and the prepayment left out)
    {"plan_entries_and_a_rate_change",
     WithPlanEntries(),
     25000000,
     0.065,
     158017,
     360,
     {2057y, February, 28d},
     57354591,
     32354591,
     1748032,
     "6.799",
     158017,
     23720569},
    // J = '{"principal": 30000000, "rate": "0.06", "payment": 179865, "months": 360, "first":
    //   "2026-08-01", "effect": "shorten", "prepayments": [{"amount": 10000, "start": 1,
    //   "repeat": "month", "every": 1, "end": null}], "rates": [], "frequency": "biweekly"}';
    //   reference_schedule.py --plan "$J" (593 rows, the last on 2049-04-10; 82975 a payment)
    //   and without the prepayment (34720218 of interest); apr_reference.py plan "$J" (the
    //   US APR, monthly 179779 = 82975 * 26 / 12). The extra in an average month: 10000 *
    //   26 / 12 = 21666.67, so 21667.
    {"biweekly_100_extra_each_payment",
     BiweeklyWithExtra(),
     30000000,
     0.06,
     179779,
     593,
     {2049y, April, 10d},
     55057830,
     25057830,
     9662388,
     "6.000",
     179779,
     29711426,
     21667},
};

INSTANTIATE_TEST_SUITE_P(Loans, LoanOutcomes, ::testing::ValuesIn(OutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoScheduleCase {
    const char* name;
    LoanDocument document;
    ScheduleStatus status;
};

void PrintTo(const NoScheduleCase& example, std::ostream* os) {
    *os << example.name;
}

class LoansWithoutSchedule : public ::testing::TestWithParam<NoScheduleCase> {};

TEST_P(LoansWithoutSchedule, SayWhyInASentence) {
    const LoanOutcome got = EvaluateLoan(GetParam().document, FirstAugust2026);
    EXPECT_EQ(GetParam().status, got.status);
    EXPECT_EQ(ScheduleStatusText(GetParam().status), got.problem);
    EXPECT_TRUE(got.balance.empty());
    EXPECT_EQ(0, got.months);
}

LoanDocument PeriodsPaying(const char* payment) {
    LoanDocument doc = PeriodsCase();
    doc.payment = payment;
    return doc;
}

const NoScheduleCase NoScheduleCases[] = {
    {"no_loan_amount", PaymentCase("none", "6", "360"), ScheduleStatus::NoLoan},
    {"no_months", PaymentCase("300000", "6", "0"), ScheduleStatus::NoMonths},
    {"beyond_100_years", PaymentCase("300000", "6", "1201"), ScheduleStatus::TooLong},
    {"amount_too_large", PaymentCase("1e15", "6", "360"), ScheduleStatus::TooLarge},
    // 1,500.00 of interest a month on 300,000.00 at 6 %: 1,500.00 never repays it.
    {"payment_never_repays", PeriodsPaying("1500"), ScheduleStatus::NeverRepaid},
};

INSTANTIATE_TEST_SUITE_P(Loans, LoansWithoutSchedule, ::testing::ValuesIn(NoScheduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What cannot be used is left out and said in the schedule window's words; the loan is
// still compared.
TEST(LoanOutcome, NotesSayWhatWasLeftOut) {
    LoanDocument doc = ThirtyYears();
    doc.extraMonthly = "lots";
    doc.costs.pointsPercent = "two";
    const LoanOutcome got = EvaluateLoan(doc, FirstAugust2026);
    ASSERT_EQ(ScheduleStatus::Ok, got.status);
    EXPECT_EQ(360, got.months);
    ASSERT_EQ(2u, got.notes.size());
    EXPECT_EQ("Extra each month is not an amount of 0 or more: counted as 0.", got.notes[0]);
    EXPECT_NE(std::string::npos, got.notes[1].find("oints")) << got.notes[1];
}

// Fees that would take the amount borrowed beyond what the schedule carries count as none,
// as in the schedule window: the loan's own schedule, with the sentence.
TEST(LoanOutcome, FeesThatMakeTheLoanTooLargeCountAsNone) {
    LoanDocument doc = PaymentCase("900,000,000,000", "6", "360");
    doc.costs.feesFinanced = "200,000,000,000";
    const LoanOutcome got = EvaluateLoan(doc, FirstAugust2026);
    ASSERT_EQ(ScheduleStatus::Ok, got.status);
    EXPECT_EQ(90'000'000'000'000, got.amountBorrowed);
    ASSERT_EQ(1u, got.notes.size());
    EXPECT_EQ(0u, got.notes[0].rfind("The fees added to the loan count as none: with them, ", 0))
        << got.notes[0];
}

} // namespace
