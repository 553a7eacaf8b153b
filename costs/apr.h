// The annual percentage rate of a loan from the payments it really makes, in cents, two
// ways:
//  - US: Regulation Z (12 CFR 1026), appendix J, actuarial method, the payment period as
//    the unit period (a month for monthly payments; see below): the rate i of a period at
//    which the amount financed equals the present value of the payments; the APR is p i.
//  - EU: the annual percentage rate of charge of the consumer credit directive 2008/48/EC
//    and the mortgage credit directive 2014/17/EU, annex I: the X at which the amount drawn
//    equals the payments discounted by (1 + X)^-t, t in years, a month being 1/12 of a year.
// With the same amount and payments the two share one root: (1 + X) = (1 + i)^12.
//
// Payment k (1-based) falls k months after the loan is paid out: the first payment one
// month after closing, as the program's schedules have it (no odd first period).
//
// Stating: both to 3 decimals of a percent, a 5 or more in the next place rounding the
// last one up (away from zero), as annex I (d) of the directives asks; the directives ask
// for at least one decimal, the US rule for none in particular, and 3 shows 6.168 % for 6 %
// compounded. Regulation Z 1026.22(a)(2): "As a general rule, the annual percentage rate
// shall be considered accurate if it is not more than 1/8 of 1 percentage point above or
// below the annual percentage rate determined in accordance with paragraph (a)(1) of this
// section" (1/4 of a point in an irregular transaction, (a)(3)). That tolerance is what a
// lender may disclose; this program states the rate it computes.
//
// No window code: the schedule window calls it, the tests check it.
#pragma once

#include "schedule.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// What each month of a schedule pays: element k - 1 is month k's payment + extra. Empty
// when the schedule has no rows (its status is not Ok).
std::vector<Cents> PaymentStream(const Schedule& schedule);

// The monthly rate i (a fraction) at which
//     amount = sum over k = 1..n of payments[k - 1] * (1 + i)^-k.
// Months that pay 0 count as months. The present value of payments that are all 0 or
// more, some above 0, falls from +infinity to 0 as i runs from -1 to +infinity, so such a
// stream has exactly one root for an amount above 0. Not-a-number where none exists: an
// amount of 0 or less, a payment below 0, or no payment above 0. Within 1e-12 of the
// rate relatively, plus 1e-16 (200,000 random streams of up to 1200 months, checked
// against their present value in long double), in a bounded number of steps.
double StreamMonthlyRate(Cents amount, std::span<const Cents> payments);

// Payments made other than monthly: the payment period is the unit period, payment k falls
// k periods after closing, and p periods make a year (24 semi-monthly, 26 biweekly, 52
// weekly). Appendix J (b)(4) takes the most common period between advances and payments
// as the unit period, (b)(5)(iv) counts 24 semi-months, 26 biweekly or 52 weekly unit
// periods a year; annex I of 2014/17/EU counts a year as "365 days ..., 52 weeks or 12
// equal months", t_k = k / p years. StreamMonthlyRate is then the rate of one period.

// US APR as a fraction: p * StreamMonthlyRate(amountFinanced, payments) (p = 12 monthly);
// not-a-number where there is none.
double AprUs(Cents amountFinanced, std::span<const Cents> payments, int periodsPerYear = 12);

// EU annual percentage rate of charge as a fraction: the X of
//     amountDrawn = sum over k of payments[k - 1] * (1 + X)^-(k / p),
// which is (1 + StreamMonthlyRate)^p - 1; not-a-number where there is none.
double AprEu(Cents amountDrawn, std::span<const Cents> payments, int periodsPerYear = 12);

// Both rates of one amount and stream from one root: the same numbers as AprUs and AprEu.
struct AprPair {
    double us = 0;
    double eu = 0;
};
AprPair Aprs(Cents amount, std::span<const Cents> payments, int periodsPerYear = 12);

// Decimals both rates are stated with.
constexpr int AprDecimals = 3;

// A rate (fraction) as percent with `decimals` decimals (0 to 9), period as the decimal
// point, no percent sign: 0.061677811864 gives "6.168". A 5 or more in the first dropped
// place of the exact value rounds up (away from zero); "-0.000" is written "0.000".
// Nothing for not-a-number, an infinity, or a percent beyond the largest double.
std::optional<std::string> AprText(double apr, int decimals = AprDecimals);
