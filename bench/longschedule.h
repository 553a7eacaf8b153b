// A schedule of any number of rows for the benchmarks, filled here rather than by the
// engine (whose longest plain term is MaxListedMonths): 250000.00 at 6.5 % a year paid back
// weekly, the periodic rate 6.5 % / 52, over `payments` payments dated every 7 days from
// Monday 1 March 2027. 5200 rows are 100 years of weekly payments, the longest schedule
// the program lists; 60 rows a short one. Whole cents, the interest rounded to the cent and
// the last payment paying what is owed, as the lender's schedule does; the figures only need
// to look like a real schedule's, so the rounding is ToCents' (halves away from zero).
#pragma once

#include "schedule.h"

#include <chrono>
#include <cmath>

inline Schedule WeeklySchedule(int payments) {
    using namespace std::chrono;
    constexpr double AnnualRate = 0.065;
    constexpr double Rate = AnnualRate / 52.0;
    Schedule schedule;
    schedule.terms.principal = 25'000'000;
    schedule.terms.annualRate = AnnualRate;
    schedule.terms.months = payments;
    schedule.terms.payment = ToCents(250000.0 * Rate / (1.0 - std::pow(1.0 + Rate, -payments)));
    schedule.rows.reserve(static_cast<std::size_t>(payments > 0 ? payments : 0));
    Cents balance = schedule.terms.principal;
    sys_days date{2027y / March / 1d};
    for (int period = 1; period <= payments && balance > 0; ++period, date += days{7}) {
        ScheduleRow row;
        row.period = period;
        row.date = year_month_day{date};
        row.annualRate = AnnualRate;
        row.interest = ToCents(static_cast<double>(balance) / 100.0 * Rate);
        row.payment = period == payments || balance + row.interest <= schedule.terms.payment
                          ? balance + row.interest
                          : schedule.terms.payment;
        row.principal = row.payment - row.interest;
        balance -= row.principal;
        schedule.totalInterest += row.interest;
        schedule.totalPaid += row.payment;
        row.totalInterest = schedule.totalInterest;
        row.balance = balance;
        schedule.rows.push_back(row);
    }
    return schedule;
}
