// Building loan plans for the tests: the loans, the moments, the entries, and the ISO text
// of a date.
#pragma once

#include "loanplan.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The loans of the plans. Regular payments: CalcPayment rounded to the cent, from the same
// formula in Python's fractions (250000 at 6.5 % over 360 months: 1580.1706 -> 1580.17).
const LoanTerms House{25000000, 0.065, 158017, 360};
const LoanTerms Hundred{10000000, 0.06, 59955, 360};
const LoanTerms Year{1000000, 0.06, 86066, 12};
const LoanTerms TwoYears{1000000, 0.06, 44321, 24};

inline PlanWhen At(int payment) {
    return {payment, std::nullopt};
}

inline PlanWhen On(std::chrono::year_month_day date) {
    return {1, date};
}

inline Prepayment Once(Cents amount, PlanWhen start) {
    return {amount, start, PrepaymentRepeat::Once, 1, std::nullopt};
}

inline Prepayment Repeated(Cents amount, PlanWhen start, PrepaymentRepeat repeat,
                           std::optional<PlanWhen> end = std::nullopt, int everyMonths = 1) {
    return {amount, start, repeat, everyMonths, end};
}

inline LoanPlan Plan(LoanTerms terms, std::chrono::year_month_day first,
                     std::vector<Prepayment> prepayments, std::vector<RateChange> rateChanges = {},
                     PrepaymentEffect effect = PrepaymentEffect::ShortenTerm) {
    LoanPlan plan;
    plan.terms = terms;
    plan.firstPayment = first;
    plan.prepayments = std::move(prepayments);
    plan.rateChanges = std::move(rateChanges);
    plan.effect = effect;
    return plan;
}

const std::chrono::year_month_day Undated{};
const PrepaymentEffect Recast = PrepaymentEffect::LowerPayment;

inline std::string DateText(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}
