// A loan over time: the booked terms, the calendar of payments, a plan of prepayments and
// rate changes, and the lender's schedule of that plan in whole cents.
//
// The schedule keeps every rule of BuildSchedule: whole cents, each month's interest
// rounded half away from zero on the rate as typed, extras never more than what is left
// owing after the regular payment, the last payment paying exactly what is owed, a final
// balance of exactly 0.00 and principal plus extras summing exactly to the loan.
//
// Conventions:
// - Prepayments are paid with the regular payment of their month, after it; several in the
//   same month add up (to at most MaxAmountCents, as BuildSchedule caps its extras).
// - ShortenTerm keeps the payment. LowerPayment (a recast): after a month in which an
//   extra was paid, the payment from the next month on is CalcPayment(balance after that
//   month, monthly rate of the next month, terms.months - month), in units, rounded half
//   away from zero to the cent (ToCents); at a rate of 0 the balance / the months left in
//   whole cents, exactly (ZeroRatePayment): LevelPaymentCents.
// - A rate change from payment n charges the new rate (as typed) from month n on, and at n
//   the payment is recomputed the same way over the months left of the original term,
//   CalcPayment(balance before month n, new monthly rate, terms.months - n + 1): the usual
//   adjustable-rate reset. A change to the rate already charged resets the payment too.
// - A rate change at payment n and a recast after a prepayment in month n - 1 give one new
//   payment, at the new rate. A prepayment in month n itself recasts from month n + 1.
// - Several rate changes at the same payment: the last one in the list wins.
// - A recomputed payment is at least 0.01 (a rate whose payment rounds to 0.00, or a
//   balance of a few cents over many months, still pays a cent a month) and at most
//   MaxAmountCents; whatever it is, the last month of the original term pays what is left,
//   so every plan is repaid within its term.
// - Any plan is valid input. An entry that does nothing is listed in `notes` with the
//   reason: it comes after the last payment, it falls only on the last payment (which pays
//   everything), its amount is 0.00 or less, its payment number is below 1, its date is not
//   a calendar date (or the payments have none), it ends before it starts, it repeats every
//   0 months or less (or its repetition is none of the enumeration), its rate is not finite or is
//   -100 % a month or less, a later change at the same payment replaces it, or it is beyond
//   MaxPrepayments / MaxRateChanges. Entries that cannot be used are not made at all; nothing is
//   guessed.
//
// Frequency and compounding: the plan is paid monthly, semi-monthly, biweekly, weekly or
// accelerated (PaymentFrequency), its rate compounded with the payments, semi-annually or
// annually (Compounding). The terms stay as booked, by the month: terms.months is the term
// and terms.payment the monthly payment at the rate compounded with the payments. Then:
// - the schedule has PaymentsInMonths(terms.months) payments at most, each charged the
//   periodic rate (InterestRule), dated by PaymentCalendar; "month" above reads "payment";
// - the regular payment is terms.payment when the plan is monthly with the payments'
//   compounding; accelerated with the payments' compounding, terms.payment / 2 or / 4 to
//   the cent (halves away from zero); else it is computed as a recast is (below);
// - a recomputed payment (a recast, a rate change, a computed start) is the level payment
//   of the balance at the periodic rate over the payments left of the term; accelerated,
//   the level monthly payment (at the monthly rate of the compounding rule) over the months
//   left of the term (payments left * 12 / p, a part month counting as one, at most
//   terms.months) divided by 2 or 4, to the cent, so that it stays accelerated;
// - events given by a payment number count payments of the frequency: a prepayment every
//   month is one with every payment, every year one every p payments, every N months one
//   every N payments; events given by a date fall on the payments of the calendar;
// - a rate is usable while the periodic rate is above -100 % (PeriodicRateAllowed).
// A monthly plan compounded with the payments is the schedule above, to the cent.
//
// No window code: the schedule window, the loan file and the tests build on it.
#pragma once

#include "frequency.h"
#include "schedule.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// When a plan event happens: a payment number (1-based) or a calendar date. A date means
// the first payment due on or after it (an end date: the last payment due on or before
// it); a date before the first payment means payment 1.
struct PlanWhen {
    int payment = 1;                                 // used when date is empty
    std::optional<std::chrono::year_month_day> date; // when set, it decides
};

enum class PrepaymentRepeat {
    Once,         // at the start only
    EveryMonth,   // at the start and every payment after it
    EveryYear,    // at the start and every 12th payment after it
    EveryNMonths, // at the start and every everyMonths-th payment after it
};

// A repetition in words: "once", "every month", "every year", "every 3 months" (every 1
// month is "every month"); "repeated in an unknown way" for a value outside the enum. The
// repetitions count payments: for a loan paid otherwise than monthly they say so, "every
// payment", "every 26 payments" (a year of them), "every 3 payments".
std::string RepeatText(PrepaymentRepeat repeat, int everyMonths,
                       PaymentFrequency frequency = PaymentFrequency::Monthly);

struct Prepayment {
    Cents amount = 0; // extra principal wanted each time (0 or less: none)
    PlanWhen start;
    PrepaymentRepeat repeat = PrepaymentRepeat::Once;
    int everyMonths = 1;         // the N of EveryNMonths (1 or more)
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

// Largest counts of plan entries the engine accepts (a file or a window never needs more);
// entries beyond them are not made, with a note.
constexpr std::size_t MaxPrepayments = 1000;
constexpr std::size_t MaxRateChanges = 1200;

struct LoanPlan {
    LoanTerms terms; // as booked: principal, rate, payment, months
    // Date of payment 1. Not ok() (the default): the rows have no dates, and events given
    // by a date are not made.
    std::chrono::year_month_day firstPayment{};
    std::vector<Prepayment> prepayments; // in any order
    PrepaymentEffect effect = PrepaymentEffect::ShortenTerm;
    std::vector<RateChange> rateChanges; // in any order
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    Compounding compounding = Compounding::WithPayments;
};

// The date of payment `number` (1-based): the first payment's day of month in the month
// number - 1 months later, or that month's last day where the day does not exist (always
// from the first payment's day: Jan 31, Feb 28 or 29, Mar 31). Any int is accepted (0 and
// below count back); not ok() (the default date) when firstPayment is not ok() or the date
// is beyond the years a year_month_day holds.
std::chrono::year_month_day PaymentDate(std::chrono::year_month_day firstPayment, int number);

// The first payment due on or after `date` (1 when the date is on or before the first
// payment); INT_MAX-safe: beyond MaxListedMonths + 1 it returns MaxListedMonths + 1.
// 0 when either date is not ok().
int PaymentOnOrAfter(std::chrono::year_month_day firstPayment, std::chrono::year_month_day date);

struct PlanSchedule {
    Schedule schedule;              // rows with their dates and rates; totals as BuildSchedule's
    std::vector<std::string> notes; // plain sentences: events that did nothing, and why
};

// The schedule of the plan. Monthly, compounded with the payments, with no prepayments and no rate
// changes it is BuildSchedule's schedule of the terms; a plan of one monthly extra from payment 1
// and one lump sum in one month (ShortenTerm) gives BuildSchedule(terms, extras) to the cent. The
// status is CheckTerms' of the terms, or TooLarge when a month's amounts grow beyond MaxAmountCents
// (no rows then, as BuildSchedule), or RateTooLow when the periodic rate is -100 % or less.
PlanSchedule BuildPlanSchedule(const LoanPlan& plan);

// Rows of calendar years (of payments of any frequency): consecutive payments dated in the same
// year add up, the period is the year (2028); totalInterest, balance, date and annualRate those of
// the year's last payment. Undated rows (date not ok()) make rows of period 0.
std::vector<ScheduleRow> CalendarYearRows(const std::vector<ScheduleRow>& monthRows);
