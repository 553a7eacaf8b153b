// The loan file: a loan document as JSON text (UTF-8), written atomically and read strictly.
//
// The text is one JSON object: "format" "ostrel-loan", "version" (the major version) and
// "minorVersion" first, then "loan" (the main window's case and fields), "plan" (the
// schedule window's extras, first payment date, prepayments, their effect and rate
// changes) and "costs". Typed fields are JSON strings exactly as typed, dates are strings
// "YYYY-MM-DD", choices are words, payment numbers and repetitions are JSON integers.
// Keys come in a fixed order with two spaces of indentation and a final newline, so the
// same document always gives the same bytes. docs/example.ostrel-loan shows every field.
//
// Versions: a reader accepts its own major version and no other. A newer minor version only
// adds fields: a reader ignores the fields it does not know in a file whose minor version is
// newer than its own, and refuses them in a file of its own minor version or an older one.
// A field added by a minor version is absent from the files of the older ones, which open
// with it empty (minor version 1 added costs.otherClosingCosts; minor version 2 added
// plan.frequency and plan.compounding, absent meaning monthly, compounded with the
// payments). A document that is monthly and compounded with the payments is written as
// minor version 1, without the two fields, so the files of that version save back to the
// same bytes.
// A change to an existing field (its meaning, type or words) makes a new major version.
#pragma once

#include "atomicwrite.h"
#include "loandocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view LoanFileFormatName = "ostrel-loan";
inline constexpr int LoanFileVersion = 1;
inline constexpr int LoanFileMinorVersion = 2;
// The minor version that added plan.frequency and plan.compounding.
inline constexpr int FrequencyMinorVersion = 2;
inline constexpr std::string_view LoanFileExtension = ".ostrel-loan";
inline constexpr std::string_view LoanFileMimeType = "application/vnd.ostrel.loan+json";

// A loan file has at most this many bytes (the largest document the program accepts takes
// under 800 KiB), and its objects and arrays nest at most this deep.
inline constexpr std::size_t MaxLoanFileBytes = 1024 * 1024;
inline constexpr int MaxLoanFileDepth = 16;

// The file's text. Every field is written as it is; LoanDocumentProblem (loancheck.h) says
// whether the text will open again. Never throws on content: bytes that are not UTF-8
// are written as U+FFFD.
std::string LoanFileText(const LoanDocument& document);

struct LoanFileRead {
    std::optional<LoanDocument> document; // the document, when the text is a loan file
    std::string error;                    // else one line: what is wrong and where
};

// Reads a loan file's text: the JSON (with line and column of a syntax error), the format
// name, the version, every field's presence and type, no unknown field (see the version
// rule above), then the values as LoanDocumentProblem checks them. Never throws.
LoanFileRead ReadLoanFileText(std::string_view text);

// Reads the file at `path` (UTF-8): opens it without waiting (a named pipe or a device never
// makes it wait), then takes what it opened only when that is a regular file of at most
// MaxLoanFileBytes bytes (the size is checked before anything is read), then its text as
// ReadLoanFileText. The error names the file: Cannot open "PATH": what is wrong (the path
// quoted, escaped and cut as QuotedForMessage does; the message stays a few hundred bytes).
// Never throws.
LoanFileRead ReadLoanFile(const std::string& path);

// Writes the document's text with WriteFileAtomically. A document that would not open again
// (LoanDocumentProblem) is not written: the reason says why.
WriteResult WriteLoanFile(const std::string& path, const LoanDocument& document);
