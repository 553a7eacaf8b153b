// Private mortgage insurance under the US Homeowners Protection Act of 1998 (12 U.S.C.
// 4901-4910), as far as the amounts and the schedules decide it: when the borrower may ask
// to cancel it, when it ends by itself, and which payments carry its premium.
//
// Two schedules of the amount borrowed take part:
//  - the contract: the loan's scheduled payments with the plan's rate changes (the
//    amortization schedule in effect, 4901(2)(B), 4901(18)(B)) and without prepayments;
//  - the actual schedule: the same with the person's prepayments.
// Payment k is the contract's k-th payment, on its date (the schedule's PaymentCalendar:
// monthly, semi-monthly, every 14 or 7 days). "After payment k" means the premium is
// carried by payments 1 .. k; 0 means at closing (no payment carries it).
//
// - Cancellation on request, 4902(a) with 4901(2): after the first payment at which the
//   balance is at most 80 % of the original value (the home price), on the actual schedule
//   ("based solely on actual payments") or on the contract, whichever comes first; the
//   date is that payment's date on the contract's calendar.
// - Automatic termination, 4902(b) with 4901(18): after the first payment at which the
//   contract's balance is at most 78 % of the original value ("irrespective of the
//   outstanding balance"), on that payment's date.
// - Final termination, 4902(c) with 4901(7): the premium is not required "beyond the first
//   day of the month immediately following the date that is the midpoint of the
//   amortization period", the period beginning "upon the first day of the amortization
//   period" and ending with the last scheduled payment. Decided by the payments' dates: the
//   period is the contract's n payment periods, the first starting one period before the
//   first payment (the calendar's payment 0: a month, half a month, 14 or 7 days earlier);
//   halfway through them is the date of payment n / 2 for an even n, for an odd n the day
//   halfway from payment (n - 1) / 2 to the next (an odd number of days between them: the
//   earlier day, on which the half day falls); the payments due before the first day of
//   the month after it carry the premium. Monthly, 360 payments: 1 .. 180 whatever the
//   day; 361 payments from January 20: 1 .. 181 (halfway from December 20, 2041 to January
//   20, 2042 is January 4, so it ends on February 1, after the January 20 payment), from
//   the 1st: 1 .. 180; biweekly, 780 payments: payment 390 and the payments later in its
//   month. Rows without dates count n / 2 payments, rounded down, as a monthly loan
//   paid on the 1st does.
// - The loan repaid: the last payment of the actual schedule is the last that carries it.
//
// No window code.
#pragma once

#include "schedule.h"

// What ends the insurance the creditor requires: the earliest of the three; on a tie the
// first listed of TerminationDate, Midpoint, Payoff.
enum class InsuranceEnd {
    NotCharged,      // no insurance: no rate, no home price, or no complete schedules
    TerminationDate, // 78 % of the original value on the contract (12 U.S.C. 4902(b))
    Midpoint,        // final termination at the midpoint of the amortization (4902(c))
    Payoff,          // the loan is repaid first
};

struct MortgageInsurance {
    bool charged = false; // a rate above 0, a home price and complete schedules were given
    Cents premium = 0;    // with each payment while it lasts
    int mayCancel = 0;    // payment after which the borrower may ask to cancel; 0: at closing
    // Payment after which it ends by itself: the earlier of terminationDate and midpoint.
    int endsByItself = 0;
    int paymentsWithPremium = 0; // payments 1 .. this one carry the premium
    Cents total = 0;             // premium * paymentsWithPremium

    int terminationDate = 0; // payment after which the contract's balance is first at most 78 %
    // The payments due before finalTermination (undated rows: floor(n / 2)).
    int midpoint = 0;
    // The first day of the month after the midpoint of the amortization (4902(c)); not ok()
    // for undated rows.
    std::chrono::year_month_day finalTermination{};
    InsuranceEnd endedBy = InsuranceEnd::NotCharged; // what ends paymentsWithPremium
    // Payments 1 .. this one carry the premium when the borrower asks to cancel as soon as
    // the Act allows: the earlier of mayCancel and paymentsWithPremium.
    int paymentsUntilCancel = 0;
    Cents totalUntilCancel = 0; // premium * paymentsUntilCancel
};

// The insurance of a loan on a home of `homePrice` (above 0) with `premium` with each
// payment (0 or more): `contract` and `actual` are complete schedules (rows ending at a
// balance of 0) of the same amount borrowed, as described above.
MortgageInsurance InsuranceMonths(Cents premium, Cents homePrice, const Schedule& contract,
                                  const Schedule& actual);
