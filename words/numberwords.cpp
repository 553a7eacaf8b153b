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

std::string MoneyText(std::int64_t cents) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(cents);
    if (cents < 0) {
        magnitude = 0 - magnitude;
    }
    const std::string whole = std::to_string(magnitude / 100);
    std::string text = cents < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            text += ',';
        }
        text += whole[i];
    }
    const auto rest = static_cast<char>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

} // namespace words
