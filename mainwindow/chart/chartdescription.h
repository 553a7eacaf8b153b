// The chart in words, for those who cannot see it: what a screen reader reads for the
// schedule's chart. Plain functions without any window code, so they are tested without a
// display.
#pragma once

#include "chartdata.h"

#include <string>

// The chart's short name.
std::string ChartName();

// What the chart shows, in a few sentences: how the balance falls and over how long (with
// the month of the last payment when the payments have dates and the balance ends at 0),
// how much sooner the extra payments repay the loan (when the plain schedule's balance is
// shown beside it), and the interest paid each year (calendar years when dated) with its
// total. Up to
// MaxListedYears every year's interest is listed; for a longer loan the first three
// years and the last one. Amounts have two decimals, a period and no thousands
// separators, whatever the locale; a year's interest that is not finite reads "unknown"
// and is left out of the total, and the balance is read from its first and last finite
// values. Without data, "No schedule.".
constexpr int MaxListedYears = 10;
std::string ChartDescription(const ChartData& data);

// A number of months in years and months: "5 years", "4 years 6 months", "1 year 1 month",
// "11 months".
std::string TermText(long months);

// An amount with two decimals: 1234.5 gives "1234.50", -0.001 gives "0.00".
std::string AmountText(double amount);
