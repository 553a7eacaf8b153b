#include "fieldconvert.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// The C locale's white space and digits, whatever the current locale says.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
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

// std::from_chars leaves the value alone when a number is out of range, where atof gives
// HUGE_VAL for a number too large and 0 for one too small. Tells the two apart from the
// number's text (as matched by from_chars): the power of the base at its first
// significant digit plus its exponent is positive only for a number too large.
bool IsTooLarge(std::string_view number, bool hex) {
    const long long cap = 1'000'000'000'000LL;
    const int bitsPerDigit = hex ? 4 : 1;
    const auto isMantissaDigit = [hex](char c) { return hex ? IsHexDigit(c) : IsDigit(c); };
    size_t i = 0;
    long long integerDigits = 0; // from the first significant one
    while (i < number.size() && isMantissaDigit(number[i])) {
        if (integerDigits > 0 || number[i] != '0') {
            integerDigits = std::min(cap, integerDigits + 1);
        }
        ++i;
    }
    long long leadingZeros = 0; // after the point, before the first significant digit
    bool significantFraction = false;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && isMantissaDigit(number[i])) {
            if (!significantFraction && number[i] == '0') {
                leadingZeros = std::min(cap, leadingZeros + 1);
            } else {
                significantFraction = true;
            }
            ++i;
        }
    }
    long long exponent = 0;
    if (i < number.size() &&
        (number[i] == 'e' || number[i] == 'E' || number[i] == 'p' || number[i] == 'P')) {
        ++i;
        bool negativeExponent = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negativeExponent = number[i] == '-';
            ++i;
        }
        while (i < number.size() && IsDigit(number[i])) {
            exponent = AddDigit(exponent, number[i], cap);
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    const long long scale =
        integerDigits > 0 ? (integerDigits - 1) * bitsPerDigit : -(leadingZeros + 1) * bitsPerDigit;
    return scale + exponent > 0;
}

// Reads a number without sign the way strtod does in the C locale: decimal (with an
// optional exponent), hexadecimal after "0x", infinity or not-a-number.
double UnsignedNumber(const std::string& text) {
    if (text.empty() || text[0] == '+' || text[0] == '-') {
        return 0.0;
    }
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const bool hexPrefix = text.size() > 2 && text[0] == '0' &&
                           (text[1] == 'x' || text[1] == 'X') && text[2] != '+' && text[2] != '-';
    if (hexPrefix) {
        double value = 0.0;
        const auto result = std::from_chars(begin + 2, end, value, std::chars_format::hex);
        if (result.ptr != begin + 2) {
            if (result.ec == std::errc::result_out_of_range) {
                return IsTooLarge(
                           std::string_view(begin + 2, static_cast<size_t>(result.ptr - begin - 2)),
                           true)
                           ? HUGE_VAL
                           : 0.0;
            }
            return value;
        }
        // "0x" without hexadecimal digits is the number 0 followed by other text.
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        return IsTooLarge(std::string_view(begin, static_cast<size_t>(result.ptr - begin)), false)
                   ? HUGE_VAL
                   : 0.0;
    }
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

std::string_view Utf8View(const wxScopedCharBuffer& buffer) {
    return std::string_view(buffer.data(), buffer.length());
}

} // namespace

double NumberFromText(std::string_view text) {
    const LeadingNumber number = ScanLeadingNumber(text);
    std::string body = number.digits;
    body.append(number.rest);
    const double value = UnsignedNumber(body);
    return number.negative ? -value : value;
}

double NumberFromText(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return NumberFromText(Utf8View(utf8));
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

int MonthsFromText(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return MonthsFromText(Utf8View(utf8));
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

wxString YearsText(int months) {
    // to_chars formats like printf's "%.2f" in the C locale, whatever the current locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, months / 12.0, std::chars_format::fixed, 2);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}
