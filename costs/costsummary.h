// What a loan really costs and what the home costs a month, from the costs as numbers and
// the schedules of the amount borrowed: one call for the schedule window's summary.
//
// The window builds the schedule of the amount borrowed (AmountBorrowed: the loan plus
// the fees added to it) with the person's plan (the actual schedule), and the same loan's
// schedule without prepayments, its rate changes kept (the contract), then calls
// SummarizeCosts.
//
// Three rates come out of it, each the root of a stream of monthly payments (apr.h):
//  - the APR (US) follows Regulation Z (12 CFR 1026): the amount financed (1026.18(b)) is
//    the amount borrowed less the points and the lender's fees, paid at closing or added
//    to the loan (prepaid finance charges, 1026.4(b)(3)); the payments are those of the
//    contract, "the terms of the legal obligation between the parties" (1026.17(c)(1)),
//    prepayments never counted, with the mortgage insurance premiums for as long as the
//    creditor requires them (1026.4(b)(5)): to the Act's termination date or the midpoint
//    of the amortization, whichever comes first (mortgageinsurance.h). Appendix J,
//    actuarial method, a month as the unit period (the payment period when paid other
//    than monthly, (b)(4)). The other closing costs are not
//    finance charges (1026.4(c)(7)) and stay out. Section 1026.22(a)(2) counts a lender's
//    disclosed APR as accurate within 1/8 of a percentage point of it (1/4 in an
//    irregular transaction, (a)(3)).
//  - the effective rate (EU) follows directive 2014/17/EU on the same amount and payments:
//    the total cost of credit of article 4(13) (interest, points, the lender's fees and
//    the compulsory insurance; notarial costs left out), annex I's equation with each
//    payment's time in years (k / 12; k / p paid p times a year), on the assumption of article
//    17(3) that the agreement runs for the period agreed.
//  - the rate with the plan is the person's own: the same equation over what they really
//    receive (the amount borrowed less every closing cost: points, the lender's fees and
//    the other closing costs) and really pay (the actual schedule with its prepayments,
//    and the premiums until the earliest payment after which they may ask to cancel,
//    12 U.S.C. 4902(a)). Stated as 12 i, as the APR, and (1 + i)^12 - 1, as the EU rate
//    (p i and (1 + i)^p - 1 paid p times a year).
// Paid other than monthly, the premium of the mortgage insurance is the year's / p with
// each payment, and the monthly housing cost counts the payment and the premium as what
// they take in an average month (AverageMonthly), and the plan's extra as a year of its
// extras / 12.
//
// No window code.
#pragma once

#include "costinputs.h"
#include "mortgageinsurance.h"
#include "schedule.h"

#include <vector>

// The loan plus the fees added to it: the principal of the schedule. Saturates at
// MaxAmountCents + 1 (which BuildSchedule answers as too large) for inputs out of range.
Cents AmountBorrowed(Cents loan, const LoanCosts& costs);

// The terms of the schedule of the amount borrowed. Without fees added to the loan, the
// loan's own terms, unchanged. With them, the principal is AmountBorrowed and the payment
// the level payment that repays it at the same rate over the same months
// (LevelPaymentCents: to the cent, halves away from zero, exact at a rate of 0);
// BuildSchedule answers inputs it cannot list.
LoanTerms BorrowedTerms(const LoanTerms& loan, const LoanCosts& costs);

// What leaves the account in the first month: what the contract requires, and with the
// plan's extra principal.
struct MonthlyHousingCost {
    Cents principalAndInterest = 0; // the contract's first payment, without extra principal
    Cents propertyTax = 0;          // a year's tax / 12, to the cent
    Cents insurance = 0;            // a year's home insurance / 12, to the cent
    Cents dues = 0;                 // association dues a month
    Cents mortgageInsurance = 0;    // the premium, when the first payment carries it
    Cents total = 0;                // the sum of the five: the required total
    // The first payment of the actual schedule that carries extra principal (0: the plan
    // pays none), that extra, and total + extra: the month's total with the plan. Paid p
    // times a year, the extra is, like the rest, what it takes in an average month: the
    // extras of the p payments from that one (a year of them) / 12, to the cent, halves
    // away from zero (100.00 every 14 days: 216.67; 500.00 once a year: 41.67).
    int extraPayment = 0;
    Cents extra = 0;
    Cents totalWithExtra = 0;
};

struct CostSummary {
    // The loan.
    Cents loan = 0;   // amount borrowed - financed fees
    Cents points = 0; // percent of the loan, to the cent
    Cents feesAtClosing = 0;
    Cents feesFinanced = 0;
    Cents amountBorrowed = 0;    // the schedule's principal
    Cents otherClosingCosts = 0; // not finance charges: paid at closing, not in the APR
    // Amount borrowed - points - fees at closing - financed fees: the amount financed of
    // the US rule (1026.18(b)), the total amount of credit of the EU one.
    Cents amountFinanced = 0;
    // Every payment of the contract and the premiums in the APR (1026.18(h)).
    Cents totalOfPayments = 0;
    // totalOfPayments - amountFinanced (1026.4): interest, points, the lender's fees and
    // the mortgage insurance premiums.
    Cents financeCharge = 0;
    // Down payment + points + fees at closing + other closing costs.
    Cents paidAtClosing = 0;
    double aprUs = 0; // fractions; not-a-number where there is none
    double aprEu = 0;

    // The person's own: amountFinanced - otherClosingCosts, what the actual schedule pays
    // (payments, extras and the premiums until the cancellation date), and its rates.
    Cents receivedWithPlan = 0;
    Cents paidWithPlan = 0;
    double rateWithPlan = 0;          // 12 i; not-a-number where there is none
    double effectiveRateWithPlan = 0; // (1 + i)^12 - 1

    // The home.
    double loanToValue = 0; // amount borrowed / home price; not-a-number without either
    MortgageInsurance mortgageInsurance;
    MonthlyHousingCost monthly;

    // The checks of the inputs (CheckCostInputs; a bad field counts as none), then why
    // there is no APR or no mortgage insurance months, when that is so.
    std::vector<CostProblem> problems;
};

// The summary of a loan: `actual` is the schedule with the person's prepayments and rate
// changes, `contract` the same loan without prepayments (rate changes kept). For a loan
// without prepayments pass the same schedule twice, or use the overload. Both are of the
// amount borrowed. The mortgage insurance premium is the rate of the amount borrowed a
// year, / 12 to the cent; its months are those of InsuranceMonths.
CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& actual,
                           const Schedule& contract);
CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& schedule);
