#include "planentries.h"

#include "typedtext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// An amount as typed, by the program's own number rule: a text that does not start with
// a number, a negative amount or one too large to be a number is none.
std::optional<double> ReadAmount(std::string_view text) {
    const std::optional<double> number = ReadLeadingNumber(text);
    if (!number || !std::isfinite(*number) || *number < 0) {
        return std::nullopt;
    }
    return number;
}

// A quick extra field: blank is 0; what cannot be counted counts as 0 with the sentence.
double ReadQuickAmount(const std::string& text, const char* sentence,
                       std::vector<std::string>& problems) {
    if (Blank(text)) {
        return 0;
    }
    const std::optional<double> amount = ReadAmount(text);
    if (!amount) {
        problems.emplace_back(sentence);
        return 0;
    }
    return *amount;
}

// An extra in cents, no more than the loan amount: an extra never pays more than the
// balance, so a larger one changes nothing, and the bound keeps the conversion in range.
Cents ExtraCents(double amount, Cents principal) {
    const double most = static_cast<double>(std::max<Cents>(principal, 0)) / 100.0;
    return ToCents(std::min(amount, most));
}

PlanWhen When(const WhenEntry& entry) {
    return {entry.payment, entry.date};
}

void ReadQuickExtras(const LoanDocument& doc, Cents principal, PlanReading& reading) {
    const double monthly = ReadQuickAmount(
        doc.extraMonthly, "Extra each month is not an amount of 0 or more: counted as 0.",
        reading.problems);
    const Cents everyMonth = ExtraCents(monthly, principal);
    const double oneOffAmount = ReadQuickAmount(
        doc.oneOff, "The one-off extra payment is not an amount of 0 or more: counted as 0.",
        reading.problems);
    Cents oneOff = ExtraCents(oneOffAmount, principal);
    const int oneOffMonth = MonthsFromText(std::string_view(doc.oneOffMonth));
    if (oneOff > 0 && oneOffMonth < 1) {
        reading.problems.emplace_back(
            "The one-off extra payment needs a month of 1 or more: counted as 0.");
        oneOff = 0;
    }
    if (everyMonth > 0) {
        reading.plan.prepayments.push_back(
            {everyMonth, {1, std::nullopt}, PrepaymentRepeat::EveryMonth, 1, std::nullopt});
    }
    if (oneOff > 0) {
        reading.plan.prepayments.push_back(
            {oneOff, {oneOffMonth, std::nullopt}, PrepaymentRepeat::Once, 1, std::nullopt});
    }
}

void ReadPrepayments(const std::vector<PrepaymentEntry>& entries, Cents principal,
                     PlanReading& reading) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PrepaymentEntry& entry = entries[i];
        const std::optional<double> amount = ReadAmount(entry.amount);
        if (!amount) {
            reading.problems.push_back("Prepayment " + std::to_string(i + 1) +
                                       ": the amount is not an amount of 0 or more: left out.");
            continue;
        }
        Prepayment prepayment;
        prepayment.amount = ExtraCents(*amount, principal);
        prepayment.start = When(entry.start);
        prepayment.repeat = entry.repeat;
        prepayment.everyMonths = entry.everyMonths;
        if (entry.end) {
            prepayment.end = When(*entry.end);
        }
        reading.plan.prepayments.push_back(prepayment);
    }
}

void ReadRateChanges(const std::vector<RateChangeEntry>& entries, PlanReading& reading) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RateChangeEntry& entry = entries[i];
        const std::optional<double> percent =
            ReadLeadingNumber(std::string_view(entry.ratePercent));
        if (!percent || !std::isfinite(*percent)) {
            reading.problems.push_back("Rate change " + std::to_string(i + 1) +
                                       ": the rate is not a number: left out.");
            continue;
        }
        reading.plan.rateChanges.push_back({When(entry.from), PercentToFraction(*percent)});
    }
}

} // namespace

PlanReading PlanFromDocument(const LoanDocument& doc, const LoanTerms& terms,
                             std::chrono::year_month_day defaultFirstPayment) {
    PlanReading reading;
    reading.plan.terms = terms;
    reading.plan.firstPayment = defaultFirstPayment;
    if (doc.firstPayment) {
        if (doc.firstPayment->ok()) {
            reading.plan.firstPayment = *doc.firstPayment;
        } else {
            reading.problems.emplace_back(
                "The first payment is not on a calendar date: the default date is used.");
        }
    }
    ReadQuickExtras(doc, terms.principal, reading);
    ReadPrepayments(doc.prepayments, terms.principal, reading);
    ReadRateChanges(doc.rateChanges, reading);
    reading.plan.effect = doc.effect;
    reading.plan.frequency = doc.frequency;
    reading.plan.compounding = doc.compounding;
    return reading;
}
