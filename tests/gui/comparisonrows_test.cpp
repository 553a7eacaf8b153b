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
#include <string>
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

// Paid accelerated biweekly, the term row names the frequency and counts its payments, and
// the monthly figures are what the payments take in an average month: 899.33 every 14 days
// is 899.33 * 26 / 12 = 1,948.55 (tests/schedule/reference_schedule.py --plan: 638
// payments; the last is 637 * 14 days after 2026-08-01, on 2050-12-31).
TEST(ComparisonRows, ABiweeklyLoanNamesItsFrequencyInTheTermRow) {
    LoanDocument biweekly = Loan("300000", "360");
    biweekly.frequency = PaymentFrequency::AcceleratedBiweekly;
    const std::vector<ComparisonRow> rows =
        ComparisonRows({EvaluateLoan(Loan("300000", "360"), FirstAugust2026),
                        EvaluateLoan(biweekly, FirstAugust2026)});
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ("Monthly payment", rows[2].label);
    EXPECT_EQ((std::vector<std::string>{"1,798.65", "1,948.55"}), rows[2].values);
    EXPECT_EQ("Term", rows[3].label);
    // 638 biweekly payments span 294.5 months: the shorter term.
    EXPECT_EQ((std::vector<std::string>{"30 years (360 payments)",
                                        "Accelerated biweekly, 26 a year: 638 payments"}),
              rows[3].values);
    EXPECT_EQ((std::vector<bool>{false, true}), rows[3].best);
    EXPECT_EQ((std::vector<std::string>{"07/01/2056", "12/31/2050"}), rows[4].values);
}

} // namespace
