// The one working-up of a loan document: the main window's case solved from its fields,
// the plan of the schedule window (first payment, extras, prepayments, rate changes), the
// schedule of the amount borrowed with and without the prepayments, what the loan really
// costs, and plain sentences on what the plan or the costs could not do. Every window, the
// printed schedule, the CSV and the comparison show a LoanWorkup; none works a loan out
// itself.
//
// No window code.
#pragma once

#include "costsummary.h"
#include "loandocument.h"
#include "loanplan.h"
#include "schedule.h"

#include <chrono>
#include <string>
#include <vector>

struct LoanWorkup {
    // The main window's case solved (SolveDocument): Ok, or why the loan has no schedule.
    // The rest holds only when it is Ok.
    SolvedLoan solved;
    // The plan of the amount borrowed: the loan plus the fees added to it, unless that loan
    // has no schedule (the fees then count as none, and costs.problems says why).
    LoanPlan plan;
    Schedule schedule; // the plan's schedule (the one without prepayments if it has none)
    Schedule plain;    // the same loan without the prepayments, its rate changes kept
    // Paid otherwise than monthly: the same loan paid monthly (MonthlyTwin of the plan), to
    // say what its own payments save against monthly ones. No rows for a monthly loan.
    Schedule monthly;
    // The costs engine's summary; its problems start with the costs' texts that cannot be
    // read and the fees left out.
    CostSummary costs;
    // What the plan could not do, in order: a first payment outside the document's years,
    // the entries that cannot be read, then what the schedule left out.
    std::vector<std::string> notes;

    bool Ok() const { return solved.status == ScheduleStatus::Ok; }
};

// The fields the document's case reads (loanCase 0 Payment, 1 Principal, 3 Rate, any other
// Periods), each read as the main window reads it (typedtext.h); the others stay 0.
struct CaseReading {
    LoanCase loanCase = LoanCase::Payment;
    LoanInputs inputs;
};
CaseReading ReadCase(const LoanDocument& document);

// The loan of the document's case: SolveLoan of ReadCase.
SolvedLoan SolveDocument(const LoanDocument& document);

// The first day of the month after `today`'s month: the first payment of a document that
// names none.
std::chrono::year_month_day FirstOfNextMonth(std::chrono::year_month_day today);

// The whole workup of the document on the day `today`.
LoanWorkup WorkUp(const LoanDocument& document, std::chrono::year_month_day today);

// The workup of a loan solved already (the terms of SolveDocument(document)), with the
// first payment a document without one (or with one outside the document's years) gets.
LoanWorkup WorkUpSolved(const LoanDocument& document, const LoanTerms& solved,
                        std::chrono::year_month_day defaultFirstPayment);

// The plan's loan paid monthly: its terms, compounding and first payment, its rate changes
// (one from payment n of the plan from the date of that payment, or undated from the month
// in which payment n falls, MonthsOfPayments(n - 1) + 1) and no prepayments; the schedule of
// that. A monthly plan's twin is its plain schedule.
Schedule MonthlyTwin(const LoanPlan& plan);

// Why fees added to the loan count as none: the schedule of the amount borrowed has
// this status (not Ok) where the loan's own has rows.
std::string FeesLeftOutText(ScheduleStatus status);
