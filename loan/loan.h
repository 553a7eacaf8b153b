// Level-payment (annuity) loan formulas and the money text of the report.
//
// Rates are fractions (6 % is 0.06); the monthly rate is the annual fraction / 12.
// Month counts are signed 32-bit integers, amounts are doubles.
#pragma once

#include <wx/string.h>

#include <string>

// Annual rate fraction -> monthly rate fraction.
double MonthlyRate(double annualRate);

// Monthly payment that repays principal P in n months at monthly rate r.
// At r == 0 this is P / n.
double CalcPayment(double principal, double monthlyRate, int months);

// Principal that a monthly payment A repays in n months at monthly rate r.
// At r == 0 this is A * n.
double CalcPrincipal(double payment, double monthlyRate, int months);

// Months (with fraction) that payment A needs to repay principal P at monthly rate r.
// At r == 0 this is P / A. Infinite or not-a-number when A never repays P.
double CalcPeriods(double payment, double principal, double monthlyRate);

// An upper bound on how far estimate = CalcPeriods(A, P, r) may lie from the exact term of
// the decimal inputs that A, P and the annual rate were typed as, r being that rate in
// percent / 100 / 12 (or as a fraction / 12): the rounding of the typed decimals to doubles
// and of every operation, magnified by the condition of the formula. 0 for an estimate that
// is not finite or not positive.
double PeriodsRoundingError(double payment, double principal, double monthlyRate, double estimate);

// The whole number of monthly payments that a Periods estimate stands for: the estimate
// rounded up (any true fraction of a month is one more payment), except that an estimate
// within its rounding error (PeriodsRoundingError) of a whole number is that number, and at
// least 1 (a loan takes a payment). An estimate that is not finite or is negative comes back
// as it is. The result may exceed the int range: callers check before converting.
double WholeMonths(double estimate, double payment, double principal, double monthlyRate);

// Monthly rate r at which payment A repays principal P in n months: the root of
// A (1 - (1 + r)^-n) / r = P, whose limit at r = 0 is A n = P. Exactly 0 when A * n == P;
// negative (above -1) when A n < P. Solvable input is A > 0, P > 0 and n >= 1, all finite;
// anything else gives not-a-number. A rate beyond the largest double gives +infinity.
// Accurate to a few units in the last place, in a bounded number of steps.
double CalcRate(double payment, double principal, int months);

// The same, and the number of evaluations of the equation that the solution took
// (0 when none was needed) in *iterations.
double CalcRate(double payment, double principal, int months, int* iterations);

// Amount rounded to whole cents, halves away from zero.
double RoundCents(double amount);

// A number with two decimals, as printf's "%.2f" writes it in the C locale: a period
// whatever the process locale, no grouping, "-0.00" for a negative value that rounds to
// zero. Infinity and not-a-number print as NonFiniteMoneyText.
wxString TwoDecimalText(double value);

// A number with the given count of decimals (0 to 20), locale-free as TwoDecimalText.
wxString DecimalText(double value, int decimals);

// DecimalText's characters appended to `out` (ASCII), without a wxString.
void AppendDecimalText(std::string& out, double value, int decimals);

// Amount as the report prints it (TwoDecimalText). The caller owns the returned text.
wxString MoneyText(double amount);

// The word printed for an amount that is not a finite number.
extern const char* const NonFiniteMoneyText;
