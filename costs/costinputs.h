// The costs of a loan and of the home it buys, as numbers, and their checks, every bad one
// answered with a plain sentence. The texts a person typed are read into these by the loan
// document (ReadCostEntries).
#pragma once

#include "schedule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LoanCosts {
    double pointsPercent = 0; // points, percent of the loan (before financed fees), at closing
    Cents feesAtClosing = 0;  // the lender's fees paid at closing from the borrower's own money
    Cents feesFinanced = 0;   // the lender's fees added to the loan: borrowed, never received
    // Closing costs that are not finance charges (12 CFR 1026.4(c)(7): title examination
    // and insurance, appraisal, survey, notary, document preparation, credit report),
    // paid at closing: in the cash at closing and the rate with the plan, never in the APR.
    Cents otherClosingCosts = 0;
};

struct HomeCosts {
    Cents homePrice = 0; // price or value of the home (the original value); 0: not given
    Cents downPayment = 0;
    Cents propertyTaxYear = 0;
    Cents insuranceYear = 0;   // home insurance
    Cents duesMonth = 0;       // association dues
    double pmiPercentYear = 0; // mortgage insurance, percent of the amount borrowed a year
};

struct CostInputs {
    LoanCosts loan;
    HomeCosts home;
};

// The field a sentence is about, so that a window can point at it.
enum class CostField {
    Points,
    FeesAtClosing,
    FeesFinanced,
    HomePrice,
    DownPayment,
    PropertyTax,
    Insurance,
    Dues,
    MortgageInsurance,
    OtherClosingCosts,
    Apr, // the rates themselves (no field): there is none
};

constexpr int CostFieldCount = static_cast<int>(CostField::Apr) + 1;

struct CostProblem {
    CostField field;
    std::string sentence; // one plain English sentence for the person
    bool operator==(const CostProblem&) const = default;
};

// The problems found so far, at most one a field (the first said), listed in the order of
// the fields.
class CostProblemList {
public:
    void Add(CostField field, std::string sentence);
    bool Has(CostField field) const;
    std::vector<CostProblem> List() const;

private:
    std::array<std::optional<std::string>, CostFieldCount> sentences_;
};

// A sentence about a field: its name ("The points", "The home price") and the ending that
// agrees with it, `singular` or `plural` (" is not a number.", " are not a number.").
std::string CostFieldSays(CostField field, const char* singular, const char* plural);
// "The home price is too large: the most is 1000000000000.00."
std::string CostTooLargeSentence(CostField field);

// The checks that are about the numbers: a value below 0, an amount above MaxAmountCents,
// points or a mortgage insurance rate of 100 % or more, a down payment above the home
// price or given without one, a mortgage insurance rate without a home price (the price
// decides when it ends). A field that has a problem already is not checked again, nor is
// what depends on it.
void CheckCostInputs(const CostInputs& inputs, CostProblemList& problems);
// The same for inputs that come with no problems found yet.
std::vector<CostProblem> CheckCostInputs(const CostInputs& inputs);

// The inputs with every field that has a problem read as none (0); a home price with a
// problem takes the down payment and the mortgage insurance with it (both need the price).
CostInputs WithoutBadFields(CostInputs inputs, const std::vector<CostProblem>& problems);

// A percent as a whole number of millionths of a percent (2.125 % is 2125000), the
// nearest; for percents from 0 up to 100 (others: clamped there).
std::int64_t MicroPercent(double percent);

// percent of amount / divisor, to the cent, halves away from zero: amount from 0 to
// MaxAmountCents, microPercent from 0 to 100,000,000 (100 %), divisor from 1 to 52. Exact
// in integers.
Cents PercentOfCents(Cents amount, std::int64_t microPercent, int divisor = 1);
