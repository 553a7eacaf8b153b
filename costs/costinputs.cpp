/*
 * Checks a set of loan and home cost inputs and collects at most one sentence per field, worded
 * from a shared table of field names. Range checks run first and comparisons with the home price
 * after them, so a field that is itself out of range keeps its range sentence. The resulting list
 * can then be used to zero the fields it names, which leaves inputs that can still be calculated
 * with. Two helpers at the end turn a percentage into an integer and take that share of an amount
 * without floating point.
 */
#include "costinputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// How a sentence names a field: "The points are ...", "The home price is ...".
struct FieldName {
    const char* name;
    bool plural;
};

// Indexed by the numeric value of CostField, so the rows must stay in the order of its
// enumerators. A row left out at the end would have a null name, which std::string must not be
// built from.
constexpr std::array<FieldName, CostFieldCount> FieldNames = {{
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

// Accepts 0 up to but not including 100. Not-a-number is tested first because it compares false
// with everything and would pass both range tests; an infinity is caught by them.
void CheckPercent(CostField field, double percent, const char* limit, CostProblemList& problems) {
    if (std::isnan(percent)) {
        problems.Add(field, CostFieldSays(field, " is not a number.", " are not a number."));
    } else if (percent < 0.0) {
        problems.Add(field, CostFieldSays(field, " cannot be below 0.", " cannot be below 0."));
    } else if (percent >= 100.0) {
        problems.Add(field, CostFieldSays(field, " must be less than ", " must be less than ") +
                                std::string(limit) + ".");
    }
}

void CheckAmount(CostField field, Cents amount, CostProblemList& problems) {
    if (amount < 0) {
        problems.Add(field, CostFieldSays(field, " cannot be below 0.", " cannot be below 0."));
    } else if (amount > MaxAmountCents) {
        problems.Add(field, CostTooLargeSentence(field));
    }
}

} // namespace

// The first sentence for a field wins and later ones are dropped, so the order of the checks
// decides what is reported.
void CostProblemList::Add(CostField field, std::string sentence) {
    std::optional<std::string>& slot = sentences_[static_cast<std::size_t>(field)];
    if (!slot) {
        slot = std::move(sentence);
    }
}

bool CostProblemList::Has(CostField field) const {
    return sentences_[static_cast<std::size_t>(field)].has_value();
}

// The order is that of the CostField values, whatever order the problems were added in.
std::vector<CostProblem> CostProblemList::List() const {
    std::vector<CostProblem> list;
    for (int i = 0; i < CostFieldCount; ++i) {
        if (sentences_[static_cast<std::size_t>(i)]) {
            list.push_back({static_cast<CostField>(i), *sentences_[static_cast<std::size_t>(i)]});
        }
    }
    return list;
}

std::string CostFieldSays(CostField field, const char* singular, const char* plural) {
    const FieldName& name = FieldNames[static_cast<std::size_t>(field)];
    return std::string(name.name) + (name.plural ? plural : singular);
}

std::string CostTooLargeSentence(CostField field) {
    return CostFieldSays(field, " is too large: the most is ", " are too large: the most is ") +
           CentsText(MaxAmountCents) + ".";
}

// The list may already hold problems from the caller: they take precedence, and one on the home
// price also skips the comparisons below.
void CheckCostInputs(const CostInputs& inputs, CostProblemList& problems) {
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
    // A price of 0 is accepted as long as nothing depends on it. A down payment equal to the price
    // passes.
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

// Works on its own copy. Zero passes every range check, so with the full list from CheckCostInputs
// the result has no problems left.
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
    CostProblemList problems;
    CheckCostInputs(inputs, problems);
    return problems.List();
}

// Millionths of a percent, so 6.5 gives 6,500,000. Capping at 100 before rounding keeps huge
// values and infinity within the integer's range.
std::int64_t MicroPercent(double percent) {
    if (!(percent > 0.0)) {
        return 0; // also not-a-number
    }
    return std::llround(std::min(percent, 100.0) * 1e6);
}

// Out-of-range arguments are clamped, not reported; a divisor below 1 counts as 1. For example,
// 25,000,000 cents at 500,000 (0.5 %) over 12 gives a denominator of 1.2e9 and 10,416 with 8e8
// left over; twice that reaches the denominator, so the result is 10,417.
Cents PercentOfCents(Cents amount, std::int64_t microPercent, int divisor) {
    amount = std::clamp<Cents>(amount, 0, MaxAmountCents);
    microPercent = std::clamp<std::int64_t>(microPercent, 0, 100'000'000);
    // amount * microPercent / (10^8 * divisor) with amount = whole * D + rest: every
    // product stays below 5.3e17 (D at most 5.2e9, a premium paid weekly).
    const std::int64_t denominator =
        100'000'000 * static_cast<std::int64_t>(std::clamp(divisor, 1, 52));
    // The split loses nothing: the whole part times the rate is an exact number of cents, so only
    // the rest needs dividing and rounding.
    const std::int64_t whole = amount / denominator;
    const std::int64_t rest = amount % denominator;
    const std::int64_t restShare = rest * microPercent;
    Cents cents = whole * microPercent + restShare / denominator;
    if (2 * (restShare % denominator) >= denominator) {
        ++cents; // half a cent or more
    }
    return cents;
}
