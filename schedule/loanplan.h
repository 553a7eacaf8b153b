// A loan over time: the booked terms, the calendar of payments, a plan of prepayments and
// rate changes, and the lender's schedule of that plan in whole cents.
//
// No window code: the schedule window, the loan file and the tests build on it.
#pragma once

#include "schedule.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// When a plan event happens: a payment number (1-based) or a calendar date. A date means
// the first payment due on or after it.
struct PlanWhen {
    int payment = 1;                                // used when date is empty
    std::optional<std::chrono::year_month_day> date; // when set, it decides
};

enum class PrepaymentRepeat {
    Once,         // at the start only
    EveryMonth,   // at the start and every payment after it
    EveryYear,    // at the start and every 12th payment after it
    EveryNMonths, // at the start and every everyMonths-th payment after it
};

struct Prepayment {
    Cents amount = 0; // extra principal wanted each time (0 or less: none)
    PlanWhen start;
    PrepaymentRepeat repeat = PrepaymentRepeat::Once;
    int everyMonths = 1;         // the N of EveryNMonths (1 .. MaxListedMonths)
    std::optional<PlanWhen> end; // the last payment at which it may be paid; none: no end
};

// What a prepayment does to the loan.
enum class PrepaymentEffect {
    ShortenTerm,  // the payment stays; the loan is paid off sooner
    LowerPayment, // the term stays; the payment is recomputed from the next month (recast)
};

struct RateChange {
    PlanWhen from;         // the first payment charged at the new rate
    double annualRate = 0; // fraction: 0.065 for 6.5 %
};

// Largest counts of plan entries the engine accepts (a file or a window never needs more).
constexpr std::size_t MaxPrepayments = 1000;
constexpr std::size_t MaxRateChanges = 1200;

struct LoanPlan {
    LoanTerms terms;                                  // as booked: principal, rate, payment, months
    std::chrono::year_month_day firstPayment{};       // date of payment 1 (day 1..31)
    std::vector<Prepayment> prepayments;              // in any order
    PrepaymentEffect effect = PrepaymentEffect::ShortenTerm;
    std::vector<RateChange> rateChanges;              // in any order
};

// The date of payment `number` (1-based): the first payment's day of month in the month
// number - 1 months later, or that month's last day where the day does not exist.
std::chrono::year_month_day PaymentDate(std::chrono::year_month_day firstPayment, int number);

// The first payment due on or after `date` (1 when the date is on or before the first
// payment); INT_MAX-safe: beyond MaxListedMonths + 1 it returns MaxListedMonths + 1.
int PaymentOnOrAfter(std::chrono::year_month_day firstPayment, std::chrono::year_month_day date);

struct PlanSchedule {
    Schedule schedule;              // rows with their dates and rates; totals as BuildSchedule's
    std::vector<std::string> notes; // plain sentences: events that did nothing, and why
};

// The schedule of the plan. With no prepayments and no rate changes it is BuildSchedule's
// schedule of the terms; a plan of one monthly extra from payment 1 and one lump sum in one
// month gives BuildSchedule(terms, extras) to the cent.
PlanSchedule BuildPlanSchedule(const LoanPlan& plan);

// Rows of calendar years: payments dated in the same year add up, the period is the year
// (2028); totalInterest and balance those at the year's last payment.
std::vector<ScheduleRow> CalendarYearRows(const std::vector<ScheduleRow>& monthRows);
