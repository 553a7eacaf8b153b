// A loan plan in words, for the printed document and the window: the first payment date,
// each prepayment, each rate change and what a prepayment does. No window code.
#pragma once

#include "datetext.h"
#include "loanplan.h"

#include <string>
#include <vector>

struct PlanLine {
    std::string label; // "First payment", "Payments", "Prepayment", "Rate change", ...
    std::string value; // "200.00 every month from payment 1", "6.5 % from 03/01/2032"
};

// The plan's lines in this order: the first payment date (when the plan has one), how it is
// paid and compounded ("Payments": "Biweekly, 26 a year, compounded semi-annually"; for a plan
// paid otherwise than monthly or compounded otherwise than with the payments), the
// prepayments and the rate changes in the plan's order, then what a prepayment does (when
// there is any prepayment). Amounts as MoneyText, rates as PercentText (words.h), dates as `date`
// writes them; an entry the schedule does not make is listed as entered (its note says why).
std::vector<PlanLine> PlanLines(const LoanPlan& plan, DateWriter date);
