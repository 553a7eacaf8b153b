// The calendar of a plan's payments, and its rows by calendar year.
#include "loanplan.h"
#include "rowsums.h"

#include <algorithm>
#include <cstdint>

using namespace std::chrono;

namespace {

// Months since January of year 0: year * 12 + month - 1.
std::int64_t MonthIndex(year_month ym) {
    return static_cast<std::int64_t>(static_cast<int>(ym.year())) * 12 +
           static_cast<unsigned>(ym.month()) - 1;
}

// The day of the payment in the month: the first payment's day, or the month's last day.
day PaymentDay(year_month ym, day firstDay) {
    return std::min(firstDay, (ym / last).day());
}

} // namespace

year_month_day PaymentDate(year_month_day firstPayment, int number) {
    if (!firstPayment.ok()) {
        return {};
    }
    // |index| stays below 2^40: no overflow for any int.
    const std::int64_t index = MonthIndex(firstPayment.year() / firstPayment.month()) +
                               static_cast<std::int64_t>(number) - 1;
    // Floor division, so that years before year 0 count back correctly.
    const std::int64_t y = index >= 0 ? index / 12 : -((-index + 11) / 12);
    if (y < static_cast<int>(year::min()) || y > static_cast<int>(year::max())) {
        return {};
    }
    const year_month ym{year{static_cast<int>(y)},
                        month{static_cast<unsigned>(index - y * 12) + 1}};
    return ym / PaymentDay(ym, firstPayment.day());
}

int PaymentOnOrAfter(year_month_day firstPayment, year_month_day date) {
    if (!firstPayment.ok() || !date.ok()) {
        return 0;
    }
    // Payment n falls in the month n - 1 after the first payment's month.
    const std::int64_t monthsAfter = MonthIndex(date.year() / date.month()) -
                                     MonthIndex(firstPayment.year() / firstPayment.month());
    std::int64_t number = monthsAfter + 1;
    if (date.day() > PaymentDay(date.year() / date.month(), firstPayment.day())) {
        ++number; // this month's payment is before the date: the next month's
    }
    return static_cast<int>(std::clamp<std::int64_t>(number, 1, MaxListedMonths + 1));
}

std::vector<ScheduleRow> CalendarYearRows(const std::vector<ScheduleRow>& monthRows) {
    std::vector<ScheduleRow> years;
    for (const ScheduleRow& month : monthRows) {
        const int calendarYear = month.date.ok() ? static_cast<int>(month.date.year()) : 0;
        if (years.empty() || years.back().period != calendarYear) {
            ScheduleRow year;
            year.period = calendarYear;
            years.push_back(year);
        }
        AddMonth(years.back(), month);
    }
    return years;
}
