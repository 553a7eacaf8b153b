#include "loancheck.h"

#include "loanplan.h"
#include "loanwords.h"
#include "strictjson.h"
#include "typedtext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

bool IsValidUtf8(std::string_view text) {
    try {
        (void)json(std::string(text)).dump(); // the strict handler throws on bad UTF-8
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// Numbers in messages: whole numbers without exponent or decimals.
std::string Whole(double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

struct Bound {
    const char* what; // "amount", ...
    double most;
};

Bound BoundOf(TypedKind kind) {
    switch (kind) {
    case TypedKind::Amount:
        return {"amount", MaxTypedAmount};
    case TypedKind::Percent:
        return {"rate in percent", MaxTypedRatePercent};
    case TypedKind::Months:
        return {"number of months", static_cast<double>(MaxTypedMonths)};
    case TypedKind::Years:
        return {"number of years", MaxTypedYears};
    }
    return {"number", 0};
}

// Adds "path: problem" to the first problem found so far.
class Problems {
public:
    void Check(const std::string& path, const std::string& problem) {
        if (first_.empty() && !problem.empty()) {
            first_ = path + ": " + problem;
        }
    }
    const std::string& First() const { return first_; }

private:
    std::string first_;
};

void CheckWhen(Problems& problems, const std::string& path, const WhenEntry& when, int most) {
    problems.Check(path + ".payment", PaymentNumberProblem(when.payment, most));
    if (when.date) {
        problems.Check(path + ".date", DateProblem(*when.date));
    }
}

bool KnownRepeat(PrepaymentRepeat repeat) {
    switch (repeat) {
    case PrepaymentRepeat::Once:
    case PrepaymentRepeat::EveryMonth:
    case PrepaymentRepeat::EveryYear:
    case PrepaymentRepeat::EveryNMonths:
        return true;
    }
    return false;
}

template <typename Enum, std::size_t N>
bool Known(const std::pair<Enum, std::string_view> (&words)[N], Enum value) {
    return !loanwords::WordOf(words, value).empty();
}

bool KnownEffect(PrepaymentEffect effect) {
    return effect == PrepaymentEffect::ShortenTerm || effect == PrepaymentEffect::LowerPayment;
}

} // namespace

std::string TypedTextProblem(std::string_view text, TypedKind kind) {
    if (text.size() > MaxTypedTextBytes) {
        return "the text is longer than " + std::to_string(MaxTypedTextBytes) + " bytes";
    }
    if (!IsValidUtf8(text)) {
        return "the text is not valid UTF-8";
    }
    for (const char c : text) {
        if (IsControl(static_cast<unsigned char>(c))) {
            return "the text holds a control character";
        }
    }
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        return {};
    }
    const std::optional<double> number = ReadLeadingNumber(text);
    if (!number) {
        return QuotedForMessage(text) + " does not start with a number";
    }
    if (!std::isfinite(*number)) {
        return QuotedForMessage(text) + " is not a finite number";
    }
    double value = *number;
    if (kind == TypedKind::Months) {
        value = MonthsFromText(text); // whole months, saturated: as the fields read them
    }
    const Bound bound = BoundOf(kind);
    if (std::fabs(value) > bound.most) {
        return QuotedForMessage(text) + " is beyond the largest " + bound.what + ", " +
               Whole(bound.most);
    }
    return {};
}

std::string DateProblem(std::chrono::year_month_day date) {
    if (!date.ok()) {
        return "not a date in the calendar";
    }
    const int year = static_cast<int>(date.year());
    if (year < MinDocumentYear || year > MaxDocumentYear) {
        return "the year " + std::to_string(year) + " is outside " +
               std::to_string(MinDocumentYear) + " to " + std::to_string(MaxDocumentYear);
    }
    return {};
}

std::string PaymentNumberProblem(long long number, int most) {
    if (number < 1 || number > most) {
        return std::to_string(number) + " is outside 1 to " + std::to_string(most);
    }
    return {};
}

std::string CountProblem(std::size_t count, std::size_t most) {
    if (count > most) {
        return std::to_string(count) + " entries; at most " + std::to_string(most);
    }
    return {};
}

std::string LoanDocumentProblem(const LoanDocument& document) {
    Problems problems;
    if (document.loanCase < 0 || document.loanCase > 3) {
        problems.Check("loan.case",
                       "index " + std::to_string(document.loanCase) + " is outside 0 to 3");
    }
    for (const TypedField& field : LoanTextFields) {
        problems.Check(std::string("loan.") + field.name,
                       TypedTextProblem(document.*field.text, field.kind));
    }
    for (const TypedField& field : ExtraTextFields) {
        problems.Check(std::string("plan.") + field.name,
                       TypedTextProblem(document.*field.text, field.kind));
    }
    if (document.firstPayment) {
        problems.Check("plan.firstPayment", DateProblem(*document.firstPayment));
    }
    // The frequency first: it bounds the payment numbers.
    if (!Known(loanwords::FrequencyWords, document.frequency)) {
        problems.Check("plan.frequency", "not a known payment frequency");
    }
    if (!Known(loanwords::CompoundingWords, document.compounding)) {
        problems.Check("plan.compounding", "not a known compounding");
    }
    const int most = MaxListedPayments(document.frequency);
    problems.Check("plan.prepayments", CountProblem(document.prepayments.size(), MaxPrepayments));
    for (std::size_t i = 0; i < document.prepayments.size() && problems.First().empty(); ++i) {
        const PrepaymentEntry& entry = document.prepayments[i];
        const std::string path = "plan.prepayments[" + std::to_string(i) + "]";
        problems.Check(path + ".amount", TypedTextProblem(entry.amount, TypedKind::Amount));
        CheckWhen(problems, path + ".start", entry.start, most);
        if (!KnownRepeat(entry.repeat)) {
            problems.Check(path + ".repeat", "not a known repetition");
        }
        problems.Check(path + ".everyMonths", PaymentNumberProblem(entry.everyMonths, most));
        if (entry.end) {
            CheckWhen(problems, path + ".end", *entry.end, most);
        }
    }
    if (!KnownEffect(document.effect)) {
        problems.Check("plan.effect", "not a known effect");
    }
    problems.Check("plan.rateChanges", CountProblem(document.rateChanges.size(), MaxRateChanges));
    for (std::size_t i = 0; i < document.rateChanges.size() && problems.First().empty(); ++i) {
        const RateChangeEntry& entry = document.rateChanges[i];
        const std::string path = "plan.rateChanges[" + std::to_string(i) + "]";
        CheckWhen(problems, path + ".from", entry.from, most);
        problems.Check(path + ".ratePercent",
                       TypedTextProblem(entry.ratePercent, TypedKind::Percent));
    }

    for (const CostTextField& field : CostTextFields) {
        problems.Check(std::string("costs.") + field.name,
                       TypedTextProblem(document.costs.*field.text, field.kind));
    }
    return problems.First();
}
