#include "costentries.h"

#include "typedtext.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// The number a text starts with; a problem (and 0) for one that has none or reads as
// not-a-number. Blank is 0.
double ReadNumber(CostField field, const std::string& text, CostProblemList& problems) {
    if (Blank(text)) {
        return 0.0;
    }
    const std::optional<double> number = ReadLeadingNumber(std::string_view(text));
    if (!number || std::isnan(*number)) {
        problems.Add(field, CostFieldSays(field, " is not a number.", " are not a number."));
        return 0.0;
    }
    return *number;
}

// An amount's text as cents: its problem (below 0, too large) and 0 when bad.
Cents ReadAmount(CostField field, const std::string& text, CostProblemList& problems) {
    const double number = ReadNumber(field, text, problems);
    if (number < 0.0) {
        problems.Add(field, CostFieldSays(field, " cannot be below 0.", " cannot be below 0."));
        return 0;
    }
    const Cents cents = ToCents(number); // saturates for an infinity
    if (cents > MaxAmountCents) {
        problems.Add(field, CostTooLargeSentence(field));
        return 0;
    }
    return cents;
}

} // namespace

CostReading ReadCostEntries(const CostEntries& entries) {
    CostReading reading;
    CostProblemList problems;
    LoanCosts& loan = reading.inputs.loan;
    HomeCosts& home = reading.inputs.home;
    loan.pointsPercent = ReadNumber(CostField::Points, entries.pointsPercent, problems);
    loan.feesAtClosing = ReadAmount(CostField::FeesAtClosing, entries.feesAtClosing, problems);
    loan.feesFinanced = ReadAmount(CostField::FeesFinanced, entries.feesFinanced, problems);
    home.homePrice = ReadAmount(CostField::HomePrice, entries.homePrice, problems);
    home.downPayment = ReadAmount(CostField::DownPayment, entries.downPayment, problems);
    home.propertyTaxYear = ReadAmount(CostField::PropertyTax, entries.propertyTaxYear, problems);
    home.insuranceYear = ReadAmount(CostField::Insurance, entries.insuranceYear, problems);
    home.duesMonth = ReadAmount(CostField::Dues, entries.duesMonth, problems);
    home.pmiPercentYear =
        ReadNumber(CostField::MortgageInsurance, entries.pmiPercentYear, problems);
    loan.otherClosingCosts =
        ReadAmount(CostField::OtherClosingCosts, entries.otherClosingCosts, problems);
    CheckCostInputs(reading.inputs, problems);
    reading.problems = problems.List();
    reading.inputs = WithoutBadFields(reading.inputs, reading.problems);
    return reading;
}
