// A lender's amortization schedule of a level-payment loan, in whole cents.
//
// Every amount is an integer number of cents. Each month's interest is the balance times
// the monthly rate, rounded to the cent with halves away from zero; the principal is the
// payment less that interest; extra payments go to the principal and never exceed what is
// left owing; the last payment pays the balance exactly. So the final balance is exactly
// 0.00 and the principal and extra columns sum exactly to the loan amount.
//
// No window code here: the program's schedule window, its CSV export and the tests all
// build on it.
#pragma once

#include "frequency.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Cents = std::int64_t; // money in whole cents

// Longest plain term that gets rows (100 years).
constexpr int MaxListedMonths = 1200;

// Largest amount (loan, payment, extra, balance, one month's interest) the schedule
// carries: 1,000,000,000,000.00. With at most MaxListedMonths rows (a plan paid weekly:
// 5,200), every sum of the schedule (total paid, total interest, a year's payments) stays
// below 1.1e18 cents and so fits in 64 bits, and every amount is exact as a double.
constexpr Cents MaxAmountCents = 100'000'000'000'000;

struct LoanTerms {         // a level-payment loan as a lender books it
    Cents principal = 0;   // loan amount
    double annualRate = 0; // fraction: 0.06 for 6 %; monthly rate = MonthlyRate(annualRate)
    Cents payment = 0;     // regular monthly payment (principal + interest), without extras
    int months = 0;        // number of payments of the plain schedule
};

struct Extras {
    Cents everyMonth = 0; // added to every payment
    Cents oneOff = 0;     // paid once ...
    int oneOffMonth = 0;  // ... in this month (1-based); outside 1..payments: never
};

struct ScheduleRow {
    int period = 0;          // month (1-based), or year (1-based) for yearly rows
    Cents payment = 0;       // regular payment made: principal + interest (last one: the rest)
    Cents principal = 0;     // payment - interest
    Cents interest = 0;      // balance * monthly rate, rounded to the cent, halves away from zero
    Cents extra = 0;         // extra principal paid (never more than what is left owing)
    Cents totalInterest = 0; // interest since month 1
    Cents balance = 0;       // owed after this period
    // Monthly rows of a dated plan: the payment's date; yearly rows: the date of the year's
    // last payment. Undated rows keep the default (not ok()).
    std::chrono::year_month_day date{};
    double annualRate = 0; // the annual rate (fraction) charged in this month

    bool operator==(const ScheduleRow&) const = default;
};

enum class ScheduleStatus {
    Ok,
    NotFinite,           // an input is infinite or not a number
    NoLoan,              // loan amount of 0.00 or less
    NoPayment,           // payment of 0.00 or less
    NoMonths,            // fewer than 1 month
    RateTooLow,          // monthly rate of -100 % or less
    NeverRepaid,         // (solving) the payment never repays the loan
    LoanRoundsToZero,    // (solving) the computed loan amount is below half a cent
    PaymentRoundsToZero, // (solving) the computed monthly payment is below half a cent
    TooLong,             // beyond MaxListedMonths months: a sentence, never a silent cut
    TooLarge,            // amounts beyond what whole cents in 64 bits can carry safely
};

struct Schedule {
    ScheduleStatus status = ScheduleStatus::Ok;
    LoanTerms terms;                                        // as given
    PaymentFrequency frequency = PaymentFrequency::Monthly; // of the rows (a plan's)
    std::vector<ScheduleRow> rows;                          // one per month; empty unless Ok
    Cents totalPaid = 0;                                    // sum of payment + extra
    Cents totalInterest = 0;
};

// The status of the terms before any month is computed: the first fault in the order of
// the enumeration (not finite, no loan, no payment, no months, rate, too long, too large),
// or Ok. A month can still make the amounts too large (BuildSchedule says so).
ScheduleStatus CheckTerms(const LoanTerms& terms);

// The monthly schedule of the loan with the extra payments. Negative extras count as none.
Schedule BuildSchedule(const LoanTerms& terms, const Extras& extras = {});

// 12 months a row (paymentsPerYear payments, for a plan paid other than monthly); a last
// part year gets its own row; payment/principal/interest/extra are the year's sums;
// totalInterest, balance, date and annualRate those of the year's last month.
std::vector<ScheduleRow> YearlyRows(const std::vector<ScheduleRow>& monthRows,
                                    int paymentsPerYear = 12);

// One plain English sentence for the user.
std::string ScheduleStatusText(ScheduleStatus status);

// Nearest cent, halves away from zero (caller checks range). The amount counts as the
// shortest decimal that reads back as the same double, so 0.285 gives 29 cents as typed.
// Not-a-number gives 0; amounts beyond 64 bits of cents saturate.
Cents ToCents(double amount);

// principal / months to the cent, halves away from zero, exactly in integers: the level
// payment at a rate of 0 (1200.10 over 20 months is 60.005, so 60.01, where the double
// quotient 60.004999... would round to 60.00). 0 for months below 1 or a principal of 0 or
// less.
Cents ZeroRatePayment(Cents principal, int months);

// The level monthly payment that repays `principal` cents over `months` at the annual rate,
// to the cent, halves away from zero: ZeroRatePayment where the monthly rate is 0, else
// CalcPayment in units rounded by ToCents (not-a-number gives 0, beyond 64 bits of cents
// saturates). Callers check the range.
Cents LevelPaymentCents(Cents principal, double annualRate, int months);

// The same at any periodic rate over `payments` periods (LevelPaymentCents is it at
// MonthlyRate(annualRate)).
Cents PeriodicLevelPaymentCents(Cents principal, double periodicRate, int payments);

// "1234.56", "-0.05", "0.00": period, no grouping.
std::string CentsText(Cents amount);

// A percent as a fraction, divided in decimal: 5.85 % is the double nearest 0.0585, as
// typed, where 5.85 / 100 in doubles is 0.058499999999999996. Zero, infinities and
// not-a-number are divided by 100 as doubles.
double PercentToFraction(double percent);

// Solving the calculator's case into bookable terms (GUI-free; the window calls it).
enum class LoanCase { Payment, Principal, Periods, Rate };

struct LoanInputs {
    double payment = 0;
    double loanAmount = 0;
    double annualRatePercent = 0;
    int months = 0;
};

struct SolvedLoan {
    ScheduleStatus status = ScheduleStatus::Ok;
    LoanTerms terms;
};

// Payment: principal = loan amount, payment = CalcPayment rounded to the cent (at a rate
//   of 0: ZeroRatePayment of the principal in cents), months as typed; PaymentRoundsToZero
//   when that payment is below half a cent.
// Principal: payment as typed, principal = CalcPrincipal rounded to the cent, months as
//   typed; LoanRoundsToZero when that loan is below half a cent.
// Periods: months = WholeMonths of the estimate of CalcPeriods (rounded up to whole
//   months, a rounding residue of a whole number being that number), payment =
//   CalcPayment(loan, r, those months) rounded to the cent (the adjusted payment; at a
//   rate of 0 ZeroRatePayment);
//   NeverRepaid when the estimate is not finite or negative, TooLong when the months are
//   beyond the listed months, PaymentRoundsToZero when the adjusted payment is below half
//   a cent.
// Rate: payment, loan amount and months as typed, the annual rate = 12 * CalcRate; the
//   rate field is not read.
// Anything without a schedule gives its status (not finite, <= 0 amounts, < 1 month,
// rate, too long, too large); terms then hold what was solved before the check failed.
SolvedLoan SolveLoan(LoanCase loanCase, const LoanInputs& inputs);
