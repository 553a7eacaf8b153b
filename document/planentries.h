// The loan plan of a document, read from the texts a person typed (a LoanDocument's
// schedule part): the quick extras, the prepayments, the rate changes and what a
// prepayment does.
//
// No window code: the workup (workup.h) and the tests read a document through it.
#pragma once

#include "loandocument.h"
#include "loanplan.h"

#include <chrono>
#include <string>
#include <vector>

struct PlanReading {
    LoanPlan plan;
    // One plain sentence per field or entry that cannot be read (it is left out of the
    // plan), in the order of the fields: the first payment, the quick extras, the
    // prepayments, the rate changes.
    std::vector<std::string> problems;
};

// The plan of the loan `terms` from the document's schedule part:
//  - the first payment: doc.firstPayment, or `defaultFirstPayment` when it is empty (or
//    not a calendar date, with a sentence);
//  - the quick extras, read as the schedule window has always read them: a blank field is
//    0, a text that does not start with a number, a negative or an infinite amount counts
//    as 0 with a sentence; an amount counts to the cent and at most the loan amount (an
//    extra never pays more than the balance). "Extra each month" above 0 is an EveryMonth
//    prepayment from payment 1; the one-off extra above 0 is paid Once in "in month" (its
//    leading integer), and without a month of 1 or more counts as 0 with a sentence. So a
//    plan of the quick extras alone gives BuildSchedule(terms, {monthly, oneOff, month});
//  - then doc.prepayments in their order: each amount read by the same rule, except that
//    a blank one is no amount either ("Prepayment 2: the amount is not an amount of 0 or
//    more: left out."); moments, repetition and end as entered (the schedule notes any it
//    cannot use);
//  - doc.rateChanges: each rate in percent (the leading number of its text, finite),
//    converted to a fraction as the main window converts its rate (PercentToFraction);
//    "Rate change 1: the rate is not a number: left out." otherwise;
//  - doc.effect, doc.frequency and doc.compounding.
PlanReading PlanFromDocument(const LoanDocument& doc, const LoanTerms& terms,
                             std::chrono::year_month_day defaultFirstPayment);
