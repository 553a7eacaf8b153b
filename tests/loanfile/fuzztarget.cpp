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

// A character that moves or hides text where it is shown: C0 (line breaks among them), DEL,
// C1 (C2 80 to C2 9F in UTF-8), U+2028 and U+2029 (E2 80 A8, E2 80 A9). The text is UTF-8.
bool HoldsAControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&text, i](std::size_t ahead) {
            return i + ahead < text.size() ? static_cast<unsigned char>(text[i + ahead]) : 0;
        };
        if (byte < 0x20 || byte == 0x7f || (byte == 0xc2 && next(1) >= 0x80 && next(1) < 0xa0) ||
            (byte == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9))) {
            return true;
        }
    }
    return false;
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
        } else if (!IsValidUtf8(read.error)) {
            outcome.finding = "a message that is not UTF-8";
        } else if (HoldsAControl(read.error)) {
            outcome.finding = "a message with a control character (a line break among them)";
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
