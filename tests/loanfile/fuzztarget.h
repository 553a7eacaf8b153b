// What must hold for every input to the loan file reader, whatever the bytes: the reader
// returns (no crash, no exception, no undefined behaviour: the sanitizer build checks that),
// it gives a document or one message, never both and never neither; a message is valid UTF-8
// of bounded length without control characters (so one line); a document it gives is one the
// program would save, and saving it and opening that again gives the same document and the same
// bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest message the reader may give: "a few hundred bytes". Its own pieces stay well
// inside: a place and the library's words (its token cut to 40 bytes) take under 200 bytes, a
// path (160 bytes) with a quoted name (42) under 240.
constexpr std::size_t MaxReaderMessageBytes = 300;

struct FuzzOutcome {
    bool accepted = false; // the input was a loan file
    std::string message;   // the reader's message when it was not
    std::string finding;   // what did not hold, or ""
};

FuzzOutcome CheckLoanFileInput(std::string_view input);
