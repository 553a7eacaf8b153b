#include "fuzztarget.h"

#include "loancheck.h"
#include "loanfile.h"

#include <nlohmann/json.hpp>

namespace {

bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

} // namespace

FuzzOutcome CheckLoanFileInput(std::string_view input) {
    FuzzOutcome outcome;
    const LoanFileRead read = ReadLoanFileText(input);
    if (!read.document) {
        outcome.message = read.error;
        if (read.error.empty()) {
            outcome.finding = "refused without a message";
        } else if (read.error.size() > MaxReaderMessageBytes) {
            outcome.finding = "a message of " + std::to_string(read.error.size()) + " bytes";
        } else if (read.error.find('\n') != std::string::npos) {
            outcome.finding = "a message of more than one line";
        } else if (!IsValidUtf8(read.error)) {
            outcome.finding = "a message that is not UTF-8";
        }
        return outcome;
    }
    outcome.accepted = true;
    if (!read.error.empty()) {
        outcome.finding = "a document and a message";
        return outcome;
    }
    const std::string problem = LoanDocumentProblem(*read.document);
    if (!problem.empty()) {
        outcome.finding = "opened a document the program would not save: " + problem;
        return outcome;
    }
    const std::string saved = LoanFileText(*read.document);
    const LoanFileRead again = ReadLoanFileText(saved);
    if (!again.document) {
        outcome.finding = "its saved text does not open: " + again.error;
    } else if (!(*again.document == *read.document)) {
        outcome.finding = "its saved text opens as another document";
    } else if (LoanFileText(*again.document) != saved) {
        outcome.finding = "its saved text is not stable";
    }
    return outcome;
}
