// What the schedule window's chart shows of a plan's schedule, as plain numbers (no window
// code): the balances, the plain schedule's beside them, each year's principal and interest,
// the first payment's date and the marks of the plan's events.
#pragma once

#include "chartdata.h"
#include "loanplan.h"

#include <vector>

// The marks of the plan's events in its schedule's rows: a rate change at each payment
// whose rate differs from the one before (the booked rate before payment 1), a lump sum at
// each payment with an extra from a prepayment that is not paid every month (once, every
// year, every 2 or more months). Sorted by month, rate changes first within a month.
std::vector<ChartMark> PlanMarks(const LoanPlan& plan, const std::vector<ScheduleRow>& rows);

// The chart of `schedule` (the plan's), with `plain` (the same loan without prepayments)
// beside it when the two differ in length or interest; years of the loan, or calendar
// years when the rows have dates; the plan's marks.
ChartData ScheduleChartData(const Schedule& schedule, const Schedule& plain, const LoanPlan& plan);
