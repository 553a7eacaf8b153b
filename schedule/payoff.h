// How long a schedule runs and how much sooner one ends than another, in whole calendar
// months, counted on the payments' own calendar.
//
// No window code: the schedule window's summary and the comparison build on it.
#pragma once

#include "schedule.h"

#include <chrono>

// Whole calendar months from `from` to `to`: the most months that, added to `from` (its day
// clamped to a shorter month's last day), stay on or before `to` (January 31 to February 28
// is one month, February 22 to October 7 seven). Negative, the same count, when `to` is
// before `from`; 0 when either is not ok().
long WholeMonthsBetween(std::chrono::year_month_day from, std::chrono::year_month_day to);

// The months from the loan's start to its last payment. Monthly: the number of payments (the
// loan starts a month before the first and ends on the last). Paid otherwise, with dates:
// WholeMonthsBetween the loan's start, one payment period before the first payment
// (PaymentCalendar's payment 0), and the last payment's date: 5,198 weekly payments from
// 2027-03-01 end on 2126-10-07, 99 years 7 months after 2027-02-22. Without dates: the months
// the payments span (MonthsOfPayments). 0 without rows.
long PayoffMonths(const Schedule& schedule);

// How many whole months `sooner` is paid off before `later`: both monthly, the difference of
// their numbers of payments; else, both with dates, WholeMonthsBetween their last payments'
// dates (2048-07-20 to 2052-02-01: 42); else the difference of their PayoffMonths. Negative
// when `sooner` ends later.
long MonthsSooner(const Schedule& sooner, const Schedule& later);
