// JSON text to a JSON value, strictly: the JSON library's parser (RFC 8259, UTF-8, nothing
// after the value), and on top of it no NUL byte anywhere, a bound on nesting and no field
// named twice in one object. For files from outside: never throws, and every problem is one
// line of valid UTF-8 of at most MaxMessageBytes bytes.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

struct StrictJson {
    nlohmann::json value; // the parsed value when error is empty
    std::string error;    // what is wrong, with line and column where the parser gives a place
};

// The longest message about a text: longer ones are cut (at a character, "..." marks the cut).
inline constexpr std::size_t MaxMessageBytes = 300;

// maxDepth counts the objects and arrays around the deepest value (1 for a flat object).
StrictJson ParseStrictJson(std::string_view text, int maxDepth);

// A text for a message: in double quotes, escaped as a JSON string (the quote, the backslash
// and C0 controls) and besides the other characters that move or hide text: DEL, the C1
// controls (U+0080 to U+009F) and the line and paragraph separators (U+2028, U+2029). Bytes
// that are not UTF-8 become U+FFFD. At most `maxBytes` bytes between the quotes, cut at a
// character or escape ("..." marks the cut): the start of the text is kept, or its end with
// keepEnd (for a file's path, whose end names the file).
std::string QuotedForMessage(std::string_view text, std::size_t maxBytes = 40,
                             bool keepEnd = false);

// A message cut to MaxMessageBytes at a character ("..." marks the cut); a shorter one as it is.
std::string BoundedMessage(std::string message);

// The line and column (both from 1; the column in characters, not bytes) of the byte at
// `offset` of the text; an offset at or past the end gives the place after the last byte.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};
TextPlace PlaceOfOffset(std::string_view text, std::size_t offset);
