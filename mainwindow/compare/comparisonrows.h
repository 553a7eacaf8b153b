// The comparison of loans as texts: one row per figure, one value per loan, the best value
// of each row marked; and the balance chart in words. Amounts are written with a period as
// the decimal point and commas between groups of three digits, whatever the locale (the
// program's fields read them back the same way).
//
// No window code: the comparison window shows them, the tests check them without a display.
#pragma once

#include "chartdata.h"
#include "loanoutcome.h"

#include <cstddef>
#include <string>
#include <vector>

// A loan's value where it has none: no schedule, no APR.
inline constexpr const char* NoValue = "\u2014"; // an em dash

struct ComparisonRow {
    std::string label;
    std::vector<std::string> values; // one per loan, NoValue where it has none
    std::vector<bool> best;          // one per loan: whether it holds the row's best value
};

// The rows, in this order, for the loans in their order:
//   Amount borrowed, Interest rate (the first month's, then each change with its year:
//   "6.5 %; 7.5 % from 2032"): what the loans are, not marked;
//   Monthly payment (lowest), Term (shortest), Payoff date (earliest), Total paid (lowest),
//   Total interest (lowest), Interest saved by extras (highest; 0.00 without extras),
//   APR (US) (lowest, as stated to 3 decimals), Monthly housing cost (lowest);
//   the two monthly figures are what leaves the account: with the plan's extra principal
//   of every month added and named ("2,196.20 (1,896.20 + 300.00 extra a month)");
//   Notes: what a loan's plan or costs left out, or why it has no schedule; only when some
//   loan has such a sentence ("none" for the others).
// A row where no loan has a value is left out. Best is marked among the loans that have a
// value, every loan that ties for it marked, when at least two loans have a value and they
// are not all the same (a figure where the loans do not differ has no best).
std::vector<ComparisonRow> ComparisonRows(const std::vector<LoanOutcome>& loans);

// The value with its mark, as the table shows it and a screen reader reads it:
// "1,798.65 (best)". Empty for an index out of range.
std::string MarkedValue(const ComparisonRow& row, std::size_t loan);

// The chart of the balances in words: "Balance of 2 loans over time. 30 years: from
// 300,000.00 in August 2026 to 0.00 in July 2056, 360 payments. 15 years: ...". A loan
// without a schedule: "Loan 2: no schedule.". names and loans go in pairs (extra ones of
// either are left out). Without any: "No loans to compare.".
std::string BalancesDescription(const std::vector<std::string>& names,
                                const std::vector<LoanOutcome>& loans);

// The chart's lines of the loans that have a schedule (names and loans in pairs).
std::vector<BalanceSeries> BalanceSeriesOf(const std::vector<std::string>& names,
                                           const std::vector<LoanOutcome>& loans);
