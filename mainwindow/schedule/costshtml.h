// The schedule window's texts about what the loan really costs, built without any window:
// the lines of the Costs page, when a payment falls, the sentence on fees added to the
// loan, the help on the three rates and the printed section. Amounts are written with a
// period as the decimal point and no thousands separators, whatever the process's locale.
#pragma once

#include "costsummary.h"
#include "schedule.h"

#include <string>
#include <vector>

struct CostEntries; // loandocument.h: the texts as typed

struct CostLine {
    std::string label;
    std::string value;
    bool apr = false; // one of the three rates, which AprHelpText explains
};

struct CostSection {
    std::string title;
    std::vector<CostLine> lines;
};

// Whether any of the costs' fields holds more than white space.
bool AnyCostEntered(const CostEntries& entries);

// When a payment falls, counted from closing: "payment 97 (8 years 1 month)", and its
// date when the schedule's row has one: "payment 97 (8 years 1 month), 2034-03-01".
// Paid other than monthly, the whole months from the start of the loan (one payment period
// before the first payment) to the payment's date: "payment 208 (7 years 11 months),
// 04/30/2036" every 14 days from May 24, 2028; undated, the months the payments span.
// Payment 0 is "closing". Every text that names a payment's time comes from here.
std::string PaymentMonthText(const Schedule& schedule, int payment);

// The summary in three sections, always the same lines in the same order, a figure that
// does not exist reading "none":
//  - The loan: Amount borrowed, Amount financed, Finance charge, Cash at closing,
//    APR (US, Regulation Z), Effective rate (EU), Your rate with this plan, Loan-to-value;
//  - Each month (paid other than monthly: In an average month): Principal and interest,
//    Property tax, Home insurance, Association dues, Mortgage insurance, Total required,
//    Total with extra (the first month the plan pays extra principal: the required total
//    and that extra, in an average month when not paid monthly; "none" without any);
//  - Mortgage insurance: Cancel on request, Ends (what ends it: 78 % of the original value
//    on the original schedule, the midpoint of the amortization period or the payoff, and
//    the last payment that carries it), Paid in all.
// `actual` is the schedule the summary was made from (for the payments' months).
std::vector<CostSection> CostSections(const CostSummary& summary, const Schedule& actual);

// The costs' key figures for the schedule's summary, as CostSections writes them, in this
// order: APR (US, Regulation Z), Effective rate (EU), Housing cost each month (the Total
// required), Mortgage insurance ends (its Ends).
std::vector<CostLine> CostKeyLines(const CostSummary& summary, const Schedule& actual);

// What fees added to the loan do to the schedule: "The loan amount includes 3000.00 of
// fees added to the loan; the payment repays it all at the same rate over the same
// months." Empty without such fees.
std::string BorrowedText(const CostSummary& summary);

// The summary's problems, one sentence a line (lines end in "\n"); empty without any.
std::string CostProblemsText(const CostSummary& summary);

// How the three rates are defined, with the tolerance the US rule allows a lender.
std::string AprHelpText();

// The printed section: a heading, the sentence on fees added to the loan, the three
// sections as tables, then the problems.
std::string CostsHtml(const CostSummary& summary, const Schedule& actual);
