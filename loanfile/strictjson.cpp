#include "strictjson.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The parser's last token as its messages quote it, and texts of the file that messages
// quote, are cut to this many bytes; a field's path is cut (at its start) to this many.
constexpr std::size_t MaxTokenBytes = 40;
constexpr std::size_t MaxQuotedBytes = 40;
constexpr std::size_t MaxPathBytes = 160;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The bytes of the UTF-8 character that starts with `lead`, in valid UTF-8.
std::size_t CharacterBytes(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
}

// One character of valid UTF-8 as a message shows it: the controls that JSON leaves raw
// (DEL, C1, U+2028 and U+2029) as \u escapes, any other character as it is.
std::string ShownCharacter(std::string_view character) {
    unsigned code = 0;
    const auto byte = [&character](std::size_t i) {
        return static_cast<unsigned char>(character[i]);
    };
    if (character == "\x7f") {
        code = 0x7f;
    } else if (character.size() == 2 && byte(0) == 0xc2 && byte(1) < 0xa0) {
        code = byte(1); // U+0080 to U+009F are C2 80 to C2 9F
    } else if (character == "\xe2\x80\xa8" || character == "\xe2\x80\xa9") {
        code = 0x2000 + byte(2) - 0x80; // U+2028 is E2 80 A8, U+2029 E2 80 A9
    } else {
        return std::string(character);
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    return escape;
}

// A field's name as part of a path: as it is when it is a short plain word, else quoted and
// cut, in brackets.
std::string PathPart(const std::string& name) {
    const bool plain = !name.empty() && name.size() <= MaxQuotedBytes &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
    return plain ? name : "[" + QuotedForMessage(name) + "]";
}

// The parts of a path ("loan", "[\"a b\"]", "[3]") as one text, "loan.payment[3]": the last
// parts that fit in MaxPathBytes, after "..." when the first ones do not fit (the last part
// is always there; a part is at most 48 bytes).
std::string PathText(const std::vector<std::string>& parts) {
    std::string path;
    std::size_t first = parts.size();
    for (std::size_t bytes = 0; first > 0; --first) {
        bytes += parts[first - 1].size() + 1;
        if (bytes > MaxPathBytes && first < parts.size()) {
            break;
        }
    }
    if (first > 0) {
        path = "...";
    }
    for (std::size_t i = first; i < parts.size(); ++i) {
        if (!path.empty() && parts[i][0] != '[') {
            path += '.';
        }
        path += parts[i];
    }
    return path;
}

// The library's words for a syntax error, without its own prefix and place: from
// "[json.exception.parse_error.101] parse error at line 1, column 7: syntax error while
// parsing value - invalid literal; last read: 'x'" the part after the place. The quoted
// token ("last read: '...'", "number overflow parsing '...'") is cut short, DEL is shown as
// <U+007F> as the library shows the other controls, and bytes outside ASCII become '?', so
// that the message is short, one line and valid UTF-8 whatever the file holds.
std::string LibraryWords(const std::string& what) {
    std::string words = what;
    const std::size_t bracket = words.find("] ");
    if (bracket != std::string::npos) {
        words.erase(0, bracket + 2);
    }
    if (words.rfind("parse error", 0) == 0) {
        const std::size_t colon = words.find(": ");
        if (colon != std::string::npos) {
            words.erase(0, colon + 2);
        }
    }
    // "...; last read: 'TOKEN'" and, after the token, maybe "; expected ...", whose words
    // hold no "'; expected ", so the last one ends the token; "number overflow parsing
    // 'TOKEN'" ends with the token.
    for (const std::string_view opening : {"; last read: '", "number overflow parsing '"}) {
        const std::size_t token = words.find(opening);
        if (token == std::string::npos) {
            continue;
        }
        const std::size_t start = token + opening.size();
        const std::size_t expected = words.rfind("'; expected ");
        const std::size_t end =
            expected != std::string::npos && expected >= start ? expected : words.size() - 1;
        if (end > start + MaxTokenBytes) {
            words.replace(start + MaxTokenBytes, end - start - MaxTokenBytes, "...");
        }
        break;
    }
    std::string shown;
    for (const char c : words) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x7f) {
            shown += "<U+007F>";
        } else {
            shown += byte < 0x20 || byte > 0x7f ? '?' : c;
        }
    }
    return shown;
}

// Builds the value from the parser's events, as the library's own builder does, and stops
// the parse at the first object or array beyond the depth and at the first field named
// twice in one object. Each open object or array keeps its path for the messages.
class StrictBuilder final : public nlohmann::json_sax<json> {
public:
    StrictBuilder(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    json& Value() { return root_; }
    const std::string& Error() const { return error_; }

    bool null() override { return Add(nullptr) != nullptr; }
    bool boolean(bool value) override { return Add(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override {
        return Add(value) != nullptr;
    }
    bool string(string_t& value) override { return Add(std::move(value)) != nullptr; }
    bool binary(binary_t& value) override { return Add(json::binary(value)) != nullptr; }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        json& object = *open_.back().value;
        if (object.contains(name)) {
            std::vector<std::string> parts;
            for (const OpenContainer& container : open_) {
                if (!container.part.empty()) {
                    parts.push_back(container.part);
                }
            }
            error_ = (parts.empty() ? "" : PathText(parts) + ": ") + "the field " +
                     QuotedForMessage(name) + " appears twice";
            return false;
        }
        key_ = name;
        member_ = &object[name];
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& problem) override {
        // The position counts the bytes read, the one at fault last.
        const TextPlace place = PlaceOfOffset(text_, position == 0 ? 0 : position - 1);
        error_ = "line " + std::to_string(place.line) + ", column " + std::to_string(place.column) +
                 ": " + LibraryWords(problem.what());
        return false;
    }

private:
    struct OpenContainer {
        json* value;
        std::string part; // its place in its parent: "name", "[\"a name\"]" or "[3]"
    };

    // Puts the value where the parse is: the top, the next element of the open array, or
    // the field just named. Gives where it went.
    json* Add(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back().value;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *member_ = std::move(value);
        return member_;
    }

    bool Open(json container) {
        if (open_.size() >= static_cast<std::size_t>(maxDepth_)) {
            error_ = "objects and arrays nest deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        std::string part;
        if (!open_.empty()) {
            const json& parent = *open_.back().value;
            part = parent.is_array() ? "[" + std::to_string(parent.size()) + "]" : PathPart(key_);
        }
        json* added = Add(std::move(container));
        open_.push_back({added, std::move(part)});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    int maxDepth_;
    json root_;
    std::vector<OpenContainer> open_; // the objects and arrays not closed yet, outermost first
    json* member_ = nullptr;          // the field named last in the innermost open object
    std::string key_;                 // its name
    std::string error_;
};

} // namespace

std::string QuotedForMessage(std::string_view text, std::size_t maxBytes, bool keepEnd) {
    // Only so much of a long text can be shown: its first (or last) bytes, from a character
    // on, enough to fill the quotes and show that there is more.
    const std::size_t enough = maxBytes + 4;
    bool cut = text.size() > enough;
    if (cut && keepEnd) {
        std::size_t start = text.size() - enough;
        while (start < text.size() && IsContinuationByte(text[start])) {
            ++start;
        }
        text = text.substr(start);
    } else if (cut) {
        std::size_t end = enough;
        while (end > 0 && IsContinuationByte(text[end])) {
            --end;
        }
        text = text.substr(0, end);
    }
    // The library's quoting escapes the quote, the backslash and C0 controls and replaces
    // bytes that are not UTF-8, so the text between its quotes is valid UTF-8 made of
    // escapes and characters, here called units; a cut falls between two of them.
    const std::string dumped =
        json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    const std::string_view inner = std::string_view(dumped).substr(1, dumped.size() - 2);
    std::vector<std::string> units;
    for (std::size_t at = 0; at < inner.size();) {
        const std::size_t bytes =
            inner[at] == '\\' ? (inner[at + 1] == 'u' ? 6 : 2) : CharacterBytes(inner[at]);
        units.push_back(ShownCharacter(inner.substr(at, bytes)));
        at += bytes;
    }
    std::size_t shown = 0; // units shown, from the start or from the end
    for (std::size_t bytes = 0; shown < units.size(); ++shown) {
        const std::string& unit = units[keepEnd ? units.size() - 1 - shown : shown];
        if (bytes + unit.size() > maxBytes) {
            cut = true;
            break;
        }
        bytes += unit.size();
    }
    std::string quoted = keepEnd && cut ? "\"..." : "\"";
    const std::size_t from = keepEnd ? units.size() - shown : 0;
    for (std::size_t i = from; i < from + shown; ++i) {
        quoted += units[i];
    }
    quoted += !keepEnd && cut ? "...\"" : "\"";
    return quoted;
}

std::string BoundedMessage(std::string message) {
    if (message.size() > MaxMessageBytes) {
        std::size_t end = MaxMessageBytes - 3;
        while (end > 0 && IsContinuationByte(message[end])) {
            --end;
        }
        message.resize(end);
        message += "...";
    }
    return message;
}

TextPlace PlaceOfOffset(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    TextPlace place;
    place.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t newline = before.rfind('\n');
    const std::string_view line =
        newline == std::string_view::npos ? before : before.substr(newline + 1);
    // A character is counted at its first byte: every byte but the continuation bytes.
    place.column = 1 + static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
                       return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
                   }));
    return place;
}

StrictJson ParseStrictJson(std::string_view text, int maxDepth) {
    StrictJson result;
    // The parser takes a NUL byte for the end of the text; no JSON text holds one raw.
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        const TextPlace place = PlaceOfOffset(text, nul);
        result.error = "line " + std::to_string(place.line) + ", column " +
                       std::to_string(place.column) + ": a NUL byte, which JSON text never holds";
        return result;
    }
    try {
        StrictBuilder builder(text, maxDepth);
        const bool parsed = json::sax_parse(text, &builder);
        if (parsed && builder.Error().empty()) {
            result.value = std::move(builder.Value());
        } else {
            result.error = BoundedMessage(builder.Error().empty() ? "not JSON" : builder.Error());
        }
    } catch (const std::exception& problem) {
        // Out of memory, the only failure the library leaves to exceptions here.
        result.value = nullptr;
        result.error = BoundedMessage(std::string("the file could not be read: ") + problem.what());
    }
    return result;
}
