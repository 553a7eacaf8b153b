/*
 * Turns a loan document into indented JSON text and saves it. WriteLoanFile first has
 * LoanDocumentProblem check the document, then passes the text from LoanFileText to
 * WriteFileAtomically. The text comes from a tree of ordered_json values, which keep their fields
 * in the order they are added, so the order of the assignments is the order in the file.
 */
#include "loanfile.h"

#include "loancheck.h"
#include "loanwords.h"
#include "words.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <utility>

namespace {

using nlohmann::ordered_json;
using namespace loanwords;

// A missing date becomes JSON null, so the field is present either way.
ordered_json DateValue(const std::optional<std::chrono::year_month_day>& date) {
    return date ? ordered_json(words::IsoDateText(*date)) : ordered_json(nullptr);
}

ordered_json WhenValue(const WhenEntry& when) {
    ordered_json value = ordered_json::object();
    value["payment"] = when.payment;
    value["date"] = DateValue(when.date);
    return value;
}

ordered_json DocumentValue(const LoanDocument& document) {
    ordered_json loan = ordered_json::object();
    // The range check comes before the array lookup: 3 gives "rate", while -1 or 4 gives ""
    // instead of reading outside CaseWords.
    const bool knownCase = document.loanCase >= 0 && document.loanCase < 4;
    loan["case"] =
        std::string(knownCase ? CaseWords[static_cast<std::size_t>(document.loanCase)] : "");
    for (const TypedField& field : LoanTextFields) {
        // The table pairs each JSON name with a pointer to a member, so its order sets the order
        // of these fields.
        loan[field.name] = document.*field.text;
    }

    ordered_json plan = ordered_json::object();
    bool paidOtherwise = false;
    for (const TypedField& field : ExtraTextFields) {
        plan[field.name] = document.*field.text;
    }
    plan["firstPayment"] = DateValue(document.firstPayment);
    ordered_json prepayments = ordered_json::array();
    for (const PrepaymentEntry& entry : document.prepayments) {
        ordered_json value = ordered_json::object();
        value["amount"] = entry.amount;
        value["start"] = WhenValue(entry.start);
        value["repeat"] = std::string(WordOf(RepeatWords, entry.repeat));
        value["everyMonths"] = entry.everyMonths;
        // An entry without an end keeps the field, as null.
        value["end"] = entry.end ? WhenValue(*entry.end) : ordered_json(nullptr);
        prepayments.push_back(std::move(value));
    }
    plan["prepayments"] = std::move(prepayments);
    plan["effect"] = std::string(WordOf(EffectWords, document.effect));
    ordered_json rateChanges = ordered_json::array();
    for (const RateChangeEntry& entry : document.rateChanges) {
        ordered_json value = ordered_json::object();
        value["from"] = WhenValue(entry.from);
        value["ratePercent"] = entry.ratePercent;
        rateChanges.push_back(std::move(value));
    }
    plan["rateChanges"] = std::move(rateChanges);
    // Monthly and compounded with the payments, the file is one of the older minor version
    // (which has neither field): a file of that version opens and saves to the same bytes,
    // and older programs still open it.
    paidOtherwise = document.frequency != PaymentFrequency::Monthly ||
                    document.compounding != Compounding::WithPayments;
    // One differing choice writes both fields: monthly payments with semi-annual compounding give
    // "monthly" and "semi-annual".
    if (paidOtherwise) {
        plan["frequency"] = std::string(WordOf(FrequencyWords, document.frequency));
        plan["compounding"] = std::string(WordOf(CompoundingWords, document.compounding));
    }

    ordered_json costs = ordered_json::object();
    for (const CostTextField& field : CostTextFields) {
        costs[field.name] = document.costs.*field.text;
    }

    ordered_json file = ordered_json::object();
    file["format"] = std::string(LoanFileFormatName);
    file["version"] = LoanFileVersion;
    // Uses the same flag as the two optional fields, so the number and the fields present agree.
    file["minorVersion"] = paidOtherwise ? LoanFileMinorVersion : FrequencyMinorVersion - 1;
    file["loan"] = std::move(loan);
    file["plan"] = std::move(plan);
    file["costs"] = std::move(costs);
    return file;
}

} // namespace

std::string LoanFileText(const LoanDocument& document) {
    // Indents by two spaces and leaves non-ASCII characters unescaped. With the replace handler,
    // bytes that are not UTF-8 become U+FFFD; the default handler would throw.
    return DocumentValue(document).dump(2, ' ', false, ordered_json::error_handler_t::replace) +
           "\n";
}

WriteResult WriteLoanFile(const std::string& path, const LoanDocument& document) {
    const std::string problem = LoanDocumentProblem(document);
    // A refused document returns here, before anything is written to the path.
    if (!problem.empty()) {
        return {false, "the loan would not open again: " + problem};
    }
    return WriteFileAtomically(path, LoanFileText(document));
}
