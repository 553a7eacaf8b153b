// How often a loan is paid and how its stated annual rate compounds: the payments a year,
// the rate of one payment period, and the calendar of the payments.
//
// No window code: the loan plan, the document, the loan file and the costs build on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

using Cents = std::int64_t; // money in whole cents

enum class PaymentFrequency {
    Monthly,             // 12 a year, on the first payment's day of each month
    SemiMonthly,         // 24 a year, twice a month 15 days apart
    Biweekly,            // 26 a year, every 14 days
    Weekly,              // 52 a year, every 7 days
    AcceleratedBiweekly, // the monthly payment / 2 every 14 days: 13 monthly payments a year
    AcceleratedWeekly,   // the monthly payment / 4 every 7 days
};

// How the stated annual rate r becomes the rate of one of p payment periods a year.
enum class Compounding {
    WithPayments, // r / p: compounded as often as paid (a monthly loan: r / 12)
    SemiAnnual,   // (1 + r/2)^(2/p) - 1: "calculated yearly or half-yearly, not in advance"
                  // (Interest Act, R.S.C. 1985 c. I-15 s. 6), every Canadian fixed-rate loan
    Annual,       // (1 + r)^(1/p) - 1
};

// The longest schedule, in years: 1,200 monthly payments, 5,200 weekly ones.
constexpr int MaxScheduleYears = 100;

// 12, 24, 26 or 52; 12 for a value outside the enumeration.
int PaymentsPerYear(PaymentFrequency frequency);

// The monthly payment is divided by 2 (accelerated biweekly) or 4 (accelerated weekly);
// 0 for a frequency that is not accelerated.
int AcceleratedDivisor(PaymentFrequency frequency);

// Payments of the frequency in a term of `months` (1 .. MaxScheduleYears * 12): months * p /
// 12, a part payment counting as one (13 months biweekly: 28 1/6, so 29 payments).
int PaymentsInMonths(int months, PaymentFrequency frequency);

// The months that `payments` payments of p a year span, a part month counting as one:
// payments * 12 / p rounded up (26 biweekly payments: 12; 27: 13). Fewer than 0 payments
// span 0 months; a p outside 1 .. 366 counts as 12.
long MonthsOfPayments(long payments, int paymentsPerYear);

// The most payments a schedule of the frequency lists: MaxScheduleYears * p.
int MaxListedPayments(PaymentFrequency frequency);

// What a payment made at the frequency takes from the account in an average month:
// payment * p / 12 to the cent, halves away from zero (899.33 biweekly: 1948.55).
Cents AverageMonthly(Cents perPayment, PaymentFrequency frequency);

// "Monthly, 12 a year", "Biweekly, 26 a year", "Accelerated biweekly, 26 a year"...
std::string FrequencyText(PaymentFrequency frequency);
// How often a payment is made, after its amount: "a month", "twice a month", "every 14 days",
// "every 7 days".
std::string PaidEveryText(PaymentFrequency frequency);
// "compounded with the payments", "compounded semi-annually", "compounded annually".
std::string CompoundingText(Compounding compounding);

// The rate of one payment period, in doubles (the interest itself is decided exactly by
// InterestRule): r / p, (1 + r/2)^(2/p) - 1 or (1 + r)^(1/p) - 1, by expm1 and log1p so that
// small rates keep their digits.
double PeriodicRate(double annualRate, int paymentsPerYear, Compounding compounding);

// True when the periodic rate is above -100 %: r > -p with the payments, r > -200 %
// semi-annually, r > -100 % annually (finite rates only).
bool PeriodicRateAllowed(double annualRate, int paymentsPerYear, Compounding compounding);

// The dates of a schedule's payments.
//
// Monthly: the first payment's day of each month, clamped to the month's last day (Jan 31,
// Feb 28 or 29, Mar 31). Biweekly and weekly (accelerated or not): every 14 or 7 days from
// the first payment. Semi-monthly: two days of each month 15 apart, the first payment's day
// D being one of them: D and D + 15 when D is the 16th or before, else D - 15 and D; the
// later day is clamped to the month's end as a monthly payment's is (the 16th and the 31st:
// Feb 16 and Feb 28), the earlier one always exists.
class PaymentCalendar {
public:
    PaymentCalendar(std::chrono::year_month_day firstPayment, PaymentFrequency frequency);

    // The payments have dates: the first payment is a calendar date.
    bool Dated() const { return first_.ok(); }

    // The date of payment `number` (1-based; 0 and below count back); not ok() when the
    // payments have no dates or the date is beyond the years a year_month_day holds.
    std::chrono::year_month_day Date(int number) const;

    // The first payment due on or after `date` (1 when the date is on or before the first
    // payment), at most MaxListedPayments + 1; 0 when either date is not ok().
    int OnOrAfter(std::chrono::year_month_day date) const;

    // The last payment due on or before `date` (0 when that is before the first payment),
    // at most MaxListedPayments + 1 (every listed payment); 0 when either date is not ok().
    int OnOrBefore(std::chrono::year_month_day date) const;

private:
    std::chrono::year_month_day first_;
    PaymentFrequency frequency_;
};
