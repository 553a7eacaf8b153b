// The costs of the loan and of the home read from the texts a person typed (a document's
// CostEntries) into the numbers the costs engine takes, every bad text answered with a plain
// sentence.
#pragma once

#include "costinputs.h"
#include "loandocument.h"

#include <vector>

struct CostReading {
    CostInputs inputs; // bad fields read as none (WithoutBadFields): they pass CheckCostInputs
    std::vector<CostProblem> problems; // in the order of the fields; at most one a field
    bool Ok() const { return problems.empty(); }
};

// Each text read by the rule of the program's other fields (ReadLeadingNumber: the longest
// leading number, commas as thousands separators, a period as the decimal point, anything
// after the number ignored); empty or blank is none (0). Amounts count to the cent (halves
// away from zero), percents to a millionth of a percent. Answered in words: a text that
// does not start with a number or reads as not-a-number, an amount or percent below 0, an
// amount above MaxAmountCents (or infinite), then every check of CheckCostInputs.
CostReading ReadCostEntries(const CostEntries& entries);
