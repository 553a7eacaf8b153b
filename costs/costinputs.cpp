#include "costinputs.h"

#include "fieldconvert.h"
#include "loandocument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr int FieldCount = static_cast<int>(CostField::Apr) + 1;

// How a sentence names a field: "The points are ...", "The home price is ...".
struct FieldName {
    const char* name;
    bool plural;
};

constexpr std::array<FieldName, FieldCount> FieldNames = {{
    {"The points", true},
    {"The fees paid at closing", true},
    {"The fees added to the loan", true},
    {"The home price", false},
    {"The down payment", false},
    {"The property tax", false},
    {"The home insurance", false},
    {"The association dues", true},
    {"The mortgage insurance rate", false},
    {"The other closing costs", true},
    {"The APR", false},
}};

std::string Says(CostField field, const char* singular, const char* plural) {
    const FieldName& name = FieldNames[static_cast<std::size_t>(field)];
    return std::string(name.name) + (name.plural ? plural : singular);
}

// The problems found so far, at most one a field.
class Problems {
public:
    void Add(CostField field, std::string sentence) {
        std::optional<std::string>& slot = sentences_[static_cast<std::size_t>(field)];
        if (!slot) {
            slot = std::move(sentence);
        }
    }
    bool Has(CostField field) const {
        return sentences_[static_cast<std::size_t>(field)].has_value();
    }
    std::vector<CostProblem> List() const {
        std::vector<CostProblem> list;
        for (int i = 0; i < FieldCount; ++i) {
            if (sentences_[static_cast<std::size_t>(i)]) {
                list.push_back(
                    {static_cast<CostField>(i), *sentences_[static_cast<std::size_t>(i)]});
            }
        }
        return list;
    }

private:
    std::array<std::optional<std::string>, FieldCount> sentences_;
};

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// The number a text starts with; a problem (and 0) for one that has none or reads as
// not-a-number. Blank is 0.
double ReadNumber(CostField field, const std::string& text, Problems& problems) {
    if (Blank(text)) {
        return 0.0;
    }
    const std::optional<double> number = ReadLeadingNumber(std::string_view(text));
    if (!number || std::isnan(*number)) {
        problems.Add(field, Says(field, " is not a number.", " are not a number."));
        return 0.0;
    }
    return *number;
}

// An amount's text as cents: its problem (below 0, too large) and 0 when bad.
Cents ReadAmount(CostField field, const std::string& text, Problems& problems) {
    const double number = ReadNumber(field, text, problems);
    if (number < 0.0) {
        problems.Add(field, Says(field, " cannot be below 0.", " cannot be below 0."));
        return 0;
    }
    const Cents cents = ToCents(number); // saturates for an infinity
    if (cents > MaxAmountCents) {
        problems.Add(field,
                     Says(field, " is too large: the most is ", " are too large: the most is ") +
                         CentsText(MaxAmountCents) + ".");
        return 0;
    }
    return cents;
}

void CheckPercent(CostField field, double percent, const char* limit, Problems& problems) {
    if (std::isnan(percent)) {
        problems.Add(field, Says(field, " is not a number.", " are not a number."));
    } else if (percent < 0.0) {
        problems.Add(field, Says(field, " cannot be below 0.", " cannot be below 0."));
    } else if (percent >= 100.0) {
        problems.Add(field, Says(field, " must be less than ", " must be less than ") +
                                std::string(limit) + ".");
    }
}

void CheckAmount(CostField field, Cents amount, Problems& problems) {
    if (amount < 0) {
        problems.Add(field, Says(field, " cannot be below 0.", " cannot be below 0."));
    } else if (amount > MaxAmountCents) {
        problems.Add(field,
                     Says(field, " is too large: the most is ", " are too large: the most is ") +
                         CentsText(MaxAmountCents) + ".");
    }
}

// The checks on numbers; a field with a problem already (its text) is not checked again,
// nor is what depends on it.
void CheckNumbers(const CostInputs& inputs, Problems& problems) {
    const LoanCosts& loan = inputs.loan;
    const HomeCosts& home = inputs.home;
    CheckPercent(CostField::Points, loan.pointsPercent, "100 % of the loan", problems);
    CheckAmount(CostField::FeesAtClosing, loan.feesAtClosing, problems);
    CheckAmount(CostField::FeesFinanced, loan.feesFinanced, problems);
    CheckAmount(CostField::HomePrice, home.homePrice, problems);
    CheckAmount(CostField::DownPayment, home.downPayment, problems);
    CheckAmount(CostField::PropertyTax, home.propertyTaxYear, problems);
    CheckAmount(CostField::Insurance, home.insuranceYear, problems);
    CheckAmount(CostField::Dues, home.duesMonth, problems);
    CheckPercent(CostField::MortgageInsurance, home.pmiPercentYear, "100 % of the loan a year",
                 problems);
    CheckAmount(CostField::OtherClosingCosts, loan.otherClosingCosts, problems);
    if (problems.Has(CostField::HomePrice)) {
        return; // the price is unknown: nothing can be compared with it
    }
    if (home.downPayment > 0 && home.homePrice <= 0) {
        problems.Add(CostField::DownPayment, "A down payment needs the home price.");
    } else if (home.downPayment > home.homePrice) {
        problems.Add(CostField::DownPayment, "The down payment is more than the home price.");
    }
    if (home.pmiPercentYear > 0 && home.homePrice <= 0) {
        problems.Add(CostField::MortgageInsurance,
                     "Mortgage insurance needs the home price, which decides when it ends.");
    }
}

} // namespace

CostReading ReadCostEntries(const CostEntries& entries) {
    CostReading reading;
    Problems problems;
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
    CheckNumbers(reading.inputs, problems);
    reading.problems = problems.List();
    reading.inputs = WithoutBadFields(reading.inputs, reading.problems);
    return reading;
}

CostInputs WithoutBadFields(CostInputs inputs, const std::vector<CostProblem>& problems) {
    for (const CostProblem& problem : problems) {
        switch (problem.field) {
        case CostField::Points:
            inputs.loan.pointsPercent = 0;
            break;
        case CostField::FeesAtClosing:
            inputs.loan.feesAtClosing = 0;
            break;
        case CostField::FeesFinanced:
            inputs.loan.feesFinanced = 0;
            break;
        case CostField::HomePrice:
            // What depends on an unknown price is unknown too.
            inputs.home.homePrice = 0;
            inputs.home.downPayment = 0;
            inputs.home.pmiPercentYear = 0;
            break;
        case CostField::DownPayment:
            inputs.home.downPayment = 0;
            break;
        case CostField::PropertyTax:
            inputs.home.propertyTaxYear = 0;
            break;
        case CostField::Insurance:
            inputs.home.insuranceYear = 0;
            break;
        case CostField::Dues:
            inputs.home.duesMonth = 0;
            break;
        case CostField::MortgageInsurance:
            inputs.home.pmiPercentYear = 0;
            break;
        case CostField::OtherClosingCosts:
            inputs.loan.otherClosingCosts = 0;
            break;
        case CostField::Apr:
            break;
        }
    }
    return inputs;
}

std::vector<CostProblem> CheckCostInputs(const CostInputs& inputs) {
    Problems problems;
    CheckNumbers(inputs, problems);
    return problems.List();
}

std::int64_t MicroPercent(double percent) {
    if (!(percent > 0.0)) {
        return 0; // also not-a-number
    }
    return std::llround(std::min(percent, 100.0) * 1e6);
}

Cents PercentOfCents(Cents amount, std::int64_t microPercent, int divisor) {
    amount = std::clamp<Cents>(amount, 0, MaxAmountCents);
    microPercent = std::clamp<std::int64_t>(microPercent, 0, 100'000'000);
    // amount * microPercent / (10^8 * divisor) with amount = whole * D + rest: every
    // product stays below 1.2e17.
    const std::int64_t denominator =
        100'000'000 * static_cast<std::int64_t>(std::clamp(divisor, 1, 12));
    const std::int64_t whole = amount / denominator;
    const std::int64_t rest = amount % denominator;
    const std::int64_t restShare = rest * microPercent;
    Cents cents = whole * microPercent + restShare / denominator;
    if (2 * (restShare % denominator) >= denominator) {
        ++cents; // half a cent or more
    }
    return cents;
}
