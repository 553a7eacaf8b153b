// Payments a year, periodic rates and the payment calendar of each frequency.
#include "frequency.h"
#include "loanplan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace std::chrono;

int PaymentsPerYear(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return 12;
    case PaymentFrequency::SemiMonthly:
        return 24;
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return 26;
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return 52;
    }
    return 12;
}

int AcceleratedDivisor(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::AcceleratedBiweekly:
        return 2;
    case PaymentFrequency::AcceleratedWeekly:
        return 4;
    default:
        return 0;
    }
}

int PaymentsInMonths(int months, PaymentFrequency frequency) {
    const int perYear = PaymentsPerYear(frequency);
    // months <= MaxScheduleYears * 12: the product stays far below INT_MAX.
    return (months * perYear + 11) / 12;
}

long MonthsOfPayments(long payments, int paymentsPerYear) {
    const long perYear = paymentsPerYear >= 1 && paymentsPerYear <= 366 ? paymentsPerYear : 12;
    // Bounded far above any schedule, so that the product cannot overflow.
    payments = std::clamp(payments, 0L, 1L << 40);
    return (payments * 12 + perYear - 1) / perYear;
}

int MaxListedPayments(PaymentFrequency frequency) {
    return MaxScheduleYears * PaymentsPerYear(frequency);
}

Cents AverageMonthly(Cents perPayment, PaymentFrequency frequency) {
    // |perPayment| <= MaxAmountCents in a schedule: the product stays below 2^63.
    const Cents times = perPayment * PaymentsPerYear(frequency);
    const Cents whole = times / 12;
    const Cents rest = times % 12; // same sign as times
    return rest >= 6 ? whole + 1 : rest <= -6 ? whole - 1 : whole;
}

std::string FrequencyText(PaymentFrequency frequency) {
    const std::string perYear = ", " + std::to_string(PaymentsPerYear(frequency)) + " a year";
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return "Monthly" + perYear;
    case PaymentFrequency::SemiMonthly:
        return "Semi-monthly" + perYear;
    case PaymentFrequency::Biweekly:
        return "Biweekly" + perYear;
    case PaymentFrequency::Weekly:
        return "Weekly" + perYear;
    case PaymentFrequency::AcceleratedBiweekly:
        return "Accelerated biweekly" + perYear;
    case PaymentFrequency::AcceleratedWeekly:
        return "Accelerated weekly" + perYear;
    }
    return "Paid in an unknown way";
}

std::string PaidEveryText(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::SemiMonthly:
        return "twice a month";
    case PaymentFrequency::Biweekly:
    case PaymentFrequency::AcceleratedBiweekly:
        return "every 14 days";
    case PaymentFrequency::Weekly:
    case PaymentFrequency::AcceleratedWeekly:
        return "every 7 days";
    case PaymentFrequency::Monthly:
        break;
    }
    return "a month";
}

std::string CompoundingText(Compounding compounding) {
    switch (compounding) {
    case Compounding::WithPayments:
        return "compounded with the payments";
    case Compounding::SemiAnnual:
        return "compounded semi-annually";
    case Compounding::Annual:
        return "compounded annually";
    }
    return "compounded in an unknown way";
}

double PeriodicRate(double annualRate, int paymentsPerYear, Compounding compounding) {
    const double p = paymentsPerYear;
    switch (compounding) {
    case Compounding::SemiAnnual:
        return std::expm1(std::log1p(annualRate / 2) * 2 / p);
    case Compounding::Annual:
        return std::expm1(std::log1p(annualRate) / p);
    case Compounding::WithPayments:
        break;
    }
    return annualRate / p;
}

bool PeriodicRateAllowed(double annualRate, int paymentsPerYear, Compounding compounding) {
    if (!std::isfinite(annualRate)) {
        return false;
    }
    switch (compounding) {
    case Compounding::SemiAnnual:
        return annualRate > -2.0;
    case Compounding::Annual:
        return annualRate > -1.0;
    case Compounding::WithPayments:
        break;
    }
    return annualRate / paymentsPerYear > -1.0;
}

// ---- The calendar ---------------------------------------------------------------------------

namespace {

// Months since January of year 0.
std::int64_t MonthIndex(year_month ym) {
    return static_cast<std::int64_t>(static_cast<int>(ym.year())) * 12 +
           static_cast<unsigned>(ym.month()) - 1;
}

// Floor division by a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The month of a month index, or not ok() beyond the years a year holds.
year_month MonthAt(std::int64_t index) {
    const std::int64_t y = FloorDiv(index, 12);
    if (y < static_cast<int>(year::min()) || y > static_cast<int>(year::max())) {
        return year_month{year{0}, month{0}};
    }
    return year_month{year{static_cast<int>(y)}, month{static_cast<unsigned>(index - y * 12) + 1}};
}

int DaysBetween(PaymentFrequency frequency) {
    return PaymentsPerYear(frequency) == 26 ? 14 : 7;
}

// Semi-monthly: the earlier of the two days (always in every month) and whether the first
// payment falls on the later one.
unsigned EarlierDay(day firstDay) {
    const auto d = static_cast<unsigned>(firstDay);
    return d <= 16 ? d : d - 15;
}

// Semi-monthly payments count half months: 2 * month index, + 1 for the later day.
std::int64_t HalfMonthIndex(year_month_day date) {
    return 2 * MonthIndex(date.year() / date.month()) + (static_cast<unsigned>(date.day()) > 16);
}

day LaterDay(year_month ym, unsigned earlier) {
    return std::min(day{earlier + 15}, (ym / last).day());
}

} // namespace

PaymentCalendar::PaymentCalendar(year_month_day firstPayment, PaymentFrequency frequency)
    : first_(firstPayment), frequency_(frequency) {}

year_month_day PaymentCalendar::Date(int number) const {
    if (!first_.ok()) {
        return {};
    }
    const std::int64_t after = static_cast<std::int64_t>(number) - 1;
    switch (frequency_) {
    case PaymentFrequency::Monthly:
        return PaymentDate(first_, number);
    case PaymentFrequency::SemiMonthly: {
        const unsigned earlier = EarlierDay(first_.day());
        const std::int64_t half = HalfMonthIndex(first_) + after;
        const std::int64_t monthIndex = FloorDiv(half, 2);
        const year_month ym = MonthAt(monthIndex);
        if (!ym.ok()) {
            return {};
        }
        return half - 2 * monthIndex == 0 ? ym / day{earlier} : ym / LaterDay(ym, earlier);
    }
    default:
        break;
    }
    // |after| < 2^31 and 14 days a step: far inside sys_days; checked against the years a
    // year_month_day holds before converting.
    const sys_days date = sys_days{first_} + days{after * DaysBetween(frequency_)};
    if (date < sys_days{year::min() / January / 1} ||
        date > sys_days{year::max() / December / 31}) {
        return {};
    }
    return year_month_day{date};
}

int PaymentCalendar::OnOrAfter(year_month_day date) const {
    if (!first_.ok() || !date.ok()) {
        return 0;
    }
    std::int64_t number = 1;
    switch (frequency_) {
    case PaymentFrequency::Monthly:
        return std::min(PaymentOnOrAfter(first_, date), MaxListedPayments(frequency_) + 1);
    case PaymentFrequency::SemiMonthly: {
        const unsigned earlier = EarlierDay(first_.day());
        const year_month ym = date.year() / date.month();
        std::int64_t half = 2 * MonthIndex(ym);
        if (date.day() > day{earlier}) {
            ++half; // after this month's earlier payment
        }
        if (date.day() > LaterDay(ym, earlier)) {
            ++half; // after this month's later payment too
        }
        number = half - HalfMonthIndex(first_) + 1;
        break;
    }
    default: {
        const std::int64_t step = DaysBetween(frequency_);
        const std::int64_t apart = (sys_days{date} - sys_days{first_}).count();
        number = apart <= 0 ? 1 : (apart + step - 1) / step + 1;
        break;
    }
    }
    return static_cast<int>(std::clamp<std::int64_t>(number, 1, MaxListedPayments(frequency_) + 1));
}

int PaymentCalendar::OnOrBefore(year_month_day date) const {
    const int onOrAfter = OnOrAfter(date);
    if (onOrAfter == 0 || onOrAfter > MaxListedPayments(frequency_)) {
        return onOrAfter;
    }
    return Date(onOrAfter) == date ? onOrAfter : onOrAfter - 1;
}
