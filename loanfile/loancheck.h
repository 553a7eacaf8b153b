// The values a loan document may hold: what the loan file accepts on opening and what the
// program agrees to save. One rule for both, so that every file the program writes opens
// again.
//
// Every problem is one line that starts with where it is, as the path of the field in the
// loan file ("plan.prepayments[2].amount: ..."), so that the file reader and the windows
// give the same words.
#pragma once

#include "loandocument.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// A typed text (an amount, a rate, a term) holds at most this many bytes of UTF-8.
constexpr std::size_t MaxTypedTextBytes = 64;

// The largest magnitude of each kind of typed number.
constexpr double MaxTypedAmount = 1e12;     // money: MaxAmountCents as whole units
constexpr double MaxTypedRatePercent = 1e4; // a rate in percent: 100 times the loan a year
constexpr int MaxTypedMonths = 12000;       // a term or a month number: 1000 years
constexpr double MaxTypedYears = 1000;      // a term in years: MaxTypedMonths / 12

// Plan entries name payments 1 .. MaxListedPayments of the plan's frequency (1,200
// monthly); a repetition every 1 .. as many payments.
// Dates lie in the years MinDocumentYear .. MaxDocumentYear (loandocument.h).

// How a typed text is read, which decides its bound.
enum class TypedKind {
    Amount,  // money, as the amount fields read it
    Percent, // a rate in percent
    Months,  // a whole number of months (the leading integer)
    Years,   // a number of years
};

// The typed texts of the document: their names in the loan file, where they are kept, and
// how they are read. One list for the check, the writer and the reader.
struct TypedField {
    const char* name;
    std::string LoanDocument::*text;
    TypedKind kind;
};
struct CostTextField {
    const char* name;
    std::string CostEntries::*text;
    TypedKind kind;
    int sinceMinorVersion = 0; // a file of an older minor version has no such field
};

// The main window's fields ("loan" in the file), in the order of the window.
inline constexpr TypedField LoanTextFields[] = {
    {"payment", &LoanDocument::payment, TypedKind::Amount},
    {"loanAmount", &LoanDocument::loanAmount, TypedKind::Amount},
    {"ratePercent", &LoanDocument::ratePercent, TypedKind::Percent},
    {"months", &LoanDocument::months, TypedKind::Months},
    {"years", &LoanDocument::years, TypedKind::Years},
};

// The schedule window's quick extras ("plan" in the file).
inline constexpr TypedField ExtraTextFields[] = {
    {"extraMonthly", &LoanDocument::extraMonthly, TypedKind::Amount},
    {"oneOff", &LoanDocument::oneOff, TypedKind::Amount},
    {"oneOffMonth", &LoanDocument::oneOffMonth, TypedKind::Months},
};

// The costs ("costs" in the file), in the order the file writes them.
inline constexpr CostTextField CostTextFields[] = {
    {"pointsPercent", &CostEntries::pointsPercent, TypedKind::Percent},
    {"feesAtClosing", &CostEntries::feesAtClosing, TypedKind::Amount},
    {"feesFinanced", &CostEntries::feesFinanced, TypedKind::Amount},
    {"homePrice", &CostEntries::homePrice, TypedKind::Amount},
    {"downPayment", &CostEntries::downPayment, TypedKind::Amount},
    {"propertyTaxYear", &CostEntries::propertyTaxYear, TypedKind::Amount},
    {"insuranceYear", &CostEntries::insuranceYear, TypedKind::Amount},
    {"duesMonth", &CostEntries::duesMonth, TypedKind::Amount},
    {"pmiPercentYear", &CostEntries::pmiPercentYear, TypedKind::Percent},
    {"otherClosingCosts", &CostEntries::otherClosingCosts, TypedKind::Amount, 1},
};

// A typed text is valid UTF-8 of at most MaxTypedTextBytes bytes without control characters,
// and is either blank (nothing or spaces: the field is empty) or starts with a finite number
// as the program's fields read it (white space, a sign, digits with thousands commas, a
// decimal point, an exponent; what follows the number is kept as typed), whose value is
// within the kind's bound. Gives "" when it is, else what is wrong (without the path).
std::string TypedTextProblem(std::string_view text, TypedKind kind);

// A date is a calendar date in the years MinDocumentYear .. MaxDocumentYear. Gives "" or
// what is wrong.
std::string DateProblem(std::chrono::year_month_day date);

// A payment number or a repetition in payments: 1 .. most (MaxListedMonths monthly). Gives
// "" or what is wrong.
std::string PaymentNumberProblem(long long number, int most = MaxListedMonths);

// "N entries; at most MAX" when count is beyond most, else "".
std::string CountProblem(std::size_t count, std::size_t most);

// The first problem of the document, as "path: what is wrong", or "" when it has none: the
// case index 0 .. 3, every typed text, the dates, the payment numbers and repetitions, the
// counts of prepayments (MaxPrepayments) and rate changes (MaxRateChanges), the words of
// the repetitions, the effect, the payment frequency and the compounding.
std::string LoanDocumentProblem(const LoanDocument& document);
