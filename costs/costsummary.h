// What a loan really costs and what the home costs a month, from the costs as numbers and
// the schedule of the amount borrowed: one call for the schedule window's summary.
//
// The window builds the schedule of the amount borrowed (AmountBorrowed: the loan plus
// the fees added to it) with the person's plan, and the same loan's schedule without
// prepayments (the original schedule, which decides when mortgage insurance ends by
// itself), then calls SummarizeCosts.
//
// No window code.
#pragma once

#include "costinputs.h"
#include "schedule.h"

#include <vector>

// The loan plus the fees added to it: the principal of the schedule. Saturates at
// MaxAmountCents + 1 (which BuildSchedule answers as too large) for inputs out of range.
Cents AmountBorrowed(Cents loan, const LoanCosts& costs);

// The terms of the schedule of the amount borrowed. Without fees added to the loan, the
// loan's own terms, unchanged. With them, the principal is AmountBorrowed and the payment
// the level payment that repays it at the same rate over the same months (CalcPayment,
// to the cent, halves away from zero); BuildSchedule answers inputs it cannot list.
LoanTerms BorrowedTerms(const LoanTerms& loan, const LoanCosts& costs);

// Mortgage insurance under the US Homeowners Protection Act, as far as amounts decide it.
struct MortgageInsurance {
    bool charged = false; // a rate above 0, a home price and complete schedules were given
    Cents premium = 0;    // with each payment while it lasts
    int mayCancel = 0;    // payment after which the borrower may ask to cancel; 0: at closing
    int endsByItself = 0; // payment after which it ends by itself; 0: at closing
    int paymentsWithPremium = 0; // payments 1 .. this one carry the premium
    Cents total = 0;             // premium * paymentsWithPremium
};

// What leaves the account in the first month.
struct MonthlyHousingCost {
    Cents principalAndInterest = 0; // the first payment, without extra principal
    Cents propertyTax = 0;          // a year's tax / 12, to the cent
    Cents insurance = 0;            // a year's home insurance / 12, to the cent
    Cents dues = 0;                 // association dues a month
    Cents mortgageInsurance = 0;    // the premium, when the first payment carries it
    Cents total = 0;                // the sum of the five
};

struct CostSummary {
    // The loan.
    Cents loan = 0;   // amount borrowed - financed fees
    Cents points = 0; // percent of the loan, to the cent
    Cents feesAtClosing = 0;
    Cents feesFinanced = 0;
    Cents amountBorrowed = 0; // the schedule's principal
    // Amount borrowed - points - fees at closing - financed fees: what the borrower really
    // receives (the amount financed of the US rule, the amount drawn of the EU one).
    Cents amountFinanced = 0;
    Cents totalOfPayments = 0; // every payment and extra of the schedule
    Cents financeCharge = 0;   // totalOfPayments - amountFinanced: interest, points and fees
    Cents paidAtClosing = 0;   // down payment + points + fees at closing
    double aprUs = 0;          // fractions; not-a-number where there is none
    double aprEu = 0;

    // The home.
    double loanToValue = 0; // amount borrowed / home price; not-a-number without either
    MortgageInsurance mortgageInsurance;
    MonthlyHousingCost monthly;

    // The checks of the inputs (CheckCostInputs; a bad field counts as none), then why
    // there is no APR or no mortgage insurance months, when that is so.
    std::vector<CostProblem> problems;
};

// The summary of a loan: `actual` is the schedule with the person's prepayments and rate
// changes, `original` the same loan without prepayments (for a loan without them, pass
// the same schedule twice, or use the overload). Both are of the amount borrowed.
//
// APRs from the actual payments (regular payment + extra, month by month, the last odd
// payment as it is). Mortgage insurance: the borrower may ask to cancel from the first
// payment after which the balance is at most 80 % of the home price, on the actual
// schedule or on the original one, whichever comes first (the Act's cancellation date);
// it ends by itself after the first payment at which the original schedule's balance is at
// most 78 % of the price (its termination date), or with the last payment when the loan
// is repaid sooner. The premium is the rate of the amount borrowed a year, / 12 to the
// cent, carried by every payment up to that one.
CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& actual,
                           const Schedule& original);
CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& schedule);
