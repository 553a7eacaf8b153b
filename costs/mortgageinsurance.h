// Private mortgage insurance under the US Homeowners Protection Act of 1998 (12 U.S.C.
// 4901-4910), as far as the amounts and the schedules decide it: when the borrower may ask
// to cancel it, when it ends by itself, and which payments carry its premium.
//
// Two schedules of the amount borrowed take part:
//  - the contract: the loan's scheduled payments with the plan's rate changes (the
//    amortization schedule in effect, 4901(2)(B), 4901(18)(B)) and without prepayments;
//  - the actual schedule: the same with the person's prepayments.
// Payment k falls k months after closing. "After payment k" means the premium is carried
// by payments 1 .. k; 0 means at closing (no payment carries it).
//
// - Cancellation on request, 4902(a) with 4901(2): after the first payment at which the
//   balance is at most 80 % of the original value (the home price), on the actual schedule
//   ("based solely on actual payments") or on the contract, whichever comes first.
// - Automatic termination, 4902(b) with 4901(18): after the first payment at which the
//   contract's balance is at most 78 % of the original value ("irrespective of the
//   outstanding balance").
// - Final termination, 4902(c) with 4901(7): "the first day of the month immediately
//   following the date that is the midpoint of the amortization period". The amortization
//   period of n payments has its midpoint n/2 months after closing; no payment due after
//   it carries the premium: payments 1 .. floor(n/2) (180 of 360). For an odd n the payment
//   half a month after the midpoint counts as after it.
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
    int midpoint = 0;        // the last payment at or before the midpoint: floor(n / 2)
    InsuranceEnd endedBy = InsuranceEnd::NotCharged; // what ends paymentsWithPremium
    // Payments 1 .. this one carry the premium when the borrower asks to cancel as soon as
    // the Act allows: the earlier of mayCancel and paymentsWithPremium.
    int paymentsUntilCancel = 0;
    Cents totalUntilCancel = 0; // premium * paymentsUntilCancel
};

// The insurance of a loan on a home of `homePrice` (above 0) with `premium` a month (0 or
// more): `contract` and `actual` are complete schedules (rows ending at a balance of 0) of
// the same amount borrowed, as described above.
MortgageInsurance InsuranceMonths(Cents premium, Cents homePrice, const Schedule& contract,
                                  const Schedule& actual);
