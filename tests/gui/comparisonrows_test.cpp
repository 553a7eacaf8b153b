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

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

constexpr year_month_day FirstAugust2026{2026y, August, 1d};

LoanDocument Loan(const char* amount, const char* months, const char* extraEachMonth = "") {
    LoanDocument doc;
    doc.loanCase = 0;
    doc.loanAmount = amount;
    doc.ratePercent = "6";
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
            // The two 30-year loans tie.
            {"Monthly payment", {"1,798.65", "2,531.57", "1,798.65"}, {y, n, y}},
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
            {"Monthly housing cost", {"1,798.65", "2,531.57", "1,798.65"}, {y, n, y}},
        },
        rows);
    EXPECT_EQ("2,531.57", MarkedValue(rows[2], 1));
    EXPECT_EQ("1,798.65 (best)", MarkedValue(rows[2], 2));
    EXPECT_EQ("", MarkedValue(rows[2], 3));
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
