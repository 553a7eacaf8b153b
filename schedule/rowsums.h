// Adding months up into the row of a longer period: a loan year or a calendar year.
#pragma once

#include "schedule.h"

#include <limits>

// A sum that stops at the limits of 64 bits: a schedule's rows never come near them, and
// rows from anywhere else must not make a sum overflow.
inline Cents SaturatingSum(Cents a, Cents b) {
    if (b > 0 && a > std::numeric_limits<Cents>::max() - b) {
        return std::numeric_limits<Cents>::max();
    }
    if (b < 0 && a < std::numeric_limits<Cents>::min() - b) {
        return std::numeric_limits<Cents>::min();
    }
    return a + b;
}

// Adds the month's payment, principal, interest and extra to the period's sums; the
// period's total interest, balance, date and rate become the month's (its last month's).
inline void AddMonth(ScheduleRow& period, const ScheduleRow& month) {
    period.payment = SaturatingSum(period.payment, month.payment);
    period.principal = SaturatingSum(period.principal, month.principal);
    period.interest = SaturatingSum(period.interest, month.interest);
    period.extra = SaturatingSum(period.extra, month.extra);
    period.totalInterest = month.totalInterest;
    period.balance = month.balance;
    period.date = month.date;
    period.annualRate = month.annualRate;
}
