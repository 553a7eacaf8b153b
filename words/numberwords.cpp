#include "words.h"

#include <array>
#include <charconv>
#include <cmath>

namespace words {

std::string PercentText(double fraction) {
    const double percent = fraction * 100.0;
    std::array<char, 64> buffer{};
    char* const begin = buffer.data();
    char* const end = begin + buffer.size();
    // Fixed notation for every rate a loan can have; the general form keeps absurd ones
    // short (a fixed 1e300 would not fit) and tiny ones from reading as none.
    const bool fixed = std::fabs(percent) < 1e15 && (percent == 0.0 || std::fabs(percent) >= 5e-5);
    const std::to_chars_result result =
        fixed ? std::to_chars(begin, end, percent, std::chars_format::fixed, 4)
              : std::to_chars(begin, end, percent, std::chars_format::general, 4);
    std::string text(begin, result.ptr);
    if (fixed) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        if (text == "-0") {
            text = "0";
        }
    }
    return text + " %";
}

namespace {

// The magnitude of a signed number as unsigned, so that the most negative one has one too.
std::uint64_t Magnitude(std::int64_t value) {
    const auto magnitude = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - magnitude : magnitude;
}

// A sign when negative, then the digits of `magnitude` with commas between groups of three.
std::string Grouped(bool negative, std::uint64_t magnitude) {
    const std::string digits = std::to_string(magnitude);
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

} // namespace

std::string MoneyText(std::int64_t cents) {
    const std::uint64_t magnitude = Magnitude(cents);
    std::string text = Grouped(cents < 0, magnitude / 100);
    const auto rest = static_cast<char>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

std::string CountText(std::int64_t count) {
    return Grouped(count < 0, Magnitude(count));
}

} // namespace words
