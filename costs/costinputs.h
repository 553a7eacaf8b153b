// The costs of a loan and of the home it buys, as numbers, read from the texts a person
// typed and checked, every bad one answered with a plain sentence.
//
// No window code: the schedule window reads its fields into a CostEntries and calls
// ReadCostEntries; the loan file keeps the texts.
#pragma once

#include "schedule.h"

#include <cstdint>
#include <string>
#include <vector>

struct CostEntries; // loandocument.h: the texts as typed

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

struct CostProblem {
    CostField field;
    std::string sentence; // one plain English sentence for the person
    bool operator==(const CostProblem&) const = default;
};

struct CostReading {
    CostInputs inputs; // bad fields read as none (WithoutBadFields): they pass CheckCostInputs
    std::vector<CostProblem> problems; // in the order of the fields; at most one a field
    bool Ok() const { return problems.empty(); }
};

// Each text read by the rule of the program's other fields (the longest leading number,
// commas as thousands separators, a period as the decimal point, anything after the
// number ignored); empty or blank is none (0). Amounts count to the cent (halves away
// from zero), percents to a millionth of a percent. Answered in words:
//  - a text that does not start with a number, or reads as not-a-number;
//  - an amount or percent below 0;
//  - an amount above MaxAmountCents (or infinite);
//  - points, or a mortgage insurance rate, of 100 % or more;
//  - a down payment above the home price, or given without a price;
//  - a mortgage insurance rate without a home price (the price decides when it ends).
CostReading ReadCostEntries(const CostEntries& entries);

// The checks of ReadCostEntries that are about the numbers (all but the reading of text):
// for inputs that come from elsewhere.
std::vector<CostProblem> CheckCostInputs(const CostInputs& inputs);

// The inputs with every field that has a problem read as none (0); a home price with a
// problem takes the down payment and the mortgage insurance with it (both need the price).
CostInputs WithoutBadFields(CostInputs inputs, const std::vector<CostProblem>& problems);

// A percent as a whole number of millionths of a percent (2.125 % is 2125000), the
// nearest; for percents from 0 up to 100 (others: clamped there).
std::int64_t MicroPercent(double percent);

// percent of amount / divisor, to the cent, halves away from zero: amount from 0 to
// MaxAmountCents, microPercent from 0 to 100,000,000 (100 %), divisor from 1 to 12. Exact
// in integers.
Cents PercentOfCents(Cents amount, std::int64_t microPercent, int divisor = 1);
