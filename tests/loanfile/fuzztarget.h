// What must hold for every input to the loan file reader, whatever the bytes: the reader
// returns (no crash, no exception, no undefined behaviour: the sanitizer build checks that),
// it gives a document or one message, never both and never neither; a message is one line
// of valid UTF-8 of bounded length; a document it gives is one the program would save, and
// saving it and opening that again gives the same document and the same bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest message the reader gives: a place and the library's words (its token cut to
// 40 bytes), or a path (at most 16 names of at most 46 bytes) and a quoted text (40 bytes).
constexpr std::size_t MaxReaderMessageBytes = 1024;

struct FuzzOutcome {
    bool accepted = false; // the input was a loan file
    std::string message;   // the reader's message when it was not
    std::string finding;   // what did not hold, or ""
};

FuzzOutcome CheckLoanFileInput(std::string_view input);
