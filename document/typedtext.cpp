#include "typedtext.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace {

// The C locale's white space and digits, whatever the current locale says.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The start of a field's text, split into the parts that both conversions share.
struct LeadingNumber {
    bool negative = false;
    // The integer digits, thousands separators taken out.
    std::string digits;
    // Everything after those digits.
    std::string_view rest;
};

// Skips white space and an optional sign, then reads the integer digits. A comma is a
// thousands separator when the digits before the first comma are one to three and every
// comma is followed by exactly three digits; the first comma that does not fit ends the
// digits, leaving the number read so far.
LeadingNumber ScanLeadingNumber(std::string_view text) {
    LeadingNumber number;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    number.digits.assign(text.substr(start, i - start));
    if (i - start >= 1 && i - start <= 3) {
        while (i + 3 < text.size() && text[i] == ',' && IsDigit(text[i + 1]) &&
               IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
               (i + 4 == text.size() || !IsDigit(text[i + 4]))) {
            number.digits.append(text.substr(i + 1, 3));
            i += 4;
        }
    }
    number.rest = text.substr(i);
    return number;
}

// Adds a decimal digit to a count that stops growing at the cap (no overflow).
long long AddDigit(long long count, char digit, long long cap) {
    return count >= cap ? cap : count * 10 + (digit - '0');
}

// strtod in the C locale, whatever locale the process runs in: the decimal point is the
// period, and out-of-range numbers give HUGE_VAL or 0 as atof gives them. Sets *end past
// the number read (to text when there is none).
double CLocaleStrtod(const char* text, char** end) {
#if defined(_WIN32)
    static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(text, end, cLocale);
#else
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(cLocale);
    const double value = std::strtod(text, end);
    uselocale(previous);
    return value;
#endif
}

// Reads a number without sign as strtod reads it. The sign and the white space before it
// have been taken already: a second sign or more white space means no number.
std::optional<double> UnsignedNumber(const std::string& text) {
    if (text.empty() || text[0] == '+' || text[0] == '-' || IsSpace(text[0])) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = CLocaleStrtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    std::string body = number.digits;
    body.append(number.rest);
    const std::optional<double> value = UnsignedNumber(body);
    if (value && number.negative) {
        return -*value;
    }
    return value;
}

double NumberFromText(std::string_view text) {
    return ReadLeadingNumber(text).value_or(0.0);
}

int MonthsFromText(std::string_view text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    // One past INT_MAX is the magnitude of INT_MIN; anything larger saturates.
    const long long cap = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (const char digit : number.digits) {
        magnitude = std::min(cap, AddDigit(magnitude, digit, cap));
    }
    if (number.negative) {
        return static_cast<int>(-magnitude);
    }
    return static_cast<int>(std::min(magnitude, cap - 1));
}

int MonthsFromYears(double years) {
    const double months = years * 12.0;
    if (std::isnan(months)) {
        return 0;
    }
    // Truncation is defined only when the integral part fits an int: saturate outside
    // (INT_MIN - 1, INT_MAX + 1). Both bounds are exact doubles.
    const double above = static_cast<double>(INT_MAX) + 1.0;
    const double below = static_cast<double>(INT_MIN) - 1.0;
    if (months >= above) {
        return INT_MAX;
    }
    if (months <= below) {
        return INT_MIN;
    }
    return static_cast<int>(months);
}

std::string YearsText(int months) {
    // to_chars formats like printf's "%.2f" in the C locale, whatever the current locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, months / 12.0, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}
