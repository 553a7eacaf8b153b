// Building loan plans for the tests: the loans, the moments, the entries, the ISO text of a
// date, and a plan as the reference script reads it.
#pragma once

#include "loanplan.h"

#include <charconv>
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

// The plan paid at another frequency, or compounded otherwise.
inline LoanPlan Paid(LoanPlan plan, PaymentFrequency frequency,
                     Compounding compounding = Compounding::WithPayments) {
    plan.frequency = frequency;
    plan.compounding = compounding;
    return plan;
}

inline std::string DateText(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// A plan as the JSON of tests/schedule/reference_schedule.py --plan.
// The shortest decimal of the double: the rate as typed.
inline std::string RateText(double rate) {
    char text[40];
    return std::string(text, std::to_chars(text, text + sizeof text, rate).ptr);
}

inline std::string WhenJson(const PlanWhen& when) {
    return when.date ? "\"" + DateText(*when.date) + "\"" : std::to_string(when.payment);
}

inline std::string RepeatJson(PrepaymentRepeat repeat) {
    switch (repeat) {
    case PrepaymentRepeat::Once:
        return "once";
    case PrepaymentRepeat::EveryMonth:
        return "month";
    case PrepaymentRepeat::EveryYear:
        return "year";
    case PrepaymentRepeat::EveryNMonths:
        return "n";
    }
    return "";
}

inline std::string FrequencyJson(PaymentFrequency frequency) {
    switch (frequency) {
    case PaymentFrequency::Monthly:
        return "monthly";
    case PaymentFrequency::SemiMonthly:
        return "semimonthly";
    case PaymentFrequency::Biweekly:
        return "biweekly";
    case PaymentFrequency::Weekly:
        return "weekly";
    case PaymentFrequency::AcceleratedBiweekly:
        return "accelerated-biweekly";
    case PaymentFrequency::AcceleratedWeekly:
        return "accelerated-weekly";
    }
    return "";
}

inline std::string CompoundingJson(Compounding compounding) {
    switch (compounding) {
    case Compounding::WithPayments:
        return "payments";
    case Compounding::SemiAnnual:
        return "semiannual";
    case Compounding::Annual:
        return "annual";
    }
    return "";
}

// Only plans whose entries are all valid: the script knows no notes.
inline std::string PlanJson(const LoanPlan& plan) {
    const LoanTerms& t = plan.terms;
    std::string json =
        "{\"principal\": " + std::to_string(t.principal) + ", \"rate\": \"" +
        RateText(t.annualRate) + "\", \"payment\": " + std::to_string(t.payment) +
        ", \"months\": " + std::to_string(t.months) + ", \"first\": " +
        (plan.firstPayment.ok() ? "\"" + DateText(plan.firstPayment) + "\"" : std::string("null")) +
        ", \"effect\": \"" + (plan.effect == PrepaymentEffect::LowerPayment ? "lower" : "shorten") +
        "\", \"prepayments\": [";
    for (std::size_t i = 0; i < plan.prepayments.size(); ++i) {
        const Prepayment& p = plan.prepayments[i];
        json += std::string(i ? ", " : "") + "{\"amount\": " + std::to_string(p.amount) +
                ", \"start\": " + WhenJson(p.start) + ", \"repeat\": \"" + RepeatJson(p.repeat) +
                "\", \"every\": " + std::to_string(p.everyMonths) +
                ", \"end\": " + (p.end ? WhenJson(*p.end) : "null") + "}";
    }
    json += "], \"rates\": [";
    for (std::size_t i = 0; i < plan.rateChanges.size(); ++i) {
        const RateChange& c = plan.rateChanges[i];
        json += std::string(i ? ", " : "") + "{\"from\": " + WhenJson(c.from) + ", \"rate\": \"" +
                RateText(c.annualRate) + "\"}";
    }
    return json + "], \"frequency\": \"" + FrequencyJson(plan.frequency) +
           "\", \"compounding\": \"" + CompoundingJson(plan.compounding) + "\"}";
}
