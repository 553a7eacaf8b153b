// Build-time switches of the result report. The build defines the OSTREL_* macros
// (see the CMake options of the same names); nothing changes them at run time.
#pragma once

#ifndef OSTREL_SHOW_LOAN_SUMMARY
#define OSTREL_SHOW_LOAN_SUMMARY 0
#endif
#ifndef OSTREL_SHOW_AMORTIZATION
#define OSTREL_SHOW_AMORTIZATION 0
#endif
#ifndef OSTREL_ROUND_TO_CENTS
#define OSTREL_ROUND_TO_CENTS 0
#endif

// Append the Loan Summary and Detailed Calculations sections to every report.
constexpr bool ShowLoanSummary = OSTREL_SHOW_LOAN_SUMMARY != 0;
// Append the monthly and annual amortization tables to every report.
constexpr bool ShowAmortization = OSTREL_SHOW_AMORTIZATION != 0;
// Round computed payments and each month's interest to whole cents.
constexpr bool RoundToCents = OSTREL_ROUND_TO_CENTS != 0;
