// The HTML result report: a series of sections, each a heading and a table, one line
// per appended element, every line ending in "\n".
#pragma once

#include "reportswitches.h"

#include <wx/string.h>

// The last report written by one of the case writers.
extern wxString ReportHtml;
// The annual amortization table while it is being collected.
extern wxString AnnualHtml;

// Longest schedule the amortization tables list, in months; a longer one is
// replaced by a one-line notice in each table.
constexpr int MaxScheduleMonths = 1200;

void AppendReportLine(const wxString& line);
void AppendAnnualLine(const wxString& line);

// Case writers: each replaces ReportHtml with a complete report.
// Rates are annual rates in percent (6 means 6 %).
void ReportPayment(double loanAmount, double annualRatePercent, int months);
void ReportPrincipal(double monthlyPayment, double annualRatePercent, int months);
void ReportPeriods(double monthlyPayment, double loanAmount, double annualRatePercent);
// The interest rate at which the payment repays the loan amount in the months: annual in
// percent with three decimals, monthly in percent with five. Where no rate exists, one
// sentence says why.
void ReportRate(double monthlyPayment, double loanAmount, int months);

// Optional sections, driven by the switches in reportswitches.h. The annual rate is a
// fraction here (0.06 for 6 %).
void ReportExtras(double monthlyPayment, double principal, double annualRate, int months);
void ReportSummary(double monthlyPayment, double principal, double annualRate, int months);
void ReportAmortization(double monthlyPayment, double principal, double annualRate, int months);
