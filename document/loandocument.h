// What a person has set up for one loan, as typed: the main window's case and fields, and
// the schedule window's plan and costs. Saved to and opened from a loan file; amounts,
// rates and counts stay the text the person typed, so that nothing is lost to rounding.
//
// No window code: the windows show it and edit it, the loan file writes and reads it, the
// workup (workup.h) works out the loan it describes.
#pragma once

#include "loanplan.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Dates of a document (the first payment, the plan's dates) lie in these years: what a loan
// file accepts and what the loan is worked up with.
constexpr int MinDocumentYear = 1900;
constexpr int MaxDocumentYear = 2300;

// Whether a date is a calendar date within the document's years.
constexpr bool InDocumentYears(std::chrono::year_month_day date) {
    return date.ok() && date.year() >= std::chrono::year{MinDocumentYear} &&
           date.year() <= std::chrono::year{MaxDocumentYear};
}

// A plan entry's moment as entered: a payment number or a date.
struct WhenEntry {
    int payment = 1;                                 // used when date is empty
    std::optional<std::chrono::year_month_day> date; // when set, it decides
    bool operator==(const WhenEntry&) const = default;
};

struct PrepaymentEntry {
    std::string amount; // as typed ("10,000", "200")
    WhenEntry start;
    PrepaymentRepeat repeat = PrepaymentRepeat::Once;
    int everyMonths = 1; // the N of EveryNMonths
    std::optional<WhenEntry> end;
    bool operator==(const PrepaymentEntry&) const = default;
};

struct RateChangeEntry {
    WhenEntry from;
    std::string ratePercent; // as typed, in percent ("6.5")
    bool operator==(const RateChangeEntry&) const = default;
};

// The costs of the loan and of the home, as typed; an empty text is none.
struct CostEntries {
    std::string pointsPercent;     // points, percent of the loan, paid at closing
    std::string feesAtClosing;     // fees paid at closing
    std::string feesFinanced;      // fees added to the loan
    std::string homePrice;         // price or value of the home
    std::string downPayment;       // paid from own money
    std::string propertyTaxYear;   // property tax a year
    std::string insuranceYear;     // home insurance a year
    std::string duesMonth;         // association dues a month
    std::string pmiPercentYear;    // mortgage insurance, percent of the original loan a year
    std::string otherClosingCosts; // closing costs that are not finance charges (title, ...)
    bool operator==(const CostEntries&) const = default;
};

struct LoanDocument {
    // The main window.
    int loanCase = 0; // 0 Payment, 1 Principal, 2 Periods, 3 Rate (the case choice's index)
    std::string payment = "2000";
    std::string loanAmount = "100000";
    std::string ratePercent = "6";
    std::string months = "60";
    std::string years = "5";

    // The schedule window: the quick extras, the calendar and the plan.
    std::string extraMonthly;                                // "Extra each month"
    std::string oneOff;                                      // "One-off extra payment"
    std::string oneOffMonth = "1";                           // "in month"
    std::optional<std::chrono::year_month_day> firstPayment; // none: the window's default
    std::vector<PrepaymentEntry> prepayments;
    PrepaymentEffect effect = PrepaymentEffect::ShortenTerm;
    std::vector<RateChangeEntry> rateChanges;
    PaymentFrequency frequency = PaymentFrequency::Monthly;
    Compounding compounding = Compounding::WithPayments;

    CostEntries costs;

    bool operator==(const LoanDocument&) const = default;
};
