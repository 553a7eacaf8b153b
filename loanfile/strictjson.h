// JSON text to a JSON value, strictly: the JSON library's parser (RFC 8259, UTF-8, nothing
// after the value), and on top of it a bound on nesting and no field named twice in one
// object. For files from outside: never throws, and every problem is one line of valid UTF-8.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

struct StrictJson {
    nlohmann::json value; // the parsed value when error is empty
    std::string error;    // what is wrong, with line and column where the parser gives a place
};

// maxDepth counts the objects and arrays around the deepest value (1 for a flat object).
StrictJson ParseStrictJson(std::string_view text, int maxDepth);

// A text for a message: in double quotes, control characters escaped, cut to 40 bytes at a
// character boundary ("..." marks the cut). Valid UTF-8 whatever the input.
std::string QuotedForMessage(std::string_view text);

// The line and column (both from 1; the column in characters, not bytes) of the byte at
// `offset` of the text; an offset at or past the end gives the place after the last byte.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPlace PlaceOfOffset(std::string_view text, std::size_t offset);
