// What the schedule's chart shows, as plain numbers (no window code): the balance month by
// month, the plain schedule's balance beside it, each year's principal and interest, the
// date of the first payment and the months of the plan's events.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// A plan event marked on the time axis.
enum class ChartMarkKind {
    RateChange, // a new rate from this payment on
    LumpSum,    // a prepayment that is not paid every month
};

struct ChartMark {
    int month = 0; // the payment (1-based) at which it happens
    ChartMarkKind kind = ChartMarkKind::LumpSum;
};

struct ChartData {
    std::vector<double> balance;       // owed after month 0 (the loan amount), 1, ..., N
    std::vector<double> plainBalance;  // the plain schedule's balance, same meaning; empty: none
    std::vector<double> yearPrincipal; // principal repaid in each year (extras included)
    std::vector<double> yearInterest;  // interest paid in each year
    // The date of payment 1. When ok(), the years above are calendar years (the first one
    // the year of payment 1, which may be a part year) and the time axis shows calendar
    // years; otherwise they are years of the loan (months 1-12, 13-24, ...).
    std::chrono::year_month_day firstPayment{};
    std::vector<ChartMark> marks{}; // in any order; months outside the schedule are not drawn
    // Payments a year: the balances and the marks are a payment apart, 12 / paymentsPerYear
    // months (12: monthly, 26: every two weeks).
    int paymentsPerYear = 12;
    // The date of the last payment, when the rows have dates (the month it is paid off in).
    std::chrono::year_month_day lastPayment{};
};

// A date as a point of a time axis in months: year * 12 + month - 1 + (day - 1) / the days
// of its month (2048-07-20: 2048 * 12 + 6 + 19 / 31); 0 for a date that is not ok().
inline double MonthsOnCalendar(std::chrono::year_month_day date) {
    if (!date.ok()) {
        return 0.0;
    }
    const unsigned days =
        static_cast<unsigned>((date.year() / date.month() / std::chrono::last).day());
    return static_cast<double>(static_cast<int>(date.year())) * 12.0 +
           static_cast<double>(static_cast<unsigned>(date.month()) - 1) +
           static_cast<double>(static_cast<unsigned>(date.day()) - 1) / days;
}

// One line of a chart of balances over the calendar (the comparison's, a line a loan).
struct BalanceSeries {
    std::string name;
    // Where each balance stands on the calendar, as MonthsOnCalendar counts a date: owed at
    // closing (a payment period before payment 1), then after each payment on its date.
    std::vector<double> months;
    std::vector<double> balance; // as many as months
};
