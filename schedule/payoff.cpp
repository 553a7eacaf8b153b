#include "payoff.h"

#include <algorithm>

using namespace std::chrono;

long WholeMonthsBetween(year_month_day from, year_month_day to) {
    if (!from.ok() || !to.ok()) {
        return 0;
    }
    if (sys_days{to} < sys_days{from}) {
        return -WholeMonthsBetween(to, from);
    }
    // Years of a year_month_day are within +-32767: the month counts fit in a long.
    long months =
        (static_cast<long>(static_cast<int>(to.year())) - static_cast<int>(from.year())) * 12 +
        static_cast<long>(static_cast<unsigned>(to.month())) -
        static_cast<long>(static_cast<unsigned>(from.month()));
    // The last month is whole when `to` reaches from's day, or its month's end before it.
    const day lastDay = (to.year() / to.month() / last).day();
    if (to.day() < std::min(from.day(), lastDay)) {
        --months;
    }
    return months;
}

namespace {

bool Monthly(const Schedule& schedule) {
    return schedule.frequency == PaymentFrequency::Monthly;
}

bool Dated(const Schedule& schedule) {
    return !schedule.rows.empty() && schedule.rows.front().date.ok() &&
           schedule.rows.back().date.ok();
}

long SpannedMonths(const Schedule& schedule) {
    return MonthsOfPayments(static_cast<long>(schedule.rows.size()),
                            PaymentsPerYear(schedule.frequency));
}

} // namespace

long PayoffMonths(const Schedule& schedule) {
    if (Monthly(schedule) || !Dated(schedule)) {
        return SpannedMonths(schedule);
    }
    const year_month_day start =
        PaymentCalendar(schedule.rows.front().date, schedule.frequency).Date(0);
    return WholeMonthsBetween(start, schedule.rows.back().date);
}

long MonthsSooner(const Schedule& sooner, const Schedule& later) {
    if (Monthly(sooner) && Monthly(later)) {
        return static_cast<long>(later.rows.size()) - static_cast<long>(sooner.rows.size());
    }
    if (Dated(sooner) && Dated(later)) {
        return WholeMonthsBetween(sooner.rows.back().date, later.rows.back().date);
    }
    return PayoffMonths(later) - PayoffMonths(sooner);
}
