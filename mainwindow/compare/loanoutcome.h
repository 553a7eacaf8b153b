// What one loan comes to, for the comparison of loans: its payment, term, payoff date,
// totals, what its extras save, what its payment frequency saves against the same loan paid
// monthly, its APR and monthly housing cost, and its balance on each payment's date: the
// comparison's digest of the loan's workup (workup.h), the one the schedule window shows.
//
// No window code: the comparison window shows it, the tests check it without a display.
#pragma once

#include "loandocument.h"
#include "schedule.h"

struct LoanWorkup;

#include <chrono>
#include <string>
#include <vector>

struct LoanOutcome {
    // Ok, or why the loan has no schedule (the main window's fields do not make one).
    ScheduleStatus status = ScheduleStatus::Ok;
    std::string problem; // that reason in one sentence; empty when Ok

    // The rest holds only when status is Ok.
    Cents amountBorrowed = 0; // the schedule's principal
    double annualRate = 0;    // of the first month (fraction)
    // The first regular payment (principal + interest) as it is paid, once a payment period.
    Cents regularPayment = 0;
    // What it takes from the account in an average month: the payment itself when monthly,
    // payment * p / 12 otherwise (AverageMonthly).
    Cents payment = 0;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    // Each later rate of the schedule: the rate and the first payment (number and date; the
    // date not ok() for undated rows) that it is charged on, in payment order, and the
    // regular payment from then on (that payment's, unless it is the last, which pays what
    // is left: then the one before it).
    struct RateFrom {
        double annualRate = 0;
        int payment = 0;
        std::chrono::year_month_day date{};
        Cents regularPayment = 0;
    };
    std::vector<RateFrom> laterRates;
    // The extra principal the plan pays with every payment from payment 1 on (prepayments
    // repeated every payment that start at payment 1), as payment 1 carries it, in an
    // average month like the payment; 0 without such a plan.
    Cents monthlyExtra = 0;
    Cents extraEachPayment = 0; // the same extra as payment 1 carries it, not averaged
    int months = 0;             // number of payments made
    std::chrono::year_month_day firstPayment{}; // date of payment 1
    std::chrono::year_month_day payoff{};       // date of the last payment
    Cents totalPaid = 0;                        // every payment and extra
    Cents totalInterest = 0;
    Cents interestSaved = 0; // the same loan without prepayments, less totalInterest
    // A loan not paid monthly against the same loan paid monthly (its payment the monthly
    // payment at the same compounding, its rate changes on the same dates, without
    // prepayments), both without the prepayments: the interest the frequency saves and the
    // months sooner it is paid off (MonthsOfPayments of each), and the monthly loan's last
    // payment. Not shown for a monthly loan, or when the monthly loan has no schedule.
    struct AgainstMonthly {
        bool shown = false;
        Cents interestSaved = 0; // negative: the frequency costs more
        long monthsSooner = 0;   // negative: paid off later
        std::chrono::year_month_day monthlyPayoff{};
        Cents monthlyInterest = 0; // total interest paid monthly
    };
    AgainstMonthly againstMonthly;
    double aprUs = 0;      // fraction; not-a-number where there is none
    Cents monthlyCost = 0; // the first month's housing cost: payment, tax, insurance, ...
    // Owed at closing (the amount borrowed), then after each payment; the last is 0.
    std::vector<Cents> balance;
    // The date of each balance: closing, a payment period before payment 1 (the payment
    // calendar's payment 0), then each payment's date. Empty when the rows have no dates.
    std::vector<std::chrono::year_month_day> balanceDates;
    // Sentences on what the plan or the costs left out or could not do, in the schedule
    // window's words.
    std::vector<std::string> notes;
};

// What a workup comes to.
LoanOutcome OutcomeOf(const LoanWorkup& workup);

// The outcome of the loan the document describes. The first payment is the document's,
// or defaultFirstPayment when it has none (as the schedule window proposes one).
LoanOutcome EvaluateLoan(const LoanDocument& document,
                         std::chrono::year_month_day defaultFirstPayment);
