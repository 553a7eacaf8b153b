// The comparison as texts: a row per figure, a value per loan, the best of each row
// marked (ties all marked, nothing marked where the loans do not differ), rows without
// any value left out, and the chart of the balances in words.
//
// The loans are 300,000.00 at 6 % for 30 years, for 15 years, and for 30 years with 300.00
// extra each month, first paid on 2026-08-01. Their figures come from
// tests/costs/apr_reference.py loan 30000000 0.06 360|180 [--every 30000] and
// tests/schedule/reference_schedule.py --plan (the payoff dates), as in
// loanoutcome_test.cpp.
#include "comparisonrows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono;

namespace {

constexpr year_month_day FirstAugust2026{2026y, August, 1d};

LoanDocument Loan(const char* amount, const char* months, const char* extraEachMonth = "",
                  const char* ratePercent = "6") {
    LoanDocument doc;
    doc.loanCase = 0;
    doc.loanAmount = amount;
    doc.ratePercent = ratePercent;
    doc.months = months;
    doc.extraMonthly = extraEachMonth;
    return doc;
}

std::vector<LoanOutcome> FifteenOrThirtyYears() {
    return {EvaluateLoan(Loan("300000", "360"), FirstAugust2026),
            EvaluateLoan(Loan("300000", "180"), FirstAugust2026),
            EvaluateLoan(Loan("300000", "360", "300"), FirstAugust2026)};
}

struct ExpectedRow {
    std::string label;
    std::vector<std::string> values;
    std::vector<bool> best;
};

void ExpectRows(const std::vector<ExpectedRow>& want, const std::vector<ComparisonRow>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].label);
        EXPECT_EQ(want[i].label, got[i].label);
        EXPECT_EQ(want[i].values, got[i].values);
        EXPECT_EQ(want[i].best, got[i].best);
    }
}

TEST(ComparisonRows, FifteenOrThirtyYearsAndThreeHundredExtra) {
    const std::vector<ComparisonRow> rows = ComparisonRows(FifteenOrThirtyYears());
    const bool y = true;
    const bool n = false;
    ExpectRows(
        {
            {"Amount borrowed", {"300,000.00", "300,000.00", "300,000.00"}, {n, n, n}},
            {"Interest rate", {"6 %", "6 %", "6 %"}, {n, n, n}},
            // What leaves the account: the third pays 300.00 more each month (apr_reference.py
            // loan 30000000 0.06 360 --every 30000: extra 30000 total_with_extra 209865).
            {"Monthly payment",
             {"1,798.65", "2,531.57", "2,098.65 (1,798.65 + 300.00 extra a month)"},
             {y, n, n}},
            {"Term",
             {"30 years (360 payments)", "15 years (180 payments)", "21 years (252 payments)"},
             {n, y, n}},
            {"Payoff date", {"07/01/2056", "07/01/2041", "07/01/2047"}, {n, y, n}},
            {"Total paid", {"647,515.44", "455,682.79", "527,814.41"}, {n, y, n}},
            {"Total interest", {"347,515.44", "155,682.79", "227,814.41"}, {n, y, n}},
            // 347,515.44 - 227,814.41
            {"Interest saved by extras", {"0.00", "0.00", "119,701.03"}, {n, n, y}},
            // All state 6.000 %: no best.
            {"APR (US)", {"6.000 %", "6.000 %", "6.000 %"}, {n, n, n}},
            {"Monthly housing cost",
             {"1,798.65", "2,531.57", "2,098.65 (with 300.00 extra a month)"},
             {y, n, n}},
        },
        rows);
    EXPECT_EQ("1,798.65 (best)", MarkedValue(rows[2], 0));
    EXPECT_EQ("2,531.57", MarkedValue(rows[2], 1));
    EXPECT_EQ("", MarkedValue(rows[2], 3));
}

LoanDocument WithHomeCosts(LoanDocument doc) {
    doc.costs.propertyTaxYear = "3600";
    doc.costs.insuranceYear = "1200";
    return doc;
}

// 300,000.00 at 6.5 % for 30 years, for 15 years and for 30 years with 300.00 extra each
// month, with 3,600.00 of tax and 1,200.00 of insurance a year. tests/costs/apr_reference.py
// loan 30000000 0.065 360|180 [--every 30000] --tax 360000 --insurance 120000:
//   360:           payment 189620, monthly total 229620
//   180:           payment 261332, monthly total 301332
//   360 --every:   payment 189620, extra 30000, total_with_extra 259620
// The loan with the extra pays 2,196.20 a month: not the lowest; the plain 30 years is.
TEST(ComparisonRows, MonthlyFiguresCountTheExtraOfEveryMonth) {
    const std::vector<ComparisonRow> rows = ComparisonRows({
        EvaluateLoan(WithHomeCosts(Loan("300000", "360", "", "6.5")), FirstAugust2026),
        EvaluateLoan(WithHomeCosts(Loan("300000", "180", "", "6.5")), FirstAugust2026),
        EvaluateLoan(WithHomeCosts(Loan("300000", "360", "300", "6.5")), FirstAugust2026),
    });
    const bool y = true;
    const bool n = false;
    const std::vector<ExpectedRow> want = {
        {"Monthly payment",
         {"1,896.20", "2,613.32", "2,196.20 (1,896.20 + 300.00 extra a month)"},
         {y, n, n}},
        {"Monthly housing cost",
         {"2,296.20", "3,013.32", "2,596.20 (with 300.00 extra a month)"},
         {y, n, n}},
    };
    for (const ExpectedRow& expected : want) {
        SCOPED_TRACE(expected.label);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ComparisonRow& r) {
            return r.label == expected.label;
        });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(expected.values, row->values);
        EXPECT_EQ(expected.best, row->best);
    }
}

// Only extras paid every month from the first payment count as the month's: a lump sum in
// payment 1 and an extra every month from payment 13 leave the monthly figure at the
// payment; an extra every month from a date on or before the first payment counts.
TEST(ComparisonRows, OnlyAnExtraOfEveryMonthFromTheStartCounts) {
    struct Case {
        const char* name;
        PrepaymentEntry entry;
        const char* monthly;
    };
    const std::vector<Case> cases = {
        {"once, payment 1",
         {"300", {1, std::nullopt}, PrepaymentRepeat::Once, 1, std::nullopt},
         "1,798.65"},
        {"every month from payment 13",
         {"300", {13, std::nullopt}, PrepaymentRepeat::EveryMonth, 1, std::nullopt},
         "1,798.65"},
        {"every year",
         {"300", {1, std::nullopt}, PrepaymentRepeat::EveryYear, 1, std::nullopt},
         "1,798.65"},
        {"every 1 month from a date before payment 1",
         {"300",
          {1, year_month_day{2026y, July, 15d}},
          PrepaymentRepeat::EveryNMonths,
          1,
          std::nullopt},
         "2,098.65 (1,798.65 + 300.00 extra a month)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoanDocument doc = Loan("300000", "360");
        doc.prepayments = {c.entry};
        const std::vector<ComparisonRow> rows =
            ComparisonRows({EvaluateLoan(doc, FirstAugust2026)});
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ("Monthly payment", rows[2].label);
        EXPECT_EQ(c.monthly, rows[2].values.at(0));
    }
}

// The rate row names each change with the year of its first payment: 7.5 % from payment
// 61 of a loan first paid in August 2026 is from July 2031 (payment n is due n - 1 months
// after payment 1), 8 % from a date in 2034; without dates, the payment number.
TEST(ComparisonRows, RateRowShowsEachChange) {
    LoanDocument doc = Loan("300000", "360", "", "6.5");
    doc.rateChanges = {{{61, std::nullopt}, "7.5"}, {{1, year_month_day{2034y, March, 10d}}, "8"}};
    const std::vector<ComparisonRow> rows = ComparisonRows({EvaluateLoan(doc, FirstAugust2026)});
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ("Interest rate", rows[1].label);
    EXPECT_EQ("6.5 %; 7.5 % from 2031; 8 % from 2034", rows[1].values.at(0));

    // The payment says each rise, and is ranked by its highest: beside a level 1,945.79 (at
    // 6.75 %: tests/costs/apr_reference.py loan 30000000 0.0675 360), 1,896.20 is no best.
    // reference_schedule.py --plan '{"principal": 30000000, "rate": "0.065", "payment":
    // 189620, "months": 360, "first": "2026-08-01", "effect": "shorten", "prepayments": [],
    // "rates": [{"from": 61, "rate": "0.075"}, {"from": "2034-03-10", "rate": "0.08"}]}':
    // 207533 from payment 61 (2031-08-01), 216105 from payment 93 (2034-04-01).
    const std::vector<ComparisonRow> ranked =
        ComparisonRows({EvaluateLoan(doc, FirstAugust2026),
                        EvaluateLoan(Loan("300000", "360", "", "6.75"), FirstAugust2026)});
    ASSERT_GE(ranked.size(), 3u);
    EXPECT_EQ("Monthly payment", ranked[2].label);
    EXPECT_EQ(
        (std::vector<std::string>{
            "1,896.20; rises to 2,075.33 from 2031; rises to 2,161.05 from 2034", "1,945.79"}),
        ranked[2].values);
    EXPECT_EQ((std::vector<bool>{false, true}), ranked[2].best);

    LoanOutcome undated;
    undated.annualRate = 0.065;
    undated.laterRates = {{0.075, 61, year_month_day{}}};
    EXPECT_EQ("6.5 %; 7.5 % from payment 61", ComparisonRows({undated})[1].values.at(0));
}

// A loan without a schedule has no values: the other loan's are then the only ones, and a
// single value is no best. Its reason is in the notes.
TEST(ComparisonRows, LoanWithoutScheduleHasNoValues) {
    const std::vector<LoanOutcome> loans = {
        EvaluateLoan(Loan("0", "360"), FirstAugust2026),
        EvaluateLoan(Loan("300000", "180"), FirstAugust2026),
    };
    const std::vector<ComparisonRow> rows = ComparisonRows(loans);
    ASSERT_EQ(11u, rows.size());
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(NoValue, rows[i].values[0]);
        EXPECT_NE(NoValue, rows[i].values[1]);
        EXPECT_EQ((std::vector<bool>{false, false}), rows[i].best);
    }
    EXPECT_EQ("Notes", rows.back().label);
    EXPECT_EQ((std::vector<std::string>{ScheduleStatusText(ScheduleStatus::NoLoan), "none"}),
              rows.back().values);
}

// Fees at closing that take all the loan leave no amount financed, so no APR: with no APR
// in any column the row is left out; the notes say why.
TEST(ComparisonRows, RowWithoutAnyValueIsLeftOut) {
    LoanDocument doc = Loan("1000", "12");
    doc.costs.feesAtClosing = "1000";
    const LoanOutcome noApr = EvaluateLoan(doc, FirstAugust2026);
    ASSERT_EQ(ScheduleStatus::Ok, noApr.status);
    ASSERT_FALSE(noApr.notes.empty());
    const std::vector<ComparisonRow> rows = ComparisonRows({noApr, noApr});
    std::vector<std::string> labels;
    for (const ComparisonRow& row : rows) {
        labels.push_back(row.label);
    }
    EXPECT_EQ(
        (std::vector<std::string>{"Amount borrowed", "Interest rate", "Monthly payment", "Term",
                                  "Payoff date", "Total paid", "Total interest",
                                  "Interest saved by extras", "Monthly housing cost", "Notes"}),
        labels);
    EXPECT_TRUE(ComparisonRows({}).empty());
}

TEST(BalancesDescription, NamesEachLoanWithItsStartAndEnd) {
    std::vector<LoanOutcome> loans = FifteenOrThirtyYears();
    loans.push_back(EvaluateLoan(Loan("0", "360"), FirstAugust2026));
    EXPECT_EQ("Balance of 4 loans over time. 30 years: from 300,000.00 in August 2026 to 0.00 "
              "in July 2056, 360 payments. 15 years: from 300,000.00 in August 2026 to 0.00 in "
              "July 2041, 180 payments. 30 years + 300: from 300,000.00 in August 2026 to 0.00 "
              "in July 2047, 252 payments. Nothing: no schedule.",
              BalancesDescription({"30 years", "15 years", "30 years + 300", "Nothing"}, loans));
    EXPECT_EQ("No loans to compare.", BalancesDescription({}, {}));
}

} // namespace

namespace {

// A loan paid at another frequency beside the same loan paid monthly: its payment named by
// its frequency with the average month it is ranked by, its term in its payments, and what
// the frequency saves against the monthly loan. The figures are the two schedules of
// tests/schedule/reference_schedule.py --plan '{"principal": P, "rate": R, "payment": M,
// "months": N, "first": F, "effect": "shorten", "prepayments": [], "rates": [],
// "frequency": "monthly" or the case's, "compounding": C}': each one's first payment, last
// date and total interest (the difference is the interest saved); the months sooner are
// the monthly loan's N less ceil(payments * 12 / p), and the average month is payment *
// p / 12 rounded half away from zero.
struct FrequencyCase {
    const char* name;
    const char* amount;
    const char* ratePercent;
    const char* months;
    PaymentFrequency frequency;
    Compounding compounding;
    std::optional<year_month_day> firstPayment;
    std::vector<std::string> payment; // monthly, then the case's frequency
    std::vector<bool> paymentBest;
    std::vector<std::string> term;
    std::vector<bool> termBest; // by the months the payments span
    std::vector<std::string> payoff;
    std::vector<std::string> totalInterest;
    std::string againstMonthly;
};

void PrintTo(const FrequencyCase& example, std::ostream* os) {
    *os << example.name;
}

const ComparisonRow* RowNamed(const std::vector<ComparisonRow>& rows, const std::string& label) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ComparisonRow& row) { return row.label == label; });
    return found == rows.end() ? nullptr : &*found;
}

class ComparisonAgainstMonthly : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(ComparisonAgainstMonthly, NamesThePaymentByItsFrequencyAndSaysWhatItSaves) {
    const FrequencyCase& want = GetParam();
    LoanDocument monthly = Loan(want.amount, want.months, "", want.ratePercent);
    monthly.compounding = want.compounding;
    monthly.firstPayment = want.firstPayment;
    LoanDocument other = monthly;
    other.frequency = want.frequency;
    const std::vector<ComparisonRow> rows = ComparisonRows(
        {EvaluateLoan(monthly, FirstAugust2026), EvaluateLoan(other, FirstAugust2026)});
    const ComparisonRow* payment = RowNamed(rows, "Payment");
    ASSERT_NE(nullptr, payment);
    EXPECT_EQ(want.payment, payment->values);
    EXPECT_EQ(want.paymentBest, payment->best);
    EXPECT_EQ(nullptr, RowNamed(rows, "Monthly payment"));
    const std::pair<std::string, std::vector<std::string>> expected[] = {
        {"Term", want.term},
        {"Payoff date", want.payoff},
        {"Total interest", want.totalInterest},
        {"Against monthly payments", {NoValue, want.againstMonthly}}};
    for (const auto& [label, values] : expected) {
        SCOPED_TRACE(label);
        const ComparisonRow* row = RowNamed(rows, label);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(values, row->values);
    }
    EXPECT_EQ(want.termBest, RowNamed(rows, "Term")->best);
    // One loan has the figure: nothing to rank it against.
    EXPECT_EQ((std::vector<bool>{false, false}), RowNamed(rows, "Against monthly payments")->best);
}

const FrequencyCase FrequencyCases[] = {
    // 300,000.00 at 6 % over 30 years from 2026-08-01: 179865 monthly (347,515.44 of
    // interest, last 2056-07-01); accelerated 89933 (1,798.65 / 2), 638 payments to
    // 2050-12-31, 273,075.20 of interest: 74,440.24 saved, 360 - 295 = 65 months sooner;
    // 89933 * 26 / 12 = 194855.17.
    {"accelerated_biweekly",
     "300000",
     "6",
     "360",
     PaymentFrequency::AcceleratedBiweekly,
     Compounding::WithPayments,
     std::nullopt,
     {"1,798.65 a month", "899.33 every 14 days; 1,948.55 average a month"},
     {true, false},
     {"30 years (360 payments)", "Accelerated biweekly, 26 a year: 638 payments"},
     {false, true},
     {"07/01/2056", "12/31/2050"},
     {"347,515.44", "273,075.20"},
     "saves 74,440.24 in interest, paid off 5 years 5 months sooner"},
    // Weekly at 6 % / 52: 41479, 1,560 payments to 2056-06-17, 347,069.32 of interest:
    // 446.12 saved, 1,560 * 12 / 52 = 360 months as the monthly loan's; 41479 * 52 / 12 =
    // 179742.33.
    {"weekly",
     "300000",
     "6",
     "360",
     PaymentFrequency::Weekly,
     Compounding::WithPayments,
     std::nullopt,
     {"1,798.65 a month", "414.79 every 7 days; 1,797.42 average a month"},
     {false, true},
     {"30 years (360 payments)", "Weekly, 52 a year: 1560 payments"},
     {false, false},
     {"07/01/2056", "06/17/2056"},
     {"347,515.44", "347,069.32"},
     "saves 446.12 in interest, paid off in as many months"},
    // 500,000.00 at 5 % over 25 years compounded semi-annually from 2027-03-01: 290802
    // monthly (372,409.00 of interest, last 2052-02-01); accelerated 145401, 559 payments
    // to 2048-07-20, 311,972.64: 60,436.36 saved, 300 - 258 = 42 months sooner;
    // 145401 * 26 / 12 = 315035.5, half away: 3,150.36.
    {"accelerated_biweekly_semi_annual",
     "500000",
     "5",
     "300",
     PaymentFrequency::AcceleratedBiweekly,
     Compounding::SemiAnnual,
     year_month_day{2027y, March, 1d},
     {"2,908.02 a month", "1,454.01 every 14 days; 3,150.36 average a month"},
     {true, false},
     {"25 years (300 payments)", "Accelerated biweekly, 26 a year: 559 payments"},
     {false, true},
     {"02/01/2052", "07/20/2048"},
     {"372,409.00", "311,972.64"},
     "saves 60,436.36 in interest, paid off 3 years 6 months sooner"},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, ComparisonAgainstMonthly, ::testing::ValuesIn(FrequencyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
