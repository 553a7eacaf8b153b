#include "strictjson.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The parser's last token as its messages quote it, and texts of the file that messages
// quote, are cut to this many bytes.
constexpr std::size_t MaxTokenBytes = 40;
constexpr std::size_t MaxQuotedBytes = 40;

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

// The library's words for a syntax error, without its own prefix and place: from
// "[json.exception.parse_error.101] parse error at line 1, column 7: syntax error while
// parsing value - invalid literal; last read: 'x'" the part after the place. The quoted
// token is cut short, and bytes outside printable ASCII become '?', so that the message is
// short, one line and valid UTF-8 whatever the file holds.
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
    // hold no "'; expected ", so the last one ends the token.
    const std::string lastRead = "; last read: '";
    const std::size_t token = words.find(lastRead);
    if (token != std::string::npos) {
        const std::size_t start = token + lastRead.size();
        const std::size_t expected = words.rfind("'; expected ");
        const std::size_t end =
            expected != std::string::npos && expected >= start ? expected : words.size() - 1;
        if (end > start + MaxTokenBytes) {
            words.replace(start + MaxTokenBytes, end - start - MaxTokenBytes, "...");
        }
    }
    for (char& c : words) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            c = '?';
        }
    }
    return words;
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
            const std::string& path = open_.back().path;
            error_ = (path.empty() ? "" : path + ": ") + "the field " + QuotedForMessage(name) +
                     " appears twice";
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
        std::string path;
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
        std::string path;
        if (!open_.empty()) {
            const OpenContainer& parent = open_.back();
            if (parent.value->is_array()) {
                path = parent.path + "[" + std::to_string(parent.value->size()) + "]";
            } else {
                const std::string part = PathPart(key_);
                path = parent.path.empty() || part[0] == '[' ? parent.path + part
                                                             : parent.path + "." + part;
            }
        }
        json* added = Add(std::move(container));
        open_.push_back({added, std::move(path)});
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

std::string QuotedForMessage(std::string_view text) {
    bool cut = false;
    if (text.size() > MaxQuotedBytes) {
        std::size_t end = MaxQuotedBytes;
        // Back to the first byte of a character (UTF-8 continuation bytes are 10xxxxxx).
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    // The library's quoting escapes control characters and replaces bytes that are not
    // UTF-8, so the message is always valid text.
    std::string quoted =
        json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    if (cut) {
        quoted.insert(quoted.size() - 1, "...");
    }
    return quoted;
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
    try {
        StrictBuilder builder(text, maxDepth);
        const bool parsed = json::sax_parse(text, &builder);
        if (parsed && builder.Error().empty()) {
            result.value = std::move(builder.Value());
        } else {
            result.error = builder.Error().empty() ? "not JSON" : builder.Error();
        }
    } catch (const std::exception& problem) {
        // Out of memory, the only failure the library leaves to exceptions here.
        result.value = nullptr;
        result.error = std::string("the file could not be read: ") + problem.what();
    }
    return result;
}
